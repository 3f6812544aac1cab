#include "tools/mapmaker/Labels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "maproom/LabelBlock.h"
#include "maproom/MapTables.h"
#include "maproom/PixelFont.h"
#include "tools/mapmaker/MapMaker.h"

namespace orv::mapmaker {

namespace {

struct LayoutDef {
  int Label;
  bool Vertical;
  std::vector<std::string> Lines;
};

// Wide rectangles take the name on one line, tall ones on two or three, narrow upright ones
// letter below letter.
const std::vector<LayoutDef>& LayoutTable() {
  static const std::vector<LayoutDef> table = {
      {0, true, {"ALBANIA"}},
      {1, false, {"AUSTRIA"}},
      {2, false, {"BELARUS"}},
      {3, false, {"BELGIUM"}},
      {4, false, {"BOSNIA-", "HERZE-", "GOVINA"}},
      {5, false, {"BULGARIA"}},
      {6, false, {"CRO-", "ATIA"}},
      {7, false, {"CZECH", "REPUBLIC"}},
      {8, true, {"DENMARK"}},
      {10, false, {"ESTONIA"}},
      {11, false, {"FINLAND"}},
      {12, false, {"FRANCE"}},
      {14, false, {"GERMANY"}},
      {15, false, {"GREECE"}},
      {16, false, {"HUNGARY"}},
      {17, false, {"ICELAND"}},
      {18, false, {"IRELAND"}},
      {19, false, {"ITALY"}},
      {20, false, {"LATVIA"}},
      {21, false, {"LITHUANIA"}},
      {22, false, {"LUXEMBOURG"}},
      {23, false, {"MACE-", "DONIA"}},
      {24, false, {"MOL-", "DOVA"}},
      {25, false, {"MONTENEGRO"}},
      {26, false, {"NETHERLANDS"}},
      {27, false, {"NORWAY"}},
      {28, false, {"POLAND"}},
      {29, true, {"PORTUGAL"}},
      {30, false, {"ROMANIA"}},
      {31, false, {"RUSSIA"}},
      {32, false, {"RUSSIA"}},
      {33, false, {"SERBIA"}},
      {34, false, {"SLOVAKIA"}},
      {35, false, {"SLOV-", "ENIA"}},
      {36, false, {"SPAIN"}},
      {37, false, {"SWEDEN"}},
      {38, false, {"SWITZ-", "ERLAND"}},
      {39, false, {"TURKEY"}},
      {40, false, {"UKRAINE"}},
      {41, false, {"UNITED", "KINGDOM"}},
      {42, false, {"ANDORRA"}},
      {43, false, {"LIECHTENSTEIN"}},
      {44, false, {"MONACO"}},
  };
  return table;
}

// The ink of a layout with its block's top-left at (0, 0); width and height of the block. Lines
// (or stacked letters) lie two rows apart where the rectangle has the room, else closer.
std::vector<Point> LayoutInk(const LabelLayout& layout, int rectHeight, TLineAlign align, int& width, int& height) {
  const int n = static_cast<int>(layout.Vertical ? layout.Lines.front().size() : layout.Lines.size());
  const int gap = n > 1 ? std::min(2, (rectHeight - kGlyphHeight * n) / (n - 1)) : 0;
  std::vector<std::u32string> lines;
  for (const std::string& line : layout.Lines) lines.emplace_back(line.begin(), line.end());
  TLabelBlock block = MakeLabelBlock(lines, layout.Vertical, gap, align);
  width = block.Width;
  height = block.Height;
  return std::move(block.Ink);
}

// The nations a label names (the owners its letters should sit on).
std::vector<int> LabelNations(int label) {
  if (label <= 41) return {label};
  return {};
}

}  // namespace

LabelLayout LayoutOfLabel(int label) {
  for (const LayoutDef& d : LayoutTable())
    if (d.Label == label) return LabelLayout{d.Lines, d.Vertical};
  return LabelLayout{};
}

Raster MakeNameSheet(const Raster& map, const Raster& owner, const Raster& shapes,
                     const std::vector<LabelTarget>& targets, std::ostream& log) {
  int sheetW = 0, sheetH = 0;
  for (int k = 0; k < LabelCount; ++k) {
    sheetW = std::max(sheetW, LabelRect[k].Right);
    sheetH = std::max(sheetH, LabelRect[k].Bottom);
  }
  Raster sheet(sheetW, sheetH, kSheetBackground);
  for (int k = 0; k < LabelCount; ++k) {
    LabelLayout layout = LayoutOfLabel(k);
    if (layout.Lines.empty() || k == 32) continue;  // 32 shares its rectangle with 31
    Rect r = LabelRect[k];
    int bw = 0, bh = 0;
    std::vector<Point> ink = LayoutInk(layout, RectHeight(r), TLineAlign::Centre, bw, bh);
    if (bw > RectWidth(r) || bh > RectHeight(r)) {
      char line[160];
      std::snprintf(line, sizeof line, "label %d: text of %d x %d does not fit its rectangle of %d x %d\n", k, bw, bh,
                    RectWidth(r), RectHeight(r));
      throw MapError(line);
    }
    // Where the label's letters are drawn on the map: at its own position, and for Russia's
    // label also at the second one (as label 32).
    struct LabelUse {
      Point Pos;
      std::vector<int> Nations;
      int Label;
    };
    std::vector<LabelUse> uses = {{LabelPos[k], LabelNations(k), k}};
    if (k == 31) uses.push_back({LabelPos[32], {32}, 32});
    // A highlight that the map room does not follow with this label would hide its letters.
    auto hidden = [&](int dx, int dy) {
      for (const LabelUse& use : uses)
        for (const Point& p : ink) {
          const int mx = use.Pos.X + dx + p.X, my = use.Pos.Y + dy + p.Y;
          if (!shapes.Inside(mx, my)) continue;
          const uint8_t nation = shapes.At(mx, my);
          if (nation < NationCount && !LabelRedrawnOver(use.Label, nation)) return true;
        }
      return false;
    };
    const LabelTarget* target = nullptr;
    for (const LabelTarget& t : targets)
      if (t.Label == k) target = &t;
    // A place too small to see that lies within the rectangle gets a dot of 2 x 2 pixels, and
    // the name keeps a pixel away from it.
    bool marker = false;
    int markX = 0, markY = 0;  // the dot's top-left, relative to the rectangle
    if (target) {
      markX = static_cast<int>(std::floor(target->X)) - LabelPos[k].X;
      markY = static_cast<int>(std::floor(target->Y)) - LabelPos[k].Y;
      marker = markX >= 0 && markY >= 0 && markX < RectWidth(r) && markY < RectHeight(r);
      markX = std::min(markX, RectWidth(r) - 2);
      markY = std::min(markY, RectHeight(r) - 2);
    }
    // The label's country near its rectangle, to keep labels that cannot lie on it beside it.
    std::vector<Point> country;
    for (const LabelUse& use : uses) {
      Rect near = RectAtPoint(r, use.Pos);
      for (int y = near.Top - 12; y < near.Bottom + 12; ++y)
        for (int x = near.Left - 12; x < near.Right + 12; ++x)
          if (owner.Inside(x, y) &&
              std::find(use.Nations.begin(), use.Nations.end(), owner.At(x, y)) != use.Nations.end())
            country.push_back(Point{x - use.Pos.X, y - use.Pos.Y});  // relative to the label's position
    }
    // The lines centred; where every place would leave a letter under a shape that hides it,
    // aligned left, then right.
    bool placed = false;
    int bestScore = 0, bestDx = 0, bestDy = 0, bestCentre = 0;
    for (TLineAlign align : {TLineAlign::Centre, TLineAlign::Left, TLineAlign::Right}) {
      ink = LayoutInk(layout, RectHeight(r), align, bw, bh);
      for (int dy = 0; dy + bh <= RectHeight(r); ++dy)
        for (int dx = 0; dx + bw <= RectWidth(r); ++dx) {
          if (marker && dx <= markX + 2 && markX <= dx + bw && dy <= markY + 2 && markY <= dy + bh) continue;
          if (hidden(dx, dy)) continue;
          int score = 0;
          for (const LabelUse& use : uses)
            for (const Point& p : ink) {
              int mx = use.Pos.X + dx + p.X, my = use.Pos.Y + dy + p.Y;
              if (!map.Inside(mx, my)) continue;
              uint8_t who = owner.At(mx, my);
              if (std::find(use.Nations.begin(), use.Nations.end(), who) != use.Nations.end()) score += 2;
              uint8_t v = map.At(mx, my);
              if (v == kCoastLine || v == kBorderLine) score -= 1;
            }
          if (!country.empty()) {
            int gap = 1 << 20;
            for (const Point& c : country) {
              int ex = std::max({dx - c.X, 0, c.X - (dx + bw - 1)});
              int ey = std::max({dy - c.Y, 0, c.Y - (dy + bh - 1)});
              gap = std::min(gap, std::max(ex, ey));
            }
            score -= 6 * gap;
          }
          if (target) {
            // As near the place as the rectangle allows: the distance from the text's box.
            double left = LabelPos[k].X + dx, top = LabelPos[k].Y + dy;
            double ex = std::max({left - target->X, 0.0, target->X - (left + bw)});
            double ey = std::max({top - target->Y, 0.0, target->Y - (top + bh)});
            score -= static_cast<int>(std::lround(4 * std::sqrt(ex * ex + ey * ey)));
          }
          int centre = -(std::abs(2 * dx + bw - RectWidth(r)) + std::abs(2 * dy + bh - RectHeight(r)));
          if (!placed || score > bestScore || (score == bestScore && centre > bestCentre)) {
            placed = true;
            bestScore = score;
            bestDx = dx;
            bestDy = dy;
            bestCentre = centre;
          }
        }
      if (placed) break;
    }
    if (!placed)
      throw MapError("label " + std::to_string(k) + ": no place keeps its letters clear of its dot and of highlights");
    for (const Point& p : ink) sheet.At(r.Left + bestDx + p.X, r.Top + bestDy + p.Y) = kLabelInk;
    if (marker)
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) sheet.At(r.Left + markX + x, r.Top + markY + y) = kLabelInk;
    if (target) {
      char line[160];
      std::snprintf(line, sizeof line, "label %d placed at %d, %d for its place at %.1f, %.1f\n", k,
                    LabelPos[k].X + bestDx, LabelPos[k].Y + bestDy, target->X, target->Y);
      log << line;
    }
  }
  return sheet;
}

}  // namespace orv::mapmaker
