// Checks of the committed map data: the tables, the pictures "map", "nations" and "names" in
// data/orvanto.kv8, and the room script data/dat/ovt_init.txt.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/Geometry.h"
#include "foundation/Text.h"
#include "images/KV8Library.h"
#include "images/KV8Writer.h"
#include "maproom/MapTables.h"

namespace orv {
namespace {

// ORVANTO_SOURCE_DIR is supplied by the build, so the paths point into the source tree wherever
// the test binary runs.
const std::string kLibraryPath = std::string(ORVANTO_SOURCE_DIR) + "/data/orvanto.kv8";
const std::string kScriptPath = std::string(ORVANTO_SOURCE_DIR) + "/data/dat/ovt_init.txt";

// ---------------------------------------------------------------------------------------------
// The tables themselves.

TEST(MapTables, ShapeRectanglesAreDisjointAndFitTheMap) {
  // For each nation: its sheet rectangle is non-empty and starts at or after 0,0. Its map
  // rectangle has the same width, starts at NationMapPos and fits the map. Its sheet rectangle
  // overlaps no later nation's; starting m at n + 1 tests each pair once.
  for (int n = 0; n < NationCount; ++n) {
    const Rect& a = NationSpriteRect[n];
    EXPECT_FALSE(IsRectEmpty(a)) << "nation " << n;
    EXPECT_GE(a.Left, 0);
    EXPECT_GE(a.Top, 0);
    Rect onMap = NationMapRect(n);
    EXPECT_EQ(RectWidth(onMap), RectWidth(a));
    EXPECT_EQ(TopLeft(onMap), NationMapPos[n]);
    EXPECT_LE(onMap.Right, MapPictureWidth) << "nation " << n;
    EXPECT_LE(onMap.Bottom, MapPictureHeight) << "nation " << n;
    for (int m = n + 1; m < NationCount; ++m) {
      Rect common;
      EXPECT_FALSE(IntersectRect(common, a, NationSpriteRect[m])) << "nations " << n << " and " << m;
    }
  }
}

TEST(MapTables, CountryPartsAndListIndexes) {
  // List index -> nation: 0-8 -> 0-8, 9-11 -> 10-12, 12-29 -> 14-31, 30-38 -> 33-41.
  for (int n = 0; n < NationCount; ++n) {
    // Second parts share their main nation's list index.
    int main = MainNation(n);
    // Worked: nation 8 gives 8, nation 9 (main 8) gives 8, nation 14 gives 12, nation 32 (main 31)
    // gives 29, nation 41 gives 38.
    int expected = main <= 8 ? main : main <= 12 ? main - 1 : main <= 31 ? main - 2 : main - 3;
    EXPECT_EQ(NationListIndex[n], expected) << "nation " << n;
    EXPECT_EQ(ListIndexOfNation(n), expected) << "nation " << n;
    // Only a main nation is what NationOfListIndex returns; its parts map to the same index but
    // are not returned.
    if (n == main) {
      EXPECT_EQ(NationOfListIndex(expected), n) << "nation " << n;
    }
    EXPECT_EQ(NationColour[n], NationColour[main]) << "a part has its country's colour";
  }
  const struct {
    int Part, Main;
  } kParts[] = {{9, 8}, {13, 12}, {32, 31}};
  for (const auto& p : kParts) {
    EXPECT_EQ(MainNation(p.Part), p.Main);
    EXPECT_EQ(SecondNationPart(p.Main), p.Part);
  }
  // -1 means the nation has no second part.
  EXPECT_EQ(SecondNationPart(0), -1);
  EXPECT_EQ(MainNation(14), 14);
  // Distinct countries have distinct colours.
  for (int n = 0; n < NationCount; ++n)
    for (int m = 0; m < NationCount; ++m)
      if (NationListIndex[n] != NationListIndex[m]) {
        EXPECT_NE(NationColour[n], NationColour[m]) << n << " " << m;
      }
  // Nation 41 is list index 38 and nation 32 is list index 29, by the mapping above.
  EXPECT_STREQ(CountryNames[NationListIndex[41]], "United Kingdom");
  EXPECT_STREQ(CountryNames[NationListIndex[32]], "Russia");
}

TEST(MapTables, LabelsDrawnWithTheirNation) {
  // The map room draws these again after each part's shape: the country's own label, Russia's
  // twice, and the small places' labels over or beside their neighbour.
  const struct {
    int Nation;
    std::vector<int> Labels;
  } cases[] = {{0, {0}}, {1, {1, 43}}, {8, {8}}, {9, {8}}, {12, {12, 44}}, {13, {12}},
               {14, {14, 26, 22}}, {31, {31, 32}}, {32, {31, 32}}, {36, {36, 42}}, {41, {41}}};
  for (const auto& c : cases) {
    // The Labels and Count pair is copied into a vector so that order and length are both
    // compared.
    const TNationLabels got = LabelsDrawnWith(c.Nation);
    EXPECT_EQ(std::vector<int>(got.Labels, got.Labels + got.Count), c.Labels) << "nation " << c.Nation;
  }
  // A country's first part is drawn before its second, so the second part's labels come after
  // both shapes; the first part's extra labels come before the second shape.
  EXPECT_TRUE(LabelRedrawnOver(44, 12));
  EXPECT_FALSE(LabelRedrawnOver(44, 13));
  EXPECT_TRUE(LabelRedrawnOver(12, 13));
  EXPECT_TRUE(LabelRedrawnOver(32, 31));
  EXPECT_FALSE(LabelRedrawnOver(6, 4));
}

TEST(MapTables, RoundColoursAreNoNationsColour) {
  // The two round colours must differ from each other and from every nation's highlight, or a
  // round's answer could not be told from a highlight.
  EXPECT_NE(RoundRightColour, RoundWrongColour);
  for (int n = 0; n < NationCount; ++n) {
    EXPECT_NE(NationColour[n], RoundRightColour) << "nation " << n;
    EXPECT_NE(NationColour[n], RoundWrongColour) << "nation " << n;
  }
}

TEST(MapTables, LabelRectangles) {
  for (int k = 0; k < LabelCount; ++k) {
    // Only labels 9 and 13 are empty; they belong to the second parts 9 and 13, which have no
    // label of their own.
    bool empty = k == 9 || k == 13;
    EXPECT_EQ(IsRectEmpty(LabelRect[k]), empty) << "label " << k;
  }
  EXPECT_EQ(LabelRect[31], LabelRect[32]);  // Russia's second label is the same text
  // Label 2 on the map is 32 pixels wide and 5 high; label 45 yields an empty Rect.
  EXPECT_EQ(LabelMapRect(2), (Rect{445, 325, 477, 330}));
  EXPECT_EQ(LabelMapRect(45), Rect{});
}

// ---------------------------------------------------------------------------------------------
// The committed library.

struct Picture {
  // Width and Height in pixels; Pixels holds Width × Height palette indexes.
  int Width = 0;
  int Height = 0;
  // -1 when the image has no transparent index.
  int Transparent = -1;
  std::vector<uint8_t> Pixels;
  // Pixels are stored row by row from the top, at y × Width + x. Nothing is bounds-checked, so
  // callers test Inside first where a point can fall off the picture.
  uint8_t At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
};

struct Rgb {
  int R = 0, G = 0, B = 0;
};
// Sum of the channel differences, from 0 to 765. For example, (0,114,178) against (230,159,0)
// gives 230 + 45 + 178 = 453.
int Distance(Rgb a, Rgb b) { return std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B); }

class MapData : public ::testing::Test {
 protected:
  // Runs once. Each picture's pixels are copied out and the image is released at once, so the
  // tests read only these copies. The library is local to this function.
  static void SetUpTestSuite() {
    TKV8Library library;
    library.Open(kLibraryPath);
    auto load = [&](const char* name) {
      TImageNode* node = library.LoadImage(name);
      Picture p;
      p.Width = node->Image->Width();
      p.Height = node->Image->Height();
      // The transparent index counts only when the header's flag is set.
      p.Transparent = node->Image->Header.TransparentFlag ? node->Image->Header.TransparentIndex : -1;
      // Copied top-down, as At expects.
      p.Pixels = ImagePixelsTopDown(*node->Image);
      library.ReleaseImage(node);
      return p;
    };
    Map = load(MapImageName);
    Nations = load(NationsImageName);
    Names = load(NamesImageName);
    for (size_t i = 0; i < 256; ++i) {
      // Four bytes per colour entry, read as blue, green, red.
      const uint8_t* c = library.ColourTable->data() + 4 * i;
      Palette[i] = Rgb{c[2], c[1], c[0]};
    }
    // Each country's fill index: the map's pixel under its main shape.
    for (int c = 0; c < CountryCount; ++c) Fill[static_cast<size_t>(c)] = -1;
    for (int n = 0; n < NationCount; ++n) {
      const Rect& s = NationSpriteRect[n];
      // The loop stops once the country's fill is known. The break ends the row, and the Fill test
      // ends the rows, so a country's second part adds nothing.
      for (int y = s.Top; y < s.Bottom && Fill[NationListIndex[n]] < 0; ++y)
        for (int x = s.Left; x < s.Right; ++x)
          if (Nations.At(x, y) == NationColour[n]) {
            // Sheet to map: subtract the rectangle's corner and add NationMapPos, so a point 3
            // right and 2 down in the rectangle lands 3 right and 2 down of NationMapPos.
            Fill[NationListIndex[n]] = Map.At(x - s.Left + NationMapPos[n].X, y - s.Top + NationMapPos[n].Y);
            break;
          }
    }
  }

