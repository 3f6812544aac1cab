#pragma once
// A name label's letters as one block: lines of capitals one below the other, or the letters of
// one word stacked (for narrow upright countries), in the map's pixel font.
#include <string>
#include <vector>

#include "foundation/Geometry.h"

namespace orv {

// How the lines of a label of several lines lie in its block.
enum class TLineAlign { Centre, Left, Right };

struct TLabelBlock {
  std::vector<Point> Ink;  // relative to the block's top-left
  int Width = 0;
  int Height = 0;
};

// The lines top to bottom with gap blank rows between them (the marks of accented capitals
// take rows of their own, so lines with accents are taller). Vertical: the letters of the
// first line stacked, each centred in the widest letter's column, gap rows apart.
TLabelBlock MakeLabelBlock(const std::vector<std::u32string>& lines, bool vertical, int gap, TLineAlign align);

}  // namespace orv
