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
#include "app/ResultsExport.h"
#include "foundation/Stream.h"
#include "learning/History.h"
#include "maproom/MapTables.h"

namespace orv::test {
namespace {

using TAction = TCommandLine::TAction;

// ParseCommandLine takes the program's own options and Qt's options with their values. --help wins
// over --version in either order, and any mistake wins over both, so "--help -x" is a mistake.
// Only the long forms are known: -h and --help=all are mistakes. --export-results needs a
// non-empty file, apart or after '=', and may be given once; -platform without a value is a
// mistake.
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
      // The history's export, with its file apart or after '='.
      {{"--export-results", "-"}, TAction::ExportResults, ""},
      {{"--export-results=out.csv", "-platform", "offscreen"}, TAction::ExportResults, ""},
      {{"--export-results", "a.csv", "--help"}, TAction::Help, ""},
      {{"--export-results"}, TAction::Mistake, "option '--export-results' needs a value; try 'orvanto --help'"},
      {{"--export-results="}, TAction::Mistake, "option '--export-results' needs a file name; try 'orvanto --help'"},
      {{"--export-results", "a", "--export-results", "b"}, TAction::Mistake,
       "option '--export-results' given twice; try 'orvanto --help'"},
  };
  // The arguments are joined, each followed by a space, only to name the case in failure messages.
  for (const TCase& c : cases) {
    std::string line;
    for (const std::string& argument : c.Arguments) line += argument + " ";
    const TCommandLine parsed = ParseCommandLine(c.Arguments);
    EXPECT_EQ(parsed.Action, c.Action) << line;
    EXPECT_EQ(parsed.Mistake, c.Mistake) << line;
  }
  // The count 2 covers the program name and --version; the result is Version and not a mistake, so
  // argv[0] is not read as an unexpected argument.
  const char* argv[] = {"orvanto", "--version", nullptr};
  EXPECT_EQ(ParseCommandLine(2, argv).Action, TAction::Version);
  // ExportFile keeps the value as given, "-" included, and the part after '=' in the joined form.
  EXPECT_EQ(ParseCommandLine({"--export-results", "-"}).ExportFile, "-");
  EXPECT_EQ(ParseCommandLine({"--export-results=out.csv"}).ExportFile, "out.csv");
}

// The reason in parentheses comes from the message when the display variables allow it. With
// neither variable set, the message gives way to "neither ... is set". With an empty message, a
// Wayland display named in the third argument is reported before the X display in the second, and
// the X display alone gives "could not connect to display :7".
TEST(CommandLineTest, NoDisplayLineSaysWhy) {
  EXPECT_EQ(NoDisplayLine("could not connect to display :7", ":7", ""),
            "orvanto: cannot open the display (could not connect to display :7)\n");
  EXPECT_EQ(NoDisplayLine("could not connect to display", "", ""),
            "orvanto: cannot open the display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
  EXPECT_EQ(NoDisplayLine("", ":7", "wayland-1"),
            "orvanto: cannot open the display (could not connect to Wayland display wayland-1)\n");
  EXPECT_EQ(NoDisplayLine("", ":7", ""), "orvanto: cannot open the display (could not connect to display :7)\n");
}

// ExitCode -1 and Normal false stay as they are when the program did not finish in time.
struct TRun {
  int ExitCode = -1;
  bool Normal = false;
  QByteArray Output;
  QByteArray Errors;
};

// The environment of a desktop without a display: no X server, no Wayland compositor, no
// platform chosen; settings and the running copy's lock in folders of the test's own.
QProcessEnvironment NoDisplayEnvironment(const std::string& name) {
  // MakeTestFolder removes and makes the folder again, so each call starts empty.
  const std::string own = MakeTestFolder(name);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // With these removed, Qt has no X server, no Wayland compositor and no platform to choose.
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
    environment.remove(QString::fromLatin1(variable));
  environment.insert("XDG_CONFIG_HOME", QString::fromStdString(own + "config"));
  // The runtime folder is made with mode 0700, as a runtime folder is.
  environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(MakePrivateFolder(own + "runtime")));
  return environment;
}

