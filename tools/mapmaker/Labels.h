#pragma once
// The "names" sheet: every label's text laid out inside its rectangle and placed where it
// sits best on its country.
#include <ostream>
#include <string>
#include <vector>

#include "tools/mapmaker/Raster.h"

namespace orv::mapmaker {

struct LabelLayout {
  std::vector<std::string> Lines;  // text lines, top to bottom
  bool Vertical = false;           // letters stacked one below the other
};

// The layout of each label (empty for labels 9 and 13).
LabelLayout LayoutOfLabel(int label);

// A place a label points at rather than covers (the small countries of labels 42..44).
struct LabelTarget {
  int Label = 0;
  double X = 0, Y = 0;  // map pixels
};

// Draws the sheet. map is the finished map picture, owner the nation of every map pixel
// (255 for sea and lines), shapes the nation whose shape on the "nations" sheet covers each map
// pixel (255 for none); labels listed in targets are placed as near their place as they fit. No
// letter lies under a shape whose highlight the map room does not follow with that label.
Raster MakeNameSheet(const Raster& map, const Raster& owner, const Raster& shapes,
                     const std::vector<LabelTarget>& targets, std::ostream& log);

}  // namespace orv::mapmaker
