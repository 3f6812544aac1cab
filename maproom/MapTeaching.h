#pragma once
// What the teaching features ask of the map beyond selecting a country and setting the mode:
// bring a country into view, flash it after a miss, colour a finished round, move and press
// the highlight from the keyboard, and write the labels in the learner's language. The map
// room implements it; the features find it through the world's current room.
#include <string>
#include <vector>

namespace orv {

// A keyboard step of the map's highlight: to the nearest country in a direction, or (Centre) to
// the country nearest the middle of the view when none is highlighted.
enum class TMapMove { Left, Right, Up, Down, Centre };

class TMapTeaching {
 public:
  virtual ~TMapTeaching() = default;
  // Brings a nation into view as selecting it does, without highlighting it. Nations outside
  // 0..41 are ignored here and below.
  virtual void RevealCountry(int nation) = 0;
  // Shows (or hides) a nation in its highlight colour while the map holds still, until EndFlash.
  virtual void Flash(int nation, bool shown) = 0;
  virtual void EndFlash() = 0;
  // Colours a nation of a finished round by its answer until the mode changes.
  virtual void MarkRound(int nation, bool right) = 0;
  // Colours every country by its Leitner box (by list index 0..38: 0 never asked, 1..5; other
  // values count as never asked) until the mode changes or EndMastery; shown again, the new
  // boxes replace the old. Countries of a finished round show their answers again after it.
  virtual void ShowMastery(const std::vector<int>& boxByCountry) = 0;
  virtual void EndMastery() = 0;
  virtual bool MasteryShown() const = 0;
  virtual void MoveHighlight(TMapMove move) = 0;
  // Answers with the highlighted country as a press on the map would.
  virtual void PressHighlight() = 0;
  // The country names by list index (0..38), UTF-8, as the list shows them; the map writes them
  // in capitals itself, and keeps a country's English label where its name is missing or empty,
  // equals the built-in English name, has a letter the label font lacks (LabelFontHas) or finds
  // no room on the map. An empty list brings back the built-in English labels. Kept across
  // leaving and entering the room.
  virtual void SetCountryLabels(const std::vector<std::string>& names) = 0;
  virtual const std::vector<std::string>& CountryLabels() const = 0;
};

// The current room's teaching side, or nullptr (no world, no room, or not a map).
TMapTeaching* CurrentMapTeaching();
// Every map room of the world gets the label names, so that one entered later lays them out
// as it enters.
void SetCountryLabelsOfEveryMap(const std::vector<std::string>& names);

}  // namespace orv
