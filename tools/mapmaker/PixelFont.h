#pragma once
// Our own pixel font for the map's name labels: capital letters five pixels high, one pixel
// between letters, drawn crisp (one palette index, no smoothing).
#include <string>
#include <vector>

namespace orv::mapmaker {

constexpr int kGlyphHeight = 5;

struct Glyph {
  int Width = 0;
  std::vector<std::string> Rows;  // kGlyphHeight rows of Width characters, '#' is ink
};

// The glyph of a character (letters are taken as capitals); unknown characters have none.
const Glyph* FindGlyph(char c);
// Width in pixels of a line of text (letters one pixel apart, a blank is three pixels wide).
int TextWidth(const std::string& text);

// Ink positions of a line of text drawn with its top-left at (x, y).
struct InkPixel {
  int X = 0;
  int Y = 0;
};
void DrawText(const std::string& text, int x, int y, std::vector<InkPixel>& out);

}  // namespace orv::mapmaker
