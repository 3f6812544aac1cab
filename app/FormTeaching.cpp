/*
 * Gives the main window its menu bar, its practice rounds and the learner's record, and takes the
 * quiz controller's reports as its Listener. The constructor needs Form.Quiz and Form.QuizView to
 * exist already. It reads the learner's choices from the settings, builds the Quiz and Help menus
 * and then moves the old controls below the bar. Each report (QuestionAsked, Answered,
 * RoundChanged, CountryPointed, CountryPicked) goes on to the record, the speech guide (through
 * Spoken) and the map keyboard, and then the menu entries are updated. Failures from delayed steps
 * end in Fail, an error box.
 */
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
#include "app/DlgQuizHelp.h"
#include "app/FormMain.h"
#include "app/FormSpeech.h"
#include "app/Globals.h"
#include "app/Language.h"
#include "app/MapKeyboard.h"
#include "app/QuizView.h"
#include "app/Random.h"
#include "app/RoundTexts.h"
#include "app/Settings.h"
#include "app/SpeechTexts.h"
#include "app/Startup.h"
#include "app/Subjects.h"
#include "app/TeachTexts.h"
#include "app/TextArgs.h"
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
// The subject asked about: "countries" (also when missing or unknown), "capitals" or "flags".
constexpr const char* kSubjectValue = "Subject";
// Read and written like the two values above; when on, it also sets the quiz view's SpacePicks.
constexpr const char* kCarefulAnswersValue = "CarefulAnswers";

// The progress file used when the services name none. If Qt finds no writable data folder, the
// location is empty and the path becomes "/progress.json".
std::string DefaultProgressFile() {
  return FromQString(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) + "/progress.json";
}

// Counts whole seconds since the epoch, so any part of a second is dropped; fromSecsSinceEpoch
// gives local time by default.
QDateTime LocalDateTime(TClockTime t) {
  return QDateTime::fromSecsSinceEpoch(
      std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count());
}

// Returns "" when the learner cancels or picks no file. The default suffix turns a typed name
// without an extension, such as "results", into "results.csv".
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
  // These defaults must be filled in first: Record is built from ProgressFile below, and the menus
  // and quiz take the schedulers.
  if (Services.ProgressFile.empty()) Services.ProgressFile = DefaultProgressFile();
  if (!Services.AskExportFile)
    Services.AskExportFile = [this](const std::string& suggested) { return AskExportFileWithDialog(&Form, suggested); };
  // Each delayed step runs inside a try, so an exception shows an error box instead of leaving the
  // event loop. Because the timer's context is this object, a step still waiting when it is
  // destroyed never runs.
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

  // From here on, the quiz's reports come to this object's QuestionAsked, Answered, RoundChanged
  // and the rest.
  TQuizController& quiz = *Form.Quiz;
  quiz.Listener = this;
  quiz.ShowMe.Schedule = Services.ShowMeScheduler;
  // A missing settings store or a missing value leaves the choice at 0, which is off.
  int32_t showMe = 0;
  int32_t roundOnMap = 0;
  int32_t careful = 0;
  if (Services.Settings) {
    Services.Settings->ReadInteger(kOrvantoKey, kShowMeValue, showMe);
    Services.Settings->ReadInteger(kOrvantoKey, kRoundOnMapValue, roundOnMap);
    Services.Settings->ReadInteger(kOrvantoKey, kCarefulAnswersValue, careful);
  }
  quiz.ShowMeEnabled = showMe != 0;
  quiz.CarefulAnswers = careful != 0;
  Form.QuizView->SpacePicks = careful != 0;
  // The quiz treats a non-empty RoundOnMapText as the choice being on.
  quiz.RoundOnMapText = roundOnMap != 0 ? TeachText(TTeachText::RoundOnMap) : std::string();

  // BuildMenus must come first: MoveControlsBelowMenu needs mnuMain, and the stored subject below
  // needs actSubjects.
  BuildMenus();
  MoveControlsBelowMenu();
  std::string subjectKey;
  // Only a stored subject other than Countries changes anything. A missing or unknown key leaves
  // the list as the form built it.
  if (Services.Settings && Services.Settings->ReadString(kOrvantoKey, kSubjectValue, subjectKey))
    if (const std::optional<TSubject> subject = SubjectOfKey(subjectKey); subject && *subject != TSubject::Countries) {
      Form.ShowSubject(*subject);
      Record->SetSubject(*subject);
      // Indexing by the subject's number matches only while kSubjects lists the subjects in the
      // order of their numbers, as BuildSubjectEntries pushes them in that order.
      actSubjects[static_cast<size_t>(*subject)]->setChecked(true);
    }
  // The keyboard exists only when the frame has a paint box; its failures go to the same error box
  // as the rest.
  if (TQtPaintBox* view = Form.pnlFrame->PaintBox())
    Keyboard = new TMapKeyboard(view, [this](const std::string& message) { Fail(message); });
  UpdateActions();

  // Only a window that started reads the progress: a damaged file is set aside as it is read,
  // and the learner must be told so, which a start that failed never does. Told once the window
  // is on the screen.
  if (StartupFailed) return;
  // The progress is read at once, but the history is read, and any problem with it told, only once
  // the event loop runs.
  const TProgressLoad load = Record->Load();
  QTimer::singleShot(0, this, [this] {
    Record->LoadHistory();
    TellHistoryLoad();
  });
  // Only a file set aside or stuck is reported. The outcome is captured by value because the
  // lambda runs after this constructor returns.
  if (load.Outcome == TProgressLoad::TOutcome::SetAside || load.Outcome == TProgressLoad::TOutcome::Stuck)
    QTimer::singleShot(0, this, [this, load] { TellProgressLoad(load); });
}

