// The labels of six languages laid on the committed map: each translated label keeps the rules
// the English labels keep, the countries whose names cannot be written or placed keep their
// English labels, and Russia's two labels go together.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "IsoCountryNames.h"
#include "images/KV8Library.h"
#include "maproom/CountryLabels.h"
#include "maproom/LabelText.h"
#include "maproom/MapTables.h"
#include "maproom/PixelFont.h"
#include "surface/KV8ImageData.h"

namespace orv {
namespace {

const std::string kLibraryPath = std::string(ORVANTO_SOURCE_DIR) + "/data/orvanto.kv8";

std::vector<std::string> EnglishNames() { return std::vector<std::string>(CountryNames, CountryNames + CountryCount); }

const std::vector<std::string>& NamesOf(const std::string& language) {
  for (const auto& l : test::IsoCountryNames())
    if (l.Language == language) return l.Names;
  throw std::logic_error("no such language");
}

// The map pixels of a label's letters as the plan draws it.
std::vector<Point> FinalInk(const TLabelGround& ground, const TLabelPlan& plan, int label) {
  const auto& drawing = plan.Labels[static_cast<size_t>(label)];
  if (!drawing) return ground.EnglishInk[static_cast<size_t>(label)];
  std::vector<Point> ink;
  for (const Point& p : drawing->Ink) ink.push_back(PointAdd(p, drawing->Place));
  return ink;
}

Rect Bounds(const std::vector<Point>& ink) {
  Rect r;
  for (const Point& p : ink) r = UnionRect(r, Rect{p.X, p.Y, p.X + 1, p.Y + 1});
  return r;
}

// The ink pixels of a name's letters in the font (added hyphens not counted).
int LetterInk(const std::string& name) {
  std::u32string capitals;
  LabelCapitals(name, capitals);
  int ink = 0;
  for (char32_t c : capitals)
    for (const std::string& row : FindGlyph(c)->Rows) ink += static_cast<int>(std::count(row.begin(), row.end(), '#'));
  return ink;
}

class CountryLabelPlans : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    TKV8Library library;
    library.Open(kLibraryPath);
    TImageNode* map = library.LoadImage(MapImageName);
    TImageNode* nations = library.LoadImage(NationsImageName);
    TImageNode* names = library.LoadImage(NamesImageName);
    Ground = LabelGroundFrom(*library.LockSurface(nations), *library.LockSurface(names), map->Image->Width(),
                             map->Image->Height());
    for (TImageNode* node : {map, nations, names}) {
      library.UnlockSurface(node);
      library.ReleaseImage(node);
    }
  }

