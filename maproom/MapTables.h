#pragma once
// The fixed layout of the map of Europe: where each nation's shape lies on the
// "nations" sheet and on the map, the colour index each shape is painted in,
// and where each name label lies on the "names" sheet and on the map.
// The pictures in orvanto.kv8 are made to match these tables exactly.

#include <cstdint>

#include "engine/QuizFacts.h"
#include "foundation/Geometry.h"

namespace orv {

// Name labels 0..44; 9 and 13 are empty, 32 is Russia's second label,
// 42..44 name Andorra, Liechtenstein and Monaco.
constexpr int LabelCount = 45;
// The names of the three library pictures of the map room.
inline constexpr const char* MapImageName = "map";
inline constexpr const char* NationsImageName = "nations";
inline constexpr const char* NamesImageName = "names";

// Top-left of each nation's shape on the map (map pixels).
extern const Point NationMapPos[NationCount];
// Each nation's shape rectangle on the "nations" sheet.
extern const Rect NationSpriteRect[NationCount];
// The colour index of each nation's shape (also its highlight colour on the map).
extern const std::uint8_t NationColour[NationCount];

// Two palette entries the map maker keeps for showing a finished round on the map: a blue for
// the countries answered right and an orange for those answered wrong (a pair that colour-blind
// learners can tell apart).
constexpr std::uint8_t RoundRightColour = 244;
constexpr std::uint8_t RoundWrongColour = 245;
// While a finished round is shown, the country under the pointer (or the keyboard's highlight)
// is drawn in a darker shade of its round colour, or in grey when the round did not ask it:
// never in the highlight colours, whose reds and oranges would read as a wrong answer.
constexpr std::uint8_t RoundRightPointedColour = 240;
constexpr std::uint8_t RoundWrongPointedColour = 242;
constexpr std::uint8_t RoundPointedColour = 237;

// The palette entries the map maker keeps for the map of what the learner knows: a country's
// Leitner box (1 to 5) in a sequential ramp that colour-blind learners read in order too
// (viridis's five steps mixed with white, so that the names over them stay readable), and a
// near white for a country never asked. Entry 0 is "never asked", entry b box b.
constexpr int MasteryBoxCount = 5;
constexpr std::uint8_t MasteryColour[MasteryBoxCount + 1] = {200, 202, 203, 204, 205, 207};

// Top-left of each label on the map (map pixels).
extern const Point LabelPos[LabelCount];
// Each label's rectangle on the "names" sheet (empty for labels 9 and 13).
extern const Rect LabelRect[LabelCount];

// The built-in list names of the countries, by list index.
extern const char* const CountryNames[CountryCount];

// The main nation of a country part: 9 -> 8, 13 -> 12, 32 -> 31, others unchanged.
constexpr int MainNation(int nation) {
  return nation == 9 ? 8 : nation == 13 ? 12 : nation == 32 ? 31 : nation;
}
// The second part of a nation, or -1 when it has none: 8 -> 9, 12 -> 13, 31 -> 32.
constexpr int SecondNationPart(int nation) {
  return nation == 8 ? 9 : nation == 12 ? 13 : nation == 31 ? 32 : -1;
}

// The labels that go with a nation part: the part's own country label (both of Russia's), then
// the labels of small places that lie over or beside it (Liechtenstein with Austria, Monaco with
// France, the Netherlands and Luxembourg with Germany, Andorra with Spain). The map lays no other
// label's letters on the part's shape.
struct TNationLabels {
  int Count = 0;
  int Labels[3] = {};
};
TNationLabels LabelsDrawnWith(int nation);
// Whether the label goes with the country of a nation part (with the part, or with the country's
// second part): only then may its letters lie on the part's shape.
bool LabelRedrawnOver(int label, int nation);

// A nation's shape rectangle in map coordinates (its sprite rectangle moved to its map position).
Rect NationMapRect(int nation);
// A label's rectangle in map coordinates.
Rect LabelMapRect(int label);

}  // namespace orv