  // The shape pixels of a nation in map coordinates.
  static std::vector<Point> ShapeOnMap(int n) {
    // Only pixels in the nation's own colour count; transparent ones are left out.
    std::vector<Point> out;
    const Rect& s = NationSpriteRect[n];
    for (int y = s.Top; y < s.Bottom; ++y)
      for (int x = s.Left; x < s.Right; ++x)
        if (Nations.At(x, y) == NationColour[n]) out.push_back(Point{x - s.Left + NationMapPos[n].X, y - s.Top + NationMapPos[n].Y});
    return out;
  }

  // Linear search: the country whose fill is v, or -1 for sea, border lines and anything else that
  // is no fill.
  static int CountryOfFill(uint8_t v) {
    for (int c = 0; c < CountryCount; ++c)
      if (Fill[static_cast<size_t>(c)] == v) return c;
    return -1;
  }

  // Filled by SetUpTestSuite and only read by the tests.
  static Picture Map, Nations, Names;
  static std::array<Rgb, 256> Palette;
  static std::array<int, CountryCount> Fill;
};
// The static members are declared without inline, so they need these definitions outside the
// class.
Picture MapData::Map, MapData::Nations, MapData::Names;
std::array<Rgb, 256> MapData::Palette;
std::array<int, CountryCount> MapData::Fill;

TEST_F(MapData, LibraryHoldsTheThreePictures) {
  EXPECT_EQ(Map.Width, MapPictureWidth);
  EXPECT_EQ(Map.Height, MapPictureHeight);
  EXPECT_EQ(Map.Transparent, -1);
  for (int n = 0; n < NationCount; ++n) {
    EXPECT_LE(NationSpriteRect[n].Right, Nations.Width);
    EXPECT_LE(NationSpriteRect[n].Bottom, Nations.Height);
  }
  for (int k = 0; k < LabelCount; ++k) {
    EXPECT_LE(LabelRect[k].Right, Names.Width);
    EXPECT_LE(LabelRect[k].Bottom, Names.Height);
  }
  // Both indexes are used by the checks below, so the test stops if either picture has none.
  ASSERT_GE(Nations.Transparent, 0);
  ASSERT_GE(Names.Transparent, 0);
  for (int n = 0; n < NationCount; ++n) EXPECT_NE(Nations.Transparent, NationColour[n]);
  // Restoring the map under a shape keeps map pixels of the sheet's transparent colour out.
  EXPECT_EQ(std::count(Map.Pixels.begin(), Map.Pixels.end(), static_cast<uint8_t>(Nations.Transparent)), 0);
}

TEST_F(MapData, ShapesLieInTheirRectanglesInTheirOwnColour) {
  // owner marks every sheet pixel inside some nation's rectangle; the rectangles are disjoint, so
  // each pixel has at most one owner.
  std::vector<int> owner(Nations.Pixels.size(), -1);
  for (int n = 0; n < NationCount; ++n) {
    const Rect& s = NationSpriteRect[n];
    int count = 0;
    for (int y = s.Top; y < s.Bottom; ++y)
      for (int x = s.Left; x < s.Right; ++x) {
        owner[static_cast<size_t>(y) * Nations.Width + x] = n;
        uint8_t v = Nations.At(x, y);
        if (v == NationColour[n]) ++count;
        else EXPECT_EQ(v, Nations.Transparent) << "nation " << n << " at " << x << ", " << y;
      }
    EXPECT_GT(count, 0) << "nation " << n << " has no shape";
  }
  for (size_t i = 0; i < owner.size(); ++i)
    if (owner[i] < 0) {
      // ASSERT stops at the first pixel outside every shape that is not transparent, rather than
      // reporting every one.
      ASSERT_EQ(Nations.Pixels[i], Nations.Transparent) << "sheet pixel " << i << " outside every shape";
    }
}

TEST_F(MapData, ShapesAreExactlyTheirCountryOnTheMap) {
  std::set<int> fills;
  for (int c = 0; c < CountryCount; ++c) {
    // Every country must have found a fill, and no two countries may share one.
    ASSERT_GE(Fill[static_cast<size_t>(c)], 0) << CountryNames[c];
    EXPECT_TRUE(fills.insert(Fill[static_cast<size_t>(c)]).second) << CountryNames[c] << " shares its fill";
  }
  // The countries that run on beyond the map: every pixel of them it shows, up to its last
  // column and its top row, is in their shapes.
  const std::set<int> atTheEdge = {29, 36, 37};  // Russia, Turkey, Ukraine
  for (int c = 0; c < CountryCount; ++c) {
    uint8_t fill = static_cast<uint8_t>(Fill[static_cast<size_t>(c)]);
    std::set<std::pair<int, int>> shape;
    std::vector<Rect> rects;
    for (int n = 0; n < NationCount; ++n) {
      if (NationListIndex[n] != c) continue;
      rects.push_back(NationMapRect(n));
      for (Point p : ShapeOnMap(n)) {
        ASSERT_TRUE(Map.Inside(p.X, p.Y));
        // A highlight covers the country and nothing else.
        EXPECT_EQ(Map.At(p.X, p.Y), fill) << CountryNames[c] << " at " << p.X << ", " << p.Y;
        shape.insert({p.X, p.Y});
      }
    }
    // Within its rectangles every pixel of the country is in its shape; outside them only
    // islands far from it.
    int total = 0, missed = 0;
    for (int y = 0; y < Map.Height; ++y)
      for (int x = 0; x < Map.Width; ++x) {
        if (Map.At(x, y) != fill) continue;
        ++total;
        if (shape.count({x, y})) continue;
        ++missed;
        bool inRect = std::any_of(rects.begin(), rects.end(), [&](const Rect& r) { return PtInRect(r, Point{x, y}); });
        EXPECT_FALSE(inRect) << CountryNames[c] << " pixel " << x << ", " << y << " left out of its shape";
      }
    // Worked: 1000 fill pixels with 25 missed give 0.975, which passes; 31 missed give 0.969,
    // which fails. A country with no fill pixels gets 0.
    double covered = total ? static_cast<double>(total - missed) / total : 0;
    if (atTheEdge.count(c)) {
      EXPECT_EQ(missed, 0) << CountryNames[c];
    }
    EXPECT_GE(covered, 0.97) << CountryNames[c];
  }
}

TEST_F(MapData, ShapesAreWholePiecesWithoutFragments) {
  // These are nation numbers, not list indexes: nations that must be a single piece.
  const std::set<int> landlocked = {1, 2, 7, 16, 22, 23, 24, 33, 34, 38};
  for (int n = 0; n < NationCount; ++n) {
    const Rect& s = NationSpriteRect[n];
    int w = RectWidth(s), h = RectHeight(s);
    // in marks the nation's own pixels in its rectangle; seen marks pixels already reached by a
    // fill.
    std::vector<uint8_t> in(static_cast<size_t>(w) * h), seen(in.size(), 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) in[static_cast<size_t>(y) * w + x] = Nations.At(s.Left + x, s.Top + y) == NationColour[n];
    std::vector<size_t> sizes;
    // Fills each unseen shape pixel's piece through its four side neighbours, using an explicit
    // stack, and records each piece's size.
    for (size_t start = 0; start < in.size(); ++start) {
      if (!in[start] || seen[start]) continue;
      size_t size = 0;
      std::vector<size_t> stack = {start};
      seen[start] = 1;
      while (!stack.empty()) {
        size_t p = stack.back();
        stack.pop_back();
        ++size;
        // Recover the column and row from the flat index in the rectangle.
        int x = static_cast<int>(p % w), y = static_cast<int>(p / w);
        const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
        for (int k = 0; k < 4; ++k) {
          int nx = x + dx[k], ny = y + dy[k];
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          size_t q = static_cast<size_t>(ny) * w + nx;
          if (in[q] && !seen[q]) {
            seen[q] = 1;
            stack.push_back(q);
          }
        }
      }
      sizes.push_back(size);
    }
    // Any piece under 4 pixels fails, wherever the nation lies.
    for (size_t size : sizes) EXPECT_GE(size, 4u) << "nation " << n << " has a fragment of " << size << " pixels";
    if (landlocked.count(n)) {
      EXPECT_EQ(sizes.size(), 1u) << "nation " << n << " is not one piece";
    }
  }
}

TEST_F(MapData, MapHasNoStrayPixels) {
  // Every pixel has a neighbour of its own colour: no lone dots of line, land or sea.
  int stray = 0;
  for (int y = 0; y < Map.Height; ++y)
    for (int x = 0; x < Map.Width; ++x) {
      bool alone = true;
      // The loops stop at the first of the eight neighbours with the same colour. A pixel on the
      // map's edge has fewer neighbours to match.
      for (int dy = -1; dy <= 1 && alone; ++dy)
        for (int dx = -1; dx <= 1 && alone; ++dx)
          if ((dx || dy) && Map.Inside(x + dx, y + dy) && Map.At(x + dx, y + dy) == Map.At(x, y)) alone = false;
      // Every stray pixel is counted, but only the first ten are reported one by one.
      if (alone && ++stray <= 10) ADD_FAILURE() << "stray pixel at " << x << ", " << y;
    }
  EXPECT_EQ(stray, 0);
}

TEST_F(MapData, LinesPartCountriesAndSea) {
  // The sea's colour: the map's top-left corner lies in the Atlantic.
  const uint8_t sea = Map.At(0, 0);
  std::set<uint8_t> fills;
  // The set of fill indexes, so border lines and the sea are told apart from land.
  for (int c : Fill) fills.insert(static_cast<uint8_t>(c));
  int touching = 0;
  for (int y = 0; y < Map.Height; ++y)
    for (int x = 0; x < Map.Width; ++x) {
      uint8_t a = Map.At(x, y);
      if (!fills.count(a)) continue;
      // A fill pixel whose side neighbour is another country's fill, or the sea, fails: some other
      // colour, such as a line, must lie between them.
      for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        if (!Map.Inside(x + dx, y + dy)) continue;
        uint8_t b = Map.At(x + dx, y + dy);
        bool otherCountry = fills.count(b) && b != a;
        if ((otherCountry || b == sea) && ++touching <= 10)
          ADD_FAILURE() << "country fill at " << x << ", " << y << " touches " << (b == sea ? "the sea" : "another country");
      }
    }
  EXPECT_EQ(touching, 0);
}

