// The whole program run in this process: start-up with and without settings, the About box at
// start, the setting written at exit, every start-up failure, and a second copy.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTest>
#include <filesystem>
#include <cstring>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "AppTestSupport.h"
#include "app/DlgAbout.h"
#include "app/DlgHelp.h"
#include "app/FormMain.h"
#include "app/Globals.h"
#include "app/Program.h"
#include "engine/World.h"
#include "platform/FakeAppServices.h"
#include "platform/FakeDialogs.h"
#include "platform/qt/QtInstanceLock.h"

namespace orv::test {
namespace {

using TKind = TFakeAppBoxes::TKind;

// The login name of the user running the tests.
std::string LoginName() {
  const passwd* user = ::getpwuid(::getuid());
  return user && user->pw_name ? user->pw_name : "";
}

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    SettingsFile = QString::fromStdString(MakeTestFolder(Name + "-settings") + "Orvanto.ini");
    Options = TestProgramOptions(Name, SettingsFile, Boxes);
  }

  // Runs the program; steps run from its event loop once the windows exist.
  TProgramResult Run(std::vector<TStepDriver::TStep> steps = {}) {
    std::unique_ptr<TStepDriver> driver;
    Options.OnWindowsCreated = [&](TFormMain& form, TDlgAbout& about, TDlgHelp& help) {
      Form = &form;
      About = &about;
      Help = &help;
      if (!steps.empty()) driver = std::make_unique<TStepDriver>(steps);
    };
    const TProgramResult result = RunProgram(Options);
    if (driver) {
      EXPECT_FALSE(driver->TimedOut()) << "the steps did not finish";
      EXPECT_TRUE(driver->Done());
    }
    Form = nullptr;
    About = nullptr;
    Help = nullptr;
    return result;
  }

  std::string Name;
  QString SettingsFile;
  TProgramOptions Options;
  TFakeAppBoxes Boxes;
  TFakeDialogs EngineDialogs;
  TFakeAppServices EngineServices;
  TFormMain* Form = nullptr;
  TDlgAbout* About = nullptr;
  TDlgHelp* Help = nullptr;
};

TEST_F(ProgramTest, FreshUserSeesTheWindowWithTheAboutBoxAndGetsTheSettingWritten) {
  Options.ProgramFolder = MakeProgramFolder(Name);
  bool aboutOverWindow = false;
  const TProgramResult result = Run({
      [&] { return About->isVisible() && QApplication::activeModalWidget() == About; },
      [&] {
        aboutOverWindow = Form->isVisible() && World && World->CurrentRoom;
        About->accept();
        return true;
      },
      [&] { return !About->isVisible(); },
      [&] {
        Form->close();
        return true;
      },
  });
  EXPECT_EQ(result.End, TProgramEnd::Finished);
  EXPECT_EQ(result.ExitCode, 0);
  EXPECT_TRUE(aboutOverWindow);
  EXPECT_TRUE(Boxes.Boxes.empty());
  EXPECT_EQ(HomeFolder, Options.ProgramFolder);
  EXPECT_EQ(DataFolder, Options.ProgramFolder + "dat/");
  EXPECT_EQ(SettingsValue(SettingsFile, "Software/Ixo/Orvanto/SplashScreen").toString(), "1");
  EXPECT_EQ(World, nullptr);
  EXPECT_EQ(ImageLibrary, nullptr);
}

