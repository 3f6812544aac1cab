#include "tools/mapmaker/MapMaker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <set>

#include "maproom/MapTables.h"
#include "tools/mapmaker/Geography.h"
#include "tools/mapmaker/Labels.h"
#include "tools/png/IndexedPng.h"

namespace orv::mapmaker {

namespace {

constexpr uint8_t kSeaOwner = 255;
constexpr uint8_t kNoLine = 0, kCoast = 1, kBorder = 2;
constexpr double kSmallestIsland = 1.5;  // square pixels; smaller polygons are left out
constexpr size_t kSmallestPiece = 4;     // fill pieces below this many pixels become line
constexpr size_t kTinyNation = 60;      // nations of fewer pixels are drawn bolder
constexpr size_t kLargestPocket = 24;    // enclosed sea below this many pixels becomes land

size_t Index(const Raster& r, int x, int y) { return static_cast<size_t>(y) * r.Width + x; }

void WriteDebug(const std::string& dir, const std::string& name, const Raster& r, const std::array<Rgb, 256>& pal,
                std::ostream& log) {
  if (dir.empty()) return;
  TIndexedPng png;
  png.Width = static_cast<uint32_t>(r.Width);
  png.Height = static_cast<uint32_t>(r.Height);
  for (const Rgb& c : pal) png.Palette.push_back(TPngColour{c.R, c.G, c.B});
  png.Pixels = r.Pixels;
  try {
    WriteIndexedPng(dir + "/" + name + ".png", png);
  } catch (const PngException& e) {
    log << "debug picture " << e.File << ": " << e.what() << "\n";
  }
}

// HSV to RGB, h in degrees, s and v in 0..1.
Rgb Hsv(double h, double s, double v) {
  h = std::fmod(h, 360.0);
  if (h < 0) h += 360;
  double c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0, 2.0) - 1)), m = v - c;
  double r = 0, g = 0, b = 0;
  if (h < 60) { r = c; g = x; }
  else if (h < 120) { r = x; g = c; }
  else if (h < 180) { g = c; b = x; }
  else if (h < 240) { g = x; b = c; }
  else if (h < 300) { r = x; b = c; }
  else { r = c; b = x; }
  auto q = [&](double t) { return static_cast<uint8_t>(std::lround(std::clamp((t + m) * 255.0, 0.0, 255.0))); };
  return Rgb{q(r), q(g), q(b)};
}

// The soft fill colours; neighbours get different ones.
const Rgb kFillClasses[] = {
    {250, 232, 138},  // straw yellow
    {188, 224, 150},  // spring green
    {244, 184, 192},  // rose
    {206, 194, 240},  // lavender
    {150, 212, 196},  // sea green
    {250, 188, 128},  // apricot
};
constexpr int kFillClassCount = 6;

// Sea too narrow to show (no 2 x 2 block of sea covers it) that lies within one country, such
// as a fjord, becomes that country's land.
void FillInlets(Raster& owner, uint8_t sea) {
  const int W = owner.Width, H = owner.Height;
  auto isSea = [&](int x, int y) { return !owner.Inside(x, y) || owner.At(x, y) == sea; };
  for (int pass = 0; pass < 2; ++pass) {
    Raster next = owner;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        if (owner.At(x, y) != sea) continue;
        bool open = false;
        for (int oy = -1; oy <= 0 && !open; ++oy)
          for (int ox = -1; ox <= 0 && !open; ++ox)
            open = isSea(x + ox, y + oy) && isSea(x + ox + 1, y + oy) && isSea(x + ox, y + oy + 1) &&
                   isSea(x + ox + 1, y + oy + 1);
        if (open) continue;
        int who = -1;
        bool single = true;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            if (!owner.Inside(x + dx, y + dy)) continue;
            uint8_t v = owner.At(x + dx, y + dy);
            if (v == sea) continue;
            if (who < 0) who = v;
            else if (who != v) single = false;
          }
        if (who >= 0 && single) next.At(x, y) = static_cast<uint8_t>(who);
      }
    owner = next;
  }
}

