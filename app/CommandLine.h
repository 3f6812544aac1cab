#pragma once
// The command line, read before the Qt application exists: --help and --version answer on
// standard output without a display, and --export-results FILE writes the answer history
// without a window; Qt's own options are left for Qt; anything else is a mistake the program
// names and ends on.
#include <string>
#include <vector>

namespace orv {

struct TCommandLine {
  enum class TAction {
    Run,      // start the program
    Help,     // print HelpText() and end
    Version,  // print VersionText() and end
    Mistake,  // print Mistake on standard error and end with exit code 2
    ExportResults,  // write the whole answer history as CSV to ExportFile ("-": standard output)
  };
  TAction Action = TAction::Run;
  std::string ExportFile;
  // One line without the program's name and without a line break.
  std::string Mistake;
};

// arguments: argv without the program's name.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments);
TCommandLine ParseCommandLine(int argc, const char* const* argv);

// What --help and --version print, each ending in a line break.
std::string HelpText();
std::string VersionText();

// Exit code of a command line the program does not understand.
inline constexpr int kUsageExitCode = 2;
// Exit code when no display can be opened.
inline constexpr int kNoDisplayExitCode = 1;

}  // namespace orv
