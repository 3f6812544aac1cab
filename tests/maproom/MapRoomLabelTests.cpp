// The map room's labels in the learner's language, set through the world's bridge as the
// program sets them: English stays exactly as it was, translated labels are drawn where their
// plan lays them and nowhere else, highlights never hide a letter of them, and they stay when the
// room is entered again.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "IsoCountryNames.h"
#include "MapRoomWorld.h"
#include "images/KV8Writer.h"
#include "maproom/CountryLabels.h"

namespace orv {
namespace {

using test::kKnownPoints;
using test::kSea;
using test::MapRoomWorld;
using test::Snapshot;

const std::vector<std::string>& German() { return test::IsoCountryNames().front().Names; }

using TPixels = std::set<std::pair<int, int>>;

class MapRoomLabels : public MapRoomWorld {
 protected:
  // Every label as the room draws it, over a blank picture as large as the map (the view
  // scrolled to the map's top-left corner for the drawing): the map pixels of the letters.
  TPixels LettersOnTheMap() {
    const Point scroll = Scroll();
    Room->SetScrollX(0);
    Room->SetScrollY(0);
    TImageNode* node = Library.CreateBlankImage("ALL", MapPictureWidth, MapPictureHeight);
    TKV8ImageData* surface = Library.LockSurface(node);
    surface->FillRect(surface->GetBounds(), kBlank);
    Room->DrawAllNames(surface);
    TPixels letters;
    for (int y = 0; y < MapPictureHeight; ++y)
      for (int x = 0; x < MapPictureWidth; ++x)
        if (surface->GetPixel(Point{x, y}) != kBlank) letters.insert({x, y});
    Library.UnlockSurface(node);
    Library.ReleaseImage(node);
    Room->SetScrollX(scroll.X);
    Room->SetScrollY(scroll.Y);
    return letters;
  }

  // The map pixels of a label's letters as the room's plan lays them (English where it keeps
  // the English label).
  TPixels PlannedLetters(int label) {
    TPixels letters;
    const auto& drawing = Room->LabelPlan.Labels[static_cast<size_t>(label)];
    if (drawing) {
      for (const Point& p : drawing->Ink) letters.insert({p.X + drawing->Place.X, p.Y + drawing->Place.Y});
      return letters;
    }
    const Rect& r = LabelRect[label];
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x)
        if (Names->GetPixel(Point{x, y}) != Names->TransparentColor())
          letters.insert({x - r.Left + LabelPos[label].X, y - r.Top + LabelPos[label].Y});
    return letters;
  }