// Small pockets of sea enclosed by land become land of the country around them, and bits of
// land too small to hold any colour inside an outline are left out.
void DropSpecks(Raster& owner, uint8_t sea) {
  const int W = owner.Width, H = owner.Height;
  auto pockets = Pieces(W, H, [&](size_t i) { return owner.Pixels[i] == sea; });
  for (const auto& piece : pockets) {
    if (piece.size() >= kLargestPocket) continue;
    std::array<int, 256> count{};
    bool atEdge = false;
    for (size_t p : piece) {
      int x = static_cast<int>(p % W), y = static_cast<int>(p / W);
      if (x == 0 || y == 0 || x == W - 1 || y == H - 1) atEdge = true;
      const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
      for (int k = 0; k < 4; ++k) {
        int nx = x + dx[k], ny = y + dy[k];
        if (owner.Inside(nx, ny) && owner.At(nx, ny) != sea) ++count[owner.At(nx, ny)];
      }
    }
    int who = -1, owners = 0;
    for (int v = 0; v < 256; ++v)
      if (count[static_cast<size_t>(v)] > 0) {
        who = v;
        ++owners;
      }
    // Only a pocket within one country is filled (it then lies inside that country's box).
    if (atEdge || owners != 1) continue;
    for (size_t p : piece) owner.Pixels[p] = static_cast<uint8_t>(who);
  }
  auto bits = Pieces(W, H, [&](size_t i) { return owner.Pixels[i] != sea; }, true);
  for (const auto& piece : bits) {
    if (piece.size() >= kSmallestPiece) continue;
    for (size_t p : piece) owner.Pixels[p] = sea;
  }
}

// A nation of only a few pixels (the Faroe Islands) is drawn one pixel bolder into the sea
// around it, within its rectangle, so that it can be seen and pointed at.
void BoldenTinyNations(Raster& owner, uint8_t sea) {
  for (int n = 0; n < NationCount; ++n) {
    size_t count = static_cast<size_t>(std::count(owner.Pixels.begin(), owner.Pixels.end(), static_cast<uint8_t>(n)));
    if (count == 0 || count >= kTinyNation) continue;
    Rect r = NationMapRect(n);
    Raster next = owner;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) {
        if (!owner.Inside(x, y) || owner.At(x, y) != sea) continue;
        const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
        for (int k = 0; k < 4; ++k)
          if (owner.Inside(x + dx[k], y + dy[k]) && owner.At(x + dx[k], y + dy[k]) == n) next.At(x, y) = static_cast<uint8_t>(n);
      }
    owner = next;
  }
}

// A pixel none of whose eight neighbours looks like it is a stray dot: lone sea and land become
// line, a lone line pixel takes the kind of the line next to it.
void CleanStrayPixels(const Raster& owner, Raster& lines) {
  const int W = owner.Width, H = owner.Height;
  auto look = [&](int x, int y) -> int {
    uint8_t l = lines.At(x, y);
    if (l != kNoLine) return 1000 + l;
    return owner.At(x, y);
  };
  for (int pass = 0; pass < 4; ++pass) {
    bool changed = false;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        int me = look(x, y);
        bool alone = true, seaNear = false, coastNear = false, borderNear = false;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            if ((!dx && !dy) || !owner.Inside(x + dx, y + dy)) continue;
            int other = look(x + dx, y + dy);
            if (other == me) alone = false;
            if (owner.At(x + dx, y + dy) == kSeaOwner && lines.At(x + dx, y + dy) == kNoLine) seaNear = true;
            if (other == 1000 + kCoast) coastNear = true;
            if (other == 1000 + kBorder) borderNear = true;
          }
        if (!alone) continue;
        uint8_t before = lines.At(x, y);
        if (before == kNoLine) lines.At(x, y) = (seaNear || owner.At(x, y) == kSeaOwner || !borderNear) ? kCoast : kBorder;
        else if (before == kCoast && borderNear) lines.At(x, y) = kBorder;
        else if (before == kBorder && coastNear) lines.At(x, y) = kCoast;
        changed = changed || lines.At(x, y) != before;
      }
    if (!changed) break;
  }
}

}  // namespace

