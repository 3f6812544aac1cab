#pragma once
// The map room: the room that shows the 560 x 674 map of Europe through the 400 x 300 view.
// The map follows the pointer (a band inside the view maps linearly onto the whole scroll
// range; margins pin it to the ends), the country under the pointer is highlighted by drawing
// its shape from the "nations" sheet in its own colour, the name labels from the "names" sheet
// are shown in Explore mode, and the room reports pointed-at and pressed countries to the quiz
// through the world's bridge. The quiz sends "SELECT_COUNTRY" (a nation number) and "SET_MODE"
// (0 Explore, 1 Find, 2 Identify) back; the teaching features use its TMapTeaching side, which
// also carries the country names for labels in the learner's language.
//
// The room script makes it for a MAPROOM line once the class is registered with the loader:
// call RegisterMapRoomClass() before the world reads the script. The room needs a control box
// "%000000map" covering the whole map.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Room.h"
#include "foundation/Geometry.h"
#include "maproom/CountryLabels.h"
#include "maproom/LabelSheet.h"
#include "maproom/MapTables.h"
#include "maproom/MapTeaching.h"
#include "maproom/NationCompass.h"

namespace orv {

class THotImage;
class TKV8ImageData;

class TMapRoom : public TRoom, public TMapTeaching {
 public:
  explicit TMapRoom(std::string_view name);
  // Gives the three pictures back.
  ~TMapRoom() override;

  // Marks the map box as tracking hover, loads "map", "nations" and "names", shows the names,
  // clears the highlight and scrolls to the top-left corner.
  void Enter(const std::string& previousRoomName) override;
  // "SELECT_COUNTRY" and "SET_MODE"; other names are ignored. Numbers outside 0..41 (nations)
  // and 0..2 (modes) are ignored too; a text that is not an integer raises the conversion error.
  void RunScript(const std::string& name, const std::string& argument) override;
  // The pointer logic of the map box: follow the pointer, highlight, report. Always false.
  bool ControlEvent(TControlBox* box, uint8_t event) override;
  // The visible part of the map, then the overlays.
  void Display(TKV8ImageData* surface) override;
  // Every country as ShownColour has it (the highlighted one, the flashed one, a finished
  // round's colours), then (Explore) every name label.
  void DisplayOverlays(TKV8ImageData* surface) override;
  void ReleaseImages(bool final) override;

  // A country with all its parts switched on (highlight) or off (plain map).
  void DrawCountry(TKV8ImageData* surface, int nation, bool on);
  // The colour a country shows over the map now: its highlight colour (highlighted, or flashed),
  // its box's colour while the mastery map is shown, else the colour of its answer in a finished
  // round, a pointed shade of that while the round is shown, or 0 for the plain map.
  uint8_t ShownColour(int nation) const;
  // Draws a country again as ShownColour has it (after its highlight, a flash or a round's
  // colour changed).
  void RedrawCountry(TKV8ImageData* surface, int nation);
  // Whether a finished round's colours are shown.
  bool RoundShown() const;
  // One nation's shape switched on or off; while the names show, every label over its rectangle is
  // drawn again on top, clipped to it.
  void DrawNationPart(TKV8ImageData* surface, int nation, bool on);
  void DrawAllNames(TKV8ImageData* surface);
  void DrawName(TKV8ImageData* surface, int label);
  // The lowest-numbered nation whose shape covers the map point.
  bool NationAt(Point mapPoint, int& nation);

  // True while the three pictures are held (from Enter to ReleaseImages).
  bool HasImages() const { return MapImage && NationsImage && NamesImage; }

  std::unique_ptr<THotImage> MapImage;
  std::unique_ptr<THotImage> NationsImage;
  std::unique_ptr<THotImage> NamesImage;
  bool ShowNames = true;
  bool HasHighlight = false;
  uint8_t Highlighted = 0;
  TQuizMode Mode = QuizModeExplore;

  // The labels in the learner's language: the names they were made for, where each lies, and
  // the sheet they are drawn from (none while every label is English: "names" is drawn then).
  std::vector<std::string> LabelNames;
  TLabelPlan LabelPlan;
  std::unique_ptr<TLabelSheet> LabelSheet;

  // ---- practice and keyboard play (MapRoomPractice.cpp) ----
  void RevealCountry(int nation) override;
  void Flash(int nation, bool shown) override;
  void EndFlash() override;
  void MarkRound(int nation, bool right) override;
  void ShowMastery(const std::vector<int>& boxByCountry) override;
  void EndMastery() override;
  bool MasteryShown() const override { return MasteryOn; }
  // The highlight moves to another country (scrolled into view and reported as pointed at).
  void MoveHighlight(TMapMove move) override;
  void PressHighlight() override;
  // The labels are made again and shown at once while the pictures are held.
  void SetCountryLabels(const std::vector<std::string>& names) override;
  const std::vector<std::string>& CountryLabels() const override { return CountryLabelNames; }
  // Brings a nation's main part into view as "SELECT_COUNTRY" does; true when the view moved.
  bool RevealNation(int nation);
  // A country with all its parts in one colour, exactly where its pixels are.
  void DrawCountryInColour(TKV8ImageData* surface, int nation, uint8_t colour);
  // Forgets the round's colours, the mastery colours and the flash (a mode change).
  void ClearPractice();
  // True while a flash runs: the map then holds still, for the pointer and the keys.
  bool HoldsStill() const { return FlashNation >= 0; }

  // The nation flashed after a miss (-1: none) and whether it is shown at the moment.
  int FlashNation = -1;
  bool FlashShown = false;
  // The colour of each nation in a finished round: RoundRightColour, RoundWrongColour or 0.
  std::array<uint8_t, NationCount> RoundColour{};
  // While MasteryOn, each nation's colour on the map of what the learner knows (MasteryColour).
  bool MasteryOn = false;
  std::array<uint8_t, NationCount> MasteryShade{};

  // Scroll margins of the pointer logic, in view pixels.
  static constexpr int kScrollMarginX = 40;
  static constexpr int kScrollMarginY = 30;
  // The margin kept around a country brought partly into view.
  static constexpr int kRevealMargin = 10;

 private:
  // The scroll position that belongs to a pointer at mapPoint (see ControlEvent).
  Point ScrollTargetFor(Point mapPoint) const;
  // Moves the view to the target, shifting what stays visible in "WORK" and redrawing the
  // uncovered strips.
  void ScrollByShifting(TKV8ImageData* work, Point oldScroll, Point target);
  // Brings the highlighted country's main part into view.
  void RevealHighlighted();
  void SetFlash(int nation, bool shown);
  // A country of a finished round in the colour of its answer.
  void ShowRoundAnswer(int nation, uint8_t colour);
  // While the names show, every label over the map rectangle is drawn again on top, clipped to
  // it.
  void DrawNamesOver(TKV8ImageData* surface, const Rect& onMap);
  // Makes the label sheet for CountryLabelNames (planned again when they changed).
  void MakeLabels();
  std::vector<std::string> CountryLabelNames;

  // Each country's centre and neighbours on the map, worked out at the first keyboard move.
  std::optional<TNationCompass> Compass;
};

// Lets the room script's MAPROOM lines create TMapRoom objects.
void RegisterMapRoomClass();

}  // namespace orv
