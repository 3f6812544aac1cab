#pragma once
// The names of the country list: the 39 built-in names, and the optional "countries.txt" that
// replaces them (one name a line, in the same order, since a name's place in the list is the
// country's identity).
#include <string>
#include <vector>

#include "maproom/MapTables.h"

namespace orv {

// The built-in names are the map's own list of countries, CountryNames.
inline constexpr int kCountryCount = CountryCount;

// The lines of a country names file: split at line feeds, a carriage return before the line
// feed dropped, no line after a final line feed, empty lines at the end dropped. Throws
// FileException naming the file when it cannot be read.
std::vector<std::string> ReadCountryLines(const std::string& fileName);

// The message shown when a names file holds another number of lines than 39.
std::string WrongCountryCountMessage(const std::string& fileName, int lineCount);

}  // namespace orv