MapPictures BuildMap(const TopoData& topo, const std::string& topoFile, std::ostream& log,
                     const std::string& debugDir) {
  const int W = MapPictureWidth, H = MapPictureHeight;
  std::vector<MapPolygon> polygons = AssignPolygons(topo, topoFile);
  LambertConic projection = FitProjection(topo, polygons, log);
  ProjectedMap pm = ProjectAndCorrect(topo, polygons, projection, log);

  // Owners: every pixel whose centre lies in a polygon belongs to the polygon's owner.
  MapPictures out;
  Raster owner(W, H, kSeaOwner);
  std::vector<int> arcUses(topo.Arcs.size(), 0);
  for (const MapPolygon* mp : pm.Drawn) {
    std::vector<Ring> rings;
    for (size_t i = 0; i < mp->Polygon->Rings.size(); ++i) {
      Ring ring = ProjectedRing(pm, mp->Polygon->Rings[i]);
      if (RingArea(ring) < kSmallestIsland) {
        if (i == 0) break;  // an island too small to show
        continue;           // a hole too small to show is filled
      }
      for (int ref : mp->Polygon->Rings[i]) ++arcUses[static_cast<size_t>(ArcIndex(ref))];
      rings.push_back(std::move(ring));
    }
    if (rings.empty()) continue;
    FillPolygon(owner, rings, static_cast<uint8_t>(mp->Owner));
  }
  FillInlets(owner, kSeaOwner);
  DropSpecks(owner, kSeaOwner);
  BoldenTinyNations(owner, kSeaOwner);

  // Borders: the arcs two shown rings share, one pixel wide over the land. Coasts: the sea
  // pixels next to land, so that every island keeps its colour inside its outline.
  Raster lines(W, H, kNoLine);
  {
    Raster borders(W, H, 0);
    for (size_t a = 0; a < arcUses.size(); ++a)
      if (arcUses[a] >= 2) DrawPolyline(borders, SimplifyPolyline(pm.Arcs[a], 0.3), 1);
    ThinLines(borders);
    for (size_t i = 0; i < borders.Pixels.size(); ++i)
      if (borders.Pixels[i] && owner.Pixels[i] != kSeaOwner) lines.Pixels[i] = kBorder;
    // Where the drawn line and the pixels' owners disagree, two countries could still touch:
    // the pixel of the higher owner number becomes border, so that a line always parts them.
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        uint8_t a = owner.At(x, y);
        if (a == kSeaOwner || lines.At(x, y) != kNoLine) continue;
        const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
        for (int k = 0; k < 4; ++k) {
          int nx = x + dx[k], ny = y + dy[k];
          if (!owner.Inside(nx, ny) || lines.At(nx, ny) != kNoLine) continue;
          uint8_t b = owner.At(nx, ny);
          if (b != kSeaOwner && b != a && a > b) {
            lines.At(x, y) = kBorder;
            break;
          }
        }
      }
  }
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      if (owner.At(x, y) != kSeaOwner) continue;
      const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
      for (int k = 0; k < 4; ++k) {
        int nx = x + dx[k], ny = y + dy[k];
        if (owner.Inside(nx, ny) && owner.At(nx, ny) != kSeaOwner) {
          lines.At(x, y) = kCoast;
          break;
        }
      }
    }

  // Pieces of fill too small to read become line, so that no stray dots remain.
  for (int round = 0; round < 2; ++round) {
    std::vector<std::vector<size_t>> small;
    {
      std::vector<uint8_t> seen(owner.Pixels.size(), 0);
      std::vector<size_t> stack;
      for (size_t s = 0; s < owner.Pixels.size(); ++s) {
        if (seen[s] || lines.Pixels[s] != kNoLine) continue;
        uint8_t who = owner.Pixels[s];
        std::vector<size_t> piece;
        seen[s] = 1;
        stack.push_back(s);
        while (!stack.empty()) {
          size_t p = stack.back();
          stack.pop_back();
          piece.push_back(p);
          int x = static_cast<int>(p % W), y = static_cast<int>(p / W);
          const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
          for (int k = 0; k < 4; ++k) {
            int nx = x + dx[k], ny = y + dy[k];
            if (nx < 0 || ny < 0 || nx >= W || ny >= H) continue;
            size_t q = Index(owner, nx, ny);
            if (!seen[q] && lines.Pixels[q] == kNoLine && owner.Pixels[q] == who) {
              seen[q] = 1;
              stack.push_back(q);
            }
          }
        }
        // Pieces touching the picture's edge may go on beyond it: they stay.
        bool atEdge = false;
        for (size_t p : piece) {
          int x = static_cast<int>(p % W), y = static_cast<int>(p / W);
          if (x == 0 || y == 0 || x == W - 1 || y == H - 1) atEdge = true;
        }
        if (piece.size() < kSmallestPiece && !atEdge) small.push_back(std::move(piece));
      }
    }
    for (const auto& piece : small)
      for (size_t p : piece) {
        int x = static_cast<int>(p % W), y = static_cast<int>(p / W);
        bool nearSea = false;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx, ny = y + dy;
            if (owner.Inside(nx, ny) && owner.At(nx, ny) == kSeaOwner) nearSea = true;
          }
        lines.Pixels[p] = nearSea || owner.Pixels[p] == kSeaOwner ? kCoast : kBorder;
      }
  }

  CleanStrayPixels(owner, lines);

  // Countries next to each other (also across a narrow strait) get different fill classes.
  std::vector<std::set<int>> near(CountryCount);
  {
    const int reach = 4;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        uint8_t a = owner.At(x, y);
        if (a >= NationCount) continue;
        int ca = NationListIndex[a];
        for (int dy = 0; dy <= reach; ++dy)
          for (int dx = -reach; dx <= reach; ++dx) {
            if (dy == 0 && dx <= 0) continue;
            int nx = x + dx, ny = y + dy;
            if (!owner.Inside(nx, ny)) continue;
            uint8_t b = owner.At(nx, ny);
            if (b >= NationCount) continue;
            int cb = NationListIndex[b];
            if (ca != cb) {
              near[static_cast<size_t>(ca)].insert(cb);
              near[static_cast<size_t>(cb)].insert(ca);
            }
          }
      }
  }
  std::vector<int> order(CountryCount);
  for (int i = 0; i < CountryCount; ++i) order[static_cast<size_t>(i)] = i;
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return near[static_cast<size_t>(a)].size() > near[static_cast<size_t>(b)].size();
  });
  std::vector<int> fillClass(CountryCount, -1);
  std::vector<int> classUse(kFillClassCount, 0);
  for (int c : order) {
    int best = -1;
    for (int k = 0; k < kFillClassCount; ++k) {
      bool clash = false;
      for (int nb : near[static_cast<size_t>(c)])
        if (fillClass[static_cast<size_t>(nb)] == k) clash = true;
      if (clash) continue;
      if (best < 0 || classUse[static_cast<size_t>(k)] < classUse[static_cast<size_t>(best)]) best = k;
      if (k == kFillClassCount - 2 && best >= 0) break;  // the last class only when needed
    }
    if (best < 0) {
      log << "fill colours: " << CountryNames[c] << " shares its colour with a neighbour\n";
      best = c % kFillClassCount;
    }
    fillClass[static_cast<size_t>(c)] = best;
    ++classUse[static_cast<size_t>(best)];
  }

  // The palette.
  std::array<Rgb, 256>& pal = out.Palette;
  const Rgb system[20] = {{0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
                          {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
                          {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
                          {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
  for (int i = 0; i < 10; ++i) pal[static_cast<size_t>(i)] = system[i];
  for (int i = 0; i < 10; ++i) pal[static_cast<size_t>(246 + i)] = system[10 + i];
  std::vector<bool> taken(256, false);
  for (int i = 0; i < 10; ++i) taken[static_cast<size_t>(i)] = taken[static_cast<size_t>(246 + i)] = true;
  pal[kSea] = Rgb{178, 211, 235};
  pal[kOtherLandFill] = Rgb{228, 224, 214};
  pal[kCoastLine] = Rgb{58, 98, 138};
  pal[kBorderLine] = Rgb{96, 80, 84};
  pal[kLabelInk] = Rgb{24, 24, 28};
  pal[kSheetBackground] = Rgb{255, 255, 255};
  for (int i = kSea; i <= kSheetBackground; ++i) taken[static_cast<size_t>(i)] = true;
  // Highlight colours: one strong red-orange family, every nation's entry its own shade.
  {
    std::vector<int> distinct;
    for (int n = 0; n < NationCount; ++n)
      if (std::find(distinct.begin(), distinct.end(), NationColour[n]) == distinct.end()) distinct.push_back(NationColour[n]);
    std::sort(distinct.begin(), distinct.end());
    for (size_t k = 0; k < distinct.size(); ++k) {
      double t = distinct.size() > 1 ? static_cast<double>(k) / static_cast<double>(distinct.size() - 1) : 0;
      pal[static_cast<size_t>(distinct[k])] = Hsv(4 + 24 * t, 0.86 - 0.06 * static_cast<double>(k % 2), 0.96 - 0.04 * static_cast<double>(k % 3));
      taken[static_cast<size_t>(distinct[k])] = true;
    }
  }
  // Fill colours: one entry per country, a faint shade of its class.
  {
    int next = kFirstFill;
    for (int c = 0; c < CountryCount; ++c) {
      while (taken[static_cast<size_t>(next)]) ++next;
      out.FillIndex[static_cast<size_t>(c)] = static_cast<uint8_t>(next);
      taken[static_cast<size_t>(next)] = true;
      Rgb base = kFillClasses[fillClass[static_cast<size_t>(c)]];
      int shade = (c * 7) % 5 - 2;  // -2..2
      auto adj = [&](uint8_t v) { return static_cast<uint8_t>(std::clamp(v + shade, 0, 255)); };
      pal[static_cast<size_t>(next)] = Rgb{adj(base.R), adj(base.G), adj(base.B)};
    }
  }
  // The remaining entries: a grey ramp, then a colour cube, for the program's own use.
  {
    std::vector<int> freeIdx;
    for (int i = 0; i < 256; ++i)
      if (!taken[static_cast<size_t>(i)]) freeIdx.push_back(i);
    size_t k = 0;
    for (int g = 0; g < 16 && k < freeIdx.size(); ++g, ++k) {
      uint8_t v = static_cast<uint8_t>(g * 17);
      pal[static_cast<size_t>(freeIdx[k])] = Rgb{v, v, v};
    }
    for (int r = 0; r < 6; ++r)
      for (int g = 0; g < 6; ++g)
        for (int b = 0; b < 6 && k < freeIdx.size(); ++b, ++k)
          pal[static_cast<size_t>(freeIdx[k])] =
              Rgb{static_cast<uint8_t>(r * 51), static_cast<uint8_t>(g * 51), static_cast<uint8_t>(b * 51)};
  }

  // The map.
  out.Map = Raster(W, H, kSea);
  for (size_t i = 0; i < out.Map.Pixels.size(); ++i) {
    uint8_t who = owner.Pixels[i];
    uint8_t line = lines.Pixels[i];
    uint8_t v;
    if (line == kCoast) v = kCoastLine;
    else if (line == kBorder) v = kBorderLine;
    else if (who == kSeaOwner) v = kSea;
    else if (who >= NationCount) v = kOtherLandFill;
    else v = out.FillIndex[NationListIndex[who]];
    out.Map.Pixels[i] = v;
  }

  // The nation sheet: each nation's fill pixels within its rectangle.
  int sheetW = 0, sheetH = 0;
  for (int n = 0; n < NationCount; ++n) {
    sheetW = std::max(sheetW, NationSpriteRect[n].Right);
    sheetH = std::max(sheetH, NationSpriteRect[n].Bottom);
  }
  out.Nations = Raster(sheetW, sheetH, kSheetBackground);
  for (int n = 0; n < NationCount; ++n) {
    Rect s = NationSpriteRect[n];
    Point pos = NationMapPos[n];
    int total = 0, inside = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        if (owner.At(x, y) == n && lines.At(x, y) == kNoLine) {
          ++total;
          int sx = x - pos.X + s.Left, sy = y - pos.Y + s.Top;
          if (sx >= s.Left && sx < s.Right && sy >= s.Top && sy < s.Bottom) {
            ++inside;
            out.Nations.At(sx, sy) = NationColour[n];
          }
        }
    char line[160];
    std::snprintf(line, sizeof line, "nation %2d %-24s %6d pixels, %6.2f%% in its rectangle\n", n,
                  CountryNames[NationListIndex[n]], total, total ? 100.0 * inside / total : 0.0);
    log << line;
  }

  // Owner of every pixel as the map shows it (lines belong to nobody).
  out.Owner = owner;
  for (size_t i = 0; i < owner.Pixels.size(); ++i)
    if (lines.Pixels[i] != kNoLine) out.Owner.Pixels[i] = kSeaOwner;

  // The small countries that labels 42..44 point at, by the centre of their outline.
  std::vector<LabelTarget> targets;
  {
    const std::pair<int, const char*> small[] = {{42, "Andorra"}, {43, "Liechtenstein"}, {44, "Monaco"}};
    for (const auto& [label, name] : small) {
      double sx = 0, sy = 0;
      size_t count = 0;
      for (const MapPolygon* mp : pm.Drawn)
        if (mp->Feature && mp->Feature->Name == name)
          for (const PixPoint& p : ProjectedRing(pm, mp->Polygon->Rings[0])) {
            sx += p.X;
            sy += p.Y;
            ++count;
          }
      if (count == 0) throw MapError(topoFile + ": no country named " + name);
      targets.push_back(LabelTarget{label, sx / static_cast<double>(count), sy / static_cast<double>(count)});
    }
  }
  out.Names = MakeNameSheet(out.Map, out.Owner, targets, log);

  WriteDebug(debugDir, "map", out.Map, pal, log);
  WriteDebug(debugDir, "nations", out.Nations, pal, log);
  WriteDebug(debugDir, "names", out.Names, pal, log);
  if (!debugDir.empty()) {
    // The map with every nation's rectangle outlined and the labels drawn on it.
    Raster check = out.Map;
    for (int n = 0; n < NationCount; ++n) {
      Rect r = NationMapRect(n);
      for (int x = r.Left - 1; x <= r.Right; ++x)
        for (int y : {r.Top - 1, r.Bottom})
          if (check.Inside(x, y)) check.At(x, y) = 0;
      for (int y = r.Top - 1; y <= r.Bottom; ++y)
        for (int x : {r.Left - 1, r.Right})
          if (check.Inside(x, y)) check.At(x, y) = 0;
    }
    WriteDebug(debugDir, "boxes", check, pal, log);
    Raster labelled = out.Map;
    for (int k = 0; k < LabelCount; ++k) {
      Rect s = LabelRect[k];
      for (int y = s.Top; y < s.Bottom; ++y)
        for (int x = s.Left; x < s.Right; ++x) {
          uint8_t v = out.Names.At(x, y);
          int mx = x - s.Left + LabelPos[k].X, my = y - s.Top + LabelPos[k].Y;
          if (v != kSheetBackground && labelled.Inside(mx, my)) labelled.At(mx, my) = v;
        }
    }
    WriteDebug(debugDir, "labelled", labelled, pal, log);
    // Every third nation highlighted as the map room draws it: its shape over the map.
    for (int n = 0; n < NationCount; n += 3) {
      Rect s = NationSpriteRect[n];
      for (int y = s.Top; y < s.Bottom; ++y)
        for (int x = s.Left; x < s.Right; ++x) {
          uint8_t v = out.Nations.At(x, y);
          int mx = x - s.Left + NationMapPos[n].X, my = y - s.Top + NationMapPos[n].Y;
          if (v != kSheetBackground && labelled.Inside(mx, my)) labelled.At(mx, my) = v;
        }
    }
    for (int k = 0; k < LabelCount; ++k) {
      Rect s = LabelRect[k];
      for (int y = s.Top; y < s.Bottom; ++y)
        for (int x = s.Left; x < s.Right; ++x) {
          uint8_t v = out.Names.At(x, y);
          int mx = x - s.Left + LabelPos[k].X, my = y - s.Top + LabelPos[k].Y;
          if (v != kSheetBackground && labelled.Inside(mx, my)) labelled.At(mx, my) = v;
        }
    }
    WriteDebug(debugDir, "highlighted", labelled, pal, log);
  }
  return out;
}

}  // namespace orv::mapmaker
