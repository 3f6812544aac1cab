#pragma once
// The map's name labels in the learner's language. Each country's name is written in the map's
// pixel font and laid where its English label lies: centred on the English letters, on one line
// or broken over two or three (stacked letter below letter where the English label is), moved
// as little as it takes to keep the rules the English labels keep:
//   - every letter lies on the map;
//   - no letter lies under the shape of a nation whose highlight is not followed by this label
//     (so a highlight never nicks it);
//   - two clear pixels part its letters from every other label's (one parts the letters
//     within a label);
//   - the label lies on or beside its country (a letter within three pixels of it).
// A country whose name the font cannot write, or for which no place keeps those rules, keeps its
// English label; so do Andorra, Liechtenstein and Monaco (labels 42..44), which the list does
// not name. Russia's two labels (31 over the map's eastern edge, 32 over Kaliningrad) are
// translated together or not at all.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Geometry.h"
#include "maproom/MapTables.h"

namespace orv {

class TKV8ImageData;

// What the labels are laid on.
struct TLabelGround {
  static constexpr uint8_t kNoShape = 255;
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Shape;  // the nation whose shape covers each map pixel, or kNoShape
  std::array<std::vector<Point>, LabelCount> EnglishInk;  // each English label's letters on the map

  bool Inside(Point p) const { return p.X >= 0 && p.Y >= 0 && p.X < Width && p.Y < Height; }
  uint8_t ShapeAt(Point p) const { return Shape[static_cast<size_t>(p.Y) * static_cast<size_t>(Width) + static_cast<size_t>(p.X)]; }
};

// The ground of the map of mapWidth x mapHeight pixels, read from the "nations" sheet (its
// shapes placed by the nation tables) and the "names" sheet (its labels placed by the label
// tables; ink is every pixel but the sheet's transparent colour).
TLabelGround LabelGroundFrom(TKV8ImageData& nations, TKV8ImageData& names, int mapWidth, int mapHeight);

// One label in the learner's language.
struct TLabelDrawing {
  Point Place;             // the top-left of its block on the map
  int Width = 0;
  int Height = 0;
  std::vector<Point> Ink;  // relative to Place
};

// The labels of one language: a drawing for each translated label, none where the English label
// stays.
struct TLabelPlan {
  std::array<std::optional<TLabelDrawing>, LabelCount> Labels;
  bool Translated(int label) const { return label >= 0 && label < LabelCount && Labels[static_cast<size_t>(label)].has_value(); }
};

// The plan for country names by list index (0..38, UTF-8, as the list shows them). Missing and
// empty entries, and names equal to the built-in English list name, keep the English label.
TLabelPlan PlanCountryLabels(const std::vector<std::string>& names, const TLabelGround& ground);

// The list index a label names, or -1 (labels 9 and 13 are empty, 42..44 name no listed country).
int LabelListIndex(int label);

}  // namespace orv
