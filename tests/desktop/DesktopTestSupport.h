#pragma once
// Helpers for the tests that treat the program as a user's desktop does: commands run to the
// end, programs left running in the background, a private X display (Xvfb) and the file tree
// of an installed prefix.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <string>

namespace orv::test {

// A folder of its own below the build tree's test-tmp/desktop/, empty and private (0700).
std::string MakeDesktopTestFolder(const std::string& name);

struct TCommandResult {
  int ExitCode = -1;
  bool Finished = false;
  QByteArray Output;  // standard output and standard error together
};
// Runs a command to its end (or until the time is up, when it is killed).
TCommandResult RunCommand(const QString& program, const QStringList& arguments,
                          const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                          const QString& folder = QString(), int timeoutMs = 120000);
// The full path of a program found on PATH, or empty.
QString FindTool(const QString& name);

// The environment a program gets in these tests: a fresh configuration folder under home and
// fresh runtime and temporary folders (so no setting and no running copy of the user's is in
// the way), and the About box switched off unless aboutAtStart.
QProcessEnvironment ProgramEnvironment(const std::string& home, bool aboutAtStart = false);

// A program left running until Stop or the end of the object.
class TRunningProgram {
 public:
  TRunningProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                  const QString& folder = QString());
  ~TRunningProgram();
  bool Running() const;
  qint64 Pid() const;
  // Ends it (SIGTERM, then SIGKILL) and returns what it wrote.
  QByteArray Stop();
  // Waits for it to end by itself; false when it is still running after the time given.
  bool WaitForEnd(int timeoutMs);
  int ExitCode() const;
  QByteArray Output();
  // What it has written since, waiting up to the time given for something to come.
  QByteArray WaitForOutput(int timeoutMs);

 private:
  std::unique_ptr<QProcess> Process;
};

// A private X server on a free display number.
class TXvfb {
 public:
  // Starts Xvfb with one screen of that size; Ok() tells whether it came up.
  explicit TXvfb(const QString& size = QStringLiteral("1024x768"));
  ~TXvfb();
  bool Ok() const { return Started; }
  const QString& Display() const { return Name; }
  // The environment with DISPLAY set to this server.
  QProcessEnvironment With(QProcessEnvironment environment) const;
  // xdotool with the display set; its standard output.
  TCommandResult XDoTool(const QStringList& arguments) const;
  // The first visible window of that exact title, waiting up to the time given; 0 if none.
  qulonglong FindWindow(const QString& title, int timeoutMs = 15000) const;
  // Gives the window the focus, as a user's click would (there is no window manager).
  bool Focus(qulonglong window) const;
  // The window's picture in device pixels (ImageMagick's import).
  QImage Grab(qulonglong window) const;
  QSize WindowSize(qulonglong window) const;

 private:
  QString Name;
  std::unique_ptr<QProcess> Server;
  bool Started = false;
};

// Skips the test when the tool cannot be had (scripts/install-deps.sh installs every one).
#define ORV_REQUIRE_TOOL(name)                                                                      \
  do {                                                                                              \
    if (::orv::test::FindTool(QStringLiteral(name)).isEmpty())                                      \
      GTEST_SKIP() << name " is not installed (scripts/install-deps.sh installs it)";               \
  } while (false)

// Every file and link below a folder, by relative path, with its size and modification time.
std::map<std::string, std::string> FileTree(const std::string& folder);

}  // namespace orv::test
