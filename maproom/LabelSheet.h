#pragma once
// The sheet the map room draws its name labels from when they are in the learner's language: a
// picture of the image library holding the "names" sheet as it is (the English labels at their
// rectangles) with the translated labels below it, and where each label lies on the sheet and
// on the map. Drawn the way the "names" sheet is drawn: a rectangle of the sheet at a map place,
// in the sheet's transparent colour and ink.
#include <array>
#include <memory>

#include "foundation/Geometry.h"
#include "images/HotImage.h"
#include "maproom/CountryLabels.h"
#include "maproom/MapTables.h"

namespace orv {

class TKV8ImageData;

struct TLabelSheet {
  std::unique_ptr<THotImage> Picture;
  std::array<Rect, LabelCount> Rects{};    // each label's rectangle on the sheet
  std::array<Point, LabelCount> Places{};  // and the top-left it is drawn at on the map
};

// Draws the plan's labels in the ink of the "names" sheet (its one colour that is not the
// transparent one) into a new picture of the default library.
std::unique_ptr<TLabelSheet> MakeLabelSheet(TKV8ImageData& names, const TLabelPlan& plan);

}  // namespace orv