TEST_F(ProgramTest, SwitchedOffAboutBoxStaysAwayNextTime) {
  Options.ProgramFolder = MakeProgramFolder(Name);
  // First run: the user unchecks "Show this screen on start-up".
  Run({
      [&] { return About->isVisible(); },
      [&] {
        QTest::mouseClick(About->chkShowScreen, Qt::LeftButton);
        return true;
      },
      [&] {
        EXPECT_FALSE(About->chkShowScreen->isChecked());
        EXPECT_FALSE(ShowAboutAtStart);
        About->accept();
        return true;
      },
      [&] {
        Form->close();
        return true;
      },
  });
  EXPECT_EQ(SettingsValue(SettingsFile, "Software/Ixo/Orvanto/SplashScreen").toString(), "0");

  // Second run: the window comes up alone.
  bool aboutSeen = false;
  bool boxUnchecked = false;
  const TProgramResult result = Run({
      [&] { return Form->FormShowRuns > 0; },
      [&] {
        aboutSeen = About->isVisible();
        boxUnchecked = !About->chkShowScreen->isChecked();
        Form->close();
        return true;
      },
  });
  EXPECT_EQ(result.End, TProgramEnd::Finished);
  EXPECT_FALSE(aboutSeen);
  EXPECT_TRUE(boxUnchecked);
  EXPECT_EQ(SettingsValue(SettingsFile, "Software/Ixo/Orvanto/SplashScreen").toString(), "0");
}

TEST_F(ProgramTest, StartUpFailuresShowTheirMessageOnceAndStillWriteTheSetting) {
  struct TCase {
    const char* What;
    TProgramFiles Files;
    const char* LibraryBytes;  // replaces the library when set
    TProgramEnd End;
    TKind Kind;
    std::string Text;  // with "@" for the program folder
  } cases[] = {
      {"missing script", {false, true}, nullptr, TProgramEnd::FileMissing, TKind::ErrorOk,
       "Sorry! We cannot find the needed file \"@dat/ovt_init.dat\"."},
      {"missing library", {true, false}, nullptr, TProgramEnd::FileMissing, TKind::ErrorOk,
       "Sorry! We cannot find the needed file \"@orvanto.kv8\"."},
      {"bad library", {true, true}, "not a picture library", TProgramEnd::WindowSetupFailed, TKind::Plain,
       "Orvanto encountered a problem on start-up: ValidateKV8FileHeader: header invalid"},
  };
  for (const TCase& c : cases) {
    Boxes.Boxes.clear();
    QFile::remove(SettingsFile);
    Options.ProgramFolder = MakeProgramFolder(Name + std::to_string(&c - cases), c.Files);
    if (c.LibraryBytes) WriteText(Options.ProgramFolder + "orvanto.kv8", c.LibraryBytes);
    bool windowsMade = false;
    Options.OnWindowsCreated = [&](TFormMain&, TDlgAbout&, TDlgHelp&) { windowsMade = true; };
    const TProgramResult result = RunProgram(Options);
    EXPECT_EQ(result.End, c.End) << c.What;
    EXPECT_EQ(result.ExitCode, 0) << c.What;
    EXPECT_EQ(windowsMade, c.End == TProgramEnd::WindowSetupFailed) << c.What;
    ASSERT_EQ(Boxes.Boxes.size(), 1u) << c.What;
    std::string text = c.Text;
    if (const size_t at = text.find('@'); at != std::string::npos) text.replace(at, 1, Options.ProgramFolder);
    EXPECT_EQ(Boxes.Boxes[0].Kind, c.Kind) << c.What;
    EXPECT_EQ(Boxes.Boxes[0].Text, text) << c.What;
    EXPECT_EQ(SettingsValue(SettingsFile, "Software/Ixo/Orvanto/SplashScreen").toString(), "1") << c.What;
    EXPECT_EQ(World, nullptr) << c.What;
  }
}

TEST_F(ProgramTest, MissingDeveloperFolderIsReportedBeforeAnythingElse) {
  Options.ProgramFolder = MakeProgramFolder(Name);
  const std::string dev = MakeTestFolder(Name + "-dev") + "missing";
  SetSettingsValue(SettingsFile, "Software/Ixo/DevHome", QString::fromStdString(dev));
  SetSettingsValue(SettingsFile, "Software/Ixo/Orvanto/SplashScreen", 0);
  const TProgramResult result = RunProgram(Options);
  EXPECT_EQ(result.End, TProgramEnd::InitialisationFailed);
  ASSERT_EQ(Boxes.Boxes.size(), 1u);
  EXPECT_EQ(Boxes.Boxes[0].Kind, TKind::Plain);
  EXPECT_EQ(Boxes.Boxes[0].Text,
            "Unable to locate installation folder \"" + dev + "/orvanto\". Please re-install and try again.");
  // The setting read at start is written back unchanged.
  EXPECT_EQ(SettingsValue(SettingsFile, "Software/Ixo/Orvanto/SplashScreen").toString(), "0");
}

