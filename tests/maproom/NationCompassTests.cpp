// Finding countries by direction on the committed map, for keyboard play.
#include <gtest/gtest.h>

#include <queue>
#include <set>
#include <string>

#include "MapRoomKnownPoints.h"
#include "images/KV8Library.h"
#include "maproom/MapTables.h"
#include "maproom/NationCompass.h"
#include "surface/KV8ImageData.h"

namespace orv {
namespace {

constexpr TCompass kDirections[] = {TCompass::Left, TCompass::Right, TCompass::Up, TCompass::Down};

class NationCompass : public ::testing::Test {
 protected:
  void SetUp() override {
    Library.Open(std::string(ORVANTO_SOURCE_DIR) + "/data/orvanto.kv8");
    Node = Library.LoadImage(NationsImageName);
    Sheet = Library.LockSurface(Node);
    Compass = MakeNationCompass(*Sheet);
    Centres = Compass.Centres;
  }
  void TearDown() override {
    Library.UnlockSurface(Node);
    Library.ReleaseImage(Node);
  }
  // The nation whose shape covers the map point, or -1.
  int NationUnder(Point m) {
    for (int n = 0; n < NationCount; ++n) {
      const Point q = PointAdd(PointSub(m, NationMapPos[n]), TopLeft(NationSpriteRect[n]));
      if (PtInRect(NationSpriteRect[n], q) && Sheet->GetPixel(q) == NationColour[n]) return n;
    }
    return -1;
  }

  TKV8Library Library;
  TImageNode* Node = nullptr;
  TKV8ImageData* Sheet = nullptr;
  TNationCompass Compass;
  TNationCentres Centres{};
};

TEST_F(NationCompass, CentresLieWithinTheirShapeRectangles) {
  int inside = 0;
  for (int n = 0; n < NationCount; ++n) {
    EXPECT_TRUE(PtInRect(NationMapRect(n), Centres[static_cast<size_t>(n)])) << "nation " << n;
    if (NationUnder(Centres[static_cast<size_t>(n)]) == n) ++inside;
  }
  // A mean position may fall outside a curved country (Croatia, Norway), but not for most.
  EXPECT_GE(inside, 33);
}

// The moves a map reader expects: to the neighbour across the border on that side, and only
// where there is none, across the sea.
TEST_F(NationCompass, TheArrowsGoWhereAMapReaderExpects) {
  const struct {
    int From;
    TCompass Direction;
    std::set<int> To;
  } kCases[] = {
      {29, TCompass::Right, {36}},     // Portugal -> Spain
      {36, TCompass::Left, {29}},      // Spain -> Portugal
      {36, TCompass::Right, {12}},     // Spain -> France
      {36, TCompass::Up, {12}},        // Spain -> France, not Ireland across the sea
      {12, TCompass::Down, {36}},      // France -> Spain
      {18, TCompass::Right, {41}},     // Ireland -> United Kingdom
      {41, TCompass::Left, {18}},      // United Kingdom -> Ireland
      {37, TCompass::Right, {11}},     // Sweden -> Finland
      {10, TCompass::Down, {20}},      // Estonia -> Latvia
      {10, TCompass::Up, {11}},        // Estonia -> Finland across the gulf, not Russia to the east
      {11, TCompass::Down, {10}},      // Finland -> Estonia
      {20, TCompass::Up, {10}},        // Latvia -> Estonia
      {20, TCompass::Down, {21}},      // Latvia -> Lithuania
      {20, TCompass::Left, {37}},      // Latvia -> Sweden across the Baltic, not Denmark
      {21, TCompass::Up, {20}},        // Lithuania -> Latvia
      {22, TCompass::Left, {3}},       // Luxembourg -> Belgium, not the United Kingdom
      {3, TCompass::Up, {26}},         // Belgium -> Netherlands
      {34, TCompass::Right, {40}},     // Slovakia -> Ukraine, not Moldova
      {30, TCompass::Up, {40}},        // Romania -> Ukraine, not Belarus
      {24, TCompass::Left, {30}},      // Moldova -> Romania
      {19, TCompass::Up, {38, 1}},     // Italy -> Switzerland or Austria
      {14, TCompass::Up, {8}},         // Germany -> Denmark
      {28, TCompass::Left, {14}},      // Poland -> Germany
      {5, TCompass::Down, {15, 39}},   // Bulgaria -> Greece or Turkey
  };
  for (const auto& c : kCases) {
    const int to = NearestNationToward(Compass, c.From, c.Direction);
    EXPECT_TRUE(c.To.count(to)) << CountryNames[NationListIndex[c.From]] << " direction " << static_cast<int>(c.Direction)
                                << " goes to " << (to >= 0 ? CountryNames[NationListIndex[to]] : "nothing");
  }
  // Neighbours are the countries whose shapes meet across a border line.
  EXPECT_TRUE(Compass.Touch[36][12]) << "Spain and France";
  EXPECT_TRUE(Compass.Touch[12][36]);
  EXPECT_TRUE(Compass.Touch[34][40]) << "Slovakia and Ukraine";
  EXPECT_FALSE(Compass.Touch[20][37]) << "Latvia and Sweden";
  EXPECT_FALSE(Compass.Touch[34][24]) << "Slovakia and Moldova";
  // A second part counts as its country: from Kaliningrad as from Russia.
  for (const TCompass d : kDirections) {
    EXPECT_EQ(NearestNationToward(Compass, 32, d), NearestNationToward(Compass, 31, d));
  }
  // Nothing lies west of Iceland; nothing is found from outside the map.
  EXPECT_EQ(NearestNationToward(Compass, 17, TCompass::Left), -1);
  EXPECT_EQ(NearestNationToward(Compass, 42, TCompass::Left), -1);
  EXPECT_EQ(NearestNationToward(Compass, -1, TCompass::Left), -1);
}

TEST_F(NationCompass, EveryCountryCanBeReachedFromEveryOtherWithTheArrows) {
  for (int start = 0; start < NationCount; ++start) {
    if (MainNation(start) != start) continue;
    std::vector<bool> reached(NationCount, false);
    std::queue<int> next;
    reached[static_cast<size_t>(start)] = true;
    next.push(start);
    while (!next.empty()) {
      const int n = next.front();
      next.pop();
      for (const TCompass d : kDirections) {
        const int to = NearestNationToward(Compass, n, d);
        if (to < 0) continue;
        ASSERT_EQ(MainNation(to), to) << "a second part was chosen";
        if (!reached[static_cast<size_t>(to)]) {
          reached[static_cast<size_t>(to)] = true;
          next.push(to);
        }
      }
    }
    for (int n = 0; n < NationCount; ++n) {
      if (MainNation(n) != n) continue;
      EXPECT_TRUE(reached[static_cast<size_t>(n)]) << "from " << start << " to " << n;
    }
  }
}

TEST_F(NationCompass, TheCountryNearestAPointIsTheOneAroundIt) {
  for (const test::TKnownPoint& known : test::kKnownPoints) {
    if (MainNation(known.Nation) != known.Nation) continue;
    const int found = NearestNationTo(Centres, Centres[static_cast<size_t>(known.Nation)]);
    EXPECT_EQ(found, known.Nation);
  }
  EXPECT_EQ(NearestNationTo(Centres, Point{0, 0}), 17) << "Iceland lies nearest the top-left corner";
}

}  // namespace
}  // namespace orv