  // The rules every translated label keeps, checked against the plan's final letters.
  static void ExpectTheMapsRules(const TLabelPlan& plan, const std::vector<std::string>& names) {
    std::map<std::pair<int, int>, int> owner;  // map pixel -> label
    for (int k = 0; k < LabelCount; ++k)
      for (const Point& p : FinalInk(Ground, plan, k)) owner[{p.X, p.Y}] = k;
    for (int k = 0; k < LabelCount; ++k) {
      if (!plan.Translated(k)) continue;
      SCOPED_TRACE("label " + std::to_string(k) + " " + names[static_cast<size_t>(LabelListIndex(k))]);
      const std::vector<Point> ink = FinalInk(Ground, plan, k);
      // Every letter of the name is there (and at most two added hyphens).
      const int letters = LetterInk(names[static_cast<size_t>(LabelListIndex(k))]);
      EXPECT_GE(static_cast<int>(ink.size()), letters);
      EXPECT_LE(static_cast<int>(ink.size()), letters + 4);
      int nearest = 1 << 20;
      for (const Point& p : ink) {
        ASSERT_TRUE(Ground.Inside(p)) << p.X << ", " << p.Y << " lies off the map";
        // No highlight that this label does not follow covers a letter.
        const uint8_t shape = Ground.ShapeAt(p);
        if (shape != TLabelGround::kNoShape) {
          EXPECT_TRUE(LabelRedrawnOver(k, shape)) << "nation " << int(shape) << " covers " << p.X << ", " << p.Y;
        }
        // Two clear pixels, across and diagonally, part it from every other label's letters:
        // more than the one between its own letters, so that two names never read as one.
        for (int dy = -2; dy <= 2; ++dy)
          for (int dx = -2; dx <= 2; ++dx) {
            const auto near = owner.find({p.X + dx, p.Y + dy});
            if (near != owner.end() && near->second != k)
              ADD_FAILURE() << "comes within " << std::max(std::abs(dx), std::abs(dy)) << " pixels of label " << near->second
                            << " at " << p.X << ", " << p.Y;
          }
        // On or beside its country.
        for (int dy = -3; dy <= 3; ++dy)
          for (int dx = -3; dx <= 3; ++dx) {
            const Point q{p.X + dx, p.Y + dy};
            if (Ground.Inside(q) && Ground.ShapeAt(q) != TLabelGround::kNoShape &&
                NationListIndex[Ground.ShapeAt(q)] == LabelListIndex(k))
              nearest = std::min(nearest, std::max(std::abs(dx), std::abs(dy)));
          }
      }
      EXPECT_LE(nearest, 3) << "the label is not by its country";
      // Where the English label is: the centres at most 17 pixels apart.
      const Rect mine = Bounds(ink), english = Bounds(Ground.EnglishInk[static_cast<size_t>(k)]);
      EXPECT_LE(std::abs((mine.Left + mine.Right) - (english.Left + english.Right)), 2 * 17);
      EXPECT_LE(std::abs((mine.Top + mine.Bottom) - (english.Top + english.Bottom)), 2 * 17);
    }
  }

  static TLabelGround Ground;
};
TLabelGround CountryLabelPlans::Ground;

TEST_F(CountryLabelPlans, EnglishNamesAndAnEmptyListKeepEveryEnglishLabel) {
  for (const std::vector<std::string>& names : {std::vector<std::string>{}, EnglishNames()}) {
    const TLabelPlan plan = PlanCountryLabels(names, Ground);
    for (int k = 0; k < LabelCount; ++k) EXPECT_FALSE(plan.Translated(k)) << "label " << k;
  }
  // A short list: the countries it names, where their names differ from the English ones.
  const TLabelPlan plan = PlanCountryLabels({"Albanien", "\xC3\x96sterreich", "Belarus", ""}, Ground);
  for (int k = 0; k < LabelCount; ++k) EXPECT_EQ(plan.Translated(k), k == 0 || k == 1) << "label " << k;
}

TEST_F(CountryLabelPlans, SixLanguagesKeepTheMapsRulesAndFallBackOnlyWhereTheyMust) {
  // The labels that keep their English text although the name differs: Polish "Macedonia
  // Północna" finds no room in North Macedonia.
  const std::map<std::string, std::set<int>> kEnglishKept = {
      {"de", {}}, {"fr", {}}, {"es", {}}, {"it", {}}, {"pl", {23}}, {"nl", {}}};
  for (const auto& language : test::IsoCountryNames()) {
    SCOPED_TRACE(language.Language);
    const TLabelPlan plan = PlanCountryLabels(language.Names, Ground);
    ExpectTheMapsRules(plan, language.Names);
    std::set<int> kept;
    for (int k = 0; k < LabelCount; ++k) {
      const int country = LabelListIndex(k);
      if (country < 0) {
        EXPECT_FALSE(plan.Translated(k)) << "label " << k << " names no country of the list";
        continue;
      }
      const bool same = language.Names[static_cast<size_t>(country)] == CountryNames[country];
      if (same) {
        EXPECT_FALSE(plan.Translated(k)) << "label " << k << " is the English name";
      }
      if (!same && !plan.Translated(k)) kept.insert(k);
    }
    EXPECT_EQ(kept, kEnglishKept.at(language.Language));
  }
}