TEST_F(ProgramTest, DisplayCheckEndsTheProgramBeforeAnyWindow) {
  Options.ProgramFolder = MakeProgramFolder(Name);
  struct TCase {
    int Depth;
    std::deque<bool> Answers;
    TProgramEnd End;
  } cases[] = {{1, {}, TProgramEnd::DisplayRefused}, {4, {false}, TProgramEnd::DisplayRefused}};
  for (const TCase& c : cases) {
    Boxes.Boxes.clear();
    Boxes.Answers = c.Answers;
    Options.DisplayDepth = c.Depth;
    bool windowsMade = false;
    Options.OnWindowsCreated = [&](TFormMain&, TDlgAbout&, TDlgHelp&) { windowsMade = true; };
    EXPECT_EQ(RunProgram(Options).End, c.End) << c.Depth;
    EXPECT_FALSE(windowsMade);
    EXPECT_EQ(Boxes.Boxes.size(), 1u);
  }
}

TEST_F(ProgramTest, SixteenColourDisplayGoesOnWhenTheUserSaysYes) {
  Options.ProgramFolder = MakeProgramFolder(Name);
  SetSettingsValue(SettingsFile, "Software/Ixo/Orvanto/SplashScreen", 0);
  Options.DisplayDepth = 4;
  Boxes.Answers = {true};
  const TProgramResult result = Run({
      [&] { return Form->isVisible(); },
      [&] {
        Form->close();
        return true;
      },
  });
  EXPECT_EQ(result.End, TProgramEnd::Finished);
  ASSERT_EQ(Boxes.Boxes.size(), 1u);
  EXPECT_EQ(Boxes.Boxes[0].Kind, TKind::WarningYesNo);
}

TEST_F(ProgramTest, SecondCopyTellsTheFirstAndEndsWithoutAWindow) {
  Options.ProgramFolder = MakeProgramFolder(Name);
  SetSettingsValue(SettingsFile, "Software/Ixo/Orvanto/SplashScreen", 0);
  // The copy started here uses the same name the program makes for this user, in a runtime
  // folder both copies share; it has configuration and temporary folders of its own.
  Options.InstanceName = InstanceNameForUser();
  const std::string own = MakeTestFolder(Name + "-second");
  const std::string runtime = MakePrivateFolder(own + "runtime");
  TScopedEnvironment runtimeHere("XDG_RUNTIME_DIR", runtime);
  std::filesystem::create_directories(own + "config");
  std::filesystem::create_directories(own + "tmp");
  QProcess second;
  QWidget other;
  int secondExit = -1;
  bool secondNormal = false;
  const TProgramResult result = Run({
      [&] { return Form->isVisible(); },
      [&] {
        // Another window of the desktop has the focus when the second copy starts.
        other.setWindowTitle("Another program");
        other.resize(100, 100);
        other.show();
        other.activateWindow();
        return QApplication::activeWindow() == &other;
      },
      [&] {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString(own + "config"));
        env.insert("TMPDIR", QString::fromStdString(own + "tmp"));
        second.setProcessEnvironment(env);
        second.start(QString::fromLatin1(ORVANTO_PROGRAM), {});
        return true;
      },
      [&] {
        if (second.state() != QProcess::NotRunning) return false;
        secondExit = second.exitCode();
        secondNormal = second.exitStatus() == QProcess::NormalExit;
        return true;
      },
      [&] { return Form->InstanceNotices > 0 && QApplication::activeWindow() == Form; },
      [&] {
        other.close();
        Form->close();
        return true;
      },
  });
  EXPECT_EQ(result.End, TProgramEnd::Finished);
  EXPECT_TRUE(result.SingleInstance);
  EXPECT_TRUE(secondNormal);
  EXPECT_EQ(secondExit, 0);
  EXPECT_EQ(second.readAllStandardError().count("Sorry"), 0);
  // The second copy kept its setting in its own configuration folder.
  EXPECT_EQ(SettingsValue(QString::fromStdString(own + "config/Ixo/Orvanto.ini"), "Software/Ixo/Orvanto/SplashScreen").toString(),
            "1");
}

