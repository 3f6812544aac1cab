// The map room at work with the real map library, driven the way the program drives it: pointer
// moves and presses through the world's view events, the quiz's commands through the world's
// bridge, and the next tick's screen output on the recording target.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MapRoomWorld.h"
#include "foundation/Exceptions.h"
#include "maproom/MapTables.h"
#include "maproom/NationCompass.h"
#include "tests/support/FailureOf.h"

namespace orv {
namespace {

using test::FailureOf;
using test::kKnownPoints;
using test::kLibraryPath;
using test::kSea;
using test::MapRoomWorld;
using test::Snapshot;
using test::TKnownPoint;

TEST_F(MapRoomWorld, EnterShowsTheTopLeftCornerWithTheNames) {
  EXPECT_EQ(Scroll(), (Point{0, 0}));
  EXPECT_TRUE(Room->ShowNames);
  EXPECT_FALSE(Room->HasHighlight);
  EXPECT_TRUE(Room->FindHitBox("%000000MAP")->TracksHover);
  EXPECT_EQ(Snapshot(Work()), Reference());
  for (int label : {17, 27, 37}) EXPECT_TRUE(LabelShown(label)) << "label " << label;
  ExpectScreenShowsWork();
}

TEST_F(MapRoomWorld, HoverInExploreHighlightsAndReportsTheCountryUnderThePointer) {
  for (const TKnownPoint& known : kKnownPoints) {
    SCOPED_TRACE("nation " + std::to_string(known.Nation));
    Host.Pointed.clear();
    HoverMap(known.At);
    ASSERT_TRUE(Room->HasHighlight);
    EXPECT_EQ(Room->Highlighted, known.Nation);
    ASSERT_FALSE(Host.Pointed.empty());
    EXPECT_EQ(Host.Pointed.back(), NationListIndex[known.Nation]);
    EXPECT_TRUE(ShapeHighlighted(known.Nation));
    EXPECT_TRUE(Host.Clicked.empty()) << "a hover is no press";
  }
  // Off every country: the highlight goes and the quiz hears -1.
  HoverMap(kSea);
  EXPECT_FALSE(Room->HasHighlight);
  EXPECT_EQ(Host.Pointed.back(), -1);
  EXPECT_EQ(Room->Highlighted, 41) << "the last country highlighted is remembered";
}

TEST_F(MapRoomWorld, PointingAtTheFaroeIslandsHighlightsBothPartsOfDenmark) {
  HoverMap(Point{144, 187});
  EXPECT_EQ(Room->Highlighted, 9);
  EXPECT_EQ(Host.Pointed.back(), 8);
  EXPECT_TRUE(ShapeHighlighted(9));
  EXPECT_TRUE(ShapeHighlighted(8)) << "Jutland lies in the same view and lights up too";
  // Moving on to Jutland (in the same view) changes the map's nation; the quiz hears Denmark again.
  const size_t reports = Host.Pointed.size();
  Move(PointSub(Point{299, 312}, Scroll()));
  EXPECT_EQ(Room->Highlighted, 8);
  EXPECT_EQ(Host.Pointed.size(), reports + 1);
  EXPECT_EQ(Host.Pointed.back(), 8);
}

TEST_F(MapRoomWorld, ScrollFollowsThePointerWithMargins) {
  const struct {
    Point View;
    Point Scroll;
  } kCases[] = {
      {{200, 150}, {80, 187}},   // inside the band: (200-40)*160/320, (150-30)*374/240
      {{39, 29}, {0, 0}},        // in the left and top margins
      {{360, 270}, {160, 374}},  // at the right and bottom margins (a vertical jump of 374)
      {{359, 269}, {159, 372}},  // the last pixel of the band
      {{40, 30}, {0, 0}},        // the first pixel of the band
      {{120, 100}, {40, 109}},
      {{399, 299}, {160, 374}},
      {{0, 0}, {0, 0}},
      {{250, 200}, {105, 264}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.View.X) + ", " + std::to_string(c.View.Y));
    Move(c.View);
    EXPECT_EQ(Scroll(), c.Scroll);
    // The shifted view with its redrawn strips is exactly what a full redraw shows.
    EXPECT_EQ(Snapshot(Work()), Reference());
    ExpectScreenShowsWork();
  }
}

TEST_F(MapRoomWorld, AWholeViewJumpRedrawsAndSmallerMovesScrollTheScreen) {
  W().SetQuizMode(QuizModeFind);  // no labels and, over the sea, no highlight to switch off
  Move(Point{0, 0});
  W().Tick(1);
  ASSERT_FALSE(Room->HasHighlight);
  // The screen scrolls when more of the view stays than the move uncovers; otherwise the
  // shifted view is sent as pixels.
  const struct {
    Point View;
    bool Scrolls;
  } kCases[] = {
      {{0, 299}, false},    // 0 -> 374: nothing of the old view stays
      {{0, 0}, false},      // and back
      {{399, 0}, true},     // 0 -> 160 across: 240 columns stay
      {{399, 220}, false},  // 0 -> 296 down: only 4 lines stay
      {{200, 150}, true},   // up and left together, to (80, 187): 320 x 191 pixels stay
      {{210, 160}, true},   // a small step down and right, to (85, 202)
  };
  TRecordingScreenTarget& screen = Harness->Screen();
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::to_string(c.View.X) + ", " + std::to_string(c.View.Y));
    const Point before = Scroll();
    const int32_t pictures = THotImage::HotImageCounter;
    screen.Scrolls.clear();
    Move(c.View);
    W().Tick(1);
    EXPECT_EQ(THotImage::HotImageCounter, pictures) << "the view moves in place, without a scratch picture";
    // The screen moves what it shows inside the frame by as much as the map moved.
    const Point moved = PointSub(before, Scroll());
    using TScroll = TRecordingScreenTarget::TRecordedScroll;
    if (c.Scrolls)
      EXPECT_EQ(screen.Scrolls, (std::vector<TScroll>{{Rect{1, 1, 401, 301}, moved.X, moved.Y}}));
    else
      EXPECT_TRUE(screen.Scrolls.empty());
    EXPECT_EQ(Snapshot(Work()), Reference());
    ExpectScreenShowsWork();
  }
}

