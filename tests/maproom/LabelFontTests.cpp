// The map's label font and how names become label text: the capitals of the six languages the
// program speaks besides English, the rows their marks take, the capitals a name is written in
// and the ways a name is broken over lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "IsoCountryNames.h"
#include "maproom/LabelBlock.h"
#include "maproom/LabelLines.h"
#include "maproom/LabelText.h"
#include "maproom/PixelFont.h"

namespace orv {
namespace {

std::string Utf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// The font.

// The accented capitals of each language, each as Unicode decomposes it: plain capital and
// combining mark.
struct TAccentedCapital {
  char32_t Capital;
  char32_t Base;
  char32_t Mark;
};
const struct {
  const char* Language;
  std::vector<TAccentedCapital> Capitals;
} kLanguages[] = {
    {"German", {{U'Ä', U'A', 0x308}, {U'Ö', U'O', 0x308}, {U'Ü', U'U', 0x308}}},
    {"French",
     {{U'À', U'A', 0x300}, {U'Â', U'A', 0x302}, {U'Ç', U'C', 0x327}, {U'É', U'E', 0x301}, {U'È', U'E', 0x300},
      {U'Ê', U'E', 0x302}, {U'Ë', U'E', 0x308}, {U'Î', U'I', 0x302}, {U'Ï', U'I', 0x308}, {U'Ô', U'O', 0x302},
      {U'Ù', U'U', 0x300}, {U'Û', U'U', 0x302}, {U'Ü', U'U', 0x308}, {U'Ÿ', U'Y', 0x308}}},
    {"Spanish",
     {{U'Á', U'A', 0x301}, {U'É', U'E', 0x301}, {U'Í', U'I', 0x301}, {U'Ñ', U'N', 0x303}, {U'Ó', U'O', 0x301},
      {U'Ú', U'U', 0x301}, {U'Ü', U'U', 0x308}}},
    {"Italian",
     {{U'À', U'A', 0x300}, {U'È', U'E', 0x300}, {U'É', U'E', 0x301}, {U'Ì', U'I', 0x300}, {U'Í', U'I', 0x301},
      {U'Î', U'I', 0x302}, {U'Ò', U'O', 0x300}, {U'Ó', U'O', 0x301}, {U'Ù', U'U', 0x300}, {U'Ú', U'U', 0x301}}},
    {"Polish",
     {{U'Ą', U'A', 0x328}, {U'Ć', U'C', 0x301}, {U'Ę', U'E', 0x328}, {U'Ń', U'N', 0x301}, {U'Ó', U'O', 0x301},
      {U'Ś', U'S', 0x301}, {U'Ź', U'Z', 0x301}, {U'Ż', U'Z', 0x307}}},
    {"Dutch",
     {{U'Á', U'A', 0x301}, {U'É', U'E', 0x301}, {U'Í', U'I', 0x301}, {U'Ó', U'O', 0x301}, {U'Ú', U'U', 0x301},
      {U'È', U'E', 0x300}, {U'Ë', U'E', 0x308}, {U'Ï', U'I', 0x308}, {U'Ö', U'O', 0x308}, {U'Ü', U'U', 0x308}}},
};

bool RowHasInk(const std::string& row) { return row.find('#') != std::string::npos; }

TEST(PixelFont, DrawsEveryCapitalTheSixLanguagesWrite) {
  for (const auto& language : kLanguages) {
    SCOPED_TRACE(language.Language);
    for (char32_t c = U'A'; c <= U'Z'; ++c) EXPECT_NE(FindGlyph(c), nullptr) << static_cast<char>(c);
    for (const TAccentedCapital& a : language.Capitals) {
      EXPECT_NE(FindGlyph(a.Capital), nullptr) << Utf8(std::u32string(1, a.Capital));
      EXPECT_EQ(ComposedCapital(a.Base, a.Mark), a.Capital) << Utf8(std::u32string(1, a.Capital));
    }
  }
  EXPECT_NE(FindGlyph(U'Ł'), nullptr);
  // Small letters are written in capitals before they reach the font.
  EXPECT_EQ(FindGlyph(U'a'), nullptr);
  EXPECT_EQ(FindGlyph(U'ä'), nullptr);
  EXPECT_EQ(ComposedCapital(U'Q', 0x301), 0u);
}

TEST(PixelFont, EveryGlyphKeepsTheHeightRules) {
  for (char32_t c : FontCodePoints()) {
    const TGlyph* g = FindGlyph(c);
    SCOPED_TRACE(Utf8(std::u32string(1, c)));
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(static_cast<int>(g->Rows.size()), g->Above + kGlyphHeight + g->Below);
    EXPECT_GE(g->Width, 1);
    EXPECT_LE(g->Width, 5);
    for (const std::string& row : g->Rows) {
      EXPECT_EQ(static_cast<int>(row.size()), g->Width);
      EXPECT_EQ(row.find_first_not_of(".#"), std::string::npos);
    }
    EXPECT_LE(g->Above, kMostRowsAbove);
    EXPECT_LE(g->Below, kMostRowsBelow);
    if (g->Above > 0) {
      // A mark above stands on one blank row and starts at the glyph's top.
      EXPECT_GE(g->Above, 2);
      EXPECT_TRUE(RowHasInk(g->Rows.front()));
      EXPECT_FALSE(RowHasInk(g->Rows[static_cast<size_t>(g->Above - 1)]));
    }
    if (g->Below > 0) {
      EXPECT_TRUE(RowHasInk(g->Rows.back()));
    }
    // Capitals fill the five rows from their top to the baseline.
    if (c != U' ' && c != U'-' && c != U'.') {
      EXPECT_TRUE(RowHasInk(g->Rows[static_cast<size_t>(g->Above)]));
      EXPECT_TRUE(RowHasInk(g->Rows[static_cast<size_t>(g->Above + kGlyphHeight - 1)]));
    }
    // The English labels' characters have no marks: their lines stay five rows high.
    if (c < 0x80) {
      EXPECT_EQ(g->Above, 0);
      EXPECT_EQ(g->Below, 0);
    }
  }
}

TEST(PixelFont, AnAccentedCapitalIsItsPlainCapitalWithAMarkAndNoTwoGlyphsLookAlike) {
  std::set<char32_t> accented;
  for (const auto& language : kLanguages)
    for (const TAccentedCapital& a : language.Capitals) {
      if (!accented.insert(a.Capital).second) continue;
      SCOPED_TRACE(Utf8(std::u32string(1, a.Capital)));
      const TGlyph* g = FindGlyph(a.Capital);
      const TGlyph* base = FindGlyph(a.Base);
      ASSERT_NE(g, nullptr);
      EXPECT_EQ(g->Above > 0, a.Mark != 0x327 && a.Mark != 0x328) << "marks above, cedilla and ogonek below";
      for (int row = 0; row < kGlyphHeight; ++row) {
        std::string body = g->Rows[static_cast<size_t>(g->Above + row)];
        const std::string& plain = base->Rows[static_cast<size_t>(row)];
        // The letter, centred in the glyph.
        const size_t at = static_cast<size_t>(g->Width - base->Width) / 2;
        EXPECT_EQ(body.substr(at, plain.size()), plain) << "row " << row;
        body.erase(at, plain.size());
        EXPECT_FALSE(RowHasInk(body)) << "row " << row;
      }
    }
  std::set<std::vector<std::string>> looks;
  for (char32_t c : FontCodePoints())
    EXPECT_TRUE(looks.insert(FindGlyph(c)->Rows).second) << Utf8(std::u32string(1, c)) << " looks like another glyph";
}

TEST(PixelFont, LinesOfTextPutMarksAboveTheCapitalsTop) {
  std::vector<Point> ink;
  DrawText(U"AÉ", 10, 20, ink);
  // A: three columns from x 10; É: the acute over three columns from x 14, on rows 17 and 18.
  EXPECT_EQ(TextWidth(U"AÉ"), 7);
  EXPECT_EQ(TextWidth(U"A É"), 10);  // a blank is two pixels and the spacing
  EXPECT_EQ(RowsAbove(U"AÉ"), 3);
  EXPECT_EQ(RowsAbove(U"AÄ"), 2);
  EXPECT_EQ(RowsAbove(U"ABC"), 0);
  EXPECT_EQ(RowsBelow(U"WĘGRY"), 1);
  EXPECT_EQ(RowsBelow(U"ÉÀ"), 0);
  const auto has = [&](int x, int y) { return std::count(ink.begin(), ink.end(), Point{x, y}) == 1; };
  EXPECT_TRUE(has(11, 20));  // A's apex
  EXPECT_TRUE(has(16, 17));  // the acute's upper pixel, right of the middle
  EXPECT_TRUE(has(15, 18));
  EXPECT_FALSE(std::any_of(ink.begin(), ink.end(), [](Point p) { return p.Y == 19 || p.Y < 17 || p.Y > 24; }));
}

TEST(LabelBlock, LinesWithMarksAreTallerAndEnglishLinesAreNot) {
  // Two plain lines two rows apart: 5 + 2 + 5 rows.
  const TLabelBlock plain = MakeLabelBlock({U"CRO-", U"ATIA"}, false, 2, TLineAlign::Centre);
  EXPECT_EQ(plain.Height, 12);
  EXPECT_EQ(plain.Width, TextWidth(U"CRO-"));
  // The second line's acute takes three rows of its own, Ę's ogonek one more under its line.
  const TLabelBlock marked = MakeLabelBlock({U"WĘ-", U"MACÉ"}, false, 2, TLineAlign::Centre);
  EXPECT_EQ(marked.Height, 5 + 1 + 2 + 3 + 5);
  // Stacked letters: each letter's marks lie between it and the letter above.
  const TLabelBlock stacked = MakeLabelBlock({U"DÄN"}, true, 1, TLineAlign::Centre);
  EXPECT_EQ(stacked.Height, 5 + 1 + 2 + 5 + 1 + 5);
  EXPECT_EQ(stacked.Width, 4);
  for (const Point& p : stacked.Ink) {
    EXPECT_GE(p.X, 0);
    EXPECT_LT(p.X, stacked.Width);
    EXPECT_GE(p.Y, 0);
    EXPECT_LT(p.Y, stacked.Height);
  }
}

// ---------------------------------------------------------------------------------------------
// Names in label capitals.

TEST(LabelText, NamesAreWrittenInCapitalsByRulesRightForEveryLanguage) {
  const struct {
    const char* Name;
    std::u32string Capitals;
  } cases[] = {
      {"Deutschland", U"DEUTSCHLAND"},
      {"Österreich", U"ÖSTERREICH"},
      {"Weißrussland", U"WEISSRUSSLAND"},  // no capital sharp s in the font: SS
      {"GROẞBRITANNIEN", U"GROSSBRITANNIEN"},
      {"IJsland", U"IJSLAND"},
      {"\u0133sland", U"IJSLAND"},  // the Dutch ligature
      {"\u0132sland", U"IJSLAND"},
      {"Türkiye", U"TÜRKIYE"},  // i is I: no Turkish dotted capital
      {"\u0131rmak", U"IRMAK"},
      {"Węgry", U"WĘGRY"},
      {"Mołdawia", U"MOŁDAWIA"},
      {"Białoruś", U"BIAŁORUŚ"},
      {"źdźbło żółć ńą", U"ŹDŹBŁO ŻÓŁĆ ŃĄ"},
      {"España", U"ESPAÑA"},
      {"Hungría", U"HUNGRÍA"},
      {"Grèce, Norvège, Côte, Noël, Moïse, L'Haÿ", U"GRÈCE, NORVÈGE, CÔTE, NOËL, MOÏSE, L'HAŸ"},
      {"Česko", U"ČESKO"},  // a capital the font lacks is still the right capital
      {"B\u0065\u0301larus", U"BÉLARUS"},  // decomposed accents join their letter
      {"Ru\u0308ma\u0308nien", U"RÜMÄNIEN"},
      {"We\u0328gry", U"WĘGRY"},
      {"q\u0301", U"Q\u0301"},  // no such capital: the mark stays apart
      {"Bosnia\u00A0and\u00A0Herzegovina", U"BOSNIA AND HERZEGOVINA"},
      {"Noord\u2011Macedonië", U"NOORD-MACEDONIË"},
      {"Россия", U"Россия"},  // other scripts than Latin are left as they are
  };
  for (const auto& c : cases) {
    std::u32string capitals;
    EXPECT_TRUE(LabelCapitals(c.Name, capitals)) << c.Name;
    EXPECT_EQ(capitals, c.Capitals) << c.Name;
  }
}

TEST(LabelText, TextThatIsNotUtf8IsRefused) {
  const char* cases[] = {"Ungarn\xC3", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF",
                         "a\x80", "\xC3\x28"};
  for (const char* text : cases) {
    std::u32string capitals;
    EXPECT_FALSE(LabelCapitals(text, capitals)) << testing::PrintToString(std::string(text));
    EXPECT_FALSE(LabelFontHas(text));
  }
}

TEST(LabelText, TheFontHasEveryNameOfTheSixLanguages) {
  for (const auto& language : test::IsoCountryNames())
    for (const std::string& name : language.Names) EXPECT_TRUE(LabelFontHas(name)) << language.Language << ": " << name;
  // ISO's inverted form of a name: the font has no comma.
  for (const char* name : {"Česko", "Россия", "", "   ", "L'Haÿ", "Côte d’Ivoire", "Russie, Fédération de"})
    EXPECT_FALSE(LabelFontHas(name)) << name;
  for (const char* name : {"Weißrussland", "IJsland", "We\u0328gry", "Bosnia\u00A0and Herzegovina"})
    EXPECT_TRUE(LabelFontHas(name)) << name;
}

// ---------------------------------------------------------------------------------------------
// Names broken over lines.

std::u32string LettersOf(const std::vector<std::u32string>& lines) {
  std::u32string letters;
  for (const std::u32string& line : lines)
    for (char32_t c : line)
      if (c != U' ' && c != U'-') letters += c;
  return letters;
}

bool HasChoice(const std::vector<TLineChoice>& choices, const std::vector<std::u32string>& lines) {
  return std::any_of(choices.begin(), choices.end(), [&](const TLineChoice& c) { return c.Lines == lines; });
}

TEST(LabelLines, EveryChoiceKeepsTheNameWholeOnAtMostThreeLinesCheapestFirst) {
  for (const auto& language : test::IsoCountryNames())
    for (const std::string& name : language.Names) {
      std::u32string capitals;
      ASSERT_TRUE(LabelCapitals(name, capitals));
      const std::vector<TLineChoice> choices = LineChoices(capitals);
      SCOPED_TRACE(name);
      ASSERT_FALSE(choices.empty());
      EXPECT_EQ(choices.front().Lines, std::vector<std::u32string>{capitals}) << "one line is cheapest";
      EXPECT_TRUE(std::is_sorted(choices.begin(), choices.end(),
                                 [](const TLineChoice& a, const TLineChoice& b) { return a.Cost < b.Cost; }));
      for (const TLineChoice& choice : choices) {
        EXPECT_LE(choice.Lines.size(), 3u);
        EXPECT_EQ(LettersOf(choice.Lines), LettersOf({capitals}));
        for (const std::u32string& line : choice.Lines) {
          EXPECT_GE(line.size(), 2u);
          EXPECT_FALSE(line.size() > 2 && line[line.size() - 2] == U' ') << "a line ends in a word of one letter";
          EXPECT_NE(line.front(), U' ');
          EXPECT_NE(line.back(), U' ');
        }
      }
    }
}

TEST(LabelLines, WordsBreakAtBlanksAndHyphensOrBetweenSyllables) {
  const struct {
    std::u32string Name;
    std::vector<std::vector<std::u32string>> Offered;
    std::vector<std::vector<std::u32string>> NotOffered;
  } cases[] = {
      {U"BOSNIE-HERZÉGOVINE", {{U"BOSNIE-", U"HERZÉGOVINE"}, {U"BOSNIE-", U"HERZÉ-", U"GOVINE"}}, {{U"BOSNIE", U"HERZÉGOVINE"}}},
      {U"VEREINIGTES KÖNIGREICH", {{U"VEREINIGTES", U"KÖNIGREICH"}, {U"VEREI-", U"NIGTES KÖNIGREICH"}}, {}},
      // A word of one letter neither stands alone on a line nor ends one.
      {U"BOŚNIA I HERCEGOWINA", {{U"BOŚNIA", U"I HERCEGOWINA"}}, {{U"BOŚNIA I", U"HERCEGOWINA"}, {U"BOŚNIA", U"I", U"HERCEGOWINA"}}},
      {U"DEUTSCHLAND", {{U"DEUTSCH-", U"LAND"}}, {{U"DEUTS-", U"CHLAND"}, {U"DEUT-", U"SCHLAND"}, {U"D-", U"EUTSCHLAND"}}},
      {U"GRIECHENLAND", {{U"GRIE-", U"CHENLAND"}, {U"GRIECHEN-", U"LAND"}}, {{U"GRIEC-", U"HENLAND"}}},
      {U"MONTÉNÉGRO", {{U"MONTÉNÉ-", U"GRO"}, {U"MON-", U"TÉNÉGRO"}}, {{U"MONTÉNÉG-", U"RO"}}},
      {U"SPAGNA", {{U"SPA-", U"GNA"}}, {{U"SPAG-", U"NA"}}},
      {U"SZWAJCARIA", {{U"SZWAJ-", U"CARIA"}}, {{U"SZ-", U"WAJCARIA"}, {U"S-", U"ZWAJCARIA"}}},
      {U"MOLDAU", {{U"MOL-", U"DAU"}}, {{U"MOLD-", U"AU"}}},
      {U"ÖSTERREICH", {{U"ÖS-", U"TERREICH"}, {U"ÖSTER-", U"REICH"}}, {{U"ÖSTERR-", U"EICH"}}},
  };
  for (const auto& c : cases) {
    const std::vector<TLineChoice> choices = LineChoices(c.Name);
    for (const auto& lines : c.Offered) EXPECT_TRUE(HasChoice(choices, lines)) << Utf8(c.Name) << " / " << Utf8(lines[1]);
    for (const auto& lines : c.NotOffered) EXPECT_FALSE(HasChoice(choices, lines)) << Utf8(c.Name) << " / " << Utf8(lines[1]);
  }
  // A word without a vowel on each side of every place is never broken.
  EXPECT_EQ(LineChoices(U"SCHWEIZ").size(), 1u);
  // Blanks at the ends and in runs are one break.
  EXPECT_EQ(LineChoices(U"  REINO   UNIDO ").front().Lines, std::vector<std::u32string>{U"REINO UNIDO"});
  EXPECT_TRUE(LineChoices(U"   ").empty());
}

TEST(LabelLines, ABreakAtABlankCostsLessThanAnAddedHyphen) {
  const std::vector<TLineChoice> choices = LineChoices(U"REINO UNIDO");
  const auto cost = [&](const std::vector<std::u32string>& lines) {
    for (const TLineChoice& c : choices)
      if (c.Lines == lines) return c.Cost;
    ADD_FAILURE() << "no such choice";
    return 0;
  };
  EXPECT_LT(cost({U"REINO", U"UNIDO"}), cost({U"REI-", U"NO UNIDO"}));
  EXPECT_LT(cost({U"REINO", U"UNIDO"}), cost({U"REINO UNI-", U"DO"}));
  EXPECT_LT(cost({U"REINO UNIDO"}), cost({U"REINO", U"UNIDO"}));
}

}  // namespace
}  // namespace orv