TEST_F(CountryLabelPlans, ANameTheFontCannotWriteKeepsItsEnglishLabel) {
  std::vector<std::string> names = NamesOf("de");
  names[7] = "\xC4\x8C" "esko";               // Česko: no Č in the font
  names[29] = "\xD0\xA0\xD0\xBE\xD1\x81\xD1\x81\xD0\xB8\xD1\x8F";  // Россия
  names[12] = "Deutsch\xFFland";              // not UTF-8
  const TLabelPlan plan = PlanCountryLabels(names, Ground);
  for (int k : {7, 14, 31, 32}) EXPECT_FALSE(plan.Translated(k)) << "label " << k;
  for (int k : {1, 12, 28, 41}) EXPECT_TRUE(plan.Translated(k)) << "label " << k;
  ExpectTheMapsRules(plan, names);
}

// A small made-up map: Russia's east (nation 31) with room to spare, Kaliningrad (nation 32) a
// few pixels wide inside Serbia's shape (nation 33), whose highlight no Russian label follows.
TLabelGround TwoRussias(bool crowded) {
  TLabelGround ground;
  ground.Width = 200;
  ground.Height = 60;
  ground.Shape.assign(200 * 60, TLabelGround::kNoShape);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x) {
      const bool kaliningrad = x >= 148 && x < 152 && y >= 28 && y < 32;
      if (x < 100) ground.Shape[static_cast<size_t>(y * 200 + x)] = 31;
      else if (kaliningrad) ground.Shape[static_cast<size_t>(y * 200 + x)] = 32;
      else if (crowded) ground.Shape[static_cast<size_t>(y * 200 + x)] = 33;
    }
  // The English "RUSSIA" at both places.
  std::vector<Point> russia;
  DrawText(U"RUSSIA", 0, 0, russia);
  for (const Point& p : russia) {
    ground.EnglishInk[31].push_back(PointAdd(p, Point{36, 28}));
    ground.EnglishInk[32].push_back(PointAdd(p, Point{137, 33}));
  }
  return ground;
}

TEST(CountryLabelPlan, RussiasTwoLabelsAreTranslatedTogetherOrNotAtAll) {
  std::vector<std::string> names = EnglishNames();
  names[29] = "Rosja";
  const TLabelPlan open = PlanCountryLabels(names, TwoRussias(false));
  EXPECT_TRUE(open.Translated(31));
  EXPECT_TRUE(open.Translated(32));
  // Kaliningrad has no room for the name: the east keeps the English name as well.
  const TLabelPlan crowded = PlanCountryLabels(names, TwoRussias(true));
  EXPECT_FALSE(crowded.Translated(31));
  EXPECT_FALSE(crowded.Translated(32));
}

// Russia's east wide open, with the English label of Romania (label 30) written right after the
// English "RUSSIA" on the same line.
TEST(CountryLabelPlan, ATranslatedLabelKeepsClearOfItsNeighboursLetters) {
  TLabelGround ground;
  ground.Width = 240;
  ground.Height = 80;
  ground.Shape.assign(240 * 80, 31);
  const auto write = [](const char32_t* text, Point at, std::vector<Point>& ink) {
    std::vector<Point> letters;
    DrawText(text, 0, 0, letters);
    for (const Point& p : letters) ink.push_back(PointAdd(p, at));
  };
  write(U"RUSSIA", Point{100, 40}, ground.EnglishInk[31]);
  write(U"ROMANIA", Point{125, 40}, ground.EnglishInk[30]);
  std::vector<std::string> names = EnglishNames();
  names[29] = "Rossijskaja";
  const TLabelPlan plan = PlanCountryLabels(names, ground);
  ASSERT_TRUE(plan.Translated(31));
  std::set<std::pair<int, int>> romania;
  for (const Point& p : ground.EnglishInk[30]) romania.insert({p.X, p.Y});
  for (const Point& p : FinalInk(ground, plan, 31))
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        EXPECT_EQ(romania.count({p.X + dx, p.Y + dy}), 0u) << "comes within two pixels of ROMANIA at " << p.X << ", " << p.Y;
}

}  // namespace
}  // namespace orv