TEST_F(MapData, NeighboursAndHighlightsAreClearlyDifferent) {
  // Fills that meet across a border line (or directly) differ clearly.
  std::set<std::pair<int, int>> pairs;
  for (int y = 0; y < Map.Height; ++y)
    for (int x = 0; x < Map.Width; ++x) {
      int a = CountryOfFill(Map.At(x, y));
      if (a < 0) continue;
      // Looking one and two pixels right and down also catches fills that meet across a line one
      // pixel wide.
      for (auto [dx, dy] : {std::pair{1, 0}, std::pair{2, 0}, std::pair{0, 1}, std::pair{0, 2}}) {
        if (!Map.Inside(x + dx, y + dy)) continue;
        int b = CountryOfFill(Map.At(x + dx, y + dy));
        // Pairs are stored smaller first, so each border is checked once.
        if (b >= 0 && b != a) pairs.insert({std::min(a, b), std::max(a, b)});
      }
    }
  EXPECT_GT(pairs.size(), 50u);  // Europe has many borders
  // Fills on either side of a border must be at least 40 apart by Distance.
  for (auto [a, b] : pairs)
    EXPECT_GE(Distance(Palette[static_cast<size_t>(Fill[static_cast<size_t>(a)])], Palette[static_cast<size_t>(Fill[static_cast<size_t>(b)])]), 40)
        << CountryNames[a] << " and " << CountryNames[b];
  // Highlight colours: strong, one entry per country, and unlike anything the map shows.
  std::set<uint8_t> used(Map.Pixels.begin(), Map.Pixels.end());
  std::set<std::tuple<int, int, int>> seen;
  for (int n = 0; n < NationCount; ++n) {
    // Only main nations are checked, since parts repeat their country's highlight.
    if (MainNation(n) != n) continue;
    Rgb h = Palette[NationColour[n]];
    // The brightest channel must exceed the darkest by at least 120, so the highlight is a strong
    // hue rather than a grey.
    EXPECT_GE(std::max({h.R, h.G, h.B}) - std::min({h.R, h.G, h.B}), 120) << "nation " << n << " is not strong";
    EXPECT_TRUE(seen.insert({h.R, h.G, h.B}).second) << "nation " << n << " repeats a highlight colour";
    // Every highlight must be at least 80 from every colour the map uses.
    for (uint8_t v : used) EXPECT_GE(Distance(h, Palette[v]), 80) << "nation " << n << " against map colour " << int(v);
  }
}

