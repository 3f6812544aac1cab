#include "maproom/CountryLabels.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "maproom/LabelBlock.h"
#include "maproom/LabelLines.h"
#include "maproom/LabelText.h"
#include "surface/KV8ImageData.h"

namespace orv {

namespace {

// How far a label may move from the English label's centre, in map pixels.
constexpr int kMostShift = 16;
// How near its country a label's nearest letter lies at most.
constexpr int kNearCountry = 3;
// How many clear pixels a label keeps from every other label's letters, across and diagonally:
// more than the one that parts the letters and stacked letters within a label, so that two names
// never read as one (a stacked name's last letter one row above the next name runs on into it).
constexpr int kLabelGap = 2;
// The longest name written on the map, in characters.
constexpr size_t kLongestName = 40;
// The choices of lines tried for one name, cheapest first.
constexpr size_t kMostChoices = 16;
// What a choice costs beyond its lines: each pixel moved, lines one row apart instead of two, and
// each two pixels of width beyond the English label's (a long name takes more lines where the
// English one does).
constexpr int kCostPerPixelMoved = 2;
constexpr int kCostOfCloseLines = 3;
constexpr int kWidthPerCost = 2;

// How many labels' letters lie on each map pixel.
class TTakenPixels {
 public:
  explicit TTakenPixels(const TLabelGround& ground)
      : Width(ground.Width), Height(ground.Height), Count(static_cast<size_t>(ground.Width) * ground.Height, 0) {}
  void Add(const std::vector<Point>& ink, Point at, int step) {
    for (const Point& p : ink) {
      const Point m = PointAdd(p, at);
      if (m.X >= 0 && m.Y >= 0 && m.X < Width && m.Y < Height) Count[Index(m)] += step;
    }
  }
  // Whether a letter of some label lies on the pixel or within kLabelGap pixels of it.
  bool Near(Point m) const {
    for (int y = IMax(0, m.Y - kLabelGap); y <= IMin(Height - 1, m.Y + kLabelGap); ++y)
      for (int x = IMax(0, m.X - kLabelGap); x <= IMin(Width - 1, m.X + kLabelGap); ++x)
        if (Count[Index(Point{x, y})] > 0) return true;
    return false;
  }

 private:
  size_t Index(Point m) const { return static_cast<size_t>(m.Y) * static_cast<size_t>(Width) + static_cast<size_t>(m.X); }
  int Width;
  int Height;
  std::vector<int> Count;
};

// What each pixel of the stretch of map around a label allows.
class TLabelWindow {
 public:
  TLabelWindow(const TLabelGround& ground, const TTakenPixels& taken, int label, Rect area) : Area(area) {
    const int w = RectWidth(area), h = RectHeight(area);
    Forbidden.assign(static_cast<size_t>(w) * h, 1);
    std::vector<uint8_t> own(Forbidden.size(), 0);
    const int country = LabelListIndex(label);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const Point m{area.Left + x, area.Top + y};
        if (!ground.Inside(m)) continue;
        const uint8_t shape = ground.ShapeAt(m);
        const bool shaped = shape != TLabelGround::kNoShape;
        own[Index(x, y)] = shaped && NationListIndex[shape] == country;
        Forbidden[Index(x, y)] = (shaped && !LabelRedrawnOver(label, shape)) || taken.Near(m);
      }
    // Near the country: its pixels grown by kNearCountry in every direction (rows, then columns).
    std::vector<uint8_t> rows(own.size(), 0);
    Near.assign(own.size(), 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int d = -kNearCountry; d <= kNearCountry && !rows[Index(x, y)]; ++d)
          rows[Index(x, y)] = x + d >= 0 && x + d < w && own[Index(x + d, y)];
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int d = -kNearCountry; d <= kNearCountry && !Near[Index(x, y)]; ++d)
          Near[Index(x, y)] = y + d >= 0 && y + d < h && rows[Index(x, y + d)];
    Own = std::move(own);
  }