TEST_F(MapRoomWorld, SwitchingAHighlightOffPutsThePlainMapBack) {
  W().SetQuizMode(QuizModeFind);
  const int32_t pictures = THotImage::HotImageCounter;
  for (int nation : {12, 14, 7, 19, 38, 0}) {
    SCOPED_TRACE("nation " + std::to_string(nation));
    HoverMap(kKnownPoints[nation].At);
    ASSERT_EQ(Room->Highlighted, nation);
    EXPECT_EQ(Snapshot(Work()), Reference());
  }
  HoverMap(kSea);
  EXPECT_FALSE(Room->HasHighlight);
  EXPECT_EQ(Snapshot(Work()), Reference());
  ExpectScreenShowsWork();
  EXPECT_EQ(THotImage::HotImageCounter, pictures) << "no scratch picture for a highlight switched off";
}

TEST_F(MapRoomWorld, HighlightingGermanyInExploreRedrawsItsNeighboursLabels) {
  HoverMap(kKnownPoints[14].At);
  ASSERT_EQ(Room->Highlighted, 14);
  for (int label : {14, 26, 22}) EXPECT_TRUE(LabelShown(label)) << "label " << label;
  HoverMap(kKnownPoints[12].At);  // France: its label and Monaco's
  for (int label : {12, 44}) EXPECT_TRUE(LabelShown(label)) << "label " << label;
  EXPECT_TRUE(ShapePlain(14));
  for (int label : {14, 26, 22}) EXPECT_TRUE(LabelShown(label)) << "label " << label << " after Germany went off";
}

