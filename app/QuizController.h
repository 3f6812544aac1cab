#pragma once
// The quiz: the three modes of the main window (Explore, Find, Identify) and Listen and find
// (Find with the name spoken, not written: the list shows no name), the random question
// order over the 39 countries, the questions, answers and feedback texts, the score line and
// the wrong-answer marks of the country list. It talks to the window only through TQuizView
// (the list, the two text lines and a ruler for the feedback) and to the map only through the
// world's bridge (the global World), so it runs and is tested without a window.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/ShowMe.h"
#include "engine/World.h"

namespace orv {

// What the quiz needs from the main window.
class TQuizView {
 public:
  virtual ~TQuizView() = default;
  // The country list.
  virtual int ItemCount() const = 0;
  virtual std::string ItemText(int index) const = 0;
  // The selected item, or -1.
  virtual int Selection() const = 0;
  // Selects the item (-1 clears the selection). A selection made here is the program's, not the
  // user's: it must not come back as a list click.
  virtual void SetSelection(int index) = 0;
  // The wrong-answer mark of an item (drawn bold).
  virtual bool IsMarked(int index) const = 0;
  virtual void SetMarked(int index, bool marked) = 0;
  virtual void RepaintList() = 0;
  // The instruction line (a line break is "\r\n") and the score line.
  virtual void SetInstructions(const std::string& text) = 0;
  virtual void SetScore(const std::string& text) = 0;
  // The pixel width of a text in the instruction line's font, and the instruction line's width.
  virtual int TextWidth(const std::string& text) const = 0;
  virtual int InstructionsWidth() const = 0;
  // The flag of a country (list index) beside the instruction line, or none (-1).
  virtual void SetInstructionFlag(int /*listIndex*/) {}
};

// Hears what happens in a quiz: the learner's record and the window's menus follow it.
class TQuizListener {
 public:
  virtual ~TQuizListener() = default;
  // A question (Find 1, Identify 2) about a country (list index) is on the screen.
  virtual void QuestionAsked(int mode, int asked) = 0;
  // The question was answered with the country given.
  virtual void Answered(int mode, int asked, int given, bool right) = 0;
  // A round began or ended, or the mode changed; the marks may have changed.
  virtual void RoundChanged() = 0;
  // The map pointer (or the keyboard) is on a country, or on none (-1).
  virtual void CountryPointed(int listIndex) = 0;
  // A country picked in the list while browsing is shown on the map.
  virtual void CountryPicked(int /*listIndex*/) {}
};

class TQuizController final : public TQuizHost {
 public:
  // A uniformly chosen integer in 0..range-1.
  using TRandom = std::function<int32_t(int32_t range)>;

  // The quiz starts in Explore mode; random defaults to the program's generator.
  explicit TQuizController(TQuizView& view, TRandom random = {});

  // A mode button became selected (0 Explore, 1 Find, 2 Identify), or Listen and find (3) was
  // chosen: the map is told, and a quiz mode starts a new quiz.
  void ModeClick(int mode);
  // The user changed the list's selection, with the mouse or the keyboard.
  void ListClick();

  // A round of the quiz kind (1 Find, 2 Identify, 3 Listen) over the given countries (list indexes, each
  // once), asked in that order: a practice round. The map is told the mode, the marks are
  // cleared, and the score counts over the countries given. An empty list starts nothing.
  void StartRound(int mode, const std::vector<int>& countries);

  // A new question order (every country once, uniformly shuffled); marks cleared, Turn 0.
  void ShuffleQuestions();
  // "R right out of T turn(s), L turn(s) to go".
  void ShowScore();
  // The next question (or the end of the quiz) after the feedback, if any.
  void AskFindQuestion(const std::optional<std::string>& feedback);
  void AskIdentifyQuestion(const std::optional<std::string>& feedback);

  // TQuizHost: the map's reports.
  void CountryPointedAt(int listIndex) override;
  void CountryClickedOnMap(int listIndex) override;
  // Explore is selected, or every question of the quiz has been asked.
  bool IsBrowsing() override;

