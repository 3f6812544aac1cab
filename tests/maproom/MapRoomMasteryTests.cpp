// The map of what the learner knows on the real map: every country in the colour of its Leitner
// box, pixel by pixel, with the borders, the sea and the names left as they are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapRoomWorld.h"

namespace orv::test {
namespace {

// Every box, each for several countries, "never asked" included.
std::vector<int> BoxesOfEveryKind() {
  std::vector<int> boxes(CountryCount);
  for (int country = 0; country < CountryCount; ++country) boxes[static_cast<size_t>(country)] = (country * 5 + 2) % 6;
  return boxes;
}

// The four views that together cover the whole map.
constexpr Point kCorners[] = {{0, 0}, {160, 0}, {0, 374}, {160, 374}};

class MapRoomMastery : public MapRoomWorld {
 protected:
  struct TCount {
    int Country = 0;     // pixels of a country
    int WrongColour = 0;  // of those, pixels not in their box's colour
    int Other = 0;       // pixels of no country
    int Changed = 0;     // of those, pixels that differ from the map
  };
  // Goes over every pixel of the view at each corner of the map.
  TCount CountEveryPixel(const std::vector<int>& boxes, bool labelsExpected) {
    TCount count;
    for (const Point corner : kCorners) {
      Room->SetScrollX(corner.X);
      Room->SetScrollY(corner.Y);
      Room->Display(&Work());
      EXPECT_EQ(Scroll(), corner);
      for (int y = 0; y < ViewHeight; ++y)
        for (int x = 0; x < ViewWidth; ++x) {
          const Point m = PointAdd(Point{x, y}, corner);
          const uint8_t shown = Work().GetPixel(Point{x, y});
          if (labelsExpected && UnderALabel(m)) continue;
          int nation = -1;
          if (Room->NationAt(m, nation)) {
            ++count.Country;
            const int box = boxes[static_cast<size_t>(TWorld::ListIndexFromNation(nation))];
            count.WrongColour += shown != MasteryColour[box];
          } else {
            ++count.Other;
            count.Changed += shown != Map->GetPixel(m);
          }
        }
    }
    return count;
  }
  // A letter of some label lies on the map point.
  bool UnderALabel(Point m) {
    for (int k = 0; k < LabelCount; ++k) {
      const Rect& r = LabelRect[k];
      const Point q = PointAdd(PointSub(m, LabelPos[k]), Point{r.Left, r.Top});
      if (PtInRect(r, q) && Names->GetPixel(q) != Names->TransparentColor()) return true;
    }
    return false;
  }
};

TEST_F(MapRoomMastery, EveryCountryShowsItsBoxAndNothingElseChanges) {
  W().SetQuizMode(QuizModeFind);
  const std::vector<int> boxes = BoxesOfEveryKind();
  Room->ShowMastery(boxes);
  ASSERT_TRUE(Room->MasteryShown());
  const TCount count = CountEveryPixel(boxes, false);
  EXPECT_GT(count.Country, 100000);
  EXPECT_EQ(count.WrongColour, 0) << "country pixels not in their box's colour";
  EXPECT_GT(count.Other, 100000);
  EXPECT_EQ(count.Changed, 0) << "sea, other land, borders and coasts are the map's own";
  // Each part of a country with two parts (Denmark's Faroe Islands, Corsica, Kaliningrad).
  for (const int second : {9, 13, 32}) {
    Room->RevealCountry(second);
    EXPECT_TRUE(ShapeInColour(second, MasteryColour[boxes[static_cast<size_t>(TWorld::ListIndexFromNation(second))]]))
        << "nation " << second;
  }
  EXPECT_EQ(Snapshot(Work()), Reference());
  ExpectScreenShowsWork();
}

TEST_F(MapRoomMastery, TheNamesStayOnTopInExplore) {
  W().SetQuizMode(QuizModeExplore);
  const std::vector<int> boxes = BoxesOfEveryKind();
  Room->ShowMastery(boxes);
  const TCount count = CountEveryPixel(boxes, true);
  EXPECT_EQ(count.WrongColour, 0);
  EXPECT_EQ(count.Changed, 0);
  for (const Point corner : kCorners) {
    Room->SetScrollX(corner.X);
    Room->SetScrollY(corner.Y);
    Room->Display(&Work());
    for (int k = 0; k < LabelCount; ++k)
      if (CountLabel(k).InView > 0) EXPECT_TRUE(LabelShown(k)) << "label " << k;
  }
}

// The pointer lights the country under it as usual and gives it its box's colour back when it
// moves on; ending the map, or a mode change, brings back the map as it was, with a finished
// round's colours.
TEST_F(MapRoomMastery, ThePointerPassesOverAndTheEndBringsBackWhatWasThere) {
  W().SetQuizMode(QuizModeFind);
  Room->MarkRound(TWorld::NationFromListIndex(NationListIndex[12]), true);  // France
  const std::vector<int> boxes = BoxesOfEveryKind();
  const auto boxColour = [&boxes](int nation) {
    return MasteryColour[boxes[static_cast<size_t>(TWorld::ListIndexFromNation(nation))]];
  };
  Room->ShowMastery(boxes);
  Room->SetScrollX(0);
  Room->SetScrollY(170);
  Room->Display(&Work());
  EXPECT_TRUE(ShapeInColour(12, boxColour(12))) << "the box, not the round's answer";

  HoverMap(kKnownPoints[3].At);
  ASSERT_EQ(Room->Highlighted, 3);
  EXPECT_TRUE(ShapeHighlighted(3));
  HoverMap(kKnownPoints[12].At);
  EXPECT_TRUE(ShapeInColour(3, boxColour(3)));
  EXPECT_EQ(Snapshot(Work()), Reference());

  // Shown again with new boxes: the new colours.
  std::vector<int> better = boxes;
  better[static_cast<size_t>(NationListIndex[3])] = 5;
  Room->ShowMastery(better);
  EXPECT_TRUE(ShapeInColour(3, MasteryColour[5]));

  Room->EndMastery();
  EXPECT_FALSE(Room->MasteryShown());
  EXPECT_TRUE(ShapePlain(3));
  EXPECT_TRUE(ShapeInColour(12, RoundRightPointedColour)) << "France, pointed at, answered right";
  EXPECT_EQ(Snapshot(Work()), Reference());

  Room->ShowMastery(boxes);
  W().SetQuizMode(QuizModeIdentify);
  EXPECT_FALSE(Room->MasteryShown());
  EXPECT_TRUE(ShapePlain(3));
  EXPECT_EQ(Snapshot(Work()), Reference());
  ExpectScreenShowsWork();
}

}  // namespace
}  // namespace orv::test
