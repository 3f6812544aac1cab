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
#include "app/ShowMe.h"

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QWidget;

namespace orv {

class TAppBoxes;
class TFormMain;
class TKnowledgeLegend;
class TMapKeyboard;
class TMapTeaching;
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
  QAction* actPractiseMistakes = nullptr;
  QAction* actPractiseDue = nullptr;
  QAction* actShowMe = nullptr;
  QAction* actRoundOnMap = nullptr;
  QAction* actExport = nullptr;
  QAction* actQuit = nullptr;
  QAction* actInstructions = nullptr;
  QAction* actAbout = nullptr;
  QAction* actFocusMap = nullptr;
  // The Help menu's languages: the locale's (no choice kept), then each language the program
  // speaks, in the order of ProgramLanguages().
  QMenu* mnuLanguage = nullptr;
  QAction* actSystemLanguage = nullptr;
  std::vector<QAction*> actLanguages;

  void PractiseMistakes();
  void PractiseDue();
  void ExportResults();
  void SetShowMe(bool on);
  void SetRoundOnMap(bool on);
  // Keeps the learner's language for the next start (a code, or "" for the locale's) and says
  // so when that changes the language.
  void ChooseLanguage(const std::string& code);

  TLearningSession& Session() { return *Record; }

  // TQuizListener
  void QuestionAsked(int mode, int asked) override;
  void Answered(int mode, int asked, int given, bool right) override;
  void RoundChanged() override;
  void CountryPointed(int listIndex) override;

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
  void BuildLanguageMenu(QMenu* help);
  void MoveControlsBelowMenu();
  // The mode actions follow the mode buttons; the other actions are enabled when they can act.
  void UpdateActions();
  // Starts a practice round of the present quiz kind (Find from Explore) over the countries.
  void StartPractice(const std::vector<int>& countries);
  int PracticeMode() const;
  void TellProgressLoad(const TProgressLoad& load);
  void TellSaveProblem();
  void Fail(const std::string& message);

  TFormMain& Form;
  TTeachingServices Services;
  std::unique_ptr<TLearningSession> Record;
  TMapKeyboard* Keyboard = nullptr;
  QActionGroup* Modes = nullptr;
  // Set while a practice round is being started.
  bool StartingPractice = false;
};

}  // namespace orv
