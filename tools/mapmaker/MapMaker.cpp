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
constexpr size_t kSmallestPiece = 4;     // land and fill pieces below this many pixels are not shown
constexpr size_t kTinyNation = 60;       // nations of fewer pixels are drawn bolder
constexpr size_t kLargestPocket = 24;    // enclosed sea below this many pixels becomes land

const int kDx4[4] = {1, -1, 0, 0}, kDy4[4] = {0, 0, 1, -1};

// ---------------------------------------------------------------------------------------------
// Owners: which country (nation 0..41, kOtherLand) or the sea each pixel shows.

// Every pixel whose centre lies in a polygon belongs to the polygon's owner. Counts, per arc,
// the shown rings that use it.
Raster RasteriseOwners(const ProjectedMap& pm, std::vector<int>& arcUses) {
  Raster owner(MapPictureWidth, MapPictureHeight, kSeaOwner);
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
    if (!rings.empty()) FillPolygon(owner, rings, static_cast<uint8_t>(mp->Owner));
  }
  return owner;
}

// Sea too narrow to show (no 2 x 2 block of sea covers it) that lies within one country, such
// as a fjord, becomes that country's land.
void FillInlets(Raster& owner) {
  auto isSea = [&](int x, int y) { return !owner.Inside(x, y) || owner.At(x, y) == kSeaOwner; };
  for (int pass = 0; pass < 2; ++pass) {
    Raster next = owner;
    for (int y = 0; y < owner.Height; ++y)
      for (int x = 0; x < owner.Width; ++x) {
        if (owner.At(x, y) != kSeaOwner) continue;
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
            if (v == kSeaOwner) continue;
            if (who < 0) who = v;
            else if (who != v) single = false;
          }
        if (who >= 0 && single) next.At(x, y) = static_cast<uint8_t>(who);
      }
    owner = next;
  }
}

// Small pockets of sea enclosed by one country become its land, and bits of land too small to
// hold any colour inside an outline are left out.
void DropSpecks(Raster& owner) {
  const int W = owner.Width, H = owner.Height;
  auto pockets = Pieces(W, H, [&](size_t i) { return owner.Pixels[i] == kSeaOwner ? 0 : -1; });
  for (const auto& piece : pockets) {
    if (piece.size() >= kLargestPocket) continue;
    std::set<int> around;
    bool atEdge = false;
    for (size_t p : piece) {
      int x = static_cast<int>(p % W), y = static_cast<int>(p / W);
      if (x == 0 || y == 0 || x == W - 1 || y == H - 1) atEdge = true;
      for (int k = 0; k < 4; ++k) {
        int nx = x + kDx4[k], ny = y + kDy4[k];
        if (owner.Inside(nx, ny) && owner.At(nx, ny) != kSeaOwner) around.insert(owner.At(nx, ny));
      }
    }
    // Only a pocket within one country is filled (it then lies inside that country's box).
    if (atEdge || around.size() != 1) continue;
    for (size_t p : piece) owner.Pixels[p] = static_cast<uint8_t>(*around.begin());
  }
  auto bits = Pieces(W, H, [&](size_t i) { return owner.Pixels[i] != kSeaOwner ? 0 : -1; }, true);
  for (const auto& piece : bits)
    if (piece.size() < kSmallestPiece)
      for (size_t p : piece) owner.Pixels[p] = kSeaOwner;
}

// A nation of only a few pixels (the Faroe Islands) is drawn one pixel bolder into the sea
// around it, within its rectangle, so that it can be seen and pointed at.
void BoldenTinyNations(Raster& owner) {
  for (int n = 0; n < NationCount; ++n) {
    auto count = std::count(owner.Pixels.begin(), owner.Pixels.end(), static_cast<uint8_t>(n));
    if (count == 0 || static_cast<size_t>(count) >= kTinyNation) continue;
    Rect r = NationMapRect(n);
    Raster next = owner;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) {
        if (!owner.Inside(x, y) || owner.At(x, y) != kSeaOwner) continue;
        for (int k = 0; k < 4; ++k)
          if (owner.Inside(x + kDx4[k], y + kDy4[k]) && owner.At(x + kDx4[k], y + kDy4[k]) == n)
            next.At(x, y) = static_cast<uint8_t>(n);
      }
    owner = next;
  }
}

