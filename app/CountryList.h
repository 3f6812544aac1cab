#pragma once
// The country list in the learner's language: the names by list index (a country's identity
// everywhere in the program) and the order the list shows them in. English keeps the built-in
// names in the built-in order; another language takes the names people use (CLDR and iso-codes)
// and shows them in that language's alphabetical order.
#include <string>
#include <vector>

namespace orv {

// The 39 names in that language, by list index: the built-in ones for English, and for a
// language neither CLDR nor iso-codes can give.
std::vector<std::string> LocalCountryNames(const std::string& language);

// The list indexes in the order the list shows the names: the given order in English, else
// sorted by the language's collation.
std::vector<int> ShownOrder(const std::vector<std::string>& names, const std::string& language);
// The indexes of the names in the language's alphabetical order (English too).
std::vector<int> SortedOrder(const std::vector<std::string>& names, const std::string& language);

}  // namespace orv
