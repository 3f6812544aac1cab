// The command line and a missing display: --help and --version answer on standard output and
// end without a display, a mistake on the command line is named in one line with exit code 2,
// and a display that cannot be opened in one line with exit code 1, all from the real program.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "app/CommandLine.h"
#include "app/DesktopApp.h"
#include "app/Globals.h"

namespace orv::test {
namespace {

using TAction = TCommandLine::TAction;

TEST(CommandLineTest, OwnOptionsAndQtsAreTakenAndAnythingElseIsAMistake) {
  struct TCase {
    std::vector<std::string> Arguments;
    TAction Action;
    const char* Mistake;
  } cases[] = {
      {{}, TAction::Run, ""},
      {{"--help"}, TAction::Help, ""},
      {{"--version"}, TAction::Version, ""},
      {{"--version", "--help"}, TAction::Help, ""},
      // Qt's own options, with one dash or two, with their values apart or after '='.
      {{"-platform", "offscreen"}, TAction::Run, ""},
      {{"--platform", "xcb", "-reverse"}, TAction::Run, ""},
      {{"-style=fusion", "-display", ":1", "--version"}, TAction::Version, ""},
      {{"-qwindowgeometry", "100x100+0+0", "-widgetcount"}, TAction::Run, ""},
      // Mistakes are named whatever else the line holds.
      {{"--bogus"}, TAction::Mistake, "unknown option '--bogus'; try 'orvanto --help'"},
      {{"--help", "-x"}, TAction::Mistake, "unknown option '-x'; try 'orvanto --help'"},
      {{"-h"}, TAction::Mistake, "unknown option '-h'; try 'orvanto --help'"},
      {{"--help=all"}, TAction::Mistake, "unknown option '--help=all'; try 'orvanto --help'"},
      {{"--bogus=1"}, TAction::Mistake, "unknown option '--bogus=1'; try 'orvanto --help'"},
      {{"-"}, TAction::Mistake, "unexpected argument '-'; try 'orvanto --help'"},
      {{"europe.txt"}, TAction::Mistake, "unexpected argument 'europe.txt'; try 'orvanto --help'"},
      {{"-platform"}, TAction::Mistake, "option '-platform' needs a value; try 'orvanto --help'"},
  };
  for (const TCase& c : cases) {
    std::string line;
    for (const std::string& argument : c.Arguments) line += argument + " ";
    const TCommandLine parsed = ParseCommandLine(c.Arguments);
    EXPECT_EQ(parsed.Action, c.Action) << line;
    EXPECT_EQ(parsed.Mistake, c.Mistake) << line;
  }
  const char* argv[] = {"orvanto", "--version", nullptr};
  EXPECT_EQ(ParseCommandLine(2, argv).Action, TAction::Version);
}

TEST(CommandLineTest, NoDisplayLineSaysWhy) {
  EXPECT_EQ(NoDisplayLine("could not connect to display :7", ":7", ""),
            "orvanto: cannot open the display (could not connect to display :7)\n");
  EXPECT_EQ(NoDisplayLine("could not connect to display", "", ""),
            "orvanto: cannot open the display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
  EXPECT_EQ(NoDisplayLine("", ":7", "wayland-1"),
            "orvanto: cannot open the display (could not connect to Wayland display wayland-1)\n");
  EXPECT_EQ(NoDisplayLine("", ":7", ""), "orvanto: cannot open the display (could not connect to display :7)\n");
}

struct TRun {
  int ExitCode = -1;
  bool Normal = false;
  QByteArray Output;
  QByteArray Errors;
};

// The environment of a desktop without a display: no X server, no Wayland compositor, no
// platform chosen; settings and the running copy's lock in folders of the test's own.
QProcessEnvironment NoDisplayEnvironment(const std::string& name) {
  const std::string own = MakeTestFolder(name);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
    environment.remove(QString::fromLatin1(variable));
  environment.insert("XDG_CONFIG_HOME", QString::fromStdString(own + "config"));
  environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(MakePrivateFolder(own + "runtime")));
  return environment;
}

TRun RunProgramFile(const QStringList& arguments, const QProcessEnvironment& environment) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QString::fromLatin1(ORVANTO_PROGRAM), arguments);
  TRun run;
  if (!process.waitForFinished(30000)) {
    process.kill();
    process.waitForFinished(5000);
    return run;
  }
  run.Normal = process.exitStatus() == QProcess::NormalExit;
  run.ExitCode = process.exitCode();
  run.Output = process.readAllStandardOutput();
  run.Errors = process.readAllStandardError();
  return run;
}

