// The program started from a launcher on X11 (Xvfb): its window carries the program's icon
// (_NET_WM_ICON), for window managers that do not match the window to the desktop entry; and a
// second copy started with a startup notification id (DESKTOP_STARTUP_ID) completes that start
// ("remove: ID=..." on the root window, which ends the launcher's busy pointer) and hands the
// id to the running copy, whose window is raised as the one started under it.
#include <gtest/gtest.h>

#include <QThread>

#include "DesktopTestSupport.h"

namespace orv::test {
namespace {

const QString kProgram = QStringLiteral(ORVANTO_PROGRAM);
const QString kMainTitle = QStringLiteral("Tollivar Orvanto");

class X11LaunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ORV_REQUIRE_TOOL("Xvfb");
    ORV_REQUIRE_TOOL("xdotool");
    ORV_REQUIRE_TOOL("xprop");
    Server = std::make_unique<TXvfb>();
    ASSERT_TRUE(Server->Ok());
    Home = MakeDesktopTestFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    Environment = Server->With(ProgramEnvironment(Home));
    Environment.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
  }
  // xprop's answer for one property of a window.
  QByteArray Property(qulonglong window, const QString& name) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), Server->Display());
    return RunCommand(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), name}, environment,
                      QString(), 20000)
        .Output;
  }
  std::unique_ptr<TXvfb> Server;
  std::string Home;
  QProcessEnvironment Environment;
};

TEST_F(X11LaunchTest, WindowCarriesTheProgramsIcon) {
  TRunningProgram program(kProgram, {}, Environment, QString::fromStdString(Home));
  const qulonglong window = Server->FindWindow(kMainTitle);
  ASSERT_NE(window, 0u) << program.Stop().constData();
  // "_NET_WM_ICON(CARDINAL) = 	Icon (16 x 16): ..." with -len, or the numbers: width, height,
  // then the pixels of each size the icon comes in.
  // The icon is set once the program's event loop runs, a moment after the window shows.
  QByteArray icon;
  for (int i = 0; i < 100 && !icon.startsWith("_NET_WM_ICON(CARDINAL) ="); ++i) {
    if (i > 0) QThread::msleep(100);
    icon = Property(window, QStringLiteral("_NET_WM_ICON"));
  }
  EXPECT_TRUE(icon.startsWith("_NET_WM_ICON(CARDINAL) =")) << icon.left(200).constData();
  for (const int size : {16, 32, 48}) {
    const QByteArray sizeLine = QByteArray("Icon (") + QByteArray::number(size) + " x " + QByteArray::number(size) + ")";
    EXPECT_NE(icon.indexOf(sizeLine), -1) << size << "\n" << icon.left(200).constData();
  }
  EXPECT_TRUE(program.Running());
}

TEST_F(X11LaunchTest, SecondCopyCompletesItsStartAndHandsTheIdToTheFirst) {
  TRunningProgram probe(QStringLiteral(X_STARTUP_PROBE), {QStringLiteral("60")}, Server->With(QProcessEnvironment::systemEnvironment()));
  QByteArray heard;
  for (int i = 0; i < 100 && !heard.contains("ready\n"); ++i) heard += probe.WaitForOutput(100);
  ASSERT_TRUE(heard.contains("ready\n")) << heard.constData();

  TRunningProgram first(kProgram, {}, Environment, QString::fromStdString(Home));
  const qulonglong window = Server->FindWindow(kMainTitle);
  ASSERT_NE(window, 0u) << first.Stop().constData();
  EXPECT_EQ(Property(window, QStringLiteral("_NET_STARTUP_ID")).trimmed(), "_NET_STARTUP_ID:  not found.");

  const QByteArray id = "orvanto-launcher-42_TIME31337";
  QProcessEnvironment second = Environment;
  second.insert(QStringLiteral("DESKTOP_STARTUP_ID"), QString::fromLatin1(id));
  const TCommandResult run = RunCommand(kProgram, {}, second, QString::fromStdString(Home), 60000);
  EXPECT_EQ(run.ExitCode, 0) << run.Output.constData();

  // The launcher hears the start completed, once.
  for (int i = 0; i < 50 && !heard.contains("remove: ID=" + id + "\n"); ++i) heard += probe.WaitForOutput(100);
  EXPECT_EQ(heard.count("remove: ID=" + id + "\n"), 1) << heard.constData();
  // The running copy raised its window as the one started under the id.
  QByteArray marked;
  for (int i = 0; i < 50 && !marked.contains(id); ++i) {
    marked = Property(window, QStringLiteral("_NET_STARTUP_ID"));
    if (!marked.contains(id)) QThread::msleep(100);
  }
  EXPECT_EQ(marked.trimmed(), "_NET_STARTUP_ID(UTF8_STRING) = \"" + id + "\"");
  EXPECT_TRUE(first.Running());
}

}  // namespace
}  // namespace orv::test