// Starts the built program with the given arguments and environment and waits up to 30 seconds. On
// timeout the process is killed and the default TRun is returned, which the callers' checks
// reject.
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

// Both answers go to standard output with exit code 0 and nothing on standard error. The help must
// equal HelpText and mention --version, and the version line is the program name, a space and
// ProgramVersion.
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
  // An offscreen platform makes a display available; exit code 2 with no output still shows the
  // line is checked before any window.
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  const TRun run = RunProgramFile({"--bogus"}, environment);
  EXPECT_TRUE(run.Normal);
  EXPECT_EQ(run.ExitCode, 2);
  EXPECT_EQ(run.Output, "");
  EXPECT_EQ(run.Errors, "orvanto: unknown option '--bogus'; try 'orvanto --help'\n");
}

// Four ways of lacking a display, from no variables at all to a Wayland socket nobody serves. Each
// must end normally with exit code 1, write nothing on standard output, and write exactly one line
// on standard error that starts with the fixed prefix, ends with ")\n" and holds the case's
// Reason.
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
    // A fresh environment for each case, so the variables of one case do not carry over into the
    // next.
    QProcessEnvironment environment = NoDisplayEnvironment("CommandLineNoDisplay");
    for (const auto& [name, value] : c.Variables) environment.insert(name, value);
    const TRun run = RunProgramFile({}, environment);
    EXPECT_TRUE(run.Normal) << c.What << "\n" << run.Errors.constData();
    EXPECT_EQ(run.ExitCode, 1) << c.What << "\n" << run.Errors.constData();
    EXPECT_EQ(run.Output, "") << c.What;
    EXPECT_TRUE(run.Errors.startsWith("orvanto: cannot open the display (")) << c.What << "\n" << run.Errors.constData();
    // Exactly one newline: standard error holds the program's line and nothing else.
    EXPECT_EQ(run.Errors.count('\n'), 1) << c.What << "\n" << run.Errors.constData();
    EXPECT_TRUE(run.Errors.endsWith(")\n")) << c.What << "\n" << run.Errors.constData();
    EXPECT_NE(run.Errors.indexOf(c.Reason), -1) << c.What << "\n" << run.Errors.constData();
  }
}


// "orvanto --export-results FILE" writes the whole history as the window's CSV, with no display
// at all, to a file or to standard output; a problem names the file, with a non-zero exit.
std::string ReadWholeFileText(const std::string& name) {
  // The file's bytes taken as they are into a string, to compare with the expected CSV.
  const std::vector<uint8_t> bytes = ReadWholeFile(name);
  return std::string(bytes.begin(), bytes.end());
}