  // Whether the block's letters at that place keep the rules; on the country: how many lie on it.
  bool Fits(const TLabelBlock& block, Point place, int& onCountry) const {
    bool near = false;
    onCountry = 0;
    for (const Point& p : block.Ink) {
      const int x = place.X + p.X - Area.Left, y = place.Y + p.Y - Area.Top;
      if (x < 0 || y < 0 || x >= RectWidth(Area) || y >= RectHeight(Area) || Forbidden[Index(x, y)]) return false;
      near = near || Near[Index(x, y)];
      onCountry += Own[Index(x, y)];
    }
    return near;
  }

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(RectWidth(Area)) + static_cast<size_t>(x); }
  Rect Area;
  std::vector<uint8_t> Forbidden;
  std::vector<uint8_t> Near;
  std::vector<uint8_t> Own;
};

Rect InkBounds(const std::vector<Point>& ink) {
  Rect r;
  for (const Point& p : ink) r = UnionRect(r, Rect{p.X, p.Y, p.X + 1, p.Y + 1});
  return r;
}

// The moves a label may make, nearest first.
struct TShift {
  Point By;
  int Cost;
};
const std::vector<TShift>& Shifts() {
  static const std::vector<TShift> shifts = [] {
    std::vector<TShift> out;
    for (int dy = -kMostShift; dy <= kMostShift; ++dy)
      for (int dx = -kMostShift; dx <= kMostShift; ++dx)
        out.push_back(TShift{Point{dx, dy}, static_cast<int>(std::lround(kCostPerPixelMoved * std::hypot(dx, dy)))});
    std::stable_sort(out.begin(), out.end(), [](const TShift& a, const TShift& b) { return a.Cost < b.Cost; });
    return out;
  }();
  return shifts;
}

// A block of letters to try and what its lines cost.
struct TCandidate {
  TLabelBlock Block;
  int Cost;
};

std::vector<TCandidate> Candidates(std::u32string_view capitals, bool stacked, int englishWidth) {
  std::vector<TCandidate> out;
  if (stacked) {
    // Letter below letter, one row apart, as the English label is: one word only.
    if (capitals.find_first_of(U" -") == std::u32string_view::npos)
      out.push_back(TCandidate{MakeLabelBlock({std::u32string(capitals)}, true, 1, TLineAlign::Centre), 0});
    return out;
  }
  std::vector<TLineChoice> choices = LineChoices(capitals);
  if (choices.size() > kMostChoices) choices.resize(kMostChoices);
  for (const TLineChoice& choice : choices) {
    for (int gap : {2, 1}) {
      if (gap == 1 && choice.Lines.size() == 1) continue;
      TLabelBlock block = MakeLabelBlock(choice.Lines, false, gap, TLineAlign::Centre);
      const int wider = std::max(0, block.Width - englishWidth) / kWidthPerCost;
      out.push_back(TCandidate{std::move(block), choice.Cost + wider + (gap == 1 ? kCostOfCloseLines : 0)});
    }
  }
  std::stable_sort(out.begin(), out.end(), [](const TCandidate& a, const TCandidate& b) { return a.Cost < b.Cost; });
  return out;
}

// The cheapest place near the English label's centre that keeps the rules.
std::optional<TLabelDrawing> PlaceLabel(const TLabelGround& ground, const TTakenPixels& taken, int label,
                                        const std::vector<TCandidate>& candidates) {
  const Rect english = InkBounds(ground.EnglishInk[static_cast<size_t>(label)]);
  if (IsRectEmpty(english) || candidates.empty()) return std::nullopt;
  int widest = 0, tallest = 0;
  for (const TCandidate& c : candidates) {
    widest = std::max(widest, c.Block.Width);
    tallest = std::max(tallest, c.Block.Height);
  }
  const int margin = kMostShift + 1;
  const Rect area{english.Left - widest / 2 - margin - RectWidth(english) / 2, english.Top - tallest / 2 - margin - RectHeight(english) / 2,
                  english.Right + widest / 2 + margin + RectWidth(english) / 2, english.Bottom + tallest / 2 + margin + RectHeight(english) / 2};
  const TLabelWindow window(ground, taken, label, area);

  std::optional<TLabelDrawing> best;
  int bestCost = 0, bestOnCountry = 0;
  for (const TCandidate& c : candidates) {
    if (best && c.Cost > bestCost) break;  // cheapest first
    // Centred on the English letters (twice the centre, to keep the halves).
    const Point centred{(english.Left + english.Right - c.Block.Width) / 2, (english.Top + english.Bottom - c.Block.Height) / 2};
    for (const TShift& shift : Shifts()) {
      const int cost = c.Cost + shift.Cost;
      if (best && cost > bestCost) break;
      const Point place = PointAdd(centred, shift.By);
      int onCountry = 0;
      if (!window.Fits(c.Block, place, onCountry)) continue;
      if (best && cost == bestCost && onCountry <= bestOnCountry) continue;
      best = TLabelDrawing{place, c.Block.Width, c.Block.Height, c.Block.Ink};
      bestCost = cost;
      bestOnCountry = onCountry;
    }
  }
  return best;
}