TEST_F(MapRoomWorld, PressesAnswerPerMode) {
  // Explore: only a press that itself changes the highlight is a click.
  HoverMap(kKnownPoints[12].At);
  const Point overFrance = PointSub(kKnownPoints[12].At, Scroll());
  Press(overFrance);
  EXPECT_TRUE(Host.Clicked.empty());
  HoverMap(kKnownPoints[38].At);  // Switzerland, then press on France without a move first
  Host.Clicked.clear();
  Harness->Box().MouseDown(PointSub(kKnownPoints[12].At, Scroll()).X, PointSub(kKnownPoints[12].At, Scroll()).Y);
  EXPECT_EQ(Host.Clicked, (std::vector<int>{11}));

  // Find: every press answers with the country last highlighted, with any button.
  W().SetQuizMode(QuizModeFind);
  Host.Clicked.clear();
  HoverMap(kKnownPoints[36].At);  // Spain
  for (uint8_t button : {mbLeft, mbRight, mbMiddle}) Press(PointSub(kKnownPoints[36].At, Scroll()), button);
  HoverMap(kSea);
  ASSERT_FALSE(Room->HasHighlight);
  const int last = Room->Highlighted;
  Press(PointSub(kSea, Scroll()));
  EXPECT_EQ(Host.Clicked, (std::vector<int>{33, 33, 33, NationListIndex[last]}));

  // Identify: the map neither follows the pointer nor answers while the quiz runs.
  W().SetQuizMode(QuizModeIdentify);
  Host.Clicked.clear();
  Host.Pointed.clear();
  Host.Browsing = false;
  HoverMap(kKnownPoints[27].At);
  EXPECT_EQ(Scroll(), ScrollOfLastView()) << "the view still follows the pointer";
  Press(PointSub(kKnownPoints[27].At, Scroll()));
  EXPECT_FALSE(Room->HasHighlight);
  EXPECT_TRUE(Host.Pointed.empty());
  EXPECT_TRUE(Host.Clicked.empty());
  // Once the quiz is over the pointer highlights again, but presses still do not answer.
  Host.Browsing = true;
  HoverMap(kKnownPoints[27].At);
  Press(PointSub(kKnownPoints[27].At, Scroll()));
  EXPECT_TRUE(Room->HasHighlight);
  ASSERT_FALSE(Host.Pointed.empty());
  EXPECT_EQ(Host.Pointed.back(), 25);
  EXPECT_TRUE(Host.Clicked.empty());
}

TEST_F(MapRoomWorld, SelectCountryBringsTheCountryIntoView) {
  const struct {
    const char* What;
    Point From;
    int Nation;
    Point Scroll;
  } kCases[] = {
      {"Iceland, wholly in view: no scroll", {0, 0}, 17, {0, 0}},
      {"Ireland, cut at the bottom: just enough with 10 pixels to spare", {0, 0}, 18, {0, 67}},
      {"the United Kingdom, cut left and below", {160, 0}, 41, {94, 101}},
      {"Russia, cut right and below: held at the map's right end", {100, 0}, 31, {160, 56}},
      {"Germany, out of view: centred", {0, 0}, 14, {87, 238}},
      // (Russia's rectangle reaches the map's top row: (0 + 346 - 300) div 2.)
      {"Russia, out of view: centred, held at the map's right end", {0, 0}, 31, {160, 23}},
      {"Greece, out of view: centred, held at the map's corner", {0, 0}, 15, {160, 374}},
      {"Portugal, out of view from the east: centred, held at the left", {160, 374}, 29, {0, 374}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.What);
    Room->SetScrollX(c.From.X);
    Room->SetScrollY(c.From.Y);
    Room->Display(&Work());
    W().SelectCountry(NationListIndex[c.Nation]);
    EXPECT_EQ(Scroll(), c.Scroll);
    EXPECT_TRUE(Room->HasHighlight);
    EXPECT_EQ(Room->Highlighted, c.Nation);
    EXPECT_TRUE(ShapeHighlighted(c.Nation));
    EXPECT_EQ(Snapshot(Work()), Reference());
  }
  // A second part is drawn with its country.
  W().SelectCountry(8);
  EXPECT_EQ(Room->Highlighted, 8);
  EXPECT_TRUE(ShapeHighlighted(8));
  ExpectScreenShowsWork();
  EXPECT_TRUE(Host.Pointed.empty() && Host.Clicked.empty()) << "the map does not report what it was told";
}

TEST_F(MapRoomWorld, SwitchingModesClearsTheHighlightAndHidesOrShowsTheNames) {
  const int labels[] = {18, 41, 3, 26};
  const struct {
    int Mode;
    bool Names;
  } kModes[] = {{QuizModeFind, false}, {QuizModeExplore, true}, {QuizModeIdentify, false}, {QuizModeExplore, true}};
  for (const auto& m : kModes) {
    SCOPED_TRACE("mode " + std::to_string(m.Mode));
    HoverMap(kKnownPoints[18].At);
    W().SelectCountry(NationListIndex[18]);
    ASSERT_TRUE(Room->HasHighlight);
    W().SetQuizMode(m.Mode);
    EXPECT_EQ(Room->Mode, m.Mode);
    EXPECT_FALSE(Room->HasHighlight);
    EXPECT_EQ(Room->ShowNames, m.Names);
    EXPECT_TRUE(ShapePlain(18));
    for (int label : labels) EXPECT_EQ(LabelShown(label), m.Names) << "label " << label;
    EXPECT_EQ(Snapshot(Work()), Reference());
    ExpectScreenShowsWork();
  }
}