// The three windows have fixed sizes: none offers a maximise button, and a request to maximise
// one (the program's own or the window system's) leaves it at its size and not maximised.
TEST_F(ProgramTest, FixedSizeWindowsOfferNoMaximiseAndStayTheirSize) {
  Options.ProgramFolder = MakeProgramFolder(Name);
  SetSettingsValue(SettingsFile, "Software/Ixo/Orvanto/SplashScreen", 0);
  struct TSeen {
    QSize Before, After;
    bool Button = true;
    bool Maximised = true;
  };
  std::vector<TSeen> seen;
  const auto request = [&](QWidget& window, bool byState) {
    TSeen s;
    s.Before = window.size();
    // Without CustomizeWindowHint the window system chooses the buttons, maximise among them.
    s.Button = !(window.windowFlags() & Qt::CustomizeWindowHint) || (window.windowFlags() & Qt::WindowMaximizeButtonHint);
    if (byState)
      window.setWindowState(Qt::WindowMaximized);
    else
      window.showMaximized();
    QCoreApplication::processEvents();
    s.After = window.size();
    s.Maximised = window.isMaximized() || window.isFullScreen();
    seen.push_back(s);
  };
  const TProgramResult result = Run({
      [&] { return Form->isVisible(); },
      [&] {
        request(*Form, false);
        request(*Form, true);
        Form->showFullScreen();
        QCoreApplication::processEvents();
        EXPECT_FALSE(Form->isFullScreen());
        About->show();
        request(*About, false);
        About->hide();
        Help->show();
        request(*Help, true);
        Help->hide();
        return true;
      },
      [&] {
        Form->close();
        return true;
      },
  });
  EXPECT_EQ(result.End, TProgramEnd::Finished);
  ASSERT_EQ(seen.size(), 4u);
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_FALSE(seen[i].Button) << i;
    EXPECT_FALSE(seen[i].Maximised) << i;
    EXPECT_EQ(seen[i].After, seen[i].Before) << i;
  }
}

// Runs the program with a lock file in the way of the lock, or with no place for one: it opens
// its window all the same.
class ProgramLockTest : public ProgramTest {
 protected:
  TProgramResult RunAndClose() {
    Options.ProgramFolder = MakeProgramFolder(Name);
    SetSettingsValue(SettingsFile, "Software/Ixo/Orvanto/SplashScreen", 0);
    ::testing::internal::CaptureStderr();
    const TProgramResult result = Run({
        [&] { return Form->isVisible(); },
        [&] {
          Form->close();
          return true;
        },
    });
    Stderr = ::testing::internal::GetCapturedStderr();
    return result;
  }
  std::string Stderr;
};

// The shared temporary folder is where the lock used to be: another account's unreadable file
// of the lock's name there stops nothing.
TEST_F(ProgramLockTest, AnotherAccountsLockFileInTheTemporaryFolderDoesNotStopTheProgram) {
  Options.InstanceName = InstanceNameForUser();
  const std::string own = MakeTestFolder(Name + "-runtime");
  TScopedEnvironment runtime("XDG_RUNTIME_DIR", MakePrivateFolder(own + "runtime"));
  const std::string shared = own + "tmp";
  std::filesystem::create_directories(shared);
  std::filesystem::permissions(shared, std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
  TScopedEnvironment temp("TMPDIR", shared);
  const std::string foreign = shared + "/" + InstanceNameForUser().toStdString() + ".lock";
  WriteText(foreign, std::string("\x93\x01 not a lock \xff", 16));
  std::filesystem::permissions(foreign, std::filesystem::perms::none);
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(foreign.c_str(), 65534, 65534), 0);  // nobody's
  }

  const TProgramResult result = RunAndClose();
  EXPECT_EQ(result.End, TProgramEnd::Finished);
  EXPECT_TRUE(result.SingleInstance);
  EXPECT_EQ(Stderr, "");
}

