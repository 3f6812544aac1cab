/*
 * Builds a label's ink block from lines of capitals. It first measures the widest line, or the
 * widest letter when stacked, to fix the block's width. It then draws each line or letter below
 * the last, moving down by its accent rows, the glyph height and the gap.
 */
#include "maproom/LabelBlock.h"

#include <algorithm>

#include "maproom/PixelFont.h"

namespace orv {

TLabelBlock MakeLabelBlock(const std::vector<std::u32string>& lines, bool vertical, int gap, TLineAlign align) {
  TLabelBlock block;
  if (lines.empty()) return block;
  int y = 0;
  if (vertical) {
    const std::u32string& text = lines.front();
    for (char32_t c : text)
      if (const TGlyph* g = FindGlyph(c)) block.Width = std::max(block.Width, g->Width);
    for (char32_t c : text) {
      const TGlyph* g = FindGlyph(c);
      if (!g) continue;
      DrawText(std::u32string(1, c), (block.Width - g->Width) / 2, y + g->Above, block.Ink);
      y += g->Above + kGlyphHeight + g->Below + gap;
    }
  } else {
    for (const std::u32string& line : lines) block.Width = std::max(block.Width, TextWidth(line));
    for (const std::u32string& line : lines) {
      const int room = block.Width - TextWidth(line);
      const int x = align == TLineAlign::Centre ? room / 2 : align == TLineAlign::Left ? 0 : room;
      const int above = RowsAbove(line);
      DrawText(line, x, y + above, block.Ink);
      y += above + kGlyphHeight + RowsBelow(line) + gap;
    }
  }
  // Each row added a gap below itself; the last row's gap is not part of the block, so it is taken
  // back.
  block.Height = y - gap;
  return block;
}

}  // namespace orv