// After a miss the right country is brought into view and flashed while the map holds still:
// neither the pointer nor a press moves it or answers.
TEST_F(MapRoomWorld, AFlashedCountryIsRevealedAndTheMapHoldsStillUntilTheFlashEnds) {
  W().SetQuizMode(1);
  HoverMap(kKnownPoints[17].At);  // Iceland, top left
  ASSERT_TRUE(Room->HasHighlight);
  const int greece = 15;
  ASSERT_FALSE(PtInRect(Rect{Room->ScrollX, Room->ScrollY, Room->ScrollX + 400, Room->ScrollY + 300},
                        kKnownPoints[greece].At));
  Room->RevealCountry(TWorld::NationFromListIndex(13));  // Greece's list index
  EXPECT_EQ(Room->Highlighted, 17) << "revealing does not highlight";
  Rect shown;
  IntersectRect(shown, NationMapRect(greece), Rect{Room->ScrollX, Room->ScrollY, Room->ScrollX + 400, Room->ScrollY + 300});
  EXPECT_EQ(shown, NationMapRect(greece)) << "Greece is wholly in view";
  const Point held = Scroll();
  EXPECT_EQ(Snapshot(Work()), Reference());

  Host.Pointed.clear();
  for (int flash = 0; flash < 3; ++flash) {
    Room->Flash(TWorld::NationFromListIndex(13), true);
    EXPECT_TRUE(ShapeHighlighted(greece));
    EXPECT_EQ(Snapshot(Work()), Reference());
    Move(Point{5, 5});
    Press(Point{390, 290});
    EXPECT_EQ(Scroll(), held);
    Room->Flash(TWorld::NationFromListIndex(13), false);
    EXPECT_TRUE(ShapePlain(greece));
    EXPECT_EQ(Snapshot(Work()), Reference());
    Move(Point{395, 295});
    EXPECT_EQ(Scroll(), held);
  }
  EXPECT_TRUE(Host.Pointed.empty());
  EXPECT_TRUE(Host.Clicked.empty());
  Room->EndFlash();
  EXPECT_FALSE(Room->HoldsStill());
  Move(Point{5, 5});
  EXPECT_EQ(Scroll(), (Point{0, 0}));
  ExpectScreenShowsWork();
}

// The map's last columns (and Russia's top rows) show Russia, Ukraine and Turkey: pointing there
// highlights the country, up to the map's last pixel, and a press in Find answers with it, not
// with the country highlighted before. Highlights and a round's colours leave no stripe unlit.
TEST_F(MapRoomWorld, TheMapsEastEdgeHighlightsAndAnswersWithItsCountries) {
  W().SetQuizMode(QuizModeFind);
  // The view's pixels that show the country's fill on the map but not the colour.
  const auto unlit = [this](int nation, uint8_t colour) {
    const uint8_t fill = Map->GetPixel(kKnownPoints[nation].At);
    int count = 0;
    for (int y = 0; y < ViewHeight; ++y)
      for (int x = 0; x < ViewWidth; ++x)
        count += Map->GetPixel(PointAdd(Point{x, y}, Scroll())) == fill && Work().GetPixel(Point{x, y}) != colour;
    return count;
  };
  const struct {
    Point At;
    int Nation;
  } kEdge[] = {{{559, 1}, 31},   {{559, 150}, 31}, {{556, 340}, 31}, {{559, 400}, 40},
               {{557, 440}, 40}, {{559, 516}, 39}, {{559, 560}, 39}};
  for (const auto& e : kEdge) {
    SCOPED_TRACE("map point " + std::to_string(e.At.X) + ", " + std::to_string(e.At.Y));
    HoverMap(kKnownPoints[30].At);  // Romania first
    Host.Clicked.clear();
    HoverMap(e.At);
    ASSERT_TRUE(Room->HasHighlight);
    EXPECT_EQ(Room->Highlighted, e.Nation);
    const Point view = PointSub(e.At, Scroll());
    EXPECT_EQ(Work().GetPixel(view), NationColour[e.Nation]);
    EXPECT_EQ(unlit(e.Nation, NationColour[e.Nation]), 0);
    Press(view);
    EXPECT_EQ(Host.Clicked, std::vector<int>{NationListIndex[e.Nation]});
  }
  for (const int nation : {31, 40, 39}) Room->MarkRound(TWorld::NationFromListIndex(NationListIndex[nation]), true);
  HoverMap(kSea);
  for (const int nation : {31, 40, 39}) {
    Room->RevealCountry(TWorld::NationFromListIndex(NationListIndex[nation]));
    EXPECT_EQ(unlit(nation, RoundRightColour), 0) << "nation " << nation;
  }
  EXPECT_EQ(Snapshot(Work()), Reference());
  ExpectScreenShowsWork();
}

