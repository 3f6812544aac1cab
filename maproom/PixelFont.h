#pragma once
// Our own pixel font for the map's name labels: capital letters five pixels high, one pixel
// between letters, drawn crisp (one palette index, no smoothing). The map maker draws the
// English label sheet with it and the map room draws labels in the learner's language.
//
// Accented capitals keep the plain letter's five rows and carry their mark outside them: a mark
// above stands on a blank row over the capital's top (so it never touches the letter), a mark
// below (cedilla, ogonek) hangs from the baseline. Lines without accents are exactly five rows.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Geometry.h"

namespace orv {

// The rows of a capital from its top to the baseline.
constexpr int kGlyphHeight = 5;
// The most rows a mark takes above a capital (its blank row included) and below the baseline.
constexpr int kMostRowsAbove = 3;
constexpr int kMostRowsBelow = 1;

struct TGlyph {
  int Width = 0;
  int Above = 0;  // rows over the capital's top: the mark, then one blank row
  int Below = 0;  // rows under the baseline
  std::vector<std::string> Rows;  // Above + kGlyphHeight + Below rows of Width characters, '#' is ink
};

// The glyph of a code point: capitals (plain and accented), the hyphen, the full stop and the
// blank. Lower-case letters and everything else have none.
const TGlyph* FindGlyph(char32_t c);
// The accented capital the font draws for a plain capital followed by a combining mark (U+0300
// grave, U+0301 acute, ...), or 0 when it has none.
char32_t ComposedCapital(char32_t base, char32_t combiningMark);
// Every code point the font draws, in ascending order.
std::u32string FontCodePoints();

// Width in pixels of a line of text (letters one pixel apart, a blank is three pixels wide);
// characters without a glyph are left out.
int TextWidth(std::u32string_view text);
// The rows a line's marks take above its capitals and below its baseline.
int RowsAbove(std::u32string_view text);
int RowsBelow(std::u32string_view text);

// Appends the ink of a line of text whose capitals' top-left is (x, y); marks above lie at
// y - 1 and higher.
void DrawText(std::u32string_view text, int x, int y, std::vector<Point>& out);

}  // namespace orv