// A copy that holds the lock but does not answer the notice: the program runs, and says why it
// runs without single-instance protection.
TEST_F(ProgramLockTest, ALockWhoseHolderDoesNotAnswerDoesNotStopTheProgram) {
  const std::string runtime = MakePrivateFolder(MakeTestFolder(Name + "-runtime") + "runtime");
  TScopedEnvironment env("XDG_RUNTIME_DIR", runtime);
  const std::string lockFile = runtime + "/" + Options.InstanceName.toStdString() + ".lock";
  QLockFile holder(QString::fromStdString(lockFile));
  ASSERT_TRUE(holder.tryLock(0));

  const TProgramResult result = RunAndClose();
  EXPECT_EQ(result.End, TProgramEnd::Finished);
  EXPECT_FALSE(result.SingleInstance);
  EXPECT_EQ(Stderr, "orvanto: " + lockFile +
                        ": the copy that holds the lock does not answer; running without single-instance protection\n");
}

// No private folder for the lock at all: the program runs, and says so.
TEST_F(ProgramLockTest, WithoutAPlaceForTheLockTheProgramRunsAndSaysSo) {
  const std::string own = MakeTestFolder(Name + "-runtime");
  const std::string open = own + "open";
  std::filesystem::create_directories(open);
  std::filesystem::permissions(open, std::filesystem::perms::all);
  TScopedEnvironment runtime("XDG_RUNTIME_DIR", open);
  TScopedEnvironment temp("TMPDIR", own);
  const std::string fallback = own + "runtime-" + LoginName();
  WriteText(fallback, "a file where the folder would go");

  const TProgramResult result = RunAndClose();
  EXPECT_EQ(result.End, TProgramEnd::Finished);
  EXPECT_FALSE(result.SingleInstance);
  EXPECT_EQ(Stderr, "orvanto: " + fallback + ": not a folder; running without single-instance protection\n");
}

TEST_F(ProgramTest, NoticeIsIgnoredWhileAModalDialogIsOpen) {
  Options.ProgramFolder = MakeProgramFolder(Name);
  int noticesBefore = 0;
  const TProgramResult result = Run({
      [&] { return About->isVisible() && QApplication::activeModalWidget() == About; },
      [&] {
        noticesBefore = Form->InstanceNotices;
        Form->AppMessage(QByteArray("Check for Orvanto instance"));
        return true;
      },
      [&] {
        EXPECT_EQ(Form->InstanceNotices, noticesBefore);
        EXPECT_EQ(QApplication::activeModalWidget(), About);
        About->accept();
        return true;
      },
      [&] { return !About->isVisible(); },
      [&] {
        Form->AppMessage(QByteArray("something else"));
        EXPECT_EQ(Form->InstanceNotices, noticesBefore);
        Form->AppMessage(QByteArray("Check for Orvanto instance"));
        EXPECT_EQ(Form->InstanceNotices, noticesBefore + 1);
        Form->close();
        return true;
      },
  });
  EXPECT_EQ(result.End, TProgramEnd::Finished);
}

