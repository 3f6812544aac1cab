#include "foundation/ResText.h"

namespace orv {

namespace {
struct Entry {
  uint16_t Number;
  const char* Text;
};

// The texts the learner reads are marked for translation, with a note for the translator on
// each placeholder. The engine's own failures stay unmarked: they describe a broken
// installation or program, not the quiz.
constexpr Entry kTable[] = {
    {kResMonochrome, ORV_TRANSLATE_NOOP("ResText", "\"This game\" cannot be played on a monochrome display.'")},
    {kResSixteenColours,
     ORV_TRANSLATE_NOOP("ResText",
                        "\"This game\" is designed for a minimum 256-color display. You are running a 16-color "
                        "display. This will adversely affect the appearance of the graphics used in the game. "
                        "Continue anyway?")},
    {kResInvalidImageData, "Display: invalid ImageData"},
    {kResUnknownScript, "Caught an attempt to run an unknown script called \"%s\" (sender = \"%s\")"},
    //: %1: the file's name
    {kResFileNotFound, ORV_TRANSLATE_NOOP("ResText", "Sorry! We cannot find the needed file \"%s\".")},
    {kResNilPointer, "NIL pointer detected"},
    {kResExtractBounds, "ExtractBounds: invalid rectangle"},
    {kResExploreHint,
     ORV_TRANSLATE_NOOP("ResText",
                        "Explore the map with your mouse, or click country names in the list.\n"
                        "Click \"Find countries\" or \"Identify countries\" to start a quiz.")},
    //: %1: the question's number, %2: the country to find
    {kResFindQuestion, ORV_TRANSLATE_NOOP("ResText", "%d. Click %s on the map.")},
    //: %1: the question's number
    {kResIdentifyQuestion,
     ORV_TRANSLATE_NOOP("ResText", "%d. Identify the highlighted country by clicking its name in the list.")},
    //: %1: the country found
    {kResFindRight, ORV_TRANSLATE_NOOP("ResText", "Yes! You identified %s correctly.")},
    //: %1: the country clicked, %2: the country asked
    {kResFindWrong, ORV_TRANSLATE_NOOP("ResText", "Sorry - you clicked %s instead of %s.")},
    {kResFindFinished, ORV_TRANSLATE_NOOP("ResText", "You have finished the Find Countries quiz.")},
    //: %1: the country
    {kResIdentifyRight, ORV_TRANSLATE_NOOP("ResText", "Yes! The country was %s.")},
    //: %1: the country asked, %2: the country picked
    {kResIdentifyWrong, ORV_TRANSLATE_NOOP("ResText", "Sorry - the country was %s, not %s.")},
    {kResIdentifyFinished, ORV_TRANSLATE_NOOP("ResText", "You have finished the Identify Countries quiz.")},
};
}  // namespace

std::string GetResText(uint16_t number) {
  for (const Entry& e : kTable)
    if (e.Number == number) return std::string(e.Text).substr(0, 255);
  return "";
}

}  // namespace orv