TEST_F(MapData, LabelsLieInsideTheirRectanglesInOneDarkColour) {
  std::set<uint8_t> inks;
  for (int y = 0; y < Names.Height; ++y)
    for (int x = 0; x < Names.Width; ++x) {
      uint8_t v = Names.At(x, y);
      if (v == Names.Transparent) continue;
      inks.insert(v);
      bool inside = false;
      // Every letter pixel must lie in some label's rectangle.
      for (int k = 0; k < LabelCount; ++k) inside = inside || PtInRect(LabelRect[k], Point{x, y});
      EXPECT_TRUE(inside) << "letter pixel at " << x << ", " << y << " outside every label";
    }
  // All letters share exactly one ink index, and its channels must sum below 150.
  ASSERT_EQ(inks.size(), 1u);
  Rgb ink = Palette[*inks.begin()];
  EXPECT_LT(ink.R + ink.G + ink.B, 150);
  for (int k = 0; k < LabelCount; ++k) {
    // Labels 9 and 13 are empty by design and are skipped.
    if (k == 9 || k == 13) continue;
    int count = 0;
    const Rect& r = LabelRect[k];
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) count += Names.At(x, y) != Names.Transparent;
    // Each other label needs at least 20 ink pixels.
    EXPECT_GE(count, 20) << "label " << k << " is (nearly) empty";
  }
}

