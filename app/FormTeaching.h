#pragma once
// The main window's teaching tools: the menu bar above the unchanged client area (the quiz
// modes kept in step with the mode buttons, practice rounds, show-me, the export of results,
// the Instructions and About boxes), the learner's record behind them, and keyboard play on the
// map. It hears the quiz as its listener.
#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/LearningSession.h"
#include "app/QuizController.h"
#include "app/RoundSummary.h"
#include "app/ShowMe.h"

class QAction;
class QKeySequence;
class QActionGroup;
class QMenu;
class QMenuBar;
class QWidget;

namespace orv {

class TAppBoxes;
class TDlgQuizHelp;
class TFormMain;
class TFormSpeech;
class TKnowledgeLegend;
class TMapKeyboard;
class TMapTeaching;
class TRoundSummary;
class TSpeaker;
class TSettingsStore;

struct TTeachingServices {
  TAppBoxes* Boxes = nullptr;           // required
  TSettingsStore* Settings = nullptr;   // none: the show-me choice is not kept
  std::string ProgressFile;             // "": progress.json in the user's data folder
  TClock Clock;                         // none: the system clock
  // The file to export the results to, suggested name given; "" when the learner cancels.
  // None: the save dialog.
  std::function<std::string(const std::string& suggested)> AskExportFile;
  // Times show-me's steps; none: a timer of the window.
  TShowMe::TScheduler ShowMeScheduler;
  // Speaks the country names (not owned); none: no speech. Its rest timer; none: a timer.
  TSpeaker* Speaker = nullptr;
  TShowMe::TScheduler SpeechScheduler;
  // Which answers to export: every answer of the history (true) or this session's (false); none
  // when the learner cancels. None: a question box.
  std::function<std::optional<bool>()> AskExportEverything;
};

class TFormTeaching final : public QObject, public TQuizListener {
 public:
  // Builds the menu bar over the window's controls and hooks the quiz; the window must have
  // made its controls, its quiz and (when start-up worked) its world.
  TFormTeaching(TFormMain& form, TTeachingServices services);
  ~TFormTeaching() override;

  QMenuBar* mnuMain = nullptr;
  // The client area: every control of the window, at its place, below the menu bar.
  QWidget* pnlClient = nullptr;
  QAction* actExplore = nullptr;
  QAction* actFind = nullptr;
  QAction* actIdentify = nullptr;
  QAction* actPlayAgain = nullptr;
  QAction* actPractiseMistakes = nullptr;
  QAction* actPractiseDue = nullptr;
  QAction* actShowMe = nullptr;
  QAction* actRoundOnMap = nullptr;
  QAction* actCarefulAnswers = nullptr;
  QAction* actExport = nullptr;
  // The subject: Countries, Capitals, Flags (kSubjects' order).
  std::vector<QAction*> actSubjects;
  QAction* actQuit = nullptr;
  QAction* actInstructions = nullptr;
  QAction* actQuizHelp = nullptr;
  QAction* actAbout = nullptr;
  QAction* actFocusMap = nullptr;
  // The Help menu's languages: the locale's (no choice kept), then each language the program
  // speaks, in the order of ProgramLanguages().
  QMenu* mnuLanguage = nullptr;
  QAction* actSystemLanguage = nullptr;
  std::vector<QAction*> actLanguages;
  // The summary of the last round finished (made at the first), and the help on the Quiz menu
  // (made when first asked for).
  TRoundSummary* Summary = nullptr;
  TDlgQuizHelp* QuizHelp = nullptr;

  // A new round of the kind last finished; a practice round over the same countries.
  void PlayAgain();
  void PractiseMistakes();
  void PractiseDue();
  void ExportResults();
  void SetShowMe(bool on);
  void SetRoundOnMap(bool on);
  // Asks about that subject from now on (the list and the round change with it) and keeps the
  // choice for the next start.
  void ChooseSubject(TSubject subject);
  void SetCarefulAnswers(bool on);
  void ShowQuizHelp();
  // Keeps the learner's language for the next start (a code, or "" for the locale's) and says
  // so when that changes the language.
  void ChooseLanguage(const std::string& code);

  TLearningSession& Session() { return *Record; }
  // Spoken names and Listen and find.
  TFormSpeech& Speech() { return *Spoken; }

  // TQuizListener
  void QuestionAsked(int mode, int asked) override;
  void Answered(int mode, int asked, int given, bool right) override;
  void RoundChanged() override;
  void CountryPointed(int listIndex) override;
  void CountryPicked(int listIndex) override;

  // ---- what the learner knows and has answered (FormKnowledge.cpp) ----
  QAction* actShowKnown = nullptr;
  // The legend over the map while it shows what the learner knows (made the first time).
  TKnowledgeLegend* pnlKnown = nullptr;
  // Colours the map by the Leitner boxes of the present quiz kind (Find from Explore), or ends it.
  void SetShowKnown(bool on);

 private:
  void BuildKnowledgeMenu(QMenu* quiz);
  void ShowKnown(TMapTeaching& map);
  // After an answer or a round's change: the colours follow the boxes; a mode change has ended
  // the map of what the learner knows, and the menu says so.
  void RefreshKnown();
  bool AnythingToExport();
  void TellHistoryLoad();
  void TellHistoryProblem();

  void BuildMenus();
  QAction* AddMenuAction(QMenu* menu, const QString& text, const QKeySequence& key, const char* name);
  void BuildLanguageMenu(QMenu* help);
  void BuildSubjectEntries(QMenu* quiz);
  void MoveControlsBelowMenu();
  // The mode actions follow the mode buttons; the other actions are enabled when they can act.
  void UpdateActions();
  // Starts a practice round of the quiz kind over the countries.
  void StartPractice(int mode, const std::vector<int>& countries);
  // Starts a whole round of the quiz kind, also when its mode is chosen already.
  void StartWholeRound(int mode);
  // Shows the quiz kind on the mode button and in the menu without starting a round.
  void ShowMode(int mode);
  // The present quiz kind (Find from Explore).
  int PracticeMode() const;
  // The round just finished, as the summary tells it.
  TRoundReport FinishedRound() const;
  void ShowSummary(const TRoundReport& report);
  void TellProgressLoad(const TProgressLoad& load);
  void TellSaveProblem();
  void Fail(const std::string& message);

  TFormMain& Form;
  TTeachingServices Services;
  std::unique_ptr<TLearningSession> Record;
  TFormSpeech* Spoken = nullptr;
  TMapKeyboard* Keyboard = nullptr;
  QActionGroup* Modes = nullptr;
  // Set while a practice round is being started.
  bool StartingPractice = false;
  // When the present round's first question was asked and its last answer given.
  TClockTime RoundStartedAt{};
  TClockTime LastAnswerAt{};
};

}  // namespace orv
