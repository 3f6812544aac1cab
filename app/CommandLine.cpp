/*
 * Turns the program's arguments into one TCommandLine action before the Qt application exists.
 * ParseCommandLine walks the arguments once: it takes --export-results with its value, notes
 * --help and --version, steps over Qt's own options and their values, and returns a Mistake at the
 * first argument it cannot place. The argc/argv overload only builds the argument list for it.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "app/Globals.h"

namespace orv {

namespace {

// Qt's own options, which the Qt application takes out of the command line itself (written
// with one dash or two, as Qt accepts them): those that take a value ("-style fusion" or
// "-style=fusion") and those that do not.
constexpr std::string_view kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "geometry", "title",              "session",       "display", "style",           "stylesheet",  "name",
    "qmljsdebugger"};
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
constexpr std::string_view kExportOption = "--export-results";

template <size_t N>
bool Among(std::string_view name, const std::string_view (&names)[N]) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// Every mistake ends with the same hint; ExportFile stays empty.
TCommandLine Mistake(std::string text) {
  TCommandLine line;
  line.Action = TCommandLine::TAction::Mistake;
  line.Mistake = std::move(text) + "; try 'orvanto --help'";
  return line;
}

}  // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  bool help = false;
  bool version = false;
  std::optional<std::string> exportFile;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Both "--export-results out.csv" and "--export-results=out.csv" match; "--export-resultsX"
    // does not, and is later rejected as an unknown option.
    if (argument == kExportOption || argument.starts_with(std::string(kExportOption) + "=")) {
      // A second occurrence is a mistake, even when it names the same file.
      if (exportFile) return Mistake("option '" + std::string(kExportOption) + "' given twice");
      if (argument.size() > kExportOption.size()) {
        // The "=" form: "--export-results=out.csv" gives "out.csv", while "--export-results="
        // gives an empty name, which is caught below.
        exportFile = argument.substr(kExportOption.size() + 1);
      } else {
        if (i + 1 >= arguments.size()) return Mistake("option '" + argument + "' needs a value");
        // The next argument is taken as the file whatever it looks like, so "--export-results
        // --help" exports to a file named "--help".
        exportFile = arguments[++i];
      }
      if (exportFile->empty()) return Mistake("option '" + std::string(kExportOption) + "' needs a file name");
      continue;
    }
    if (argument == "--help") {
      help = true;
      continue;
    }
    if (argument == "--version") {
      version = true;
      continue;
    }
    // A lone "-" is rejected here, though it is accepted as the export value above.
    if (argument.size() < 2 || argument[0] != '-')
      return Mistake("unexpected argument '" + argument + "'");
    std::string_view name(argument);
    // One or two dashes are removed, so "-style" and "--style" are the same option.
    name.remove_prefix(name.starts_with("--") ? 2 : 1);
    const size_t equals = name.find('=');
    if (equals != std::string_view::npos) {
      // Only options that take a value may carry "=": "-sync=1" is unknown.
      if (!Among(name.substr(0, equals), kQtOptionsWithValue)) return Mistake("unknown option '" + argument + "'");
      continue;
    }
    if (Among(name, kQtFlags)) continue;
    if (!Among(name, kQtOptionsWithValue)) return Mistake("unknown option '" + argument + "'");
    if (i + 1 >= arguments.size()) return Mistake("option '" + argument + "' needs a value");
    ++i;
  }
  TCommandLine line;
  // Help wins over version, which wins over export, whatever their order; a mistake anywhere has
  // already returned, even after --help.
  if (help)
    line.Action = TCommandLine::TAction::Help;
  else if (version)
    line.Action = TCommandLine::TAction::Version;
  else if (exportFile) {
    line.Action = TCommandLine::TAction::ExportResults;
    line.ExportFile = *exportFile;
  }
  return line;
}

TCommandLine ParseCommandLine(int argc, const char* const* argv) {
  std::vector<std::string> arguments;
  // Index 0, the program's name, is skipped; a null entry becomes an empty argument.
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i] ? argv[i] : "");
  return ParseCommandLine(arguments);
}

std::string HelpText() {
  return "Usage: orvanto [OPTION]\n"
         "Learn the names and places of the 39 countries of Europe on a map.\n"
         "\n"
         "  --help                   show this help and exit\n"
         "  --version                show the version and exit\n"
         "  --export-results FILE    write every answer of the history as CSV to FILE\n"
         "                           ('-' for standard output) and exit, without a window\n"
         "\n"
         "Qt's own options (such as -platform, -display and -style) are passed on to Qt.\n";
}

std::string VersionText() { return std::string("orvanto ") + ProgramVersion + "\n"; }

}  // namespace orv
