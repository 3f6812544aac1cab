// The whole program run in this process: start-up with and without settings, the About box at
// start, the setting written at exit, every start-up failure, and a second copy.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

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

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    SettingsFile = QString::fromStdString(MakeTestFolder(Name + "-settings") + "Orvanto.ini");
    Options.SettingsFile = SettingsFile;
    Options.InstanceName = QStringLiteral("OVT32-test-") + QString::fromStdString(Name);
    Options.Boxes = &Boxes;
    Options.InstallEngineServices = false;
    Options.DisplayDepth = 32;
    Options.CapsLock = [] { return false; };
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
  // The copy started here uses the same name the program makes for this user.
  Options.InstanceName = InstanceNameForUser();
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
  EXPECT_TRUE(secondNormal);
  EXPECT_EQ(secondExit, 0);
  EXPECT_EQ(second.readAllStandardError().count("Sorry"), 0);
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

TEST(InstanceLockTest, SecondLockFindsTheFirstAndItsNoticeArrives) {
  const QString name = QStringLiteral("OVT32-locktest");
  TQtInstanceLock first(name);
  ASSERT_EQ(first.Acquire(), TQtInstanceLock::TResult::First);
  EXPECT_TRUE(first.Listening());
  std::vector<QByteArray> notices;
  first.OnNotice = [&](const QByteArray& notice) { notices.push_back(notice); };

  TQtInstanceLock second(name);
  EXPECT_EQ(second.Acquire(), TQtInstanceLock::TResult::Running);
  EXPECT_TRUE(second.Notify("Check for Orvanto instance"));
  QDeadlineTimer limit(10000);
  while (notices.empty() && !limit.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], QByteArray("Check for Orvanto instance"));

  // Another user's copy uses another name and is not in the way.
  TQtInstanceLock otherUser(QStringLiteral("OVT32-locktest-someone-else"));
  EXPECT_EQ(otherUser.Acquire(), TQtInstanceLock::TResult::First);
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
  const QString name = InstanceNameForUser();
  EXPECT_TRUE(name.startsWith("OVT32-"));
  EXPECT_GT(name.size(), 6);
  for (QChar c : name) EXPECT_TRUE(c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.') << name.toStdString();
}

}  // namespace
}  // namespace orv::test