// The lock and the socket live in the user's runtime folder when it is private; otherwise in a
// private folder of the user's own in the temporary folder; never where another account could
// reach them.
TEST(InstanceLockTest, LockAndSocketLiveInAFolderOfTheUsersOwn) {
  const std::string base = MakeTestFolder("InstanceFolder");
  const std::string runtime = MakePrivateFolder(base + "runtime");
  const std::string temp = base + "tmp";
  std::filesystem::create_directories(temp);
  TScopedEnvironment tempHere("TMPDIR", temp);
  const std::string fallback = temp + "/runtime-" + LoginName();
  {
    TScopedEnvironment runtimeHere("XDG_RUNTIME_DIR", runtime);
    EXPECT_EQ(InstanceFolder().toStdString(), runtime);
    TQtInstanceLock lock(QStringLiteral("OVT32-folder"));
    ASSERT_EQ(lock.Acquire(), TQtInstanceLock::TResult::First);
    EXPECT_EQ(lock.LockFile().toStdString(), runtime + "/OVT32-folder.lock");
    EXPECT_EQ(lock.SocketPath().toStdString(), runtime + "/OVT32-folder");
    EXPECT_TRUE(std::filesystem::exists(runtime + "/OVT32-folder.lock"));
    EXPECT_TRUE(lock.Listening());
    EXPECT_TRUE(std::filesystem::is_socket(runtime + "/OVT32-folder"));
  }
  EXPECT_FALSE(std::filesystem::exists(fallback));

  // Runtime folders that will not do.
  const std::string open = base + "open";
  const std::string group = base + "group";
  const std::string readable = base + "readable";
  for (const std::string& folder : {open, group, readable}) std::filesystem::create_directories(folder);
  std::filesystem::permissions(open, std::filesystem::perms::all);
  std::filesystem::permissions(group, std::filesystem::perms::owner_all | std::filesystem::perms::group_all);
  std::filesystem::permissions(readable, std::filesystem::perms::owner_all | std::filesystem::perms::others_read |
                                             std::filesystem::perms::others_exec);
  std::filesystem::create_directory_symlink(runtime, base + "link");
  WriteText(base + "file", "x");
  for (const std::string& unfit : {open, group, readable, base + "link", base + "file", base + "missing", std::string()}) {
    TScopedEnvironment runtimeHere("XDG_RUNTIME_DIR", unfit);
    EXPECT_EQ(InstanceFolder().toStdString(), fallback) << unfit;
    EXPECT_EQ(std::filesystem::status(fallback).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all)
        << unfit;
  }

  // The folder in the temporary folder will not do either: there is no place for the lock.
  TScopedEnvironment runtimeHere("XDG_RUNTIME_DIR", open);
  std::filesystem::permissions(fallback, std::filesystem::perms::all);
  QString problem;
  EXPECT_EQ(InstanceFolder(&problem), QString());
  EXPECT_EQ(problem.toStdString(), fallback + ": other accounts have access to the folder (mode 777, not 700)");
  TQtInstanceLock none(QStringLiteral("OVT32-nowhere"));
  EXPECT_EQ(none.Acquire(), TQtInstanceLock::TResult::Failed);
  EXPECT_EQ(none.Problem(), problem);
  EXPECT_FALSE(none.Notify("Check for Orvanto instance", 100));
  if (::geteuid() == 0) {
    std::filesystem::permissions(fallback, std::filesystem::perms::owner_all);
    ASSERT_EQ(::chown(fallback.c_str(), 65534, 65534), 0);
    EXPECT_EQ(InstanceFolder(&problem), QString());
    EXPECT_EQ(problem.toStdString(), fallback + ": the folder belongs to another account");
  }
}

// A later copy finds the first running and its notice arrives there, once and whole.
void ExpectTheNoticeArrives(TQtInstanceLock& first, TQtInstanceLock& second) {
  std::vector<QByteArray> notices;
  first.OnNotice = [&](const QByteArray& notice) { notices.push_back(notice); };
  EXPECT_EQ(second.Acquire(), TQtInstanceLock::TResult::Running);
  EXPECT_TRUE(second.Notify("Check for Orvanto instance"));
  QDeadlineTimer limit(10000);
  while (notices.empty() && !limit.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  first.OnNotice = nullptr;
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], QByteArray("Check for Orvanto instance"));
}

