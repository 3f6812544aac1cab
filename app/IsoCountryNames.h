#pragma once
// Country names in the learner's language from Debian's iso-codes: the ISO 3166-1 list
// (iso_3166-1.json) gives each country's English ISO name by its alpha-2 code, and the gettext
// domain "iso_3166-1" its translations. The common name is preferred where the list has one
// ("Moldova", not "Moldova, Republic of").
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

// An ISO name in its natural order: ISO writes some names inverted, the title after a comma
// ("Russie, Fédération de"), which reads "Fédération de Russie".
std::string NaturalNameOrder(const std::string& isoName);

}  // namespace orv
