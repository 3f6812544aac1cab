// A later copy passes the activation token its launcher gave it to the running copy, which
// raises its window with it and leaves no token behind in its environment.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>

#include "AppTestSupport.h"
#include "app/DlgAbout.h"
#include "app/DlgHelp.h"
#include "app/FormMain.h"
#include "app/Program.h"
#include "platform/qt/QtInstanceLock.h"
#include "platform/qt/QtWindowActivation.h"

namespace orv::test {
namespace {

// The notice is the message, then a tab and the token only when the token is one printable word;
// SplitInstanceNotice reverses this, giving an empty token when the line has no tab. The cases
// cover an empty token, which adds nothing, and tokens with a space or a line break, which are
// dropped.
TEST(ActivationTest, NoticeCarriesTheTokenAfterATab) {
  struct TCase {
    const char* Token;
    const char* Line;
    const char* TokenRead;
  } cases[] = {
      {"", "Check for Orvanto instance", ""},
      {"kwin-1234_abcd", "Check for Orvanto instance\tkwin-1234_abcd", "kwin-1234_abcd"},
      // Not one printable word: the notice goes without it.
      {"two words", "Check for Orvanto instance", ""},
      {"line\nbreak", "Check for Orvanto instance", ""},
  };
  for (const TCase& c : cases) {
    // Each expectation streams the case's token, so a failure names the case it came from.
    const QByteArray line = ComposeInstanceNotice("Check for Orvanto instance", c.Token);
    EXPECT_EQ(line, QByteArray(c.Line)) << c.Token;
    QByteArray message;
    QByteArray token;
    SplitInstanceNotice(line, message, token);
    EXPECT_EQ(message, "Check for Orvanto instance") << c.Token;
    EXPECT_EQ(token, QByteArray(c.TokenRead)) << c.Token;
  }
}

// The id always comes after a second tab, so an empty token with an id gives two tabs in a row and
// the split still tells token from id by position. An empty id adds nothing, an id that is not one
// word is dropped, and the last case, with both bad, leaves the message alone.
TEST(ActivationTest, NoticeCarriesTheStartupNotificationIdAfterTheToken) {
  struct TCase {
    const char* Token;
    const char* Id;
    const char* Line;
    const char* TokenRead;
    const char* IdRead;
  } cases[] = {
      {"", "launcher-7_TIME42", "Check for Orvanto instance\t\tlauncher-7_TIME42", "", "launcher-7_TIME42"},
      {"kwin-1", "launcher-7_TIME42", "Check for Orvanto instance\tkwin-1\tlauncher-7_TIME42", "kwin-1",
       "launcher-7_TIME42"},
      {"kwin-1", "", "Check for Orvanto instance\tkwin-1", "kwin-1", ""},
      {"kwin-1", "two words", "Check for Orvanto instance\tkwin-1", "kwin-1", ""},
      {"bad token", "id\t1", "Check for Orvanto instance", "", ""},
  };
  for (const TCase& c : cases) {
    const QByteArray line = ComposeInstanceNotice("Check for Orvanto instance", c.Token, c.Id);
    EXPECT_EQ(line, QByteArray(c.Line)) << c.Id;
    QByteArray message;
    QByteArray token;
    QByteArray id;
    SplitInstanceNotice(line, message, token, id);
    EXPECT_EQ(message, "Check for Orvanto instance") << c.Id;
    EXPECT_EQ(token, QByteArray(c.TokenRead)) << c.Id;
    EXPECT_EQ(id, QByteArray(c.IdRead)) << c.Id;
  }
  // The launcher's message; a value with a space, a quote or a backslash is quoted.
  EXPECT_EQ(StartupRemoveMessage("launcher-7_TIME42"), "remove: ID=launcher-7_TIME42");
  EXPECT_EQ(StartupRemoveMessage("a b\"c\\"), "remove: ID=\"a b\\\"c\\\\\"");
}

// The whole program runs in this process, and the real program is then started a second time with
// a launcher's token in its environment. The first copy must record that token and must hold no
// XDG_ACTIVATION_TOKEN of its own at the end.
TEST(ActivationTest, SecondCopyHandsItsTokenToTheFirstWhichKeepsNoneInItsEnvironment) {
  const std::string name = "ActivationSecondCopy";
  TFakeAppBoxes boxes;
  TProgramOptions options;
  options.ProgramFolder = MakeProgramFolder(name);
  options.SettingsFile = QString::fromStdString(MakeTestFolder(name + "-settings") + "Orvanto.ini");
  SetSettingsValue(options.SettingsFile, "Software/Ixo/Orvanto/SplashScreen", 0);
  // The copy started here uses the same name the program makes for this user.
  options.InstanceName = InstanceNameForUser();
  options.Boxes = &boxes;
  options.InstallEngineServices = false;
  options.DisplayDepth = 32;
  options.CapsLock = [] { return false; };
  // Cleared before the run, so a variable found set at the end came from the run and not from the
  // test's own launcher.
  qunsetenv("XDG_ACTIVATION_TOKEN");

  TFormMain* form = nullptr;
  QByteArray tokenReceived;
  // Starts true so that the last check fails if the step that reads it never runs.
  bool tokenLeftInEnvironment = true;
  QProcess second;
  std::unique_ptr<TStepDriver> driver;
  // The driver is built once the windows exist, so its steps are polled inside the program's own
  // event loop.
  options.OnWindowsCreated = [&](TFormMain& f, TDlgAbout&, TDlgHelp&) {
    form = &f;
    driver = std::make_unique<TStepDriver>(std::vector<TStepDriver::TStep>{
        [&] { return form->isVisible(); },
        [&] {
          // The second copy runs offscreen, so it needs no display, and it carries the token the
          // first copy must end up with.
          QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
          environment.insert("QT_QPA_PLATFORM", "offscreen");
          environment.insert("XDG_ACTIVATION_TOKEN", "token-of-the-launcher");
          second.setProcessEnvironment(environment);
          second.start(QString::fromLatin1(ORVANTO_PROGRAM), {});
          return true;
        },
        [&] { return second.state() == QProcess::NotRunning && form->InstanceNotices > 0; },
        [&] {
          tokenReceived = form->LastActivationToken;
          tokenLeftInEnvironment = qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN");
          // Closing the form ends RunProgram, so its result can be checked below.
          form->close();
          return true;
        },
    });
  };
  const TProgramResult result = RunProgram(options);
  ASSERT_TRUE(driver);
  EXPECT_FALSE(driver->TimedOut());
  EXPECT_EQ(result.End, TProgramEnd::Finished);
  // A failing exit shows the second copy's standard error.
  EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().constData();
  EXPECT_EQ(tokenReceived, "token-of-the-launcher");
  EXPECT_FALSE(tokenLeftInEnvironment);
}

}  // namespace
}  // namespace orv::test