TEST(InstanceLockTest, SecondLockFindsTheFirstAndItsNoticeArrives) {
  const QString name = QStringLiteral("OVT32-locktest");
  TQtInstanceLock first(name);
  ASSERT_EQ(first.Acquire(), TQtInstanceLock::TResult::First);
  EXPECT_TRUE(first.Listening());
  TQtInstanceLock second(name);
  ExpectTheNoticeArrives(first, second);

  // Another user's copy uses another name and is not in the way.
  TQtInstanceLock otherUser(QStringLiteral("OVT32-locktest-someone-else"));
  EXPECT_EQ(otherUser.Acquire(), TQtInstanceLock::TResult::First);
}

// A socket's address holds at most 107 bytes; a runtime folder deep enough to pass that (a build
// tree's test folder, a long TMPDIR) must not leave the first copy deaf to later ones.
TEST(InstanceLockTest, NoticeArrivesThroughAFolderTooDeepForASocketAddress) {
  std::string folder = MakeTestFolder("InstanceLockDeep");
  while (folder.size() < 120) folder += "a-folder-deep-down/";
  folder = MakePrivateFolder(folder + "runtime");
  const QString name = QStringLiteral("OVT32-deep");
  ASSERT_GT(folder.size() + 1 + name.size(), 107u);
  TQtInstanceLock first(name, QString::fromStdString(folder));
  ASSERT_EQ(first.Acquire(), TQtInstanceLock::TResult::First);
  EXPECT_TRUE(first.Listening());
  EXPECT_EQ(first.ListenProblem(), QString());
  EXPECT_TRUE(std::filesystem::is_socket(folder + "/OVT32-deep"));
  TQtInstanceLock second(name, QString::fromStdString(folder));
  ExpectTheNoticeArrives(first, second);
}

// Only whole short lines are notices: a sender that never ends its line, or sends one far too
// long, is not listened to; two lines on one connection are two notices; the socket is the user's.
TEST(InstanceLockTest, OnlyWholeShortLinesAreNotices) {
  const QString name = QStringLiteral("OVT32-locktest-lines");
  TQtInstanceLock first(name);
  ASSERT_EQ(first.Acquire(), TQtInstanceLock::TResult::First);
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(first.SocketPath()).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 077, 0u);
  std::vector<QByteArray> notices;
  first.OnNotice = [&](const QByteArray& notice) { notices.push_back(notice); };
  const auto send = [&](const QByteArray& bytes) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(first.SocketAddress());
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    const int handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::connect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::write(handle, bytes.constData(), static_cast<size_t>(bytes.size())), bytes.size());
    ::close(handle);
  };
  send(QByteArray(300, 'x'));                  // no end of line, too long
  send(QByteArray(400, 'y') + "\nlater\n");    // too long: what follows is not read either
  send("no end of line");
  send("one\r\ntwo\n");
  QDeadlineTimer limit(10000);
  while (notices.size() < 2 && !limit.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
  first.OnNotice = nullptr;
  EXPECT_EQ(notices, (std::vector<QByteArray>{"one", "two"}));
}

TEST(InstanceLockTest, LockIsFreeAgainWhenTheFirstCopyEnds) {
  const QString name = QStringLiteral("OVT32-locktest-again");
  {
    TQtInstanceLock first(name);
    ASSERT_EQ(first.Acquire(), TQtInstanceLock::TResult::First);
  }
  TQtInstanceLock next(name);
  EXPECT_EQ(next.Acquire(), TQtInstanceLock::TResult::First);
  // Nobody listens for a copy that cannot be reached.
  TQtInstanceLock unreachable(QStringLiteral("OVT32-locktest-nobody"));
  EXPECT_FALSE(unreachable.Notify("Check for Orvanto instance", 200));
}

TEST(InstanceLockTest, NameCarriesTheUser) {
  ASSERT_FALSE(LoginName().empty());
  EXPECT_EQ(InstanceNameForUser().toStdString(), "OVT32-" + LoginName());
  EXPECT_EQ(InstanceNameForUser(QStringLiteral("X")).toStdString(), "X-" + LoginName());
}

}  // namespace
}  // namespace orv::test