TEST(CommandLineTest, HelpAndVersionAnswerWithoutADisplay) {
  const QProcessEnvironment environment = NoDisplayEnvironment("CommandLineHelp");
  const TRun help = RunProgramFile({"--help"}, environment);
  EXPECT_TRUE(help.Normal);
  EXPECT_EQ(help.ExitCode, 0);
  EXPECT_EQ(help.Output.toStdString(), HelpText());
  EXPECT_EQ(help.Errors, "");
  EXPECT_NE(help.Output.indexOf("--version"), -1);

  const TRun version = RunProgramFile({"--version"}, environment);
  EXPECT_TRUE(version.Normal);
  EXPECT_EQ(version.ExitCode, 0);
  EXPECT_EQ(version.Output.toStdString(), std::string("orvanto ") + ProgramVersion + "\n");
  EXPECT_EQ(version.Errors, "");
}

TEST(CommandLineTest, MistakeIsNamedInOneLineWithExitCodeTwo) {
  // With a display at hand, too: the program ends before it opens a window.
  QProcessEnvironment environment = NoDisplayEnvironment("CommandLineMistake");
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  const TRun run = RunProgramFile({"--bogus"}, environment);
  EXPECT_TRUE(run.Normal);
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_EQ(run.Output, "");
  EXPECT_EQ(run.Errors, "orvanto: unknown option '--bogus'; try 'orvanto --help'\n");
}

TEST(CommandLineTest, DisplayThatCannotBeOpenedIsNamedInOneLineWithExitCodeOne) {
  struct TCase {
    const char* What;
    std::vector<std::pair<const char*, const char*>> Variables;
    const char* Reason;  // a part of the line
  } cases[] = {
      {"no display at all", {}, "(neither DISPLAY nor WAYLAND_DISPLAY is set)"},
      {"an X display nobody serves", {{"DISPLAY", ":64999"}}, ":64999"},
      {"X asked for, none there", {{"QT_QPA_PLATFORM", "xcb"}}, "(neither DISPLAY nor WAYLAND_DISPLAY is set)"},
      {"a Wayland socket nobody serves",
       {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "orvanto-no-compositor"}},
       "orvanto-no-compositor"},
  };
  for (const TCase& c : cases) {
    QProcessEnvironment environment = NoDisplayEnvironment("CommandLineNoDisplay");
    for (const auto& [name, value] : c.Variables) environment.insert(name, value);
    const TRun run = RunProgramFile({}, environment);
    EXPECT_TRUE(run.Normal) << c.What << "\n" << run.Errors.constData();
    EXPECT_EQ(run.ExitCode, 1) << c.What << "\n" << run.Errors.constData();
    EXPECT_EQ(run.Output, "") << c.What;
    EXPECT_TRUE(run.Errors.startsWith("orvanto: cannot open the display (")) << c.What << "\n" << run.Errors.constData();
    EXPECT_EQ(run.Errors.count('\n'), 1) << c.What << "\n" << run.Errors.constData();
    EXPECT_TRUE(run.Errors.endsWith(")\n")) << c.What << "\n" << run.Errors.constData();
    EXPECT_NE(run.Errors.indexOf(c.Reason), -1) << c.What << "\n" << run.Errors.constData();
  }
}

}  // namespace
}  // namespace orv::test