TEST_F(MapData, PaletteKeepsTheRoundColours) {
  const struct {
    uint8_t Index;
    Rgb Colour;
  } kept[] = {{RoundRightColour, {0, 114, 178}},       {RoundWrongColour, {230, 159, 0}},
              {RoundRightPointedColour, {0, 64, 112}},  {RoundWrongPointedColour, {136, 80, 0}},
              {RoundPointedColour, {118, 118, 118}}};
  // Each round entry must hold its exact colour and appear in no picture.
  for (const auto& k : kept) {
    const Rgb& c = Palette[k.Index];
    EXPECT_EQ(std::tuple(c.R, c.G, c.B), std::tuple(k.Colour.R, k.Colour.G, k.Colour.B)) << "entry " << int(k.Index);
    // Nothing on the map is drawn in them, so showing a round's answers recolours nothing else.
    for (const Picture* p : {&Map, &Nations, &Names})
      EXPECT_EQ(std::count(p->Pixels.begin(), p->Pixels.end(), k.Index), 0) << "entry " << int(k.Index);
  }
}

// The map of what the learner knows: entries of their own, no picture drawn in them, the five
// boxes a ramp that gets lighter box by box (read in order without telling hues apart), each
// apart from the next, "never asked" apart from every box and from the land around, and the
// names' ink readable on every one of them.
TEST_F(MapData, PaletteKeepsTheMasteryRamp) {
  // The entries must be distinct: MasteryBoxCount boxes plus entry 0 for "never asked".
  std::set<uint8_t> entries(std::begin(MasteryColour), std::end(MasteryColour));
  EXPECT_EQ(entries.size(), static_cast<size_t>(MasteryBoxCount + 1));
  // Weights 299, 587 and 114 per channel, the usual luma weights scaled by 1000, so the order of
  // the values follows brightness.
  const auto lightness = [](const Rgb& c) { return 299 * c.R + 587 * c.G + 114 * c.B; };
  // Every index the names sheet uses except transparent, that is, the label ink.
  std::set<uint8_t> inks(Names.Pixels.begin(), Names.Pixels.end());
  inks.erase(Names.Transparent);
  for (int box = 0; box <= MasteryBoxCount; ++box) {
    const uint8_t entry = MasteryColour[box];
    SCOPED_TRACE("box " + std::to_string(box));
    for (int n = 0; n < NationCount; ++n) EXPECT_NE(NationColour[n], entry);
    for (const uint8_t round : {RoundRightColour, RoundWrongColour, RoundRightPointedColour, RoundWrongPointedColour, RoundPointedColour})
      EXPECT_NE(round, entry);
    for (const Picture* p : {&Map, &Nations, &Names})
      EXPECT_EQ(std::count(p->Pixels.begin(), p->Pixels.end(), entry), 0);
    for (const uint8_t ink : inks) EXPECT_GE(Distance(Palette[entry], Palette[ink]), 200) << "ink " << int(ink);
    // Lightness and distance are checked from box 2 on; box 1 is not compared with entry 0, which
    // is the "never asked" colour.
    if (box >= 2) {
      EXPECT_GT(lightness(Palette[entry]), lightness(Palette[MasteryColour[box - 1]]));
      EXPECT_GE(Distance(Palette[entry], Palette[MasteryColour[box - 1]]), 60);
    }
    // Every box stands at least 100 from "never asked".
    if (box >= 1) EXPECT_GE(Distance(Palette[entry], Palette[MasteryColour[0]]), 100);
  }
  std::set<uint8_t> land(Map.Pixels.begin(), Map.Pixels.end());
  for (const uint8_t v : land)
    if (v < 16) EXPECT_GE(Distance(Palette[MasteryColour[0]], Palette[v]), 30) << "map colour " << int(v);
}

