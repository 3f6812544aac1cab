#pragma once
// Application-wide values that start-up fills and the windows read.
#include <string>

namespace orv {

// Folder of "orvanto.kv8" and "countries.txt"; ends in '/' once set.
extern std::string HomeFolder;
// HomeFolder + "dat/": folder of the room definition script (the engine's global, which reads
// the script from there).
extern std::string DataFolder;
// Whether the About box opens when the main window is first shown; the About box edits it.
extern bool ShowAboutAtStart;
// A start-up step failed; the main window sets it when it cannot set itself up.
extern bool StartupFailed;

// The notice a second copy sends to the running one.
inline constexpr const char* InstanceMessage = "Check for Orvanto instance";
// The application title used in message texts and the About box caption.
inline constexpr const char* ApplicationTitle = "Orvanto";
// The version and date shown in the About box and, while Caps Lock is on, in the main window.
inline constexpr const char* ProgramVersion = "1.6.0";
inline constexpr const char* ProgramDate = "1999-10-19";

// Back to the values before start-up (tests start the program more than once).
void ResetGlobals();

}  // namespace orv
