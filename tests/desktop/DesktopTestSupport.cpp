/*
 * Gives desktop tests child processes and folders to work with: a fresh folder per test, a runner
 * that waits for a command to end, an environment that keeps the program's settings, runtime and
 * temporary files out of the user's, a handle on a program left running, a private Xvfb display
 * driven through xdotool and import, and a snapshot of a folder's files. ProgramEnvironment builds
 * the base environment, and TXvfb::With adds the display to it. The short runtime folders are
 * recorded in one file-level object, whose destructor removes them when the test process exits.
 */
#include "DesktopTestSupport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <filesystem>
#include <stdlib.h>
#include <vector>

namespace orv::test {

namespace fs = std::filesystem;

// Anything left from an earlier run of the same test is removed first, so every call hands back an
// empty folder that only the owner may use.
std::string MakeDesktopTestFolder(const std::string& name) {
  const fs::path folder = fs::path(ORVANTO_BINARY_DIR) / "test-tmp" / "desktop" / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::owner_all);
  return folder.string();
}

// Standard output and error are merged into Output; a timeout kills the process, and ExitCode
// stays -1 unless it ended normally, so a crash and a timeout both give -1.
TCommandResult RunCommand(const QString& program, const QStringList& arguments,
                          const QProcessEnvironment& environment, const QString& folder, int timeoutMs) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.setProcessEnvironment(environment);
  if (!folder.isEmpty()) process.setWorkingDirectory(folder);
  process.start(program, arguments);
  TCommandResult result;
  if (!process.waitForStarted(10000)) {
    // Only Output is set here; the caller sees a start failure by this text.
    result.Output = "could not start " + program.toUtf8();
    return result;
  }
  result.Finished = process.waitForFinished(timeoutMs);
  if (!result.Finished) {
    process.kill();
    // Waiting after the kill lets readAll below collect what the process wrote before it died.
    process.waitForFinished(5000);
  }
  result.Output = process.readAll();
  result.ExitCode = result.Finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  return result;
}

// Gives an empty string when the tool is not on the path; TXvfb returns early on that.
QString FindTool(const QString& name) { return QStandardPaths::findExecutable(name); }

namespace {
// Sockets live in the runtime and temporary folders, and a socket's path may not pass 107
// bytes, whatever the length of the build tree's path: those folders are short ones of their
// own below /tmp, removed when the tests end.
class TShortFolders {
 public:
  ~TShortFolders() {
    std::error_code error;
    for (const std::string& folder : Folders) fs::remove_all(folder, error);
  }
  std::string Make() {
    char name[] = "/tmp/orvanto-test-XXXXXX";
    // mkdtemp replaces the X's in place; if it fails, /tmp itself is returned and is not recorded,
    // so it is never removed.
    if (!::mkdtemp(name)) return "/tmp";
    Folders.push_back(name);
    return name;
  }

 private:
  std::vector<std::string> Folders;
};
TShortFolders ShortFolders;
}  // namespace

// Every call makes a new runtime folder, which also serves as TMPDIR, so a program's sockets stay
// under 107 bytes and apart from other runs. With aboutAtStart false, the settings file turns the
// splash screen off before the program reads it.
QProcessEnvironment ProgramEnvironment(const std::string& home, bool aboutAtStart) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  fs::create_directories(fs::path(home) / "config/Ixo");
  const std::string runtime = ShortFolders.Make();
  if (!aboutAtStart) {
    QFile settings(QString::fromStdString(home + "/config/Ixo/Orvanto.ini"));
    if (settings.open(QIODevice::WriteOnly)) settings.write("[Software]\nIxo\\Orvanto\\SplashScreen=0\n");
  }
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(home + "/config"));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(runtime));
  environment.insert(QStringLiteral("TMPDIR"), QString::fromStdString(runtime));
  // The scaling variables are removed so the program lays its windows out at their unscaled pixel
  // sizes.
  environment.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
  environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
  environment.remove(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"));
  // The program speaks the locale's language: English here, whatever the machine's locale.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) environment.remove(QString::fromLatin1(name));
  environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
  return environment;
}

TRunningProgram::TRunningProgram(const QString& program, const QStringList& arguments,
                                 const QProcessEnvironment& environment, const QString& folder)
    : Process(std::make_unique<QProcess>()) {
  Process->setProcessChannelMode(QProcess::MergedChannels);
  Process->setProcessEnvironment(environment);
  if (!folder.isEmpty()) Process->setWorkingDirectory(folder);
  Process->start(program, arguments);
  // The result is not checked; Running() tells whether the start worked.
  Process->waitForStarted(10000);
}

TRunningProgram::~TRunningProgram() { Stop(); }

bool TRunningProgram::Running() const { return Process->state() == QProcess::Running; }
qint64 TRunningProgram::Pid() const { return Process->processId(); }
int TRunningProgram::ExitCode() const {
  return Process->exitStatus() == QProcess::NormalExit ? Process->exitCode() : -1;
}

QByteArray TRunningProgram::Output() { return Process->readAll(); }

QByteArray TRunningProgram::WaitForOutput(int timeoutMs) {
  // Waits only when nothing is buffered yet, and after a timeout it may return an empty array.
  if (Process->bytesAvailable() == 0) Process->waitForReadyRead(timeoutMs);
  return Process->readAll();
}

// A program that has already ended returns true at once.
bool TRunningProgram::WaitForEnd(int timeoutMs) {
  return Process->state() == QProcess::NotRunning || Process->waitForFinished(timeoutMs);
}