  // The round in order of asking: the countries of the round being played, or of the last one.
  std::vector<int> RoundCountries() const;
  // The quiz kind (1 Find, 2 Identify) of the last round played to its end, kept through Explore
  // until another round starts; 0 when there is none.
  int FinishedMode() const { return FinishedRoundMode; }
  // While the learner chooses carefully, moving through the list during an Identify round
  // answers nothing (only a pick does).
  bool ListMovesAnswer() const;

  // The list item's text ("" outside the list).
  std::string CountryName(int listIndex) const;
  // The country's name in any subject: the list's item, or in a subject whose list shows other
  // names (the capitals) the name SubjectCountryNames gives.
  std::string NameOfCountry(int listIndex) const;
  // The list index being asked (valid while Turn is below QuestionCount()).
  int AskedIndex() const;
  // The number of questions of a quiz: the list's item count (39), never more than the order holds.
  int QuestionCount() const;
  // The feedback with the separator that goes before the next question: a blank when the
  // feedback is wider than the instruction line, else a line break.
  std::string JoinFeedback(const std::optional<std::string>& feedback) const;

  static constexpr int kTotal = CountryCount;  // the score's fixed total

  std::array<uint8_t, kTotal> QuestionOrder{};
  int32_t Turn = 0;
  int32_t RightCount = 0;
  int Mode = QuizModeExplore;
  // The number of countries of the round: 39, or a practice round's size.
  int32_t RoundTotal = kTotal;

  // Told of questions, answers and rounds (not owned), or nullptr.
  TQuizListener* Listener = nullptr;
  // After a miss in Find the right country is shown on the map before the next question, when
  // the show has a scheduler and this is set.
  bool ShowMeEnabled = false;
  TShowMe ShowMe;
  // The line added to the finishing text when the round is shown on the map ("" for none).
  std::string RoundOnMapText;
  // Careful answers: in Identify the list's keyboard moves answer nothing, in Find a press where
  // no country lies answers nothing.
  bool CarefulAnswers = false;
  // The round was started over chosen countries (StartRound), not as a whole quiz.
  bool PracticeRound = false;

  // What the quiz asks about: the one place the subject in use is kept. The window sets it with
  // the list that goes with it (TFormMain::ShowSubject).
  TSubject Subject = TSubject::Countries;
  // The country names by list index, for a subject whose list shows other names (the capitals).
  // (The list shows the flags in every mode but Find, where they would give the answer away.)
  std::vector<std::string> SubjectCountryNames;

 private:
  // The start of a round whose questions are in order: marks cleared, Turn 0.
  void ResetRound();
  // Then the score from nothing, the listener told, and the first question of the mode asked.
  void OpenRound();
  // The end of a round: every asked country shown on the map as right or wrong.
  void ShowRoundOnMap();
  // The finishing text with the line about the round on the map.
  std::string FinishedText(uint16_t finished) const;
  std::string WithRoundOnMap(const std::string& text) const;
  // The texts of the subject in use.
  std::string ExploreText() const;
  std::string QuestionText(int mode) const;
  std::string FeedbackText(int mode, int asked, int given) const;
  std::string ModeFinishedText(int mode) const;
  // The list's selection during a Find question: the name asked, or none for a flag.
  int FindSelection() const;
  // In Explore, the country pointed at or picked in the list (-1: none) with its capital or flag.
  void ShowExplored(int listIndex);
  // Find, or Listen and find: answered on the map.
  bool AnsweredOnMap() const { return Mode == QuizModeFind || Mode == QuizModeListen; }
  std::string ListenQuestionText() const;

  // Tells the map the mode; the map then highlights nothing until the pointer finds a country.
  void SetMapMode(int mode);

  TQuizView& View;
  TRandom Random;
  int FinishedRoundMode = 0;
  // The country the map last reported under the pointer or the keyboard's highlight, or -1.
  int PointedCountry = -1;
};

}  // namespace orv