// The history is written with THistoryFile and read back by the real program through
// "--export-results", without a display. The output is checked on standard output and in a file,
// for a file that cannot be created, and for a history that does not exist yet.
TEST(CommandLineTest, ExportResultsWritesTheWholeHistoryWithoutADisplay) {
  const std::string own = MakeTestFolder("CommandLineExport");
  QProcessEnvironment environment = NoDisplayEnvironment("CommandLineExport");
  // The history file lies under this folder, at share/Orvanto/history.jsonl, and the other
  // variables fix the language, the number format and the time zone of the output.
  environment.insert("XDG_DATA_HOME", QString::fromStdString(own + "share"));
  environment.insert("LANGUAGE", "en");
  environment.insert("LC_ALL", "C.UTF-8");
  environment.insert("TZ", "UTC");
  // Guards the premise of the test: the export must succeed with no display at hand.
  ASSERT_FALSE(environment.contains("DISPLAY") || environment.contains("WAYLAND_DISPLAY") ||
               environment.contains("QT_QPA_PLATFORM"));
  const std::string history = own + "share/Orvanto/history.jsonl";
  using std::chrono::milliseconds;
  // 36000 seconds is 10:00:00, so at(5, 3) is 10:00:03 on day 5 of the month, as the first
  // expected row shows.
  const auto at = [](int day, int second) {
    return std::chrono::sys_days(std::chrono::year{2025} / 3 / day) + std::chrono::seconds(36000 + second);
  };
  // Two sessions, the second with a practice round, and a damaged line between them.
  std::vector<TAnswerRecord> answers = {
      {at(5, 3), TQuizKind::Find, 11, 11, true, milliseconds(2960)},
      {at(5, 9), TQuizKind::Find, 12, 4, false, milliseconds(6000)},
      {at(6, 1), TQuizKind::Identify, 4, 4, true, milliseconds(1234)},
      {at(6, 5), TQuizKind::Find, 12, 12, true, milliseconds(800), true},
  };
  THistoryFile file(history);
  file.Append({answers[0], answers[1]});
  // A line that is not an answer, placed between the two sessions; the expected output has only
  // the four answers, so it is skipped.
  WriteText(history, std::string(ReadWholeFileText(history)) + "not an answer\n");
  file.Append({answers[2], answers[3]});

  // The CSV starts with a UTF-8 byte-order mark and ends each row with CR LF. Times are shown in
  // the time zone set above, and milliseconds become seconds with one decimal: 2960 gives 3.0,
  // 1234 gives 1.2 and 800 gives 0.8. The last answer's extra true makes its round "practice".
  const std::string expected =
      "\xEF\xBB\xBFTime,Subject,Quiz,Round,Country asked,Answer given,Result,Seconds taken\r\n"
      "2025-03-05T10:00:03+00:00,Countries,Find countries,full round,France,France,right,3.0\r\n"
      "2025-03-05T10:00:09+00:00,Countries,Find countries,full round,Germany,Bosnia and Herzegovina,wrong,6.0\r\n"
      "2025-03-06T10:00:01+00:00,Countries,Identify countries,full round,Bosnia and Herzegovina,Bosnia and Herzegovina,right,1.2\r\n"
      "2025-03-06T10:00:05+00:00,Countries,Find countries,practice,Germany,Germany,right,0.8\r\n";
  // The file name "-" sends the CSV to standard output.
  const TRun out = RunProgramFile({"--export-results", "-"}, environment);
  EXPECT_TRUE(out.Normal);
  EXPECT_EQ(out.ExitCode, 0) << out.Errors.constData();
  EXPECT_EQ(out.Output.toStdString(), expected);
  EXPECT_EQ(out.Errors, "");

  const std::string target = own + "results.csv";
  // With the file given after '=', the CSV goes to the file and standard output stays empty.
  const TRun toFile = RunProgramFile({QString::fromStdString("--export-results=" + target)}, environment);
  EXPECT_EQ(toFile.ExitCode, 0) << toFile.Errors.constData();
  EXPECT_EQ(toFile.Output, "");
  EXPECT_EQ(ReadWholeFileText(target), expected);

  const std::string nowhere = own + "missing/results.csv";
  // The parent folder does not exist, so the file cannot be created: the error names the file and
  // the system's reason, and the exit code is non-zero.
  const TRun failed = RunProgramFile({"--export-results", QString::fromStdString(nowhere)}, environment);
  EXPECT_TRUE(failed.Normal);
  EXPECT_NE(failed.ExitCode, 0);
  EXPECT_EQ(failed.Errors.toStdString(), "orvanto: Cannot create file \"" + nowhere + "\": No such file or directory\n");

  // No history yet: the header alone.
  environment.insert("XDG_DATA_HOME", QString::fromStdString(own + "empty"));
  const TRun empty = RunProgramFile({"--export-results", "-"}, environment);
  EXPECT_EQ(empty.ExitCode, 0);
  EXPECT_EQ(empty.Output.toStdString(), "\xEF\xBB\xBFTime,Subject,Quiz,Round,Country asked,Answer given,Result,Seconds taken\r\n");
}

}  // namespace
}  // namespace orv::test