// Detaches only when this object is still the listener. ShowMe.Schedule is cleared because the
// scheduler captures this object.
TFormTeaching::~TFormTeaching() {
  if (Form.Quiz && Form.Quiz->Listener == this) {
    Form.Quiz->Listener = nullptr;
    Form.Quiz->ShowMe.Schedule = nullptr;
  }
}

// The order of the entries matters: TFormSpeech puts its entries after actIdentify and before the
// separator that comes before actExport, so it is built only after actExport has been added.
void TFormTeaching::BuildMenus() {
  mnuMain = new QMenuBar(&Form);
  mnuMain->setObjectName(QStringLiteral("mnuMain"));
  auto action = [this](QMenu* menu, TTeachText text, const QKeySequence& key, const char* name) {
    return AddMenuAction(menu, TeachQText(text), key, name);
  };
  auto roundAction = [this](QMenu* menu, TRoundText text, const QKeySequence& key, const char* name) {
    return AddMenuAction(menu, RoundQText(text), key, name);
  };

  QMenu* quiz = mnuMain->addMenu(TeachQText(TTeachText::MenuQuiz));
  quiz->setObjectName(QStringLiteral("mnuQuiz"));
  actExplore = action(quiz, TTeachText::MenuExplore, QKeySequence(Qt::CTRL | Qt::Key_1), "actExplore");
  actFind = action(quiz, TTeachText::MenuFind, QKeySequence(Qt::CTRL | Qt::Key_2), "actFind");
  actIdentify = action(quiz, TTeachText::MenuIdentify, QKeySequence(Qt::CTRL | Qt::Key_3), "actIdentify");
  // The group is exclusive and holds the modes in the order of their numbers (Explore, Find,
  // Identify, then Listen from TFormSpeech); StartListen uses those numbers as indexes into it.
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
      // click() rather than setChecked, so that the button's own mode handler runs exactly as if
      // it had been clicked.
      if (!button->isChecked()) button->click();
    });
    // Only a check passes on; the exclusive group unchecks the other entries itself.
    connect(button, &QRadioButton::toggled, act, [act = act](bool checked) {
      if (checked) act->setChecked(true);
    });
  }
  BuildSubjectEntries(quiz);
  quiz->addSeparator();
  actPlayAgain = roundAction(quiz, TRoundText::MenuPlayAgain, QKeySequence(Qt::CTRL | Qt::Key_N), "actPlayAgain");
  actPractiseMistakes =
      action(quiz, TTeachText::MenuPractiseMistakes, QKeySequence(Qt::CTRL | Qt::Key_R), "actPractiseMistakes");
  actPractiseDue = action(quiz, TTeachText::MenuPractiseDue, QKeySequence(Qt::CTRL | Qt::Key_D), "actPractiseDue");
  actShowMe = action(quiz, TTeachText::MenuShowMe, QKeySequence(Qt::CTRL | Qt::Key_H), "actShowMe");
  actShowMe->setCheckable(true);
  actShowMe->setChecked(Form.Quiz->ShowMeEnabled);
  actRoundOnMap = action(quiz, TTeachText::MenuRoundOnMap, QKeySequence(Qt::CTRL | Qt::Key_B), "actRoundOnMap");
  actRoundOnMap->setCheckable(true);
  actRoundOnMap->setChecked(!Form.Quiz->RoundOnMapText.empty());
  actCarefulAnswers = roundAction(quiz, TRoundText::MenuCarefulAnswers, QKeySequence(), "actCarefulAnswers");
  actCarefulAnswers->setCheckable(true);
  actCarefulAnswers->setChecked(Form.Quiz->CarefulAnswers);
  BuildKnowledgeMenu(quiz);
  quiz->addSeparator();
  actExport = action(quiz, TTeachText::MenuExport, QKeySequence(Qt::CTRL | Qt::Key_E), "actExport");
  quiz->addSeparator();
  actQuit = action(quiz, TTeachText::MenuQuit, QKeySequence(Qt::CTRL | Qt::Key_Q), "actQuit");

  // Shares the Modes group, so Listen and find becomes the fourth mode entry.
  Spoken = new TFormSpeech(Form, *quiz, *actIdentify, *Modes,
                           {Services.Speaker, Services.Settings, Services.Boxes, Services.SpeechScheduler});

  QMenu* help = mnuMain->addMenu(TeachQText(TTeachText::MenuHelp));
  help->setObjectName(QStringLiteral("mnuHelp"));
  actInstructions = action(help, TTeachText::MenuInstructions, QKeySequence(Qt::Key_F1), "actInstructions");
  actQuizHelp = roundAction(help, TRoundText::MenuQuizHelp, QKeySequence(Qt::Key_F2), "actQuizHelp");
  actAbout = action(help, TTeachText::MenuAbout, QKeySequence(Qt::SHIFT | Qt::Key_F1), "actAbout");
  BuildLanguageMenu(help);

  // The map takes the keyboard from anywhere in the window.
  actFocusMap = new QAction(&Form);
  actFocusMap->setObjectName(QStringLiteral("actFocusMap"));
  actFocusMap->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  actFocusMap->setShortcutContext(Qt::WindowShortcut);
  Form.addAction(actFocusMap);

  connect(actPlayAgain, &QAction::triggered, this, [this] { PlayAgain(); });
  connect(actCarefulAnswers, &QAction::toggled, this, [this](bool on) { SetCarefulAnswers(on); });
  connect(actQuizHelp, &QAction::triggered, this, [this] { ShowQuizHelp(); });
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

