#include "foundation/ResText.h"

namespace orv {

namespace {
struct Entry {
  uint16_t Number;
  const char* Text;
};

constexpr Entry kTable[] = {
    {kResMonochrome, "\"This game\" cannot be played on a monochrome display.'"},
    {kResSixteenColours,
     "\"This game\" is designed for a minimum 256-color display. You are running a 16-color display. "
     "This will adversely affect the appearance of the graphics used in the game. Continue anyway?"},
    {kResInvalidImageData, "Display: invalid ImageData"},
    {kResUnknownScript, "Caught an attempt to run an unknown script called \"%s\" (sender = \"%s\")"},
    {kResFileNotFound, "Sorry! We cannot find the needed file \"%s\"."},
    {kResNilPointer, "NIL pointer detected"},
    {kResExtractBounds, "ExtractBounds: invalid rectangle"},
    {kResExploreHint,
     "Explore the map with your mouse, or click country names in the list.\n"
     "Click \"Find countries\" or \"Identify countries\" to start a quiz."},
    {kResFindQuestion, "%d. Click %s on the map."},
    {kResIdentifyQuestion, "%d. Identify the highlighted country by clicking its name in the list."},
    {kResFindRight, "Yes! You identified %s correctly."},
    {kResFindWrong, "Sorry - you clicked %s instead of %s."},
    {kResFindFinished, "You have finished the Find Countries quiz."},
    {kResIdentifyRight, "Yes! The country was %s."},
    {kResIdentifyWrong, "Sorry - the country was %s, not %s."},
    {kResIdentifyFinished, "You have finished the Identify Countries quiz."},
};
}  // namespace

std::string GetResText(uint16_t number) {
  for (const Entry& e : kTable)
    if (e.Number == number) return std::string(e.Text).substr(0, 255);
  return "";
}

}  // namespace orv