// A finished round shows every asked country in blue (right) or orange (wrong); the pointer's
// highlight passes over them in a darker shade of their colour and leaves them coloured; a mode
// change takes the colours away.
TEST_F(MapRoomWorld, AFinishedRoundColoursItsCountriesUntilTheModeChanges) {
  W().SetQuizMode(1);
  struct TAnswer {
    int ListIndex, Nation;
    bool Right;
  };
  const TAnswer kRound[] = {{11, 12, true}, {12, 14, false}, {8, 8, true}, {35, 38, false}};
  Host.Browsing = true;
  for (const TAnswer& a : kRound) Room->MarkRound(TWorld::NationFromListIndex(a.ListIndex), a.Right);
  Room->SetScrollX(0);
  Room->SetScrollY(170);
  Room->Display(&Work());
  for (const TAnswer& a : kRound)
    EXPECT_TRUE(ShapeInColour(a.Nation, a.Right ? RoundRightColour : RoundWrongColour)) << "nation " << a.Nation;
  EXPECT_TRUE(ShapeInColour(9, RoundRightColour)) << "the Faroe Islands with Denmark";
  EXPECT_TRUE(ShapePlain(3)) << "Belgium was not asked";

  // The pointer shows France in dark blue, then moves on: France is blue again.
  HoverMap(kKnownPoints[12].At);
  ASSERT_EQ(Room->Highlighted, 12);
  EXPECT_TRUE(ShapeInColour(12, RoundRightPointedColour));
  HoverMap(kKnownPoints[3].At);
  EXPECT_TRUE(ShapeInColour(12, RoundRightColour));
  EXPECT_TRUE(ShapeInColour(3, RoundPointedColour)) << "not asked: neither blue nor orange";
  EXPECT_EQ(Snapshot(Work()), Reference());

  W().SetQuizMode(1);
  for (const TAnswer& a : kRound) EXPECT_TRUE(ShapePlain(a.Nation)) << "nation " << a.Nation;
  EXPECT_EQ(Snapshot(Work()), Reference());
  ExpectScreenShowsWork();
}

// A whole Identify round as the quiz plays it with the round shown on the map: each question
// highlights its country, and the last one is still highlighted when the answers' colours come.
// Then every country asked, the last one included, shows the colour of its answer.
TEST_F(MapRoomWorld, AfterAWholeIdentifyRoundEveryAskedCountryShowsItsAnswer) {
  W().SetQuizMode(QuizModeIdentify);
  Host.Browsing = false;
  std::vector<int> order;
  for (int i = 0; i < CountryCount; ++i) order.push_back((i * 16 + 5) % CountryCount);
  for (const int country : order) W().SelectCountry(country);
  ASSERT_TRUE(ShapeHighlighted(TWorld::NationFromListIndex(order.back())));
  Host.Browsing = true;
  const auto right = [](int country) { return country % 3 != 0; };
  for (const int country : order) Room->MarkRound(TWorld::NationFromListIndex(country), right(country));
  EXPECT_EQ(Snapshot(Work()), Reference());
  for (const int country : order) {
    Room->RevealCountry(TWorld::NationFromListIndex(country));
    const int nation = TWorld::NationFromListIndex(country);
    EXPECT_TRUE(ShapeInColour(nation, right(country) ? RoundRightColour : RoundWrongColour))
        << CountryNames[country] << (country == order.back() ? ", the last one asked" : "");
    EXPECT_EQ(Snapshot(Work()), Reference());
  }
  ExpectScreenShowsWork();
}

