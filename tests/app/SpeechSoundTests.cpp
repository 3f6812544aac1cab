// Real sound: the running program, in each of its seven languages, says the Listen and find
// question's country through speech-dispatcher and espeak-ng into a PulseAudio null sink that
// the test starts in a folder of its own; the sink's monitor is recorded, and the recording must
// hold a voice of a plausible length. Skipped, saying what is missing, where the packages are not
// installed.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextToSpeech>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "LanguageTestSupport.h"
#include "MainWindowDriver.h"
#include "app/FormSpeech.h"
#include "app/FormTeaching.h"
#include "app/QuizController.h"
#include "platform/qt/QtSpeaker.h"

namespace orv::test {
namespace {

constexpr int kRate = 16000;  // recorded samples per second, one channel

// What is missing for real sound on this machine ("" when nothing is).
std::string MissingForSound() {
  for (const char* program : {"pulseaudio", "parec", "speech-dispatcher"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
      return std::string("the program ") + program + " is not installed (packages pulseaudio, pulseaudio-utils, "
                                                     "speech-dispatcher)";
  if (!QFile::exists(QStringLiteral("/usr/lib/speech-dispatcher-modules/sd_espeak-ng")))
    return "speech-dispatcher's espeak-ng module is not installed (package speech-dispatcher-espeak-ng)";
  if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")))
    return "Qt's speech-dispatcher plugin is not installed (package qt6-speech-speechd-plugin)";
  return std::string();
}

// A sound server with a null sink and a speech-dispatcher speaking into it, both in a folder of
// their own (short: it holds their sockets), for as long as the object lives; the process's
// environment points speech there.
class TSoundRoom {
 public:
  TSoundRoom() : Folder(Temporary.path()) {
    QDir().mkpath(Folder + QStringLiteral("/home"));
    QFile::setPermissions(Folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Folder);
    environment.insert(QStringLiteral("HOME"), Folder + QStringLiteral("/home"));
    environment.insert(QStringLiteral("PULSE_SERVER"), PulseServer());
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    Sound.setProcessEnvironment(environment);
    Sound.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Sound.start(QStringLiteral("pulseaudio"),
                {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"), QStringLiteral("-n"),
                 QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes"),
                 QStringLiteral("--log-level=error"),
                 QStringLiteral("--load=module-null-sink sink_name=orvanto_test"),
                 QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + PulseSocket()});
    Speech.setProcessEnvironment(environment);
    Speech.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    Speech.setStandardOutputFile(QProcess::nullDevice());
    Recorder.setProcessEnvironment(environment);
    Recorder.setStandardErrorFile(QProcess::nullDevice());
    if (!Sound.waitForStarted() || !QTest::qWaitFor([this] { return QFile::exists(PulseSocket()); }, 20000)) return;
    Speech.start(QStringLiteral("speech-dispatcher"),
                 {QStringLiteral("--run-single"), QStringLiteral("--timeout"), QStringLiteral("0"),
                  QStringLiteral("--communication-method"), QStringLiteral("unix_socket"),
                  QStringLiteral("--socket-path"), SpeechSocket(), QStringLiteral("--pid-file"),
                  Folder + QStringLiteral("/speechd.pid"), QStringLiteral("--log-dir"), Folder});
    if (!Speech.waitForStarted() || !QTest::qWaitFor([this] { return QFile::exists(SpeechSocket()); }, 20000)) return;
    // Qt's speech (libspeechd) finds the service by SPEECHD_ADDRESS; the speaker looks for a
    // sound output by PULSE_SERVER.
    qputenv("SPEECHD_ADDRESS", ("unix_socket:" + SpeechSocket()).toUtf8());
    qputenv("PULSE_SERVER", PulseServer().toUtf8());
    Ready = true;
  }
  ~TSoundRoom() {
    qunsetenv("SPEECHD_ADDRESS");
    qunsetenv("PULSE_SERVER");
    for (QProcess* process : {&Recorder, &Speech, &Sound}) {
      if (process->state() == QProcess::NotRunning) continue;
      process->terminate();
      if (!process->waitForFinished(10000)) {
        process->kill();
        process->waitForFinished(5000);
      }
    }
  }

  bool Ready = false;

  // Starts recording the null sink's monitor.
  bool StartRecording() {
    Recorder.start(QStringLiteral("parec"), {QStringLiteral("--device=orvanto_test.monitor"), QStringLiteral("--raw"),
                                             QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                                             QStringLiteral("--rate=16000"), QStringLiteral("--latency-msec=20")});
    return Recorder.waitForStarted();
  }
  // Ends the recording and gives its samples.
  std::vector<int16_t> StopRecording() {
    // A moment for the last of the sound to reach the monitor.
    QTest::qWait(300);
    Recorder.terminate();
    Recorder.waitForFinished(10000);
    const QByteArray bytes = Recorder.readAllStandardOutput();
    std::vector<int16_t> samples(static_cast<size_t>(bytes.size()) / 2);
    std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    return samples;
  }

 private:
  QString PulseSocket() const { return Folder + QStringLiteral("/pulse.sock"); }
  QString PulseServer() const { return QStringLiteral("unix:") + PulseSocket(); }
  QString SpeechSocket() const { return Folder + QStringLiteral("/speechd.sock"); }

  QTemporaryDir Temporary{QDir::tempPath() + QStringLiteral("/orvanto-sound-XXXXXX")};
  QString Folder;
  QProcess Sound, Speech, Recorder;
};

// How long the voice in a recording lasts: from the first to the last sample louder than a
// whisper, in seconds (0 for silence).
double VoicedSeconds(const std::vector<int16_t>& samples) {
  constexpr int kLoud = 1000;
  size_t first = samples.size(), last = 0;
  for (size_t i = 0; i < samples.size(); ++i)
    if (std::abs(samples[i]) > kLoud) {
      if (first == samples.size()) first = i;
      last = i;
    }
  return first < samples.size() ? static_cast<double>(last - first) / kRate : 0.0;
}

class SpeechSound : public ::testing::TestWithParam<std::string>, protected TLocalisedWindow {
 protected:
  void TearDown() override {
    Close();
    Speaker.reset();
    Room.reset();
  }
  // Both outlive the window; the sound room is stopped last.
  std::unique_ptr<TSoundRoom> Room;
  std::unique_ptr<TQtSpeaker> Speaker;
};

TEST_P(SpeechSound, TheProgramSaysTheCountryAskedAloudInItsLanguage) {
  if (const std::string missing = MissingForSound(); !missing.empty()) GTEST_SKIP() << missing;
  ORVANTO_NEEDS_ISO_CODES();
  const std::string language = GetParam();
  Room = std::make_unique<TSoundRoom>();
  TSoundRoom& room = *Room;
  ASSERT_TRUE(room.Ready) << "the sound server and speech-dispatcher start";

  ResetGlobals();
  Language = std::make_unique<TLanguageInstallation>(language, kBuiltTranslations);
  ASSERT_EQ(Language->Code(), language);
  MakeMapFolder("Sound-" + language);
  Speaker = std::make_unique<TQtSpeaker>();
  TQtSpeaker& speaker = *Speaker;
  TFormMain::TServices services = StillServices(Boxes);
  services.Teaching.Speaker = &speaker;
  services.Teaching.ProgressFile = MakeTestFolder("SpeechSoundProgress-" + language) + "progress.json";
  OpenWindow(services);
  Form->tmrTick->stop();
  // The service is asked on a thread of its own; the window goes on meanwhile.
  EXPECT_EQ(speaker.Problem(language), TSpeechProblem::None);
  ASSERT_TRUE(QTest::qWaitFor([&] { return speaker.Answered(); }, 60000)) << "the speech service answers";
  ASSERT_EQ(speaker.Problem(language), TSpeechProblem::None) << "a voice for " << language << " on this machine";

  ASSERT_TRUE(room.StartRecording());
  QTest::qWait(300);
  Form->Teaching->Speech().actListen->trigger();
  ASSERT_EQ(Form->Quiz->Mode, QuizModeListen);
  EXPECT_TRUE(Boxes.Boxes.empty());
  // The name is said while play goes on; it ends by itself.
  EXPECT_TRUE(QTest::qWaitFor([&] { return speaker.Speaking(); }, 10000)) << "speech starts";
  EXPECT_TRUE(QTest::qWaitFor([&] { return !speaker.Speaking(); }, 20000)) << "speech ends";
  const std::vector<int16_t> samples = room.StopRecording();
  const double voiced = VoicedSeconds(samples);
  const std::string name = Form->CountryName(Form->Quiz->AskedIndex());
  EXPECT_GT(voiced, 0.2) << "\"" << name << "\" is heard, not silence (" << samples.size() << " samples recorded)";
  EXPECT_LT(voiced, 5.0) << "\"" << name << "\" takes a plausible time to say";
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, SpeechSound, ::testing::Values("de", "fr", "en", "es", "it", "pl", "nl"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
}  // namespace orv::test