// ---------------------------------------------------------------------------------------------
// Lines: borders and coasts over the owners.

// Borders: the arcs two shown rings share, one pixel wide over the land. Coasts: the sea pixels
// next to land, so that every island keeps its colour inside its outline.
Raster DrawLines(const Raster& owner, const ProjectedMap& pm, const std::vector<int>& arcUses) {
  const int W = owner.Width, H = owner.Height;
  Raster lines(W, H, kNoLine);
  Raster borders(W, H, 0);
  for (size_t a = 0; a < arcUses.size(); ++a)
    if (arcUses[a] >= 2) DrawPolyline(borders, SimplifyPolyline(pm.Arcs[a], 0.3), 1);
  ThinLines(borders);
  for (size_t i = 0; i < borders.Pixels.size(); ++i)
    if (borders.Pixels[i] && owner.Pixels[i] != kSeaOwner) lines.Pixels[i] = kBorder;
  // Where the drawn line and the pixels' owners disagree, two countries could still touch: the
  // pixel of the higher owner number becomes border, so that a line always parts them.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      uint8_t a = owner.At(x, y);
      if (a == kSeaOwner || lines.At(x, y) != kNoLine) continue;
      for (int k = 0; k < 4; ++k) {
        int nx = x + kDx4[k], ny = y + kDy4[k];
        if (!owner.Inside(nx, ny) || lines.At(nx, ny) != kNoLine) continue;
        uint8_t b = owner.At(nx, ny);
        if (b != kSeaOwner && b < a) {
          lines.At(x, y) = kBorder;
          break;
        }
      }
    }
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      if (owner.At(x, y) != kSeaOwner) continue;
      for (int k = 0; k < 4; ++k) {
        int nx = x + kDx4[k], ny = y + kDy4[k];
        if (owner.Inside(nx, ny) && owner.At(nx, ny) != kSeaOwner) {
          lines.At(x, y) = kCoast;
          break;
        }
      }
    }
  return lines;
}

bool SeaAround(const Raster& owner, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (owner.Inside(x + dx, y + dy) && owner.At(x + dx, y + dy) == kSeaOwner) return true;
  return false;
}

// Pieces of fill too small to read become line (pieces at the picture's edge may go on beyond
// it and stay).
void DropSmallFillPieces(const Raster& owner, Raster& lines) {
  const int W = owner.Width, H = owner.Height;
  for (int round = 0; round < 2; ++round) {
    auto pieces = Pieces(W, H, [&](size_t i) { return lines.Pixels[i] == kNoLine ? owner.Pixels[i] : -1; });
    for (const auto& piece : pieces) {
      if (piece.size() >= kSmallestPiece) continue;
      bool atEdge = std::any_of(piece.begin(), piece.end(), [&](size_t p) {
        int x = static_cast<int>(p % W), y = static_cast<int>(p / W);
        return x == 0 || y == 0 || x == W - 1 || y == H - 1;
      });
      if (atEdge) continue;
      for (size_t p : piece) {
        int x = static_cast<int>(p % W), y = static_cast<int>(p / W);
        lines.Pixels[p] = SeaAround(owner, x, y) || owner.Pixels[p] == kSeaOwner ? kCoast : kBorder;
      }
    }
  }
}