// After a round the pointer shows where it is without changing what the map says: a country
// answered right stays blue, one answered wrong stays orange, each a darker shade under the
// pointer; one the round did not ask turns grey, never the reds and oranges of a highlight.
TEST_F(MapRoomWorld, ThePointerOverAFinishedRoundKeepsEveryAnswerReadable) {
  W().SetQuizMode(QuizModeFind);
  Room->MarkRound(TWorld::NationFromListIndex(NationListIndex[12]), true);   // France
  Room->MarkRound(TWorld::NationFromListIndex(NationListIndex[38]), false);  // Switzerland
  const struct {
    int Nation;
    uint8_t Pointed;
  } kCases[] = {{12, RoundRightPointedColour}, {38, RoundWrongPointedColour}, {3, RoundPointedColour}, {19, RoundPointedColour}};
  for (const auto& c : kCases) {
    SCOPED_TRACE("nation " + std::to_string(c.Nation));
    HoverMap(kKnownPoints[c.Nation].At);
    ASSERT_EQ(Room->Highlighted, c.Nation);
    EXPECT_TRUE(ShapeInColour(c.Nation, c.Pointed));
    EXPECT_EQ(CountShape(c.Nation).Highlighted, 0);
    EXPECT_EQ(Snapshot(Work()), Reference());
  }
  HoverMap(kSea);
  Room->RevealCountry(TWorld::NationFromListIndex(NationListIndex[12]));
  EXPECT_TRUE(ShapeInColour(12, RoundRightColour));
  EXPECT_TRUE(ShapeInColour(38, RoundWrongColour));
  EXPECT_TRUE(ShapePlain(19));
  // The keyboard's highlight is shown the same way.
  W().SelectCountry(NationListIndex[38]);
  EXPECT_TRUE(ShapeInColour(38, RoundWrongPointedColour));
  Room->MoveHighlight(TMapMove::Left);
  ASSERT_NE(Room->Highlighted, 38);
  EXPECT_TRUE(ShapeInColour(38, RoundWrongColour));
  EXPECT_EQ(Snapshot(Work()), Reference());
  ExpectScreenShowsWork();
}

// During "Show me" the country under the resting pointer (the learner's miss) is not lit: the
// flashed right answer is the one country in a highlight colour. The highlight comes back when
// the flash ends, as the pointer still rests there.
TEST_F(MapRoomWorld, AFlashLightsTheRightAnswerAloneWhileThePointerRests) {
  W().SetQuizMode(QuizModeFind);
  HoverMap(kKnownPoints[3].At);  // Belgium
  ASSERT_TRUE(ShapeHighlighted(3));
  const int netherlands = NationListIndex[26];
  Room->RevealCountry(TWorld::NationFromListIndex(netherlands));
  for (int flash = 0; flash < 2; ++flash) {
    Room->Flash(TWorld::NationFromListIndex(netherlands), true);
    EXPECT_TRUE(ShapeHighlighted(26));
    EXPECT_TRUE(ShapePlain(3));
    EXPECT_EQ(Snapshot(Work()), Reference());
    Room->Flash(TWorld::NationFromListIndex(netherlands), false);
    EXPECT_TRUE(ShapePlain(26));
    EXPECT_TRUE(ShapePlain(3));
    EXPECT_EQ(Snapshot(Work()), Reference());
  }
  Room->EndFlash();
  EXPECT_TRUE(ShapeHighlighted(3));
  EXPECT_TRUE(ShapePlain(26));
  EXPECT_EQ(Snapshot(Work()), Reference());
  ExpectScreenShowsWork();
}