// While a round is shown, the country pointed at keeps its answer readable: a shade of its own
// answer's colour, clearly nearer it than the other answer's, and none of the pointed colours
// near a highlight colour (the reds and oranges read as a wrong answer) or anything the map shows.
TEST_F(MapData, PointedColoursOfARoundCannotBeTakenForAnotherAnswer) {
  const Rgb right = Palette[RoundRightColour], wrong = Palette[RoundWrongColour];
  const Rgb rightPointed = Palette[RoundRightPointedColour], wrongPointed = Palette[RoundWrongPointedColour];
  const Rgb notAsked = Palette[RoundPointedColour];
  EXPECT_GE(Distance(rightPointed, right), 60) << "the pointer shows";
  EXPECT_GE(Distance(wrongPointed, wrong), 60) << "the pointer shows";
  // A pointed colour must be at least twice as far from the other answer's colour as from its own.
  EXPECT_GE(Distance(rightPointed, wrong), 2 * Distance(rightPointed, right));
  EXPECT_GE(Distance(wrongPointed, right), 2 * Distance(wrongPointed, wrong));
  // The pointed colour of a country not asked stays at least 120 from all four answer colours.
  for (const Rgb& answer : {right, wrong, rightPointed, wrongPointed}) EXPECT_GE(Distance(notAsked, answer), 120);
  std::set<uint8_t> used(Map.Pixels.begin(), Map.Pixels.end());
  for (const uint8_t pointed : {RoundRightPointedColour, RoundWrongPointedColour, RoundPointedColour}) {
    for (int n = 0; n < NationCount; ++n) {
      EXPECT_NE(NationColour[n], pointed);
      EXPECT_GE(Distance(Palette[pointed], Palette[NationColour[n]]), 120) << "entry " << int(pointed) << ", nation " << n;
    }
    for (const uint8_t v : used) EXPECT_GE(Distance(Palette[pointed], Palette[v]), 60) << "entry " << int(pointed) << " against " << int(v);
  }
}