// Terminate first lets the program quit on its own; a kill follows after 5 s. It returns the
// output not yet read, and the destructor calls it too.
QByteArray TRunningProgram::Stop() {
  if (Process->state() != QProcess::NotRunning) {
    Process->terminate();
    if (!Process->waitForFinished(5000)) {
      Process->kill();
      Process->waitForFinished(5000);
    }
  }
  return Process->readAll();
}

TXvfb::TXvfb(const QString& size) {
  const QString server = FindTool(QStringLiteral("Xvfb"));
  // Without Xvfb, Name stays empty and the constructor returns before setting Started.
  if (server.isEmpty()) return;
  // The server picks a free display number itself and writes it to its standard output, so
  // tests that run at the same time never race for one. It does not reset when its last client
  // leaves: a program started while it resets could not connect.
  Server = std::make_unique<QProcess>();
  Server->setProcessChannelMode(QProcess::SeparateChannels);
  Server->start(server, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"), QStringLiteral("-screen"),
                         QStringLiteral("0"), size + QStringLiteral("x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
  if (!Server->waitForStarted(5000)) return;
  QByteArray number;
  // Reads for at most about 100 × 100 ms until the number ends in a newline: an output of "99\n"
  // gives the display name ":99".
  for (int i = 0; i < 100 && Server->state() == QProcess::Running && !number.endsWith('\n'); ++i) {
    Server->waitForReadyRead(100);
    number += Server->readAllStandardOutput();
  }
  bool ok = false;
  const int display = number.trimmed().toInt(&ok);
  if (!ok) return;
  Name = QStringLiteral(":%1").arg(display);
  // Started becomes true only when xdotool can query the mouse on the new display, which shows
  // that clients can connect.
  Started = XDoTool({QStringLiteral("getmouselocation")}).ExitCode == 0;
}

TXvfb::~TXvfb() {
  if (Server && Server->state() != QProcess::NotRunning) {
    Server->terminate();
    if (!Server->waitForFinished(5000)) Server->kill();
    // Waiting again after a kill lets the server's exit be collected.
    Server->waitForFinished(5000);
  }
}

QProcessEnvironment TXvfb::With(QProcessEnvironment environment) const {
  environment.insert(QStringLiteral("DISPLAY"), Name);
  // Forcing xcb and removing WAYLAND_DISPLAY makes Qt open its windows on this X display rather
  // than in a Wayland session.
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  return environment;
}

TCommandResult TXvfb::XDoTool(const QStringList& arguments) const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), Name);
  return RunCommand(QStringLiteral("xdotool"), arguments, environment, QString(), 20000);
}

qulonglong TXvfb::FindWindow(const QString& title, int timeoutMs) const {
  // Each try also takes the time of the xdotool call, so the real wait can exceed timeoutMs; 0
  // means no window was found.
  for (int waited = 0; waited < timeoutMs; waited += 100) {
    const TCommandResult found = XDoTool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                          QStringLiteral("--name"), QLatin1Char('^') + title + QLatin1Char('$')});
    // When several windows match, only the first id listed is used.
    const QByteArray first = found.Output.split('\n').value(0).trimmed();
    bool ok = false;
    const qulonglong id = first.toULongLong(&ok);
    if (ok && id) return id;
    QThread::msleep(100);
  }
  return 0;
}

bool TXvfb::Focus(qulonglong window) const {
  return XDoTool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window)}).ExitCode == 0;
}

QSize TXvfb::WindowSize(qulonglong window) const {
  const TCommandResult geometry =
      XDoTool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::number(window)});
  QSize size;
  for (const QByteArray& line : geometry.Output.split('\n')) {
    // A line such as WIDTH=402 gives width 402; a missing line leaves that side invalid.
    if (line.startsWith("WIDTH=")) size.setWidth(line.mid(6).toInt());
    if (line.startsWith("HEIGHT=")) size.setHeight(line.mid(7).toInt());
  }
  return size;
}

QImage TXvfb::Grab(qulonglong window) const {
  QProcess grab;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), Name);
  grab.setProcessEnvironment(environment);
  grab.start(QStringLiteral("import"), {QStringLiteral("-window"), QString::number(window), QStringLiteral("png:-")});
  QImage image;
  // On any failure the image stays null, and converting a null image gives a null image.
  if (grab.waitForFinished(30000) && grab.exitCode() == 0) image.loadFromData(grab.readAllStandardOutput(), "PNG");
  return image.convertToFormat(QImage::Format_RGB32);
}

std::map<std::string, std::string> FileTree(const std::string& folder) {
  std::map<std::string, std::string> tree;
  std::error_code error;
  // The same error code also receives file_size and last_write_time failures, so any error ends
  // the walk and returns only the entries read before it.
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::path relative = fs::relative(it->path(), folder);
    // Files are stamped with their size and write time, so comparing two snapshots shows files
    // that were added, removed or rewritten.
    std::string stamp = it->is_directory() ? "folder" : std::to_string(it->file_size(error));
    if (!it->is_directory()) {
      // Appended apart: GCC 12 at -O3 warns falsely (-Wrestrict) about " " + a temporary.
      stamp += ' ';
      stamp += std::to_string(fs::last_write_time(it->path(), error).time_since_epoch().count());
    }
    tree[relative.string()] = stamp;
  }
  return tree;
}

}  // namespace orv::test
