// Country names in the learner's language: from CLDR (through ICU) and iso-codes for each
// language the program speaks, the names people use rather than official forms, English kept as
// built in, a missing or damaged iso-codes giving the English names, the list's order by the
// language's collation, and the map labels' spelling.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "LanguageTestSupport.h"
#include "app/CountryList.h"
#include "app/IsoCountryNames.h"
#include "app/MapLabels.h"
#include "maproom/MapTables.h"

namespace orv::test {
namespace {

std::vector<std::string> BuiltInNames() { return std::vector<std::string>(std::begin(CountryNames), std::end(CountryNames)); }

// The countries whose name each language spells as English does (list indexes); every other
// country must have a name of the language's own.
struct TSameAsEnglish {
  const char* Language;
  std::set<int> Countries;
};
const TSameAsEnglish kSameAsEnglish[] = {
    {"de", {2, 23, 27, 37}},                      // Belarus, Montenegro, Portugal, Ukraine
    {"fr", {11, 20, 27, 37}},                     // France, Luxembourg, Portugal, Ukraine
    {"es", {0, 1, 5, 9, 23, 27, 30}},             // Albania ... Serbia
    {"it", {0, 1, 5, 9, 23, 28, 29, 30, 32}},     // ... Romania, Russia, Serbia, Slovenia
    {"pl", {0, 1, 9, 30}},                        // Albania, Austria, Estonia, Serbia
    {"nl", {10, 23, 27}},                         // Finland, Montenegro, Portugal
};

TEST(CountryNames, EveryLanguageNamesAllCountriesInItsOwnWords) {
  ORVANTO_NEEDS_ISO_CODES();
  const std::vector<std::string> english = BuiltInNames();
  for (const TSameAsEnglish& language : kSameAsEnglish)
    for (const bool common : {false, true}) {
      SCOPED_TRACE(std::string(language.Language) + (common ? " common" : " iso-codes"));
      const std::vector<std::string> names =
          common ? CommonCountryNames(language.Language) : IsoCountryNames(language.Language);
      ASSERT_EQ(names.size(), 39u);
      EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 39u) << "every name differs";
      for (int i = 0; i < CountryCount; ++i) {
        const std::string& name = names[static_cast<size_t>(i)];
        EXPECT_FALSE(name.empty()) << i;
        EXPECT_EQ(QString::fromUtf8(name).toStdString(), name) << "valid UTF-8: " << name;
        EXPECT_EQ(name.find(", "), std::string::npos) << "no inverted ISO form: " << name;
        EXPECT_EQ(name == english[static_cast<size_t>(i)], language.Countries.count(i) > 0)
            << english[static_cast<size_t>(i)] << " is " << name;
      }
    }
}

// The list's names: what people call the countries, not ISO's official forms.
TEST(CountryNames, TheListUsesTheNamesPeopleUse) {
  ORVANTO_NEEDS_ISO_CODES();
  struct TCase {
    const char* Language;
    const char* Russia;
    const char* Belarus;
    const char* Moldova;
    const char* Turkey;
    const char* CzechRepublic;
  } cases[] = {
      {"de", "Russland", "Belarus", "Moldau", "Türkei", "Tschechien"},
      {"fr", "Russie", "Biélorussie", "Moldavie", "Turquie", "Tchéquie"},
      {"es", "Rusia", "Bielorrusia", "Moldavia", "Turquía", "Chequia"},
      {"it", "Russia", "Bielorussia", "Moldavia", "Turchia", "Cechia"},
      {"pl", "Rosja", "Białoruś", "Mołdawia", "Turcja", "Czechy"},
      {"nl", "Rusland", "Wit-Rusland", "Moldavië", "Turkije", "Tsjechië"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Language);
    const std::vector<std::string> names = LocalCountryNames(c.Language);
    ASSERT_EQ(names.size(), 39u);
    EXPECT_EQ(names[29], c.Russia);
    EXPECT_EQ(names[2], c.Belarus);
    EXPECT_EQ(names[22], c.Moldova);
    EXPECT_EQ(names[36], c.Turkey);
    EXPECT_EQ(names[7], c.CzechRepublic);
  }
}

TEST(CountryNames, CldrNamesComeFromIcuInTheLanguageAsked) {
  EXPECT_EQ(CldrCountryName("fr", "FR"), "France");
  EXPECT_EQ(CldrCountryName("fr", "RU"), "Russie");
  EXPECT_EQ(CldrCountryName("de", "RU"), "Russland");
  EXPECT_EQ(CldrCountryName("pl", "RU"), "Rosja");
  EXPECT_EQ(CldrCountryName("nl", "DE"), "Duitsland");
  // A language ICU has no data for names nothing, rather than answering in another language.
  EXPECT_EQ(CldrCountryName("xx", "FR"), std::nullopt);
  EXPECT_EQ(CldrCountryName("", "FR"), std::nullopt);
  EXPECT_EQ(CldrCountryName("de", "QQ"), std::nullopt);
}

TEST(CountryNames, WithoutIsoCodesTheListStillHasCldrsNames) {
  const std::string folder = MakeTestFolder("IsoCodesGone");
  const TIsoCodes none{folder + "none.json", folder + "locale"};
  const std::vector<std::string> german = CommonCountryNames("de", none);
  ASSERT_EQ(german.size(), 39u);
  EXPECT_EQ(german[12], "Deutschland");
  EXPECT_EQ(german[29], "Russland");
  EXPECT_EQ(german[22], "Republik Moldau") << "CLDR's own name when iso-codes gives no common one";
  EXPECT_EQ(CommonCountryNames("nl", none)[2], "Belarus") << "Dutch falls back on CLDR";
  EXPECT_TRUE(CommonCountryNames("xx", none).empty());
  EXPECT_TRUE(CommonCountryNames("", none).empty());
}

TEST(CountryNames, IsoCodesNamesAreTheCommonOnesWhereItHasThem) {
  ORVANTO_NEEDS_ISO_CODES();
  struct TCase {
    const char* Language;
    int Country;
    const char* Name;
  } cases[] = {
      {"de", 1, "Österreich"},
      {"de", 7, "Tschechien"},
      {"de", 38, "Vereinigtes Königreich"},
      {"de", 36, "Türkei"},
      {"de", 22, "Moldau"},  // the common name, not "Moldau, Republik"
      {"de", 21, "Nordmazedonien"},
      {"de", 29, "Russische Föderation"},  // iso-codes has no shorter German name: CLDR gives it
      {"fr", 29, "Fédération de Russie"},  // "Russie, Fédération de" read in its natural order
      {"fr", 36, "Turquie"},               // our own where iso-codes has no name yet
      {"es", 36, "Turquía"},
      {"it", 36, "Turchia"},
      {"it", 29, "Russia"},
      {"pl", 36, "Turcja"},
      {"pl", 26, "Polska"},
      {"nl", 24, "Nederland"},
      {"nl", 29, "Rusland"},
      {"fr", 7, "Tchéquie"},
      {"es", 38, "Reino Unido"},
  };
  for (const TCase& c : cases) {
    const std::vector<std::string> names = IsoCountryNames(c.Language);
    ASSERT_EQ(names.size(), 39u) << c.Language;
    EXPECT_EQ(names[static_cast<size_t>(c.Country)], c.Name) << c.Language;
  }
}

TEST(CountryNames, EnglishKeepsTheBuiltInNames) {
  ORVANTO_NEEDS_ISO_CODES();
  EXPECT_EQ(LocalCountryNames("en"), BuiltInNames());
  EXPECT_EQ(LocalCountryNames("de")[1], "Österreich");
}

TEST(CountryNames, WithoutIsoCodesThereAreNoNames) {
  const std::string folder = MakeTestFolder("IsoCodesMissing");
  WriteText(folder + "broken.json", "{\"3166-1\": [{\"alpha_2\": \"AT\", \"name\": ");
  WriteText(folder + "object.json", "{\"3166-1\": {\"alpha_2\": \"AT\"}}");
  struct TCase {
    const char* What;
    TIsoCodes IsoCodes;
  } cases[] = {
      {"no list", {folder + "none.json", TIsoCodes().LocaleFolder}},
      {"a damaged list", {folder + "broken.json", TIsoCodes().LocaleFolder}},
      {"a list of another shape", {folder + "object.json", TIsoCodes().LocaleFolder}},
      {"no translations", {TIsoCodes().ListFile, folder + "locale"}},
  };
  for (const TCase& c : cases) EXPECT_TRUE(IsoCountryNames("de", c.IsoCodes).empty()) << c.What;
  EXPECT_TRUE(IsoCountryNames("xx").empty()) << "a language iso-codes does not have";
  EXPECT_TRUE(IsoCountryNames("").empty());
}

TEST(CountryNames, AListWithoutSomeCountriesGivesTheirEnglishNames) {
  ORVANTO_NEEDS_ISO_CODES();
  // Moldova with its common name and Turkey under its ISO name only; nothing else.
  const std::string folder = MakeTestFolder("IsoCodesShortList");
  WriteText(folder + "list.json",
            "{\"3166-1\": [{\"alpha_2\": \"MD\", \"name\": \"Moldova, Republic of\", \"common_name\": \"Moldova\"},"
            " {\"alpha_2\": \"TR\", \"name\": \"T\xC3\xBCrkiye\"}]}");
  const std::vector<std::string> german = IsoCountryNames("de", {folder + "list.json", TIsoCodes().LocaleFolder});
  ASSERT_EQ(german.size(), 39u);
  EXPECT_EQ(german[22], "Moldau");
  EXPECT_EQ(german[36], "Türkei");
  EXPECT_EQ(german[1], "Austria");
  const std::vector<std::string> french = IsoCountryNames("fr", {folder + "list.json", TIsoCodes().LocaleFolder});
  ASSERT_EQ(french.size(), 39u);
  EXPECT_EQ(french[36], "Turquie");
}

TEST(CountryNames, LookingUpLeavesTheEnvironmentAsItWas) {
  ORVANTO_NEEDS_ISO_CODES();
  // The lookup borrows LANGUAGE; the program and its children see their own afterwards.
  {
    TScopedEnvironment language("LANGUAGE", "fr:es");
    EXPECT_EQ(IsoCountryNames("de")[12], "Deutschland");
    EXPECT_STREQ(std::getenv("LANGUAGE"), "fr:es");
    EXPECT_EQ(IsoCountryNames("fr")[12], "Allemagne");
    EXPECT_EQ(IsoCountryNames("de")[12], "Deutschland") << "no translation kept from the language before";
  }
  qunsetenv("LANGUAGE");
  EXPECT_EQ(IsoCountryNames("nl")[12], "Duitsland");
  EXPECT_EQ(std::getenv("LANGUAGE"), nullptr);
}

TEST(CountryNames, InvertedIsoNamesReadInTheirNaturalOrder) {
  const std::pair<const char*, const char*> cases[] = {
      {"Russie, Fédération de", "Fédération de Russie"},
      {"Moldavia, República de", "República de Moldavia"},
      {"Österreich", "Österreich"},
      {"Bosnia y Herzegovina", "Bosnia y Herzegovina"},
      {"a, b, c", "a, b, c"},  // not one inversion: left alone
  };
  for (const auto& [iso, natural] : cases) EXPECT_EQ(NaturalNameOrder(iso), natural);
}

TEST(CountryNames, TheListIsInTheLanguagesAlphabeticalOrder) {
  ORVANTO_NEEDS_ISO_CODES();
  const std::vector<std::string> german = LocalCountryNames("de");
  std::vector<std::string> shown;
  for (const int index : ShownOrder(german, "de")) shown.push_back(german[static_cast<size_t>(index)]);
  const std::vector<std::string> expected = {
      "Albanien",   "Belarus",     "Belgien",     "Bosnien und Herzegowina", "Bulgarien",
      "Dänemark",   "Deutschland", "Estland",     "Finnland",                "Frankreich",
      "Griechenland", "Irland",    "Island",      "Italien",                 "Kroatien",
      "Lettland",   "Litauen",     "Luxemburg",   "Moldau",                  "Montenegro",
      "Niederlande", "Nordmazedonien", "Norwegen", "Österreich",             "Polen",
      "Portugal",   "Rumänien",    "Russland",    "Schweden",                "Schweiz",
      "Serbien",    "Slowakei",    "Slowenien",   "Spanien",                 "Tschechien",
      "Türkei",     "Ukraine",     "Ungarn",      "Vereinigtes Königreich"};
  EXPECT_EQ(shown, expected);

  // French: accents do not count before the letters do ("Égypte" would sort with the Es). The
  // list's names have no accent that decides an order, so ISO's form of Russia stands in.
  std::vector<std::string> french = LocalCountryNames("fr");
  french[29] = "Fédération de Russie";
  std::vector<std::string> frenchShown;
  for (const int index : ShownOrder(french, "fr")) frenchShown.push_back(french[static_cast<size_t>(index)]);
  const auto at = [&](const std::string& name) {
    return std::find(frenchShown.begin(), frenchShown.end(), name) - frenchShown.begin();
  };
  EXPECT_LT(at("Espagne"), at("Estonie"));
  EXPECT_LT(at("Estonie"), at("Fédération de Russie"));
  EXPECT_LT(at("Fédération de Russie"), at("Finlande"));
  EXPECT_LT(at("Grèce"), at("Hongrie"));

  // English keeps the built-in order, whatever its letters say.
  std::vector<int> identity(CountryCount);
  for (int i = 0; i < CountryCount; ++i) identity[static_cast<size_t>(i)] = i;
  EXPECT_EQ(ShownOrder(BuiltInNames(), "en"), identity);
}

TEST(CountryNames, MapLabelsShowTheListsNamesInATranslatedLanguage) {
  ORVANTO_NEEDS_ISO_CODES();
  EXPECT_TRUE(MapLabelNames(BuiltInNames(), "en").empty()) << "English keeps the map's own labels";
  const std::vector<std::string> german = LocalCountryNames("de");
  EXPECT_EQ(MapLabelNames(german, "de"), german);
}

}  // namespace
}  // namespace orv::test