// English labels of narrow upright countries stack their letters: a block far taller than wide.
bool StackedLetters(const std::vector<Point>& englishInk) {
  const Rect r = InkBounds(englishInk);
  return RectHeight(r) >= 3 * RectWidth(r);
}

}  // namespace

int LabelListIndex(int label) {
  if (label < 0 || label >= NationCount || label == 9 || label == 13) return -1;
  return NationListIndex[label];
}

TLabelGround LabelGroundFrom(TKV8ImageData& nations, TKV8ImageData& names, int mapWidth, int mapHeight) {
  TLabelGround ground;
  ground.Width = mapWidth;
  ground.Height = mapHeight;
  ground.Shape.assign(static_cast<size_t>(mapWidth) * static_cast<size_t>(mapHeight), TLabelGround::kNoShape);
  const auto eachPixel = [](TKV8ImageData& sheet, const Rect& rect, Point mapPos, const auto& visit) {
    Rect inside;
    if (!IntersectRect(inside, rect, sheet.GetBounds())) return;
    for (int y = inside.Top; y < inside.Bottom; ++y)
      for (int x = inside.Left; x < inside.Right; ++x)
        visit(sheet.GetPixel(Point{x, y}), Point{x - rect.Left + mapPos.X, y - rect.Top + mapPos.Y});
  };
  for (int n = 0; n < NationCount; ++n)
    eachPixel(nations, NationSpriteRect[n], NationMapPos[n], [&](uint8_t v, Point m) {
      if (v == NationColour[n] && ground.Inside(m))
        ground.Shape[static_cast<size_t>(m.Y) * static_cast<size_t>(mapWidth) + static_cast<size_t>(m.X)] = static_cast<uint8_t>(n);
    });
  const int transparent = names.TransparentColor();
  for (int k = 0; k < LabelCount; ++k)
    eachPixel(names, LabelRect[k], LabelPos[k], [&](uint8_t v, Point m) {
      if (v != transparent && ground.Inside(m)) ground.EnglishInk[static_cast<size_t>(k)].push_back(m);
    });
  return ground;
}

TLabelPlan PlanCountryLabels(const std::vector<std::string>& names, const TLabelGround& ground) {
  TLabelPlan plan;
  TTakenPixels taken(ground);
  for (const std::vector<Point>& ink : ground.EnglishInk) taken.Add(ink, Point{}, 1);
  std::map<int, std::vector<TCandidate>> candidatesOf;  // by list index
  for (int k = 0; k < LabelCount; ++k) {
    const int country = LabelListIndex(k);
    if (country < 0 || static_cast<size_t>(country) >= names.size()) continue;
    const std::string& name = names[static_cast<size_t>(country)];
    if (name.empty() || name == CountryNames[country] || !LabelFontHas(name)) continue;
    const std::vector<Point>& english = ground.EnglishInk[static_cast<size_t>(k)];
    if (english.empty() || (k == 32 && !plan.Translated(31))) continue;  // nothing to put in its place
    std::u32string capitals;
    LabelCapitals(name, capitals);
    if (capitals.size() > kLongestName) continue;
    auto found = candidatesOf.find(country);
    if (found == candidatesOf.end())
      found = candidatesOf.emplace(country, Candidates(capitals, StackedLetters(english), RectWidth(InkBounds(english)))).first;

    taken.Add(english, Point{}, -1);
    auto& slot = plan.Labels[static_cast<size_t>(k)];
    slot = PlaceLabel(ground, taken, k, found->second);
    if (slot) {
      taken.Add(slot->Ink, slot->Place, 1);
      continue;
    }
    taken.Add(english, Point{}, 1);
    if (k == 32) {
      // Russia's names go together: the first one goes back to English too.
      auto& first = plan.Labels[31];
      taken.Add(first->Ink, first->Place, -1);
      taken.Add(ground.EnglishInk[31], Point{}, 1);
      first.reset();
    }
  }
  return plan;
}

}  // namespace orv
