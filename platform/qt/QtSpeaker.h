#pragma once
// The speaker over Qt's text-to-speech, which speaks through speech-dispatcher (and its voices,
// espeak-ng's among them). Connecting to the service can take seconds (it lists every voice),
// so the connection lives on a thread of its own and the window never waits for it: the
// service is asked for only when speech is first wanted, and until it has answered nothing is
// known against speech (what is said meanwhile is said once it is connected).
#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>
#include <memory>
#include <string>

#include "platform/Speaker.h"

class QTextToSpeech;

namespace orv {

// Whether the machine has a sound output for speech to play into: a sound server's socket (or
// PULSE_SERVER naming one) or an ALSA sound card.
bool SoundOutputPresent();

class TQtSpeaker final : public QObject, public TSpeaker {
 public:
  // engine: Qt's name of the speech engine; "" for its default.
  explicit TQtSpeaker(QString engine = QString(), QObject* parent = nullptr);
  // Waits for the speech thread, which may still be connecting.
  ~TQtSpeaker() override;

  void Say(const std::string& text, const std::string& language) override;
  void Stop() override;
  TSpeechProblem Problem(const std::string& language) override;

  // Whether the service has answered (connected or not).
  bool Answered() const { return Probe == TProbe::Known; }
  // Whether an utterance is being said now.
  bool Speaking() const { return SpeakingNow; }

 private:
  enum class TProbe { NotAsked, Asking, Known };
  // Starts the speech thread and the connection on it, once.
  void Ask();
  // On the speech thread: connects (the speech object a child of the context) and tells the
  // window thread what the service offers.
  void Connect(QObject* context);
  // On the speech thread: says the text unless a later utterance (or a stop) came since.
  void SayNow(unsigned utterance, const QString& text, const QLocale& language);

  QString Engine;
  QThread Worker;
  // Lives on the speech thread; runs its jobs.
  std::unique_ptr<QObject> WorkerContext;
  // Owned by the speech thread's context, made and used there only.
  QTextToSpeech* Speech = nullptr;
  std::atomic<unsigned> Utterances{0};

  // The service's answer, kept on the window thread.
  TProbe Probe = TProbe::NotAsked;
  bool ServiceFound = false;
  QList<QLocale> Locales;
  bool PlaybackFailed = false;
  bool SpeakingNow = false;
};

}  // namespace orv
