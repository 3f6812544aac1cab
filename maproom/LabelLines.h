#pragma once
// The ways of writing a name in label capitals on one, two or three lines: broken at blanks, after
// the name's own hyphens, or inside a word with a hyphen added where a syllable ends.
#include <string>
#include <string_view>
#include <vector>

namespace orv {

struct TLineChoice {
  std::vector<std::u32string> Lines;
  int Breaks = 0;      // hyphens added inside words
  int Cost = 0;        // more lines, added hyphens and uneven lines cost more
};

// Every way of writing the name on at most three lines, cheapest first (the name on one line is
// always the first). Blanks at the ends are dropped and a run of blanks is one; a piece of a word
// broken with an added hyphen keeps two letters and a vowel on each side; no line is one
// character long or ends in a word of one letter.
std::vector<TLineChoice> LineChoices(std::u32string_view capitals);

}  // namespace orv