// Subject shortcuts follow the subject numbers from Ctrl+5: Countries (0) gets Ctrl+5, and Flags
// (2) gets Key_5 + 2, which is Ctrl+7.
void TFormTeaching::BuildSubjectEntries(QMenu* quiz) {
  quiz->addSeparator();
  auto* subjects = new QActionGroup(this);
  const TSubjectText texts[] = {TSubjectText::MenuCountries, TSubjectText::MenuCapitals, TSubjectText::MenuFlags};
  const char* names[] = {"actCountries", "actCapitals", "actFlags"};
  for (const TSubject subject : kSubjects) {
    const size_t at = static_cast<size_t>(subject);
    QAction* a = quiz->addAction(SubjectQText(texts[at]));
    a->setObjectName(QString::fromLatin1(names[at]));
    a->setShortcut(QKeySequence(QKeyCombination(Qt::CTRL, static_cast<Qt::Key>(Qt::Key_5 + static_cast<int>(at)))));
    a->setShortcutContext(Qt::WindowShortcut);
    a->setCheckable(true);
    // The tick starts on the quiz's present subject, which is Countries before the constructor
    // applies a stored one.
    a->setChecked(subject == Form.Quiz->Subject);
    Form.addAction(a);
    subjects->addAction(a);
    // Choosing the subject in use again changes nothing.
    connect(a, &QAction::triggered, this, [this, subject] {
      if (subject != Form.Quiz->Subject) ChooseSubject(subject);
    });
    actSubjects.push_back(a);
  }
}

