#pragma once
// Country names as the map's labels write them: in capitals, by rules that are right for the
// languages of Europe written in Latin letters, without any locale's special cases (an i is
// always an I): ß becomes SS (the font has no capital sharp s), the Dutch ligature ĳ becomes
// IJ, a letter followed by a combining accent becomes the accented capital, a no-break space
// is a blank and a hyphen character is the hyphen. Letters of other scripts are left as they are
// (the font has none of them).
#include <string>
#include <string_view>

namespace orv {

// The name in label capitals; false (and nothing sure in capitals) when the text is not UTF-8.
bool LabelCapitals(std::string_view utf8, std::u32string& capitals);

// Whether the label font draws every character of the name written in capitals; false for an
// empty name, a name of blanks only and text that is not UTF-8.
bool LabelFontHas(const std::string& utf8Name);

}  // namespace orv