// The keyboard moves the highlight from country to country, scrolling each into view and
// reporting it as pointed at; Enter answers with it in Find mode only.
TEST_F(MapRoomWorld, TheKeyboardMovesTheHighlightAndAnswersInFind) {
  W().SetQuizMode(1);
  Host.Browsing = false;
  Room->MoveHighlight(TMapMove::Right);
  ASSERT_TRUE(Room->HasHighlight);
  const int first = Room->Highlighted;
  EXPECT_EQ(first, NearestNationTo(NationCentres(*Sheet), Point{200, 150})) << "the first step lands mid-view";
  EXPECT_EQ(Host.Pointed, std::vector<int>{TWorld::ListIndexFromNation(first)});
  Room->MoveHighlight(TMapMove::Centre);
  EXPECT_EQ(Room->Highlighted, first) << "centring only starts";

  // Portugal, then the way east along the south: each step highlighted and in view.
  W().SelectCountry(27);
  ASSERT_EQ(Room->Highlighted, 29);
  Host.Pointed.clear();
  const TNationCentres centres = NationCentres(*Sheet);
  int previous = 29;
  for (int step = 0; step < 4; ++step) {
    Room->MoveHighlight(TMapMove::Right);
    const int now = Room->Highlighted;
    ASSERT_NE(now, previous);
    EXPECT_GT(centres[static_cast<size_t>(now)].X, centres[static_cast<size_t>(previous)].X);
    Rect shown;
    EXPECT_TRUE(IntersectRect(shown, NationMapRect(now), Rect{Room->ScrollX, Room->ScrollY, Room->ScrollX + 400, Room->ScrollY + 300}));
    EXPECT_TRUE(ShapeHighlighted(now));
    EXPECT_EQ(CountShape(previous).Highlighted, 0) << "the last one is switched off";
    EXPECT_EQ(Snapshot(Work()), Reference());
    previous = now;
  }
  EXPECT_EQ(Host.Pointed.size(), 4u);

  Room->PressHighlight();
  EXPECT_EQ(Host.Clicked, std::vector<int>{TWorld::ListIndexFromNation(previous)});

  // Explore: the keys move, Enter answers nothing; a running Identify quiz: the keys do nothing.
  W().SetQuizMode(0);
  Host.Clicked.clear();
  Room->MoveHighlight(TMapMove::Up);
  EXPECT_TRUE(Room->HasHighlight);
  Room->PressHighlight();
  EXPECT_TRUE(Host.Clicked.empty());
  W().SetQuizMode(2);
  W().SelectCountry(5);
  Room->MoveHighlight(TMapMove::Left);
  EXPECT_EQ(Room->Highlighted, 5) << "the asked country stays highlighted";
  Room->PressHighlight();
  EXPECT_TRUE(Host.Clicked.empty());
  ExpectScreenShowsWork();
}

TEST_F(MapRoomWorld, CommandsOutOfRangeAreIgnoredAndOtherNamesToo) {
  W().SelectCountry(NationListIndex[14]);
  const Point scroll = Scroll();
  const std::vector<uint8_t> before = Snapshot(Work());
  W().Tick(1);
  for (const char* nation : {"42", "-1", "255", "256", "2147483647"}) {
    Room->RunScript("SELECT_COUNTRY", nation);
    EXPECT_EQ(Room->Highlighted, 14) << nation;
  }
  for (const char* mode : {"3", "-1", "256"}) {
    Room->RunScript("SET_MODE", mode);
    EXPECT_EQ(Room->Mode, QuizModeExplore) << mode;
  }
  W().SetQuizMode(7);
  Room->RunScript("FOCUS", "T");
  Room->RunScript("SOMETHING_ELSE", "");
  EXPECT_TRUE(Room->HasHighlight);
  EXPECT_TRUE(Room->ShowNames);
  EXPECT_EQ(Scroll(), scroll);
  EXPECT_FALSE(Work().HasDamage()) << "nothing was drawn";
  EXPECT_EQ(Snapshot(Work()), before);

  const struct {
    const char* Name;
    const char* Argument;
    const char* Message;
  } kBadNumbers[] = {
      {"SELECT_COUNTRY", "abc", "'abc' is not a valid integer value"},
      {"SELECT_COUNTRY", "", "'' is not a valid integer value"},
      {"SET_MODE", "1.5", "'1.5' is not a valid integer value"},
  };
  for (const auto& bad : kBadNumbers) {
    EXPECT_EQ(FailureOf<ConvertException>([&] { Room->RunScript(bad.Name, bad.Argument); }), bad.Message)
        << bad.Name << " " << bad.Argument;
  }
}

