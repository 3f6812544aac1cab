#pragma once
// Country names in the learner's language from two sources. Debian's iso-codes: the ISO 3166-1
// list (iso_3166-1.json) gives each country's English ISO name by its alpha-2 code, and the
// gettext domain "iso_3166-1" its translations; the common name is preferred where the list has
// one ("Moldova", not "Moldova, Republic of"), but most names are ISO's short official forms
// ("Fédération de Russie"). Unicode CLDR's territory names, through ICU, are the common names
// desktops and browsers show ("Russie").
#include <optional>
#include <string>
#include <vector>

#include "app/Countries.h"

namespace orv {

// Where iso-codes keeps its list and its translations (tests point elsewhere).
struct TIsoCodes {
  std::string ListFile = "/usr/share/iso-codes/json/iso_3166-1.json";
  std::string LocaleFolder = "/usr/share/locale";
};

// The ISO 3166-1 alpha-2 code of each country, by list index.
extern const char* const kCountryIsoCodes[kCountryCount];

// The names of the 39 countries in that language, by list index. Empty when iso-codes cannot
// give them: the list or the language's translation is missing or unreadable (the caller keeps
// the English names). A country the translation leaves out takes a name of our own where we
// know one, else its English name.
std::vector<std::string> IsoCountryNames(const std::string& language, const TIsoCodes& isoCodes = {});

// Raised whenever CommonCountryNames comes to choose other names from the same sources (the
// names of our own, the order of the sources), so that names kept by an older program are not used.
constexpr int kCountryNameRules = 1;

// The names people use in that language, by list index: iso-codes' common names first, then
// for each language the source whose names its speakers use (CLDR, but iso-codes for Dutch),
// then the other one, then our own, then English. Empty when neither source knows the language.
std::vector<std::string> CommonCountryNames(const std::string& language, const TIsoCodes& isoCodes = {});

// CLDR's name of the country of an alpha-2 code in that language, or nothing when ICU has no
// data for the language or no name for the country.
std::optional<std::string> CldrCountryName(const std::string& language, const std::string& code);

// An ISO name in its natural order: ISO writes some names inverted, the title after a comma
// ("Russie, Fédération de"), which reads "Fédération de Russie".
std::string NaturalNameOrder(const std::string& isoName);

}  // namespace orv
