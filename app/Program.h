#pragma once
// The program from start to end: settings and folders, the display check, the single running
// copy, the required files, the three windows, the event loop, and the setting written back.
#include <QString>
#include <functional>
#include <string>

namespace orv {

class TAppBoxes;
class TFormMain;
class TDlgAbout;
class TDlgHelp;

struct TProgramOptions {
  // The folder of the program file; empty: the running executable's folder.
  std::string ProgramFolder;
  // The settings file; empty: DefaultSettingsFile().
  QString SettingsFile;
  // Where the map's translated labels are kept between starts; empty: UserCacheFolder().
  std::string CacheFolder;
  // The name of the single-instance lock and socket; empty: InstanceNameForUser(). They go in
  // InstanceFolder().
  QString InstanceName;
  // Bits per pixel of the display; 0: the primary screen's.
  int DisplayDepth = 0;
  // The message boxes of start-up and the main window; nullptr: Qt message boxes.
  TAppBoxes* Boxes = nullptr;
  // Install the Qt message boxes and application services for the engine (tests install
  // their own fakes instead).
  bool InstallEngineServices = true;
  // The Caps Lock state; empty: the keyboard's.
  std::function<bool()> CapsLock;
  // Called when the three windows exist, before the event loop runs (tests drive the
  // program from here).
  std::function<void(TFormMain&, TDlgAbout&, TDlgHelp&)> OnWindowsCreated;
  // Called instead of running the event loop when set (tests that only check start-up).
  bool SkipEventLoop = false;
};

// How a run ended, for tests.
enum class TProgramEnd {
  InitialisationFailed,  // settings or folders failed; the message was shown
  DisplayRefused,
  AlreadyRunning,         // another copy runs and was told
  FileMissing,
  WindowSetupFailed,      // the main window could not set itself up
  Finished,               // the event loop ran and ended
};

struct TProgramResult {
  int ExitCode = 0;
  TProgramEnd End = TProgramEnd::Finished;
  // False when no single-instance lock could be had: the program ran all the same, and said so
  // on standard error.
  bool SingleInstance = true;
};

// Needs a QApplication. Runs the whole program once.
TProgramResult RunProgram(const TProgramOptions& options);

}  // namespace orv
