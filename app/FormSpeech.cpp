#include "app/FormSpeech.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <exception>

#include "app/FormMain.h"
#include "app/Language.h"
#include "app/QuizController.h"
#include "app/Settings.h"
#include "app/SpeechTexts.h"
#include "app/Startup.h"
#include "app/TextArgs.h"
#include "engine/QuizFacts.h"
#include "foundation/Text.h"
#include "platform/Dialogs.h"
#include "platform/Speaker.h"
#include "platform/qt/QtDialogs.h"

namespace orv {

namespace {

// "Speak names" in the settings file (1 on, 0 off); off until the learner turns it on, so that
// the three modes stay silent as they always were.
constexpr const char* kSpeakNamesValue = "SpeakNames";

// Stands in when the program was given no speaker.
class TNoSpeaker final : public TSpeaker {
 public:
  void Say(const std::string&, const std::string&) override {}
  void Stop() override {}
  TSpeechProblem Problem(const std::string&) override { return TSpeechProblem::NoService; }
};

}  // namespace

TFormSpeech::TFormSpeech(TFormMain& form, QMenu& quiz, QAction& identify, QActionGroup& modes, TServices services)
    : QObject(&form), Form(form), Modes(&modes), Services(std::move(services)) {
  static TNoSpeaker noSpeaker;
  TSpeaker& speaker = Services.Speaker ? *Services.Speaker : noSpeaker;
  if (!Services.Schedule)
    Services.Schedule = [this](int milliseconds, std::function<void()> step) {
      QTimer::singleShot(milliseconds, this, std::move(step));
    };
  SpeechGuide = std::make_unique<TSpeechGuide>(
      speaker, CurrentLanguage(), [this](int index) { return Form.CountryName(index); },
      [this](int milliseconds, std::function<void()> step) { Services.Schedule(milliseconds, std::move(step)); });
  if (Services.Speaker) Services.Speaker->ProblemChanged = [this] { AskSpeaker(); };

  // After "identify": Listen and find with the modes, then Say it again; Speak names with the
  // other choices, before the separator that ends them.
  const QList<QAction*> entries = quiz.actions();
  const qsizetype at = entries.indexOf(&identify);
  QAction* afterModes = at >= 0 && at + 1 < entries.size() ? entries[at + 1] : nullptr;
  // The learner's choices end at the separator before the export.
  QAction* endOfChoices = nullptr;
  for (qsizetype i = at + 2; i + 1 < entries.size() && !endOfChoices; ++i)
    if (entries[i]->isSeparator() && entries[i + 1]->objectName() == QLatin1String("actExport")) endOfChoices = entries[i];
  auto action = [this, &quiz](TSpeechText text, const QKeySequence& key, const char* name, QAction* before) {
    auto* a = new QAction(SpeechQText(text), &quiz);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    quiz.insertAction(before, a);
    Form.addAction(a);
    return a;
  };
  actListen = action(TSpeechText::MenuListen, QKeySequence(Qt::CTRL | Qt::Key_4), "actListen", afterModes);
  actListen->setCheckable(true);
  modes.addAction(actListen);
  actSayAgain = action(TSpeechText::MenuSayAgain, QKeySequence(Qt::CTRL | Qt::Key_Space), "actSayAgain", afterModes);
  actSpeakNames = action(TSpeechText::MenuSpeakNames, QKeySequence(Qt::CTRL | Qt::Key_T), "actSpeakNames", endOfChoices);
  actSpeakNames->setCheckable(true);
  // The reasons of disabled entries show as their tooltips.
  quiz.setToolTipsVisible(true);

  int32_t speakNames = 0;
  if (Services.Settings) Services.Settings->ReadInteger(kOrvantoKey, kSpeakNamesValue, speakNames);
  SpeechGuide->SpeakNames = speakNames != 0;
  actSpeakNames->setChecked(speakNames != 0);

  connect(actListen, &QAction::triggered, this, [this] { StartListen(); });
  connect(actSayAgain, &QAction::triggered, this, [this] {
    if (SpeechWorks()) SpeechGuide->SayAgain();
  });
  connect(actSpeakNames, &QAction::toggled, this, [this](bool on) { SetSpeakNames(on); });
  // The speech service is asked only when the learner comes near speech: the menu opens, or
  // names are to be spoken from the start.
  connect(&quiz, &QMenu::aboutToShow, this, [this] { AskSpeaker(); });
  if (SpeechGuide->SpeakNames) QTimer::singleShot(0, this, [this] { AskSpeaker(); });
}

TFormSpeech::~TFormSpeech() {
  if (Services.Speaker) {
    Services.Speaker->ProblemChanged = nullptr;
    Services.Speaker->Stop();
  }
}

std::string TFormSpeech::ProblemText() {
  switch (SpeechGuide->Problem()) {
    case TSpeechProblem::None:
      return std::string();
    case TSpeechProblem::NoService:
      return SpeechText(TSpeechText::NoService);
    case TSpeechProblem::NoVoice: {
      const TProgramLanguage* language = FindProgramLanguage(SpeechGuide->Language());
      return FillText(SpeechQText(TSpeechText::NoVoice), language ? language->NativeName : SpeechGuide->Language().c_str());
    }
    case TSpeechProblem::NoAudio:
      return SpeechText(TSpeechText::NoAudio);
  }
  return std::string();
}

void TFormSpeech::UpdateActions() {
  if (!Asked) {
    // The service not asked yet: nothing known against speech.
    actSayAgain->setEnabled(SpeechGuide->ListenQuestionOpen());
    return;
  }
  const std::string problem = ProblemText();
  const QString tip = ToQString(problem);
  for (QAction* a : {actListen, actSayAgain, actSpeakNames}) {
    a->setToolTip(problem.empty() ? a->text().remove(u'&') : tip);
    a->setStatusTip(tip);
  }
  actListen->setEnabled(problem.empty());
  actSpeakNames->setEnabled(problem.empty());
  actSayAgain->setEnabled(problem.empty() && SpeechGuide->ListenQuestionOpen());
}

void TFormSpeech::AskSpeaker() {
  Asked = true;
  UpdateActions();
}

bool TFormSpeech::SpeechWorks() {
  Asked = true;
  const std::string problem = ProblemText();
  if (problem.empty()) return true;
  UpdateActions();
  if (!Told && Services.Boxes) {
    Told = true;
    Services.Boxes->Plain(problem);
  }
  return false;
}

void TFormSpeech::ShowListenChosen() {
  // No mode button stands for Listen and find: none is shown chosen.
  for (QRadioButton* button : {Form.rbExplore, Form.rbFind, Form.rbIdentify}) {
    const QSignalBlocker quiet(button);
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
  }
  actListen->setChecked(true);
}

void TFormSpeech::StartListen() {
  // Choosing the chosen mode does nothing, as with the mode buttons.
  if (Form.Quiz->Mode == QuizModeListen) {
    actListen->setChecked(true);
    return;
  }
  if (!SpeechWorks()) {
    // The menu keeps showing the mode that goes on (the group holds the modes in their order).
    const QList<QAction*> modes = Modes->actions();
    if (Form.Quiz->Mode >= 0 && Form.Quiz->Mode < modes.size()) modes[Form.Quiz->Mode]->setChecked(true);
    return;
  }
  ShowListenChosen();
  try {
    Form.Quiz->ModeClick(QuizModeListen);
  } catch (const std::exception& e) {
    Dialogs().ErrorOk(e.what());
  }
}

void TFormSpeech::SetSpeakNames(bool on) {
  if (on && !SpeechWorks()) {
    const QSignalBlocker quiet(actSpeakNames);
    actSpeakNames->setChecked(false);
    return;
  }
  SpeechGuide->SpeakNames = on;
  if (!on && Services.Speaker) Services.Speaker->Stop();
  if (Services.Settings) Services.Settings->WriteInteger(kOrvantoKey, kSpeakNamesValue, on ? 1 : 0);
}

}  // namespace orv