// The record takes the new subject before ShowSubject restarts the present mode, so whatever the
// restart reports is recorded under the new subject.
void TFormTeaching::ChooseSubject(TSubject subject) {
  actSubjects[static_cast<size_t>(subject)]->setChecked(true);
  Record->SetSubject(subject);
  Form.ShowSubject(subject);
  if (Services.Settings) Services.Settings->WriteString(kOrvantoKey, kSubjectValue, SubjectKey(subject));
  UpdateActions();
}

QAction* TFormTeaching::AddMenuAction(QMenu* menu, const QString& text, const QKeySequence& key, const char* name) {
  QAction* a = menu->addAction(text);
  a->setObjectName(QString::fromLatin1(name));
  a->setShortcut(key);
  // Shortcuts work wherever the focus is in the window, also with the menus closed.
  a->setShortcutContext(Qt::WindowShortcut);
  Form.addAction(a);
  return a;
}

// The choice applies at the next start, as the last, disabled entry says. The empty code stands
// for the system's language. chosen is captured by reference only in the choice helper, which is
// used only within this function.
void TFormTeaching::BuildLanguageMenu(QMenu* help) {
  help->addSeparator();
  const TProgramLanguage* inUse = FindProgramLanguage(CurrentLanguage());
  mnuLanguage = help->addMenu(FillQText(TeachQText(TTeachText::MenuLanguage), inUse ? inUse->NativeName : ""));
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
  actSystemLanguage = choice(FillQText(TeachQText(TTeachText::MenuSystemLanguage), system ? system->NativeName : ""),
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

// If the settings cannot keep the choice, the learner is told the settings file's name and nothing
// else happens. Without a settings store nothing is saved, yet the learner is still told of the
// change. The learner is told only when the chosen language differs from the one in use.
void TFormTeaching::ChooseLanguage(const std::string& code) {
  if (Services.Settings && !SaveChosenLanguage(*Services.Settings, code)) {
    Services.Boxes->Plain(FillText(TeachQText(TTeachText::LanguageNotKept), Services.Settings->FileName()));
    return;
  }
  const TProgramLanguage* next = FindProgramLanguage(LanguageOfChoice(code));
  if (next && next->Code != CurrentLanguage())
    Services.Boxes->Plain(FillText(TeachQText(TTeachText::LanguageChosen), next->NativeName));
}

// Example: with a 640 x 480 window and a menu bar whose height hint is 22, the bar takes 0,0 to
// 640 x 22, pnlClient sits at y 22 with 640 x 480, and the window is fixed at 640 x 502.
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

// Practice keeps Identify or Listen when one of them is the present mode; from Explore or Find it
// uses Find.
int TFormTeaching::PracticeMode() const {
  const int mode = Form.Quiz->Mode;
  return mode == QuizModeIdentify || mode == QuizModeListen ? mode : QuizModeFind;
}

// The blockers also stop the button's link to its menu entry, so the entry is checked by hand. For
// Listen, the Find button is checked first, and then ShowListenChosen clears all the buttons.
void TFormTeaching::ShowMode(int mode) {
  QRadioButton* button = mode == QuizModeIdentify ? Form.rbIdentify : Form.rbFind;
  {
    // The button shows the round's kind without starting a round of its own.
    const QSignalBlocker explore(Form.rbExplore), find(Form.rbFind), identify(Form.rbIdentify);
    button->setChecked(true);
  }
  (mode == QuizModeIdentify ? actIdentify : actFind)->setChecked(true);
  if (mode == QuizModeListen) Spoken->ShowListenChosen();
}

void TFormTeaching::StartWholeRound(int mode) {
  ShowMode(mode);
  try {
    Form.Quiz->ModeClick(mode);
  } catch (const std::exception& e) {
    Fail(e.what());
  }
}

// StartingPractice is true only while StartRound runs, so that RoundChanged, reported from inside
// it, marks the record's round as practice. A caught exception still reaches the reset.
void TFormTeaching::StartPractice(int mode, const std::vector<int>& countries) {
  ShowMode(mode);
  StartingPractice = true;
  try {
    Form.Quiz->StartRound(mode, countries);
  } catch (const std::exception& e) {
    Fail(e.what());
  }
  StartingPractice = false;
}

// FinishedMode() of 0 means no round has finished. A practice round is replayed with the same
// countries in a new order; otherwise the whole round of that mode is started again.
void TFormTeaching::PlayAgain() {
  const int mode = Form.Quiz->FinishedMode();
  if (mode == 0) return;
  if (Form.Quiz->PracticeRound) {
    std::vector<int> countries = Form.Quiz->RoundCountries();
    Shuffle(countries, RandomInt);
    StartPractice(mode, countries);
  } else {
    StartWholeRound(mode);
  }
}

// Goes through every list index of the view and collects the countries still marked wrong; with
// none marked, nothing starts.
void TFormTeaching::PractiseMistakes() {
  std::vector<int> marked;
  for (int i = 0; i < Form.QuizView->ItemCount(); ++i)
    if (Form.QuizView->IsMarked(i)) marked.push_back(i);
  if (marked.empty()) return;
  StartPractice(PracticeMode(), MistakesRound(marked, RandomInt));
}

void TFormTeaching::PractiseDue() {
  const TQuizKind kind = static_cast<TQuizKind>(PracticeMode());
  const TSubject subject = Form.Quiz->Subject;
  // When nothing is due now, the learner is told either that nothing has been learned yet or the
  // date on which the next country falls due, formatted by the locale.
  const std::vector<int> round = DueRound(Record->Progress(), subject, kind, Record->Now(), RandomInt);
  if (!round.empty()) {
    StartPractice(PracticeMode(), round);
    return;
  }
  const std::optional<TClockTime> next = Record->Progress().NextDue(subject, kind);
  if (!next) {
    Services.Boxes->Plain(FillText(TeachQText(TTeachText::NothingDueYet), QuizKindName(kind)));
    return;
  }
  const QString date = QLocale().toString(LocalDateTime(*next).date(), TeachQText(TTeachText::DueDateFormat));
  Services.Boxes->Plain(FillText(TeachQText(TTeachText::NothingDueUntil), QuizKindName(kind), date));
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

// Careful answers is kept in both the quiz and its view, and the two must stay alike.
void TFormTeaching::SetCarefulAnswers(bool on) {
  Form.Quiz->CarefulAnswers = on;
  Form.QuizView->SpacePicks = on;
  if (Services.Settings) Services.Settings->WriteInteger(kOrvantoKey, kCarefulAnswersValue, on ? 1 : 0);
}

// The dialog is made once, on the progress file's folder: "data/progress.json" gives "data", and a
// bare "progress.json" gives ".".
void TFormTeaching::ShowQuizHelp() {
  if (!QuizHelp) {
    std::string folder = Services.ProgressFile;
    const size_t slash = folder.rfind('/');
    folder = slash == std::string::npos ? std::string(".") : folder.substr(0, slash);
    QuizHelp = new TDlgQuizHelp(folder, &Form);
  }
  QuizHelp->open();
}

// Taken runs from the round's start to its last answer. Missed walks the list's rows to keep its
// alphabetical order and keeps only the marked countries that were in the round.
TRoundReport TFormTeaching::FinishedRound() const {
  const TQuizController& quiz = *Form.Quiz;
  TRoundReport report;
  report.Mode = quiz.FinishedMode();
  report.Practice = quiz.PracticeRound;
  report.Right = quiz.RightCount;
  report.Asked = quiz.Turn;
  report.Taken = std::chrono::duration_cast<std::chrono::milliseconds>(LastAnswerAt - RoundStartedAt);
  // The countries missed in the order of the list, which is the learner's alphabetical order.
  const std::vector<int> round = quiz.RoundCountries();
  for (int row = 0; row < Form.lbxCountries->count(); ++row) {
    const int country = CountryOfItem(Form.lbxCountries->item(row));
    if (Form.QuizView->IsMarked(country) && std::find(round.begin(), round.end(), country) != round.end())
      report.Missed.push_back(Form.CountryName(country));
  }
  return report;
}

// The summary is made once, and its two callbacks act on whatever round has finished when they
// run.
void TFormTeaching::ShowSummary(const TRoundReport& report) {
  if (!Summary) {
    Summary = new TRoundSummary(&Form);
    Summary->PlayAgain = [this] { PlayAgain(); };
    Summary->PractiseMissed = [this] {
      std::vector<int> missed;
      for (const int country : Form.Quiz->RoundCountries())
        if (Form.QuizView->IsMarked(country)) missed.push_back(country);
      if (!missed.empty() && Form.Quiz->FinishedMode() != 0)
        StartPractice(Form.Quiz->FinishedMode(), MistakesRound(missed, RandomInt));
    };
  }
  Summary->ShowRound(report);
}

void TFormTeaching::QuestionAsked(int mode, int asked) {
  Record->QuestionAsked(mode, asked);
  Spoken->Guide().QuestionAsked(mode, asked);
  Spoken->UpdateActions();
}

// LastAnswerAt is set first so that a summary built during this report measures up to this answer.
void TFormTeaching::Answered(int mode, int asked, int given, bool right) {
  LastAnswerAt = Record->Now();
  Spoken->Guide().Answered(mode, asked, given, right);
  Record->Answered(mode, asked, given, right);
  UpdateActions();
  // Told after the answer has been dealt with, not in the middle of it.
  QTimer::singleShot(0, this, [this] {
    TellSaveProblem();
    TellHistoryProblem();
  });
  RefreshKnown();
}

// A Turn of 0 marks the start of a round.
void TFormTeaching::RoundChanged() {
  const TQuizController& quiz = *Form.Quiz;
  // A round begins: the answers to come are a practice round's only when one started it.
  if (quiz.Turn == 0) Record->SetPracticeRound(StartingPractice);
  Spoken->Guide().RoundChanged(quiz.Mode);
  const bool inRound = quiz.Mode == QuizModeFind || quiz.Mode == QuizModeIdentify || quiz.Mode == QuizModeListen;
  if (inRound && quiz.Turn == 0) {
    RoundStartedAt = LastAnswerAt = Record->Now();
    // The summary of the round before goes with it.
    if (Summary && Summary->isVisible()) Summary->reject();
  }
  UpdateActions();
  RefreshKnown();
  if (Keyboard) Keyboard->MapChanged();
  // The round has just ended when the finished mode equals the running one. The delayed check
  // repeats this test so that a round started in between gets no stale summary.
  if (inRound && quiz.FinishedMode() == quiz.Mode) {
    // The round has just ended: its summary once the answer has been dealt with, unless
    // another round has started meanwhile.
    const TRoundReport report = FinishedRound();
    QTimer::singleShot(0, this, [this, report] {
      if (Form.Quiz->FinishedMode() == report.Mode && Form.Quiz->Mode == report.Mode) ShowSummary(report);
    });
  }
}

void TFormTeaching::CountryPointed(int listIndex) {
  if (Keyboard) Keyboard->SetPointedName(listIndex >= 0 ? Form.CountryName(listIndex) : std::string());
  Spoken->Guide().CountryPointed(listIndex);
}

void TFormTeaching::CountryPicked(int listIndex) { Spoken->Guide().CountryPicked(listIndex); }

// Practise mistakes needs at least one mark, and Play again needs a finished round.
void TFormTeaching::UpdateActions() {
  bool anyMarked = false;
  for (int i = 0; i < Form.QuizView->ItemCount() && !anyMarked; ++i) anyMarked = Form.QuizView->IsMarked(i);
  actPractiseMistakes->setEnabled(anyMarked);
  actPlayAgain->setEnabled(Form.Quiz->FinishedMode() != 0);
  actExport->setEnabled(AnythingToExport());
  Spoken->UpdateActions();
}

// Only SetAside and Stuck reach here; SetAside also names the file the damaged one was moved to.
void TFormTeaching::TellProgressLoad(const TProgressLoad& load) {
  if (load.Outcome == TProgressLoad::TOutcome::SetAside)
    Services.Boxes->Plain(
        FillText(TeachQText(TTeachText::ProgressSetAside), Record->ProgressFileName(), load.Problem, load.SetAsideName));
  else
    Services.Boxes->Plain(FillText(TeachQText(TTeachText::ProgressStuck), Record->ProgressFileName(), load.Problem));
}

// TakeSaveProblem hands a problem over only once, so each failed save is told a single time.
void TFormTeaching::TellSaveProblem() {
  if (const std::optional<std::string> problem = Record->TakeSaveProblem())
    Services.Boxes->Plain(FillText(TeachQText(TTeachText::ProgressNotSaved), *problem));
}

void TFormTeaching::Fail(const std::string& message) { Dialogs().ErrorOk(message); }

}  // namespace orv