// A highlight paints a country's shape over the map; in Explore the map room then draws again
// only the labels it draws with that country. Any other label's letter under the shape would be
// nicked, and stay nicked after the highlight goes.
TEST_F(MapData, ShapesLeaveOtherLabelsWhole) {
  // For each map pixel, a bitmask of the labels with ink there: bit k is label k. The one-bit
  // shift holds only while LabelCount is at most 64.
  std::vector<uint64_t> letters(Map.Pixels.size(), 0);  // the labels with a letter pixel there
  for (int k = 0; k < LabelCount; ++k) {
    const Rect& r = LabelRect[k];
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) {
        // Sheet to map for a label: subtract the rectangle's corner and add LabelPos.
        const int mx = x - r.Left + LabelPos[k].X, my = y - r.Top + LabelPos[k].Y;
        if (Names.At(x, y) != Names.Transparent && Map.Inside(mx, my))
          letters[static_cast<size_t>(my) * Map.Width + mx] |= uint64_t{1} << k;
      }
  }
  int nicks = 0;
  for (int n = 0; n < NationCount; ++n)
    for (Point p : ShapeOnMap(n)) {
      const uint64_t under = letters[static_cast<size_t>(p.Y) * Map.Width + p.X];
      for (int k = 0; k < LabelCount; ++k)
        if ((under >> k & 1) && !LabelRedrawnOver(k, n) && ++nicks <= 10)
          ADD_FAILURE() << "nation " << n << " (" << CountryNames[NationListIndex[n]] << ") covers a letter of label "
                        << k << " at " << p.X << ", " << p.Y;
    }
  EXPECT_EQ(nicks, 0);
}

TEST_F(MapData, LabelsSitOnOrBesideTheirCountry) {
  // Labels below NationCount belong to the nation with the same number.
  for (int k = 0; k < NationCount; ++k) {
    if (k == 9 || k == 13) continue;
    uint8_t fill = static_cast<uint8_t>(Fill[NationListIndex[k]]);
    const Rect& r = LabelRect[k];
    int nearest = 1 << 30;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) {
        if (Names.At(x, y) == Names.Transparent) continue;
        int mx = x - r.Left + LabelPos[k].X, my = y - r.Top + LabelPos[k].Y;
        // Searches a 9 by 9 window around each letter pixel, and keeps the nearest fill pixel by
        // the larger of the two offsets.
        for (int dy = -4; dy <= 4; ++dy)
          for (int dx = -4; dx <= 4; ++dx)
            if (Map.Inside(mx + dx, my + dy) && Map.At(mx + dx, my + dy) == fill)
              nearest = std::min(nearest, std::max(std::abs(dx), std::abs(dy)));
      }
    // The label must come within 3 pixels of its country's fill.
    EXPECT_LE(nearest, 3) << "label " << k << " is not by " << CountryNames[NationListIndex[k]];
  }
}

// ---------------------------------------------------------------------------------------------
// The room script.

TEST(MapRoomScript, DeclaresTheMapRoomAndItsControlBox) {
  std::ifstream in(kScriptPath);
  ASSERT_TRUE(in) << kScriptPath;
  std::vector<std::string> lines;
  // Lines are stored trimmed, so the keyword tests below ignore indentation.
  for (std::string line; std::getline(in, line);) lines.push_back(Trim(line));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().substr(0, 1), "#") << "the file says what it is";
  std::string start, mapRoom, current;
  bool box = false;
  // line is a copy, so taking tokens off it leaves lines unchanged.
  for (std::string line : lines) {
    if (line.empty() || line[0] == '#') continue;
    std::string keyword;
    NextToken(line, keyword);
    // The keyword is upper-cased, so keywords match in any case.
    for (char& ch : keyword) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    std::string word;
    // Only a BEGIN before any room names the start room.
    if (keyword == "BEGIN" && current.empty()) {
      NextToken(line, start);
    } else if (keyword.size() >= 4 && keyword.substr(keyword.size() - 4) == "ROOM") {
      NextToken(line, current);
      if (keyword == "MAPROOM") mapRoom = current;
    } else if (keyword == "CONTROLBOX" && current == mapRoom) {
      NextToken(line, word);
      Rect r;
      ExtractRect(line, r);
      // The box's name is accepted in both of these spellings.
      if (word == "%000000MAP" || word == "%000000map") {
        box = true;
        // The box must cover the whole map picture.
        EXPECT_EQ(r, (Rect{0, 0, MapPictureWidth, MapPictureHeight}));
      }
    }
  }
  EXPECT_FALSE(mapRoom.empty()) << "no MAPROOM line";
  EXPECT_EQ(start, mapRoom) << "the program starts in the map room";
  EXPECT_TRUE(box) << "no control box %000000MAP in the map room";
}

// ---------------------------------------------------------------------------------------------
// Rebuilding: the same Natural Earth data gives the committed file byte for byte. Runs when the
// map maker is built and the world-atlas package has been fetched (scripts/make-map.sh).