  static constexpr uint8_t kBlank = 0;  // the labels' ink is one of the map's own entries (10..245)
};

TEST_F(MapRoomLabels, EnglishLabelsStayExactlyAsTheyWere) {
  const std::vector<uint8_t> before = Snapshot(Work());
  const TPixels english = LettersOnTheMap();
  std::vector<std::string> englishNames(CountryNames, CountryNames + CountryCount);
  for (const std::vector<std::string>& names : {std::vector<std::string>{}, englishNames}) {
    Room->SetCountryLabels(names);
    EXPECT_EQ(Room->LabelSheet, nullptr) << "the labels are drawn from \"names\"";
    EXPECT_EQ(Snapshot(Work()), before);
    EXPECT_EQ(LettersOnTheMap(), english);
  }
  // German and back: byte for byte as before.
  Room->SetCountryLabels(German());
  EXPECT_NE(Snapshot(Work()), before);
  Room->SetCountryLabels({});
  EXPECT_EQ(Room->LabelSheet, nullptr);
  EXPECT_EQ(Snapshot(Work()), before);
  EXPECT_EQ(LettersOnTheMap(), english);
  ExpectScreenShowsWork();
}

TEST_F(MapRoomLabels, GermanLabelsAreDrawnWhereTheirPlanLaysThemAndNothingElseIs) {
  Room->SetCountryLabels(German());
  ASSERT_NE(Room->LabelSheet, nullptr);
  EXPECT_EQ(Snapshot(Work()), Reference()) << "the view shows the new labels at once";
  const TPixels drawn = LettersOnTheMap();
  TPixels planned;
  for (int k = 0; k < LabelCount; ++k) {
    if (IsRectEmpty(LabelRect[k])) continue;
    SCOPED_TRACE("label " + std::to_string(k));
    const TPixels letters = PlannedLetters(k);
    planned.insert(letters.begin(), letters.end());
    for (const auto& p : letters) ASSERT_TRUE(drawn.count(p)) << "letter pixel " << p.first << ", " << p.second << " missing";
    // A label changes exactly where the German name differs from the English one.
    const int country = LabelListIndex(k);
    const bool differs = country >= 0 && German()[static_cast<size_t>(country)] != CountryNames[country];
    EXPECT_EQ(Room->LabelPlan.Translated(k), differs);
  }
  // No English letter is left under a German label, and nothing else is drawn.
  EXPECT_EQ(drawn, planned);
}

TEST_F(MapRoomLabels, ACountryWhoseNameTheFontLacksKeepsItsEnglishLetters) {
  const TPixels english = LettersOnTheMap();
  std::vector<std::string> names = German();
  names[7] = "\xC4\x8C" "esko";  // Česko
  Room->SetCountryLabels(names);
  EXPECT_FALSE(Room->LabelPlan.Translated(7));
  EXPECT_TRUE(Room->LabelPlan.Translated(14));
  const TPixels drawn = LettersOnTheMap();
  for (int k : {7, 42, 43, 44}) {
    const TPixels letters = PlannedLetters(k);
    for (const auto& p : letters) EXPECT_TRUE(drawn.count(p) && english.count(p)) << "label " << k;
  }
  // Germany's letters are German.
  EXPECT_NE(PlannedLetters(14), TPixels{});
  for (const auto& p : PlannedLetters(14)) EXPECT_TRUE(drawn.count(p));
}

TEST_F(MapRoomLabels, NoHighlightHidesALetterOfTheGermanLabels) {
  Room->SetCountryLabels(German());
  for (const test::TKnownPoint& known : kKnownPoints) {
    SCOPED_TRACE("nation " + std::to_string(known.Nation));
    HoverMap(known.At);
    ASSERT_TRUE(Room->HasHighlight);
    for (int k = 0; k < LabelCount; ++k) {
      if (IsRectEmpty(LabelRect[k])) continue;
      EXPECT_EQ(CountLabel(k).Missing, 0) << "label " << k;
    }
    EXPECT_EQ(Snapshot(Work()), Reference());
  }
  HoverMap(kSea);
  EXPECT_EQ(Snapshot(Work()), Reference());
  ExpectScreenShowsWork();
}

TEST_F(MapRoomLabels, LabelsSetInAQuizAppearInExploreAndStayWhenTheRoomIsEnteredAgain) {
  W().SetQuizMode(QuizModeFind);
  const std::vector<uint8_t> find = Snapshot(Work());
  Room->SetCountryLabels(German());
  EXPECT_EQ(Snapshot(Work()), find) << "no labels in a quiz";
  W().SetQuizMode(QuizModeExplore);
  const TPixels german = LettersOnTheMap();
  EXPECT_TRUE(Room->LabelPlan.Translated(14));
  EXPECT_EQ(Snapshot(Work()), Reference());
  for (int label : {17, 27, 37}) EXPECT_TRUE(LabelShown(label)) << "label " << label;

  // The room entered again (its pictures given back and loaded anew) finds the names in the world.
  W().GoRoom(W().CurrentRoom->GetID());
  ASSERT_EQ(W().CurrentRoom, Room);
  Names = Room->NamesImage->GetSurface();
  ASSERT_NE(Room->LabelSheet, nullptr);
  EXPECT_EQ(LettersOnTheMap(), german);
  EXPECT_EQ(Snapshot(Work()), Reference());
  ExpectScreenShowsWork();
}

// The picture of the view that the README shows: Explore in German with Germany highlighted,
// saved as the one picture "view" of a library in the build tree (kv8 export turns it into the
// PNG of docs/).
TEST_F(MapRoomLabels, TheExploreViewInGermanIsSavedForTheReadme) {
  Room->SetCountryLabels(German());
  HoverMap(Point{287, 388});
  ASSERT_EQ(Room->Highlighted, 14);
  for (int label : {14, 26, 22, 7, 1, 38}) EXPECT_TRUE(LabelShown(label)) << "label " << label;
  ExpectScreenShowsWork();
  const std::vector<uint8_t> view = Snapshot(Work());
  EXPECT_EQ(view, Reference());

  TKV8ColourTable palette;
  for (size_t i = 0; i < palette.size(); ++i) {
    const uint8_t* c = Library.ColourTable->data() + 4 * i;
    palette[i] = TKV8Colour{c[2], c[1], c[0]};
  }
  const std::string path = std::string(ORVANTO_BINARY_DIR) + "/explore-de.kv8";
  WriteKV8Library(path, palette, {TKV8LibraryEntry{"view", ViewWidth, ViewHeight, view}});
  TKV8Library saved;
  saved.Open(path);
  TImageNode* node = saved.LoadImage("view");
  EXPECT_EQ(ImagePixelsTopDown(*node->Image), view);
  saved.ReleaseImage(node);
}

}  // namespace
}  // namespace orv
