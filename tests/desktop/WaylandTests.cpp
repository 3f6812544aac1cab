// The program on Wayland, natively (Qt's Wayland platform) under Weston's headless back end:
// it starts, a pointer sweep over the map, a few quiz clicks and both boxes go through, and it
// ends without an error; a second copy started there tells the first and ends.
//
// A headless compositor has no pointer device, so nothing can move a real pointer: the sweep
// runs in orvanto_wayland_sweep, which starts the program as main() does and feeds the pointer
// moves and clicks to its windows through Qt's own test input, the way the platform plugin
// feeds the compositor's events.
#include <gtest/gtest.h>

#include <QFile>
#include <QThread>

#include "DesktopTestSupport.h"

namespace orv::test {
namespace {

// Weston with its headless back end, on a socket in the runtime folder given.
class TWeston {
 public:
  TWeston(const std::string& runtime, const std::string& log) : Socket(QStringLiteral("orvanto-test")) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(runtime));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("DISPLAY"));
    Server = std::make_unique<TRunningProgram>(
        QStringLiteral("weston"),
        QStringList{QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--socket=") + Socket,
                    QStringLiteral("--idle-time=0"), QStringLiteral("--no-config"), QStringLiteral("--width=1280"),
                    QStringLiteral("--height=1024"), QStringLiteral("--log=") + QString::fromStdString(log)},
        environment);
    const QString socketFile = QString::fromStdString(runtime) + u'/' + Socket;
    for (int i = 0; i < 100 && Server->Running() && !Started; ++i) {
      Started = QFile::exists(socketFile);
      if (!Started) QThread::msleep(100);
    }
  }
  bool Ok() const { return Started && Server->Running(); }
  QProcessEnvironment With(QProcessEnvironment environment) const {
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), Socket);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.remove(QStringLiteral("DISPLAY"));
    return environment;
  }
  QByteArray Output() { return Server->Output(); }

 private:
  QString Socket;
  std::unique_ptr<TRunningProgram> Server;
  bool Started = false;
};

QByteArray ReadAll(const std::string& path) {
  QFile file(QString::fromStdString(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test has a compositor of its own, in the runtime folder of the program's environment.
class WaylandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ORV_REQUIRE_TOOL("weston");
    home = MakeDesktopTestFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    const QProcessEnvironment base = ProgramEnvironment(home);
    weston = std::make_unique<TWeston>(base.value(QStringLiteral("XDG_RUNTIME_DIR")).toStdString(), home + "/weston.log");
    ASSERT_TRUE(weston->Ok()) << weston->Output().constData() << ReadAll(home + "/weston.log").constData();
    environment = weston->With(base);
  }
  std::string home;
  std::unique_ptr<TWeston> weston;
  QProcessEnvironment environment;
};

TEST_F(WaylandTest, ProgramRunsNativelyUnderHeadlessWestonThroughAPointerSweep) {
  const TCommandResult sweep = RunCommand(QStringLiteral(ORVANTO_WAYLAND_SWEEP), {}, environment,
                                          QString::fromStdString(home), 120000);
  EXPECT_EQ(sweep.ExitCode, 0) << sweep.Output.constData();
  EXPECT_TRUE(sweep.Output.contains("platform wayland, exposed 1, active 1")) << sweep.Output.constData();
  EXPECT_FALSE(sweep.Output.contains("Failed")) << sweep.Output.constData();
}

// Under Weston with Qt's own title bar, a maximise request for a fixed-size window made the
// compositor drop the program ("xdg_surface geometry ... does not match the configured
// maximized state"), and the learner's answers with it.
TEST_F(WaylandTest, FixedSizeWindowsOfferNoMaximiseAndSurviveAMaximiseRequest) {
  const TCommandResult run = RunCommand(QStringLiteral(ORVANTO_WAYLAND_MAXIMISE), {}, environment,
                                        QString::fromStdString(home), 120000);
  const QByteArray log = ReadAll(home + "/weston.log");
  EXPECT_EQ(run.ExitCode, 0) << run.Output.constData() << log.constData();
  EXPECT_TRUE(run.Output.contains("platform wayland, main exposed 1 kept 1, about exposed 1 kept 1, end 5"))
      << run.Output.constData();
  EXPECT_FALSE(log.contains("does not match")) << log.constData();
  EXPECT_FALSE(run.Output.contains("Wayland connection")) << run.Output.constData();
  EXPECT_TRUE(weston->Ok());
}

TEST_F(WaylandTest, ProgramStartsOnWaylandAndASecondCopyTellsTheFirst) {
  TRunningProgram first(QStringLiteral(ORVANTO_PROGRAM), {}, environment, QString::fromStdString(home));
  QThread::msleep(2000);
  ASSERT_TRUE(first.Running()) << first.Output().constData();
  // The launcher of the second copy hands it an activation token, which it passes on.
  QProcessEnvironment secondEnvironment = environment;
  secondEnvironment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QStringLiteral("token-from-the-launcher"));
  const TCommandResult second =
      RunCommand(QStringLiteral(ORVANTO_PROGRAM), {}, secondEnvironment, QString::fromStdString(home), 30000);
  EXPECT_EQ(second.ExitCode, 0) << second.Output.constData();
  QThread::msleep(500);
  EXPECT_TRUE(first.Running());
  const QByteArray output = first.Stop();
  // Qt's Wayland plugin says so on standard error when it cannot do what the program asks.
  EXPECT_FALSE(output.contains("Failed")) << output.constData();
  EXPECT_FALSE(output.contains("qt.qpa.wayland")) << output.constData();
}

}  // namespace
}  // namespace orv::test