// A pixel none of whose eight neighbours looks like it is a stray dot: lone sea and land become
// line, a lone line pixel takes the kind of the line next to it.
void CleanStrayPixels(const Raster& owner, Raster& lines) {
  auto look = [&](int x, int y) -> int {
    uint8_t l = lines.At(x, y);
    return l != kNoLine ? 1000 + l : owner.At(x, y);
  };
  for (int pass = 0; pass < 4; ++pass) {
    bool changed = false;
    for (int y = 0; y < owner.Height; ++y)
      for (int x = 0; x < owner.Width; ++x) {
        int me = look(x, y);
        bool alone = true, seaNear = false, coastNear = false, borderNear = false;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            if ((!dx && !dy) || !owner.Inside(x + dx, y + dy)) continue;
            int other = look(x + dx, y + dy);
            alone = alone && other != me;
            seaNear = seaNear || other == kSeaOwner;
            coastNear = coastNear || other == 1000 + kCoast;
            borderNear = borderNear || other == 1000 + kBorder;
          }
        if (!alone) continue;
        uint8_t before = lines.At(x, y);
        if (before == kNoLine) {
          lines.At(x, y) = (seaNear || owner.At(x, y) == kSeaOwner || !borderNear) ? kCoast : kBorder;
        } else if (before == kCoast && borderNear) {
          lines.At(x, y) = kBorder;
        } else if (before == kBorder && coastNear) {
          lines.At(x, y) = kCoast;
        }
        changed = changed || lines.At(x, y) != before;
      }
    if (!changed) break;
  }
}

// ---------------------------------------------------------------------------------------------
// Colours.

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

// Colours the countries so that neighbours (also across a narrow strait) differ: greedily, the
// countries with most neighbours first, each taking the least used class its neighbours leave
// free (the last class only when no other is free).
std::vector<int> ChooseFillClasses(const Raster& owner, std::ostream& log) {
  std::vector<std::set<int>> near(CountryCount);
  const int reach = 4;
  for (int y = 0; y < owner.Height; ++y)
    for (int x = 0; x < owner.Width; ++x) {
      uint8_t a = owner.At(x, y);
      if (a >= NationCount) continue;
      int ca = NationListIndex[a];
      for (int dy = 0; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
          if ((dy == 0 && dx <= 0) || !owner.Inside(x + dx, y + dy)) continue;
          uint8_t b = owner.At(x + dx, y + dy);
          if (b >= NationCount || NationListIndex[b] == ca) continue;
          near[static_cast<size_t>(ca)].insert(NationListIndex[b]);
          near[NationListIndex[b]].insert(ca);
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
      if (k == kFillClassCount - 1 && best >= 0) break;
      bool clash = false;
      for (int nb : near[static_cast<size_t>(c)]) clash = clash || fillClass[static_cast<size_t>(nb)] == k;
      if (clash) continue;
      if (best < 0 || classUse[static_cast<size_t>(k)] < classUse[static_cast<size_t>(best)]) best = k;
    }
    if (best < 0) {
      log << "fill colours: " << CountryNames[c] << " shares its colour with a neighbour\n";
      best = c % kFillClassCount;
    }
    fillClass[static_cast<size_t>(c)] = best;
    ++classUse[static_cast<size_t>(best)];
  }
  return fillClass;
}

// HSV to RGB, h in degrees, s and v in 0..1.
Rgb Hsv(double h, double s, double v) {
  h = std::fmod(h, 360.0);
  if (h < 0) h += 360;
  double c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0, 2.0) - 1)), m = v - c;
  double r = 0, g = 0, b = 0;
  if (h < 60) {
    r = c;
    g = x;
  } else if (h < 120) {
    r = x;
    g = c;
  } else if (h < 180) {
    g = c;
    b = x;
  } else if (h < 240) {
    g = x;
    b = c;
  } else if (h < 300) {
    r = x;
    b = c;
  } else {
    r = c;
    b = x;
  }
  auto q = [&](double t) { return static_cast<uint8_t>(std::lround(std::clamp((t + m) * 255.0, 0.0, 255.0))); };
  return Rgb{q(r), q(g), q(b)};
}