TEST_F(MapRoomWorld, DisplayWithoutASurfaceOrPicturesFails) {
  EXPECT_EQ(FailureOf<IxoException>([&] { Room->Display(nullptr); }), "Display: invalid ImageData");
  // After leaving, the pictures are given back; commands then change state without drawing.
  Map = Sheet = Names = nullptr;
  Room->Leave();
  EXPECT_FALSE(Room->HasImages());
  EXPECT_EQ(FailureOf<IxoException>([&] { Room->Display(&Work()); }), "Display: the map pictures are not loaded");
  Room->RunScript("SET_MODE", "1");
  EXPECT_EQ(Room->Mode, QuizModeFind);
  int nation = -1;
  EXPECT_FALSE(Room->NationAt(kKnownPoints[3].At, nation));
}

// A map library made for the test: a plain map, every shape filling its whole rectangle on the
// sheet, and a names sheet; shape rectangles of different nations overlap on the map.
TEST(MapRoomShapes, APointCoveredByTwoShapesBelongsToTheLowerNation) {
  TKV8ColourTable palette{};
  auto picture = [](const char* name, uint16_t width, uint16_t height, uint8_t fill, int transparent) {
    TKV8LibraryEntry entry;
    entry.Name = name;
    entry.Width = width;
    entry.Height = height;
    entry.Pixels.assign(size_t{width} * height, fill);
    entry.TransparentIndex = transparent;
    entry.Compress = false;
    return entry;
  };
  std::vector<TKV8LibraryEntry> entries{picture("map", 560, 674, 20, -1), picture("nations", 600, 660, 15, 15),
                                        picture("names", 80, 200, 15, 15)};
  for (int n = 0; n < NationCount; ++n) {
    const Rect& r = NationSpriteRect[n];
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) entries[1].Pixels[size_t(y) * 600 + x] = NationColour[n];
  }
  TKV8Library library;
  library.OpenStream(std::make_unique<TMemoryStream>(MakeKV8Library(palette, entries)), "shapes.kv8");
  THotImage::SetDefaultLibrary(&library);
  {
    test::TWorldHarness h(false);
    ImageLibrary = &library;
    RegisterMapRoomClass();
    h.Build({"BEGIN EUROPE", "MAPROOM EUROPE Europe", "CONTROLBOX %000000MAP 0 0 560 674 MAP"});
    h.W().Start();
    auto* room = dynamic_cast<TMapRoom*>(h.W().CurrentRoom);
    ASSERT_NE(room, nullptr);
    const struct {
      Point At;
      int Nation;
    } kCases[] = {
        {{320, 400}, 7},   // Czech Republic (7) over Germany (14)
        {{300, 400}, 14},  // Germany alone
        {{406, 315}, 21},  // Lithuania (21) over Russia (31) and Kaliningrad (32)
        {{380, 315}, 32},  // Kaliningrad (32) over Sweden's rectangle (37)
        {{560, 0}, -1},    // right of the map
        {{0, 0}, -1},
    };
    for (const auto& c : kCases) {
      int nation = -1;
      const bool found = room->NationAt(c.At, nation);
      EXPECT_EQ(found, c.Nation >= 0) << c.At.X << ", " << c.At.Y;
      if (found) {
        EXPECT_EQ(nation, c.Nation) << c.At.X << ", " << c.At.Y;
      }
    }
  }
  THotImage::SetDefaultLibrary(nullptr);
  RegisterRoomClass("MAP", nullptr);
}

// A map room without its control box cannot be entered: the world shows the hit box list's
// error, and the view that could not be drawn says so, instead of drawing without pictures.
TEST(MapRoomScript, AMapRoomWithoutItsMapBoxFailsToEnter) {
  TKV8Library library;
  library.Open(kLibraryPath);
  THotImage::SetDefaultLibrary(&library);
  {
    test::TWorldHarness h(false);
    ImageLibrary = &library;
    RegisterMapRoomClass();
    h.Build({"BEGIN EUROPE", "MAPROOM EUROPE Europe", "PIC map"});
    h.W().Start();
    EXPECT_EQ(h.Dialogs.Texts(), (std::vector<std::string>{"NIL pointer detected\r\n\r\nQuit game?",
                                                           "Display: the map pictures are not loaded\r\n\r\nQuit game?"}));
    auto* room = dynamic_cast<TMapRoom*>(h.Room("EUROPE"));
    ASSERT_NE(room, nullptr);
    EXPECT_FALSE(room->HasImages());
  }
  THotImage::SetDefaultLibrary(nullptr);
  RegisterRoomClass("MAP", nullptr);
}

}  // namespace
}  // namespace orv
