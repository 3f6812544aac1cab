// The Qt speaker without a speech service or a sound output: the window never waits for the
// service, which answers later, and a missing service or sound output is named as the reason.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/qt/QtSpeaker.h"

namespace orv {
namespace {

// Sets an environment variable for the object's life, and puts back what was there.
class TEnvironmentValue {
 public:
  TEnvironmentValue(const char* name, const QByteArray& value) : Name(name), Had(qEnvironmentVariableIsSet(name)) {
    Before = qgetenv(name);
    if (value.isNull())
      qunsetenv(name);
    else
      qputenv(name, value);
  }
  ~TEnvironmentValue() {
    if (Had)
      qputenv(Name, Before);
    else
      qunsetenv(Name);
  }

 private:
  const char* Name;
  bool Had;
  QByteArray Before;
};

TEST(QtSpeaker, WithoutTheServiceItAnswersLaterThatThereIsNoneAndSaysNothing) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // A service address where nothing listens, and a sound output that is there.
  const TEnvironmentValue address("SPEECHD_ADDRESS", "unix_socket:" + folder.filePath("none.sock").toUtf8());
  const TEnvironmentValue sound("PULSE_SERVER", "unix:" + folder.filePath("pulse.sock").toUtf8());
  TQtSpeaker speaker;
  int told = 0;
  speaker.ProblemChanged = [&] { ++told; };
  // Asked on the speech thread: nothing is known yet, and nothing waited for it.
  EXPECT_EQ(speaker.Problem("de"), TSpeechProblem::None);
  EXPECT_FALSE(speaker.Answered());
  speaker.Say("Österreich", "de");
  ASSERT_TRUE(QTest::qWaitFor([&] { return speaker.Answered(); }, 60000));
  EXPECT_EQ(told, 1);
  EXPECT_EQ(speaker.Problem("de"), TSpeechProblem::NoService);
  EXPECT_FALSE(speaker.Speaking());
  speaker.Say("France", "fr");
  speaker.Stop();
  EXPECT_FALSE(speaker.Speaking());
}

TEST(QtSpeaker, ASoundOutputIsASoundServersSocketOrASoundCard) {
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  const TEnvironmentValue noServer("PULSE_SERVER", QByteArray());
  const TEnvironmentValue folder("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  const bool card = [] {
    QFile cards(QStringLiteral("/proc/asound/cards"));
    if (!cards.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : cards.readAll().split('\n'))
      if (!line.trimmed().isEmpty() && line.trimmed()[0] >= '0' && line.trimmed()[0] <= '9') return true;
    return false;
  }();
  EXPECT_EQ(SoundOutputPresent(), card) << "no server: a card or nothing";
  ASSERT_TRUE(QDir(runtime.path()).mkpath(QStringLiteral("pulse")));
  QFile socket(runtime.filePath(QStringLiteral("pulse/native")));
  ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
  socket.close();
  EXPECT_TRUE(SoundOutputPresent()) << "the user's sound server";
  ASSERT_TRUE(socket.remove());
  const TEnvironmentValue server("PULSE_SERVER", "unix:/somewhere/native");
  EXPECT_TRUE(SoundOutputPresent()) << "a server named";
}

}  // namespace
}  // namespace orv
