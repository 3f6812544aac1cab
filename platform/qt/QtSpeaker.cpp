/*
 * Speaks text through Qt's text-to-speech on a thread of its own, made only when speech is first
 * asked about. Ask starts that thread and queues Connect there; Connect makes the speech object as
 * a child of the thread's context and posts the service's answer back to the owning thread, where
 * Problem reads it. Say and Stop raise an atomic utterance count and queue their work on the
 * speech thread, where SayNow drops any utterance that is no longer the latest.
 */
#include "platform/qt/QtSpeaker.h"

#include <QFile>
#include <QMetaObject>
#include <QTextToSpeech>
#include <QVoice>
#include <cctype>
#include <cstdlib>
#include <optional>

namespace orv {

namespace {

// A locale of the service's for the language, the language's own country first ("de" -> de_DE).
std::optional<QLocale> ServiceLocale(const QList<QLocale>& locales, const std::string& language) {
  const QLocale wanted(QString::fromStdString(language));
  // An empty language, or one QLocale cannot read (it falls back to C), matches no voice.
  if (language.empty() || wanted.language() == QLocale::C) return std::nullopt;
  std::optional<QLocale> found;
  for (const QLocale& locale : locales) {
    if (locale.language() != wanted.language()) continue;
    // An exact territory match returns at once, else the first locale of the language is kept:
    // wanted de_DE, list [de_AT, de_DE] gives de_DE; list [de_AT, de_CH] gives de_AT.
    if (locale.territory() == wanted.territory()) return locale;
    if (!found) found = locale;
  }
  return found;
}

}  // namespace

bool SoundOutputPresent() {
  // A non-empty PULSE_SERVER counts as an output without checking that the server exists.
  if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return true;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    const QString folder = QString::fromLocal8Bit(runtime);
    if (QFile::exists(folder + QStringLiteral("/pulse/native")) || QFile::exists(folder + QStringLiteral("/pipewire-0")))
      return true;
  }
  QFile cards(QStringLiteral("/proc/asound/cards"));
  if (!cards.open(QIODevice::ReadOnly)) return false;
  // " 0 [PCH            ]: HDA-Intel - ..." for each card; "--- no soundcards ---" for none.
  for (const QByteArray& line : cards.readAll().split('\n')) {
    const QByteArray trimmed = line.trimmed();
    // Card lines begin with their number once trimmed; the "--- no soundcards ---" line begins
    // with '-' and counts for nothing.
    if (!trimmed.isEmpty() && std::isdigit(static_cast<unsigned char>(trimmed[0]))) return true;
  }
  return false;
}

TQtSpeaker::TQtSpeaker(QString engine, QObject* parent) : QObject(parent), Engine(std::move(engine)) {
  Worker.setObjectName(QStringLiteral("Speech"));
}

TQtSpeaker::~TQtSpeaker() {
  // Without Ask there is no thread or context to tear down.
  if (!Worker.isRunning()) return;
  // The speech object goes with the context, on its own thread.
  QObject* context = WorkerContext.release();
  QMetaObject::invokeMethod(context, [context] { delete context; }, Qt::QueuedConnection);
  Worker.quit();
  Worker.wait();
}

void TQtSpeaker::Ask() {
  // Probe makes this run once; Problem calls it every time.
  if (Probe != TProbe::NotAsked) return;
  Probe = TProbe::Asking;
  WorkerContext = std::make_unique<QObject>();
  // The context moves before the thread starts, so the queued Connect runs on the speech thread.
  WorkerContext->moveToThread(&Worker);
  Worker.start();
  QObject* context = WorkerContext.get();
  QMetaObject::invokeMethod(context, [this, context] { Connect(context); }, Qt::QueuedConnection);
}

void TQtSpeaker::Connect(QObject* context) {
  bool found = false;
  QList<QLocale> locales;
  if (!QTextToSpeech::availableEngines().isEmpty()) {
    Speech = Engine.isEmpty() ? new QTextToSpeech(context) : new QTextToSpeech(Engine, context);
    // A speech object in the Error state right after it is made counts as no service, and its
    // locales are not read.
    found = Speech->state() != QTextToSpeech::Error;
    if (found) locales = Speech->availableLocales();
    // Both signals are queued to this object, so SpeakingNow and PlaybackFailed are written on the
    // owning thread only.
    connect(Speech, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
      SpeakingNow = state == QTextToSpeech::Speaking;
    }, Qt::QueuedConnection);
    connect(Speech, &QTextToSpeech::errorOccurred, this, [this](QTextToSpeech::ErrorReason reason) {
      // A playback failure stays set and reports ProblemChanged only the first time.
      if (reason != QTextToSpeech::ErrorReason::Playback || PlaybackFailed) return;
      PlaybackFailed = true;
      if (ProblemChanged) ProblemChanged();
    }, Qt::QueuedConnection);
  }
  // The answer is copied into the call, so ServiceFound, Locales and Probe change only on the
  // owning thread.
  QMetaObject::invokeMethod(this, [this, found, locales] {
    ServiceFound = found;
    Locales = locales;
    Probe = TProbe::Known;
    if (ProblemChanged) ProblemChanged();
  }, Qt::QueuedConnection);
}

TSpeechProblem TQtSpeaker::Problem(const std::string& language) {
  Ask();
  if (PlaybackFailed || !SoundOutputPresent()) return TSpeechProblem::NoAudio;
  // Nothing known against speech before the service has answered.
  if (Probe != TProbe::Known) return TSpeechProblem::None;
  if (!ServiceFound) return TSpeechProblem::NoService;
  if (!ServiceLocale(Locales, language)) return TSpeechProblem::NoVoice;
  return TSpeechProblem::None;
}

void TQtSpeaker::Say(const std::string& text, const std::string& language) {
  if (text.empty() || Problem(language) != TSpeechProblem::None) return;
  // The locale itself is found on the speech thread when the service has not answered yet.
  const unsigned utterance = ++Utterances;
  const QString words = QString::fromStdString(text);
  QMetaObject::invokeMethod(WorkerContext.get(), [this, utterance, words, language] {
    if (!Speech) return;
    const std::optional<QLocale> locale = ServiceLocale(Speech->availableLocales(), language);
    if (locale) SayNow(utterance, words, *locale);
  }, Qt::QueuedConnection);
}

void TQtSpeaker::SayNow(unsigned utterance, const QString& text, const QLocale& language) {
  // A later utterance, or a stop, came while this one waited for the service.
  if (utterance != Utterances) return;
  // Whatever is still being said is cut off, never queued behind.
  if (Speech->state() == QTextToSpeech::Speaking) Speech->stop(QTextToSpeech::BoundaryHint::Immediate);
  if (Speech->locale() != language) Speech->setLocale(language);
  Speech->say(text);
}

void TQtSpeaker::Stop() {
  if (Probe == TProbe::NotAsked) return;
  // Raising the count also makes any Say still queued drop its text.
  ++Utterances;
  QMetaObject::invokeMethod(WorkerContext.get(), [this] {
    if (Speech && Speech->state() == QTextToSpeech::Speaking) Speech->stop(QTextToSpeech::BoundaryHint::Immediate);
  }, Qt::QueuedConnection);
}

}  // namespace orv
