// The program's entry: the command line, the Qt application object, then the program itself.
#include <QCoreApplication>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/DesktopApp.h"
#include "app/Program.h"
#include "app/ResultsExport.h"

namespace {

// Prints an answer on standard output; a failed write (a closed pipe, a full disk) is an error.
int Answer(const std::string& text) {
  const bool written = std::fputs(text.c_str(), stdout) >= 0;
  return std::fflush(stdout) == 0 && written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Read before Qt starts: answering --help needs no display.
  const orv::TCommandLine line = orv::ParseCommandLine(argc, argv);
  switch (line.Action) {
    case orv::TCommandLine::TAction::Help:
      return Answer(orv::HelpText());
    case orv::TCommandLine::TAction::Version:
      return Answer(orv::VersionText());
    case orv::TCommandLine::TAction::Mistake:
      std::fprintf(stderr, "orvanto: %s\n", line.Mistake.c_str());
      return orv::kUsageExitCode;
    case orv::TCommandLine::TAction::ExportResults: {
      // Needs no display: the core application only.
      QCoreApplication core(argc, argv);
      return orv::ExportResultsCommand(line.ExportFile);
    }
    case orv::TCommandLine::TAction::Run:
      break;
  }
  orv::TDesktopApplication application(argc, argv);
  orv::TProgramOptions options;
  return orv::RunProgram(options).ExitCode;
}