// The palette: the usual system colours at 0..9 and 246..255 (the program's display keeps
// those for itself), the map's colours, the colours of a finished round, the nations'
// highlight colours at their table indexes, one fill entry per country, and a grey ramp and
// colour cube in the rest.
void MakePalette(const std::vector<int>& fillClass, MapPictures& out) {
  std::array<Rgb, 256>& pal = out.Palette;
  const Rgb system[20] = {{0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
                          {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
                          {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
                          {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
  std::array<bool, 256> taken{};
  for (size_t i = 0; i < 10; ++i) {
    pal[i] = system[i];
    pal[246 + i] = system[10 + i];
    taken[i] = taken[246 + i] = true;
  }
  pal[kSea] = Rgb{178, 211, 235};
  pal[kOtherLandFill] = Rgb{228, 224, 214};
  pal[kCoastLine] = Rgb{58, 98, 138};
  pal[kBorderLine] = Rgb{96, 80, 84};
  pal[kLabelInk] = Rgb{24, 24, 28};
  pal[kSheetBackground] = Rgb{255, 255, 255};
  for (size_t i = kSea; i <= kSheetBackground; ++i) taken[i] = true;
  // Kept for showing a finished round on the map: a blue and an orange that colour-blind
  // learners tell apart; no picture uses them.
  pal[RoundRightColour] = Rgb{0, 114, 178};
  pal[RoundWrongColour] = Rgb{230, 159, 0};
  // The country pointed at while a round is shown: a darker blue, a darker orange, and a grey
  // for one the round did not ask.
  pal[RoundRightPointedColour] = Rgb{0, 64, 112};
  pal[RoundWrongPointedColour] = Rgb{136, 80, 0};
  pal[RoundPointedColour] = Rgb{118, 118, 118};
  for (uint8_t i : {RoundRightColour, RoundWrongColour, RoundRightPointedColour, RoundWrongPointedColour, RoundPointedColour})
    taken[i] = true;
  // Kept for the map of what the learner knows: near white for a country never asked, then the
  // five Leitner boxes in viridis's order, mixed with white (40%, the middle ones 30%, to keep
  // them apart) so that the names written over them stay readable.
  const Rgb mastery[MasteryBoxCount + 1] = {
      {250, 250, 250}, {143, 102, 153}, {118, 134, 174}, {99, 178, 174}, {158, 223, 161}, {254, 241, 124}};
  for (int box = 0; box <= MasteryBoxCount; ++box) {
    pal[MasteryColour[box]] = mastery[box];
    taken[MasteryColour[box]] = true;
  }

  // Highlight colours: one strong red-orange family, every country's entry its own shade.
  std::set<int> highlights(NationColour, NationColour + NationCount);
  size_t k = 0;
  for (int index : highlights) {
    double t = static_cast<double>(k) / static_cast<double>(highlights.size() - 1);
    pal[static_cast<size_t>(index)] =
        Hsv(4 + 24 * t, 0.86 - 0.06 * static_cast<double>(k % 2), 0.96 - 0.04 * static_cast<double>(k % 3));
    taken[static_cast<size_t>(index)] = true;
    ++k;
  }
  // Fill colours: one entry per country, a faint shade of its class.
  size_t next = kFirstFill;
  for (int c = 0; c < CountryCount; ++c) {
    while (taken[next]) ++next;
    out.FillIndex[static_cast<size_t>(c)] = static_cast<uint8_t>(next);
    taken[next] = true;
    Rgb base = kFillClasses[fillClass[static_cast<size_t>(c)]];
    int shade = (c * 7) % 5 - 2;  // -2..2
    auto adjust = [&](uint8_t v) { return static_cast<uint8_t>(std::clamp(v + shade, 0, 255)); };
    pal[next] = Rgb{adjust(base.R), adjust(base.G), adjust(base.B)};
  }
  // The remaining entries: a grey ramp, then a colour cube, for the program's own use.
  std::vector<size_t> spare;
  for (size_t i = 0; i < 256; ++i)
    if (!taken[i]) spare.push_back(i);
  size_t s = 0;
  for (int g = 0; g < 16 && s < spare.size(); ++g, ++s) {
    uint8_t v = static_cast<uint8_t>(g * 17);
    pal[spare[s]] = Rgb{v, v, v};
  }
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6 && s < spare.size(); ++b, ++s)
        pal[spare[s]] = Rgb{static_cast<uint8_t>(r * 51), static_cast<uint8_t>(g * 51), static_cast<uint8_t>(b * 51)};
}

// ---------------------------------------------------------------------------------------------
// The pictures.

Raster ComposeMap(const Raster& owner, const Raster& lines, const MapPictures& out) {
  Raster map(owner.Width, owner.Height, kSea);
  for (size_t i = 0; i < map.Pixels.size(); ++i) {
    uint8_t who = owner.Pixels[i];
    uint8_t line = lines.Pixels[i];
    if (line == kCoast) map.Pixels[i] = kCoastLine;
    else if (line == kBorder) map.Pixels[i] = kBorderLine;
    else if (who == kSeaOwner) map.Pixels[i] = kSea;
    else if (who >= NationCount) map.Pixels[i] = kOtherLandFill;
    else map.Pixels[i] = out.FillIndex[NationListIndex[who]];
  }
  return map;
}

// The nation sheet: each nation's fill pixels within its rectangle, in its colour.
Raster MakeNationSheet(const Raster& owner, const Raster& lines, std::ostream& log) {
  int sheetW = 0, sheetH = 0;
  for (int n = 0; n < NationCount; ++n) {
    sheetW = std::max(sheetW, NationSpriteRect[n].Right);
    sheetH = std::max(sheetH, NationSpriteRect[n].Bottom);
  }
  Raster sheet(sheetW, sheetH, kSheetBackground);
  for (int n = 0; n < NationCount; ++n) {
    const Rect& s = NationSpriteRect[n];
    Point pos = NationMapPos[n];
    int total = 0, inside = 0;
    for (int y = 0; y < owner.Height; ++y)
      for (int x = 0; x < owner.Width; ++x) {
        if (owner.At(x, y) != n || lines.At(x, y) != kNoLine) continue;
        ++total;
        Point at{x - pos.X + s.Left, y - pos.Y + s.Top};
        if (!PtInRect(s, at)) continue;
        ++inside;
        sheet.At(at.X, at.Y) = NationColour[n];
      }
    char line[160];
    std::snprintf(line, sizeof line, "nation %2d %-24s %6d pixels, %6.2f%% in its rectangle\n", n,
                  CountryNames[NationListIndex[n]], total, total ? 100.0 * inside / total : 0.0);
    log << line;
  }
  return sheet;
}

// The nation whose shape on the sheet covers each map pixel (kSeaOwner for none): what a
// highlight paints.
Raster ShapesOnMap(const Raster& nations) {
  Raster shapes(MapPictureWidth, MapPictureHeight, kSeaOwner);
  for (int n = 0; n < NationCount; ++n) {
    const Rect& s = NationSpriteRect[n];
    for (int y = s.Top; y < s.Bottom; ++y)
      for (int x = s.Left; x < s.Right; ++x) {
        const Point at{x - s.Left + NationMapPos[n].X, y - s.Top + NationMapPos[n].Y};
        if (nations.At(x, y) == NationColour[n] && shapes.Inside(at.X, at.Y))
          shapes.At(at.X, at.Y) = static_cast<uint8_t>(n);
      }
  }
  return shapes;
}

// The small countries that labels 42..44 point at, by the centre of their outline.
std::vector<LabelTarget> SmallCountryPlaces(const ProjectedMap& pm, const std::string& topoFile) {
  std::vector<LabelTarget> targets;
  const std::pair<int, const char*> small[] = {{42, "Andorra"}, {43, "Liechtenstein"}, {44, "Monaco"}};
  for (const auto& [label, name] : small) {
    double sx = 0, sy = 0;
    size_t count = 0;
    for (const MapPolygon* mp : pm.Drawn) {
      if (!mp->Feature || mp->Feature->Name != name) continue;
      for (const PixPoint& p : ProjectedRing(pm, mp->Polygon->Rings[0])) {
        sx += p.X;
        sy += p.Y;
        ++count;
      }
    }
    if (count == 0) throw MapError(topoFile + ": no country named " + name + " on the map");
    targets.push_back(LabelTarget{label, sx / static_cast<double>(count), sy / static_cast<double>(count)});
  }
  return targets;
}

// ---------------------------------------------------------------------------------------------
// Pictures to look at while working on the map.

// A picture that cannot be written fails the whole run (PngException naming it).
void WriteDebug(const std::string& dir, const std::string& name, const Raster& r, const std::array<Rgb, 256>& pal) {
  TIndexedPng png;
  png.Width = static_cast<uint32_t>(r.Width);
  png.Height = static_cast<uint32_t>(r.Height);
  for (const Rgb& c : pal) png.Palette.push_back(TPngColour{c.R, c.G, c.B});
  png.Pixels = r.Pixels;
  WriteIndexedPng(dir + "/" + name + ".png", png);
}

// Draws a part of a sheet over the map as the map room does: every pixel but the sheet's
// background colour.
void Overlay(Raster& map, const Raster& sheet, const Rect& part, Point at) {
  for (int y = part.Top; y < part.Bottom; ++y)
    for (int x = part.Left; x < part.Right; ++x) {
      uint8_t v = sheet.At(x, y);
      int mx = x - part.Left + at.X, my = y - part.Top + at.Y;
      if (v != kSheetBackground && map.Inside(mx, my)) map.At(mx, my) = v;
    }
}

void WriteDebugPictures(const std::string& dir, const MapPictures& out) {
  WriteDebug(dir, "map", out.Map, out.Palette);
  WriteDebug(dir, "nations", out.Nations, out.Palette);
  WriteDebug(dir, "names", out.Names, out.Palette);
  // The map with every nation's rectangle outlined.
  Raster boxes = out.Map;
  for (int n = 0; n < NationCount; ++n) {
    Rect r = NationMapRect(n);
    for (int x = r.Left - 1; x <= r.Right; ++x)
      for (int y : {r.Top - 1, r.Bottom})
        if (boxes.Inside(x, y)) boxes.At(x, y) = 0;
    for (int y = r.Top - 1; y <= r.Bottom; ++y)
      for (int x : {r.Left - 1, r.Right})
        if (boxes.Inside(x, y)) boxes.At(x, y) = 0;
  }
  WriteDebug(dir, "boxes", boxes, out.Palette);
  // The map with its labels, and again with every third nation highlighted.
  Raster labelled = out.Map;
  for (int k = 0; k < LabelCount; ++k) Overlay(labelled, out.Names, LabelRect[k], LabelPos[k]);
  WriteDebug(dir, "labelled", labelled, out.Palette);
  for (int n = 0; n < NationCount; n += 3) Overlay(labelled, out.Nations, NationSpriteRect[n], NationMapPos[n]);
  for (int k = 0; k < LabelCount; ++k) Overlay(labelled, out.Names, LabelRect[k], LabelPos[k]);
  WriteDebug(dir, "highlighted", labelled, out.Palette);
}

}  // namespace

MapPictures BuildMap(const TopoData& topo, const std::string& topoFile, std::ostream& log,
                     const std::string& debugDir) {
  std::vector<MapPolygon> polygons = AssignPolygons(topo, topoFile);
  LambertConic projection = FitProjection(topo, polygons, log);
  ProjectedMap pm = ProjectAndCorrect(topo, polygons, projection, log);

  std::vector<int> arcUses(topo.Arcs.size(), 0);
  Raster owner = RasteriseOwners(pm, arcUses);
  FillInlets(owner);
  DropSpecks(owner);
  BoldenTinyNations(owner);

  Raster lines = DrawLines(owner, pm, arcUses);
  DropSmallFillPieces(owner, lines);
  CleanStrayPixels(owner, lines);

  MapPictures out;
  MakePalette(ChooseFillClasses(owner, log), out);
  out.Map = ComposeMap(owner, lines, out);
  out.Nations = MakeNationSheet(owner, lines, log);
  // Owner of every pixel as the map shows it (lines belong to nobody).
  out.Owner = owner;
  for (size_t i = 0; i < owner.Pixels.size(); ++i)
    if (lines.Pixels[i] != kNoLine) out.Owner.Pixels[i] = kSeaOwner;
  out.Names = MakeNameSheet(out.Map, out.Owner, ShapesOnMap(out.Nations), SmallCountryPlaces(pm, topoFile), log);

  if (!debugDir.empty()) WriteDebugPictures(debugDir, out);
  return out;
}

}  // namespace orv::mapmaker
