#pragma once
// Program start-up before any window exists: the one setting, the data folders, the display
// check and the required files; and the setting written back at the end.
#include <string>

namespace orv {

class TSettingsStore;

// The message boxes start-up and the main window show. The engine's own boxes go through
// TDialogs (platform/Dialogs.h).
class TAppBoxes {
 public:
  virtual ~TAppBoxes() = default;
  // An error box with one OK button.
  virtual void ErrorOk(const std::string& text) = 0;
  // A warning with Yes and No; true for Yes.
  virtual bool WarningYesNo(const std::string& text) = 0;
  // A box with the text and one OK button, no icon.
  virtual void Plain(const std::string& text) = 0;
};

// ShowAboutAtStart from "SplashScreen" (true when missing or unreadable).
void LoadSettings(TSettingsStore& settings);
// Writes ShowAboutAtStart as "SplashScreen" 1 or 0; a store that cannot be written is ignored.
void SaveSettings(TSettingsStore& settings);

// The folder that holds the program's data: "../share/orvanto" beside the program's folder in an
// installed tree (PREFIX/bin/orvanto, PREFIX/share/orvanto/), else the program's own folder (a
// build tree keeps the data beside the program). Ends in '/'.
std::string ProgramDataHome(const std::string& programFolder);

// Sets HomeFolder and DataFolder, starting from ProgramDataHome(programFolder), the folder of
// the program file. Throws
// std::runtime_error "Unable to locate installation folder ..." when the folder chosen does not
// exist.
void LocateFolders(TSettingsStore& settings, const std::string& programFolder);

// True when the room definition script (".dat" or ".txt") and the image library exist; else
// shows the missing-file message for the first missing file and returns false.
bool CheckRequiredFiles(TAppBoxes& boxes);

// The display check for a screen of that many bits per pixel: 1 refuses, 4 asks, any other
// depth passes. True when the program goes on.
bool CheckDisplayDepth(int depth, TAppBoxes& boxes);

// The program's folder in the user's cache: $XDG_CACHE_HOME/Orvanto/ when that is an absolute
// path, else $HOME/.cache/Orvanto/; empty when neither is known. Not made here.
std::string UserCacheFolder();

// Whether a folder of that name exists (a trailing '/' is allowed).
bool FolderExists(const std::string& folder);

}  // namespace orv
