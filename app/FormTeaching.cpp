#include "app/FormTeaching.h"

#include <QAction>
#include <QActionGroup>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTimer>
#include <exception>

#include "app/DlgAbout.h"
#include "app/FormMain.h"
#include "app/Globals.h"
#include "app/Language.h"
#include "app/MapKeyboard.h"
#include "app/QuizView.h"
#include "app/Random.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "app/TeachTexts.h"
#include "app/Widgets.h"
#include "engine/World.h"
#include "foundation/Stream.h"
#include "foundation/Text.h"
#include "learning/PracticeRounds.h"
#include "platform/Dialogs.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtView.h"

namespace orv {

namespace {

// The learner's choices in the settings file (1 on, 0 off). Both are off until the learner turns
// them on, so that the three modes go on exactly as they always have.
constexpr const char* kShowMeValue = "ShowMe";
constexpr const char* kRoundOnMapValue = "RoundOnMap";

std::string DefaultProgressFile() {
  return FromQString(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) + "/progress.json";
}

std::string KindName(TQuizKind kind) {
  return TeachText(kind == TQuizKind::Identify ? TTeachText::QuizIdentify : TTeachText::QuizFind);
}

QDateTime LocalDateTime(TClockTime t) {
  return QDateTime::fromSecsSinceEpoch(
      std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count());
}

std::string AskExportFileWithDialog(QWidget* parent, const std::string& suggested) {
  QFileDialog dialog(parent, TeachQText(TTeachText::ExportTitle));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(TeachQText(TTeachText::ExportFilter));
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  // Documents, else home: a folder that does not exist makes the dialog start in the program's
  // own folder, where a learner cannot (or, as root, must not) write.
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  dialog.setDirectory(!documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath());
  dialog.selectFile(ToQString(suggested));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::string();
  return FromQString(dialog.selectedFiles().first());
}

}  // namespace

TFormTeaching::TFormTeaching(TFormMain& form, TTeachingServices services)
    : QObject(&form), Form(form), Services(std::move(services)) {
  if (Services.ProgressFile.empty()) Services.ProgressFile = DefaultProgressFile();
  if (!Services.AskExportFile)
    Services.AskExportFile = [this](const std::string& suggested) { return AskExportFileWithDialog(&Form, suggested); };
  if (!Services.ShowMeScheduler)
    Services.ShowMeScheduler = [this](int milliseconds, std::function<void()> step) {
      QTimer::singleShot(milliseconds, this, [this, step = std::move(step)] {
        try {
          step();
        } catch (const std::exception& e) {
          Fail(e.what());
        }
      });
    };
  Record = std::make_unique<TLearningSession>(Services.ProgressFile, Services.Clock);

  TQuizController& quiz = *Form.Quiz;
  quiz.Listener = this;
  quiz.ShowMe.Schedule = Services.ShowMeScheduler;
  int32_t showMe = 0;
  int32_t roundOnMap = 0;
  if (Services.Settings) {
    Services.Settings->ReadInteger(kOrvantoKey, kShowMeValue, showMe);
    Services.Settings->ReadInteger(kOrvantoKey, kRoundOnMapValue, roundOnMap);
  }
  quiz.ShowMeEnabled = showMe != 0;
  quiz.RoundOnMapText = roundOnMap != 0 ? TeachText(TTeachText::RoundOnMap) : std::string();

  BuildMenus();
  MoveControlsBelowMenu();
  if (TQtPaintBox* view = Form.pnlFrame->PaintBox())
    Keyboard = new TMapKeyboard(view, [this](const std::string& message) { Fail(message); });
  UpdateActions();

  // Only a window that started reads the progress: a damaged file is set aside as it is read,
  // and the learner must be told so, which a start that failed never does. Told once the window
  // is on the screen.
  if (StartupFailed) return;
  const TProgressLoad load = Record->Load();
  QTimer::singleShot(0, this, [this] { TellHistoryLoad(); });
  if (load.Outcome == TProgressLoad::TOutcome::SetAside || load.Outcome == TProgressLoad::TOutcome::Stuck)
    QTimer::singleShot(0, this, [this, load] { TellProgressLoad(load); });
}

TFormTeaching::~TFormTeaching() {
  if (Form.Quiz && Form.Quiz->Listener == this) {
    Form.Quiz->Listener = nullptr;
    Form.Quiz->ShowMe.Schedule = nullptr;
  }
}

void TFormTeaching::BuildMenus() {
  mnuMain = new QMenuBar(&Form);
  mnuMain->setObjectName(QStringLiteral("mnuMain"));
  auto action = [this](QMenu* menu, TTeachText text, const QKeySequence& key, const char* name) {
    QAction* a = menu->addAction(TeachQText(text));
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(key);
    // Shortcuts work wherever the focus is in the window, also with the menus closed.
    a->setShortcutContext(Qt::WindowShortcut);
    Form.addAction(a);
    return a;
  };

  QMenu* quiz = mnuMain->addMenu(TeachQText(TTeachText::MenuQuiz));
  quiz->setObjectName(QStringLiteral("mnuQuiz"));
  actExplore = action(quiz, TTeachText::MenuExplore, QKeySequence(Qt::CTRL | Qt::Key_1), "actExplore");
  actFind = action(quiz, TTeachText::MenuFind, QKeySequence(Qt::CTRL | Qt::Key_2), "actFind");
  actIdentify = action(quiz, TTeachText::MenuIdentify, QKeySequence(Qt::CTRL | Qt::Key_3), "actIdentify");
  Modes = new QActionGroup(this);
  const std::pair<QAction*, QRadioButton*> modes[] = {
      {actExplore, Form.rbExplore}, {actFind, Form.rbFind}, {actIdentify, Form.rbIdentify}};
  for (const auto& [act, button] : modes) {
    act->setCheckable(true);
    act->setChecked(button->isChecked());
    Modes->addAction(act);
    // The menu chooses as the button does (choosing the chosen mode does nothing), and the
    // menu shows the button's choice.
    connect(act, &QAction::triggered, this, [button = button] {
      if (!button->isChecked()) button->click();
    });
    connect(button, &QRadioButton::toggled, act, [act = act](bool checked) {
      if (checked) act->setChecked(true);
    });
  }
  quiz->addSeparator();
  actPractiseMistakes =
      action(quiz, TTeachText::MenuPractiseMistakes, QKeySequence(Qt::CTRL | Qt::Key_R), "actPractiseMistakes");
  actPractiseDue = action(quiz, TTeachText::MenuPractiseDue, QKeySequence(Qt::CTRL | Qt::Key_D), "actPractiseDue");
  actShowMe = action(quiz, TTeachText::MenuShowMe, QKeySequence(Qt::CTRL | Qt::Key_H), "actShowMe");
  actShowMe->setCheckable(true);
  actShowMe->setChecked(Form.Quiz->ShowMeEnabled);
  actRoundOnMap = action(quiz, TTeachText::MenuRoundOnMap, QKeySequence(Qt::CTRL | Qt::Key_B), "actRoundOnMap");
  actRoundOnMap->setCheckable(true);
  actRoundOnMap->setChecked(!Form.Quiz->RoundOnMapText.empty());
  BuildKnowledgeMenu(quiz);
  quiz->addSeparator();
  actExport = action(quiz, TTeachText::MenuExport, QKeySequence(Qt::CTRL | Qt::Key_E), "actExport");
  quiz->addSeparator();
  actQuit = action(quiz, TTeachText::MenuQuit, QKeySequence(Qt::CTRL | Qt::Key_Q), "actQuit");

  QMenu* help = mnuMain->addMenu(TeachQText(TTeachText::MenuHelp));
  help->setObjectName(QStringLiteral("mnuHelp"));
  actInstructions = action(help, TTeachText::MenuInstructions, QKeySequence(Qt::Key_F1), "actInstructions");
  actAbout = action(help, TTeachText::MenuAbout, QKeySequence(Qt::SHIFT | Qt::Key_F1), "actAbout");
  BuildLanguageMenu(help);

  // The map takes the keyboard from anywhere in the window.
  actFocusMap = new QAction(&Form);
  actFocusMap->setObjectName(QStringLiteral("actFocusMap"));
  actFocusMap->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  actFocusMap->setShortcutContext(Qt::WindowShortcut);
  Form.addAction(actFocusMap);

  connect(actPractiseMistakes, &QAction::triggered, this, [this] { PractiseMistakes(); });
  connect(actPractiseDue, &QAction::triggered, this, [this] { PractiseDue(); });
  connect(actShowMe, &QAction::toggled, this, [this](bool on) { SetShowMe(on); });
  connect(actRoundOnMap, &QAction::toggled, this, [this](bool on) { SetRoundOnMap(on); });
  connect(actExport, &QAction::triggered, this, [this] { ExportResults(); });
  connect(actQuit, &QAction::triggered, &Form, [this] { Form.close(); });
  connect(actInstructions, &QAction::triggered, &Form, [this] { Form.cmdHelpClick(); });
  connect(actAbout, &QAction::triggered, &Form, [this] {
    if (Form.AboutBox) Form.AboutBox->exec();
  });
  connect(actFocusMap, &QAction::triggered, this, [this] {
    if (TQtPaintBox* view = Form.pnlFrame->PaintBox()) view->setFocus(Qt::ShortcutFocusReason);
  });
}

void TFormTeaching::BuildLanguageMenu(QMenu* help) {
  help->addSeparator();
  const TProgramLanguage* inUse = FindProgramLanguage(CurrentLanguage());
  mnuLanguage = help->addMenu(ToQString(Format(TeachText(TTeachText::MenuLanguage), inUse ? inUse->NativeName : "")));
  mnuLanguage->setObjectName(QStringLiteral("mnuLanguage"));
  auto* choices = new QActionGroup(this);
  const std::string chosen = Services.Settings ? ChosenLanguage(*Services.Settings) : std::string();
  auto choice = [this, choices, &chosen](const QString& text, const std::string& code) {
    QAction* a = mnuLanguage->addAction(text);
    a->setCheckable(true);
    a->setChecked(code == chosen);
    choices->addAction(a);
    connect(a, &QAction::triggered, this, [this, code] { ChooseLanguage(code); });
    return a;
  };
  const TProgramLanguage* system = FindProgramLanguage(LocaleLanguage());
  actSystemLanguage = choice(ToQString(Format(TeachText(TTeachText::MenuSystemLanguage), system ? system->NativeName : "")),
                             std::string());
  actSystemLanguage->setObjectName(QStringLiteral("actSystemLanguage"));
  mnuLanguage->addSeparator();
  for (const TProgramLanguage& language : ProgramLanguages()) {
    QAction* a = choice(QString::fromUtf8(language.NativeName), language.Code);
    a->setObjectName(QStringLiteral("actLanguage_") + QString::fromLatin1(language.Code));
    actLanguages.push_back(a);
  }
  mnuLanguage->addSeparator();
  mnuLanguage->addAction(TeachQText(TTeachText::LanguageNextStart))->setEnabled(false);
}

void TFormTeaching::ChooseLanguage(const std::string& code) {
  if (Services.Settings && !SaveChosenLanguage(*Services.Settings, code)) {
    Services.Boxes->Plain(Format(TeachText(TTeachText::LanguageNotKept), FromQString(Services.Settings->FileName())));
    return;
  }
  const TProgramLanguage* next = FindProgramLanguage(LanguageOfChoice(code));
  if (next && next->Code != CurrentLanguage())
    Services.Boxes->Plain(Format(TeachText(TTeachText::LanguageChosen), next->NativeName));
}

void TFormTeaching::MoveControlsBelowMenu() {
  // The controls keep their places inside a client area of the old size; the menu bar is extra
  // height above it, as on the platform the window was laid out for.
  const QSize client = Form.size();
  pnlClient = new QWidget(&Form);
  pnlClient->setObjectName(QStringLiteral("pnlClient"));
  MoveChildWidgets(Form, *pnlClient, {mnuMain});
  const int menuHeight = mnuMain->sizeHint().height();
  mnuMain->setGeometry(0, 0, client.width(), menuHeight);
  pnlClient->setGeometry(0, menuHeight, client.width(), client.height());
  Form.setFixedSize(client.width(), client.height() + menuHeight);
}

int TFormTeaching::PracticeMode() const {
  return Form.Quiz->Mode == QuizModeIdentify ? QuizModeIdentify : QuizModeFind;
}

void TFormTeaching::StartPractice(const std::vector<int>& countries) {
  const int mode = PracticeMode();
  QRadioButton* button = mode == QuizModeIdentify ? Form.rbIdentify : Form.rbFind;
  {
    // The button shows the round's kind without starting a round of its own.
    const QSignalBlocker explore(Form.rbExplore), find(Form.rbFind), identify(Form.rbIdentify);
    button->setChecked(true);
  }
  (mode == QuizModeIdentify ? actIdentify : actFind)->setChecked(true);
  StartingPractice = true;
  try {
    Form.Quiz->StartRound(mode, countries);
  } catch (const std::exception& e) {
    Fail(e.what());
  }
  StartingPractice = false;
}

void TFormTeaching::PractiseMistakes() {
  std::vector<int> marked;
  for (int i = 0; i < Form.QuizView->ItemCount(); ++i)
    if (Form.QuizView->IsMarked(i)) marked.push_back(i);
  if (marked.empty()) return;
  StartPractice(MistakesRound(marked, RandomInt));
}

void TFormTeaching::PractiseDue() {
  const TQuizKind kind = static_cast<TQuizKind>(PracticeMode());
  const std::vector<int> round = DueRound(Record->Progress(), kind, Record->Now(), RandomInt);
  if (!round.empty()) {
    StartPractice(round);
    return;
  }
  const std::optional<TClockTime> next = Record->Progress().NextDue(kind);
  if (!next) {
    Services.Boxes->Plain(Format(TeachText(TTeachText::NothingDueYet), KindName(kind)));
    return;
  }
  const QString date = QLocale().toString(LocalDateTime(*next).date(), TeachQText(TTeachText::DueDateFormat));
  Services.Boxes->Plain(Format(TeachText(TTeachText::NothingDueUntil), KindName(kind), FromQString(date)));
}

void TFormTeaching::SetShowMe(bool on) {
  Form.Quiz->ShowMeEnabled = on;
  if (Services.Settings) Services.Settings->WriteInteger(kOrvantoKey, kShowMeValue, on ? 1 : 0);
}

void TFormTeaching::SetRoundOnMap(bool on) {
  // Takes effect at the end of the next round; a round already shown stays until the mode changes.
  Form.Quiz->RoundOnMapText = on ? TeachText(TTeachText::RoundOnMap) : std::string();
  if (Services.Settings) Services.Settings->WriteInteger(kOrvantoKey, kRoundOnMapValue, on ? 1 : 0);
}

void TFormTeaching::QuestionAsked(int mode, int asked) { Record->QuestionAsked(mode, asked); }

void TFormTeaching::Answered(int mode, int asked, int given, bool right) {
  Record->Answered(mode, asked, given, right);
  UpdateActions();
  // Told after the answer has been dealt with, not in the middle of it.
  QTimer::singleShot(0, this, [this] {
    TellSaveProblem();
    TellHistoryProblem();
  });
  RefreshKnown();
}

void TFormTeaching::RoundChanged() {
  // A round begins: the answers to come are a practice round's only when one started it.
  if (Form.Quiz->Turn == 0) Record->SetPracticeRound(StartingPractice);
  UpdateActions();
  RefreshKnown();
  if (Keyboard) Keyboard->MapChanged();
}

void TFormTeaching::CountryPointed(int listIndex) {
  if (Keyboard) Keyboard->SetPointedName(listIndex >= 0 ? Form.CountryName(listIndex) : std::string());
}

void TFormTeaching::UpdateActions() {
  bool anyMarked = false;
  for (int i = 0; i < Form.QuizView->ItemCount() && !anyMarked; ++i) anyMarked = Form.QuizView->IsMarked(i);
  actPractiseMistakes->setEnabled(anyMarked);
  actExport->setEnabled(AnythingToExport());
}

void TFormTeaching::TellProgressLoad(const TProgressLoad& load) {
  if (load.Outcome == TProgressLoad::TOutcome::SetAside)
    Services.Boxes->Plain(
        Format(TeachText(TTeachText::ProgressSetAside), Record->ProgressFileName(), load.Problem, load.SetAsideName));
  else
    Services.Boxes->Plain(Format(TeachText(TTeachText::ProgressStuck), Record->ProgressFileName(), load.Problem));
}

void TFormTeaching::TellSaveProblem() {
  if (const std::optional<std::string> problem = Record->TakeSaveProblem())
    Services.Boxes->Plain(Format(TeachText(TTeachText::ProgressNotSaved), *problem));
}

void TFormTeaching::Fail(const std::string& message) { Dialogs().ErrorOk(message); }

}  // namespace orv