TEST(MapRebuild, ReproducesTheCommittedLibrary) {
  namespace fs = std::filesystem;
  fs::path tool = fs::path(ORVANTO_BINARY_DIR) / "bin" / "mapmaker";
  fs::path atlas = fs::path(ORVANTO_BINARY_DIR) / "world-atlas" / "countries-10m.json";
  // ORVANTO_WORLD_ATLAS, when set, replaces the default atlas path.
  if (const char* env = std::getenv("ORVANTO_WORLD_ATLAS")) atlas = env;
  if (!fs::exists(tool) || !fs::exists(atlas)) GTEST_SKIP() << "mapmaker or " << atlas << " not at hand";
  fs::path out = fs::path(ORVANTO_BINARY_DIR) / "mapdata-rebuild.kv8";
  // Each path is wrapped in double quotes, so paths with spaces reach the tool as single
  // arguments.
  std::string command(1, '"');
  command += tool.string() + "\" \"" + atlas.string() + "\" \"" + out.string() + "\" > /dev/null";
  // A non-zero status from the tool stops the test before any comparison.
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  auto bytes = [](const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  };
  // The whole files are read as strings and compared byte for byte.
  EXPECT_TRUE(bytes(out) == bytes(kLibraryPath)) << "the rebuilt library differs from data/orvanto.kv8";
  // The rebuilt file is removed even when the comparison fails, since EXPECT does not end the
  // test.
  fs::remove(out);
}

TEST(MapRebuild, RefusesDamagedAtlasWithAClearMessage) {
  namespace fs = std::filesystem;
  fs::path tool = fs::path(ORVANTO_BINARY_DIR) / "bin" / "mapmaker";
  if (!fs::exists(tool)) GTEST_SKIP() << "mapmaker not built";
  fs::path dir = fs::path(ORVANTO_BINARY_DIR) / "mapdata-bad";
  fs::create_directories(dir);
  // An opening fragment of a topology document that each case below completes.
  const std::string topology = R"({"type":"Topology",)";
  const struct {
    const char* Name;
    std::string Text;
    const char* Problem;
  } kCases[] = {
      {"text.json", "this is no JSON", "not valid JSON"},
      {"geojson.json", R"({"type":"FeatureCollection","features":[]})", "not a TopoJSON topology"},
      {"noarcs.json", topology + R"("objects":{}})", "the topology has no arcs array"},
      {"noobject.json", topology + R"("arcs":[],"objects":{}})", "the topology has no object \"countries\""},
      {"badref.json",
       topology + R"("arcs":[[[0,0],[1,1]]],"objects":{"countries":{"type":"GeometryCollection","geometries":[{"type":"Polygon","arcs":[[5]]}]}}})",
       "an arc reference is out of range"},
      {"badneg.json",
       topology + R"("arcs":[[[0,0],[1,1]]],"objects":{"countries":{"type":"GeometryCollection","geometries":[{"type":"Polygon","arcs":[[-3]]}]}}})",
       "an arc reference is out of range"},
      {"hugeneg.json",
       topology + R"("arcs":[[[0,0],[1,1]]],"objects":{"countries":{"type":"GeometryCollection","geometries":[{"type":"Polygon","arcs":[[-9223372036854775808]]}]}}})",
       "an arc reference is out of range"},
      {"fraction.json",
       topology + R"("transform":{"scale":[1,1],"translate":[0,0]},"arcs":[[[0.5,0],[1,1]]],"objects":{}})",
       "a quantized arc position is not a pair of integers"},
      {"farpole.json", topology + R"("arcs":[[[10,95],[11,80]]],"objects":{}})",
       "an arc position is not a longitude and latitude in degrees"},
      {"shortpos.json", topology + R"("arcs":[[[10]]],"objects":{}})", "an arc position is not an array of two numbers"},
      {"empty.json", topology + R"("arcs":[],"objects":{"countries":{"type":"GeometryCollection","geometries":[]}}})",
       "no polygon for nation 0 (Albania)"},
  };
  for (const auto& c : kCases) {
    fs::path input = dir / c.Name;
    // Each case's text is written as the tool's input file.
    std::ofstream(input) << c.Text;
    fs::path err = dir / "stderr.txt";
    std::string command(1, '"');
    command += tool.string() + "\" \"" + input.string() + "\" \"" + (dir / "out.kv8").string() +
               "\" > /dev/null 2> \"" + err.string() + "\"";
    int status = std::system(command.c_str());
    EXPECT_NE(status, 0) << c.Name;
    std::ifstream e(err);
    std::string line;
    std::getline(e, line);
    // The first line of standard error must be exactly the tool's name, the input path and the
    // problem.
    EXPECT_EQ(line, "mapmaker: " + input.string() + ": " + c.Problem) << c.Name;
    // A refused input must leave no output library behind.
    EXPECT_FALSE(fs::exists(dir / "out.kv8")) << c.Name << ": a library was written";
  }
  // The folder of inputs and error output is removed after the last case.
  fs::remove_all(dir);
}

}  // namespace
}  // namespace orv
