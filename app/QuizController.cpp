/*
 * Runs the quiz's rounds over the state kept in QuestionOrder, Turn, RightCount, Mode and
 * RoundTotal. ModeClick or StartRound sets the mode and the order, ResetRound clears the marks,
 * and OpenRound asks the first question. Answers arrive through CountryClickedOnMap (Find, Listen)
 * or ListClick (Identify); each one moves Turn on, updates the score, tells the Listener and asks
 * the next question. Once Turn reaches QuestionCount the finishing text shows and ShowRoundOnMap
 * marks the round. Texts come from the string table through LocalResText for the countries, and
 * from SubjectText with a TSubjectWords set for the other subjects.
 */
#include "app/QuizController.h"

#include <algorithm>
#include <utility>

#include "app/ProgramTexts.h"
#include "app/Random.h"
#include "app/SpeechTexts.h"
#include "app/Subjects.h"
#include "app/TextArgs.h"
#include "foundation/ResText.h"
#include "foundation/Text.h"
#include "maproom/MapTeaching.h"

namespace orv {

// An empty generator falls back to RandomInt, and QuestionOrder starts as the identity so
// AskedIndex names a real country before any shuffle.
TQuizController::TQuizController(TQuizView& view, TRandom random) : View(view), Random(std::move(random)) {
  if (!Random) Random = RandomInt;
  for (int i = 0; i < kTotal; ++i) QuestionOrder[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
}

// Bounded by RoundTotal, so a practice round of 5 over the 39 items gives 5; an empty list gives
// 0, so Turn 0 already equals QuestionCount and the round counts as finished.
int TQuizController::QuestionCount() const { return std::clamp(View.ItemCount(), 0, std::min(RoundTotal, kTotal)); }

// Gives -1 once Turn is outside 0..kTotal-1, which CountryName turns into "".
int TQuizController::AskedIndex() const {
  return Turn >= 0 && Turn < kTotal ? QuestionOrder[static_cast<size_t>(Turn)] : -1;
}

std::string TQuizController::CountryName(int listIndex) const {
  return listIndex >= 0 && listIndex < View.ItemCount() ? View.ItemText(listIndex) : std::string();
}

int TQuizController::FindSelection() const {
  // A flag's name is the answer to its question: the list shows none.
  return Subject == TSubject::Flags ? -1 : AskedIndex();
}

std::string TQuizController::NameOfCountry(int listIndex) const {
  if (Subject == TSubject::Capitals && listIndex >= 0 && listIndex < static_cast<int>(SubjectCountryNames.size()))
    return SubjectCountryNames[static_cast<size_t>(listIndex)];
  return CountryName(listIndex);
}

// Compares with equality: Turn never passes QuestionCount, because each answer path returns once
// Turn reaches it.
bool TQuizController::IsBrowsing() {
  // While the right country is shown after the last miss the round is not over yet.
  return !ShowMe.Running() && (Mode == QuizModeExplore || Turn == QuestionCount());
}

// ---- modes ----

void TQuizController::ModeClick(int mode) {
  // Cancelled first: the show's callback asks a Find question, which must not land in the new
  // mode.
  ShowMe.Cancel();
  Mode = mode;
  // Back to the full total, so an earlier practice round's size does not shorten the whole quiz.
  RoundTotal = kTotal;
  SetMapMode(mode);
  // Explore neither shuffles nor resets: Turn, the marks and FinishedRoundMode stay as the last
  // round left them.
  if (mode == QuizModeExplore) {
    View.SetInstructionFlag(-1);
    View.SetInstructions(ExploreText());
    View.SetScore("");
    if (Listener) Listener->RoundChanged();
    return;
  }
  PracticeRound = false;
  ShuffleQuestions();
  OpenRound();
}

void TQuizController::SetMapMode(int mode) {
  // Cleared so that, with careful answers, a Find press counts only after the map reports a
  // country under the pointer in the new mode.
  PointedCountry = -1;
  if (World) World->SetQuizMode(MapModeOf(mode));
}

void TQuizController::StartRound(int mode, const std::vector<int>& countries) {
  // Explore (0) and any unknown mode start no round.
  if (mode != QuizModeFind && mode != QuizModeIdentify && mode != QuizModeListen) return;
  std::vector<int> order;
  // Drops indexes outside the list and repeats; for example {3, 3, 50, 7} with 39 items gives the
  // order {3, 7} and RoundTotal 2.
  for (const int country : countries)
    if (country >= 0 && country < std::min(View.ItemCount(), kTotal) &&
        std::find(order.begin(), order.end(), country) == order.end())
      order.push_back(country);
  if (order.empty()) return;
  ShowMe.Cancel();
  Mode = mode;
  SetMapMode(mode);
  PracticeRound = true;
  RoundTotal = static_cast<int32_t>(order.size());
  // Only the first order.size() places are overwritten; the places after them keep old values,
  // which QuestionCount never reaches because RoundTotal caps it.
  for (size_t i = 0; i < order.size(); ++i) QuestionOrder[i] = static_cast<uint8_t>(order[i]);
  ResetRound();
  OpenRound();
}

void TQuizController::ShuffleQuestions() {
  const int count = QuestionCount();
  for (int i = 0; i < kTotal; ++i) QuestionOrder[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  // Fisher–Yates over the first count places only: with count 3, i = 2 draws j from 0..2, then i =
  // 1 draws j from 0..1. Places from count on stay in identity order.
  for (int i = count - 1; i >= 1; --i) {
    // A generator that answers out of range is held to it: the order stays a permutation.
    const int j = std::clamp(static_cast<int>(Random(i + 1)), 0, i);
    std::swap(QuestionOrder[static_cast<size_t>(i)], QuestionOrder[static_cast<size_t>(j)]);
  }
  ResetRound();
}

void TQuizController::ResetRound() {
  // Clears the marks of every item, not only those of the round, since a practice round asks only
  // some of them.
  for (int i = 0; i < View.ItemCount(); ++i) View.SetMarked(i, false);
  View.RepaintList();
  Turn = 0;
  // FinishedMode reports no finished round until this one ends.
  FinishedRoundMode = 0;
}

std::vector<int> TQuizController::RoundCountries() const {
  std::vector<int> countries;
  for (int i = 0; i < QuestionCount(); ++i) countries.push_back(QuestionOrder[static_cast<size_t>(i)]);
  return countries;
}

bool TQuizController::ListMovesAnswer() const {
  // False only while an Identify round with careful answers still has questions left.
  return !(CarefulAnswers && Mode == QuizModeIdentify && Turn < QuestionCount());
}

void TQuizController::OpenRound() {
  // RightCount is reset here, not in ResetRound; ShowScore must follow so the line starts at zero.
  RightCount = 0;
  ShowScore();
  if (Listener) Listener->RoundChanged();
  if (AnsweredOnMap())
    AskFindQuestion(std::nullopt);
  else if (Mode == QuizModeIdentify)
    AskIdentifyQuestion(std::nullopt);
}

void TQuizController::ShowScore() {
  // For a practice round of 5 after 2 turns, left is 3: "R right out of 2 turns, 3 turns to go".
  const int left = RoundTotal - Turn;
  View.SetScore(ScoreLine(RightCount, Turn, left));
}

std::string TQuizController::JoinFeedback(const std::optional<std::string>& feedback) const {
  // No feedback (the first question) gives no prefix at all.
  if (!feedback) return std::string();
  return *feedback + (View.TextWidth(*feedback) > View.InstructionsWidth() ? " " : "\r\n");
}

// ---- Find ----

void TQuizController::AskFindQuestion(const std::optional<std::string>& feedback) {
  // The flag beside the question first: the feedback is measured against the line that is left.
  View.SetInstructionFlag(Subject == TSubject::Flags && Mode != QuizModeListen && Turn < QuestionCount() ? AskedIndex()
                                                                                                       : -1);
  const std::string joined = JoinFeedback(feedback);
  std::string question;
  // Listen and find names the country only aloud: the list shows no name.
  const bool listen = Mode == QuizModeListen;
  // While questions remain the question is shown and the listener is told; after the last answer
  // the finishing text shows instead, the selection is cleared and the round is marked on the map.
  if (Turn < QuestionCount()) {
    View.SetSelection(listen ? -1 : FindSelection());
    question = listen ? ListenQuestionText() : QuestionText(QuizModeFind);
  } else {
    question = listen ? WithRoundOnMap(SpeechText(TSpeechText::ListenFinished)) : ModeFinishedText(QuizModeFind);
    View.SetSelection(-1);
  }
  View.SetInstructions(joined + question);
  if (Turn < QuestionCount()) {
    if (Listener) Listener->QuestionAsked(Mode, AskedIndex());
  } else {
    ShowRoundOnMap();
  }
}

void TQuizController::CountryClickedOnMap(int listIndex) {
  // Presses are ignored outside Find and Listen, after the last question, and while the right
  // country is being shown.
  if (!AnsweredOnMap() || Turn >= QuestionCount() || ShowMe.Running()) return;
  // The map reports a press on the sea as one on the country last highlighted.
  if (CarefulAnswers && PointedCountry < 0) return;
  // Read before Turn moves on, which would change AskedIndex.
  const int asked = AskedIndex();
  std::string feedback;
  const bool right = listIndex == asked;
  feedback = FeedbackText(QuizModeFind, asked, listIndex);
  if (right)
    ++RightCount;
  else
    View.SetMarked(asked, true);
  ++Turn;
  ShowScore();
  if (Listener) Listener->Answered(Mode, asked, listIndex, right);
  if (!right && ShowMeEnabled && ShowMe.Schedule) {
    // The feedback alone while the right country is shown; the next question after it.
    View.SetInstructions(feedback);
    // Feedback is captured by value because the callback runs after this call has returned.
    ShowMe.Start(asked, [this, feedback] { AskFindQuestion(feedback); });
    return;
  }
  AskFindQuestion(feedback);
}

// ---- Identify and the list ----

void TQuizController::ListClick() {
  // During the show the user's selection is put back to the country on the map.
  if (ShowMe.Running()) {
    // The list keeps showing the country the map shows.
    View.SetSelection(ShowMe.Shown());
    return;
  }
  const int selection = View.Selection();
  // Browsing: a pick shows the country on the map and, in Explore, its capital or flag.
  if (Mode == QuizModeExplore || Turn == QuestionCount()) {
    // A selection taken away (Control+press) names no country: the map is not asked to show one.
    if (World && selection >= 0) World->SelectCountry(selection);
    if (Mode == QuizModeExplore && selection >= 0) ShowExplored(selection);
    if (Listener && selection >= 0) Listener->CountryPicked(selection);
    return;
  }
  if (AnsweredOnMap()) {
    // The list cannot answer a Find question: it keeps showing the asked name (none for a flag,
    // none in Listen and find).
    View.SetSelection(Mode == QuizModeListen ? -1 : FindSelection());
    return;
  }
  // A selection taken away is no answer.
  if (Mode != QuizModeIdentify || selection < 0 || Turn > QuestionCount()) return;
  // Feedback is built before Turn moves on so that it names the question just answered.
  const int asked = AskedIndex();
  std::string feedback;
  feedback = FeedbackText(QuizModeIdentify, asked, selection);
  if (selection == asked) {
    ++RightCount;
  } else {
    View.SetMarked(asked, true);
    // Repainted here so the new bold mark shows at once.
    View.RepaintList();
  }
  ++Turn;
  ShowScore();
  if (Listener) Listener->Answered(QuizModeIdentify, asked, selection, selection == asked);
  AskIdentifyQuestion(feedback);
}

void TQuizController::AskIdentifyQuestion(const std::optional<std::string>& feedback) {
  View.SetInstructionFlag(-1);
  const std::string joined = JoinFeedback(feedback);
  std::string question;
  if (Turn < QuestionCount()) {
    question = QuestionText(QuizModeIdentify);
    // The map shows the asked country, and the list's selection is cleared below so the learner
    // has to pick it.
    if (World) World->SelectCountry(AskedIndex());
  } else {
    question = ModeFinishedText(QuizModeIdentify);
  }
  View.SetSelection(-1);
  View.SetInstructions(joined + question);
  if (Turn < QuestionCount()) {
    if (Listener) Listener->QuestionAsked(QuizModeIdentify, AskedIndex());
  } else {
    ShowRoundOnMap();
  }
}

void TQuizController::CountryPointedAt(int listIndex) {
  // Recorded first: the careful check in CountryClickedOnMap reads it. While browsing, the list
  // follows the pointer.
  PointedCountry = listIndex;
  if (Listener) Listener->CountryPointed(listIndex);
  if (IsBrowsing()) View.SetSelection(listIndex);
  if (Mode == QuizModeExplore && !ShowMe.Running()) ShowExplored(listIndex);
}

// ---- the subject's texts ----

namespace {
// The texts of a subject other than the countries, in the order of TQuizController's uses.
struct TSubjectWords {
  // The members' order must match the initialisers of kCapitalWords and kFlagWords, which fill
  // them by position.
  TSubjectText Explore, Pointed, FindQuestion, FindRight, FindWrong, FindFinished, IdentifyQuestion, IdentifyRight,
      IdentifyWrong, IdentifyFinished;
};
constexpr TSubjectWords kCapitalWords{
    TSubjectText::CapitalsExplore,         TSubjectText::CapitalPointed,         TSubjectText::CapitalFindQuestion,
    TSubjectText::CapitalFindRight,        TSubjectText::CapitalFindWrong,       TSubjectText::CapitalFindFinished,
    TSubjectText::CapitalIdentifyQuestion, TSubjectText::CapitalIdentifyRight,   TSubjectText::CapitalIdentifyWrong,
    TSubjectText::CapitalIdentifyFinished};
constexpr TSubjectWords kFlagWords{
    TSubjectText::FlagsExplore,         TSubjectText::FlagPointed,       TSubjectText::FlagFindQuestion,
    TSubjectText::FlagFindRight,        TSubjectText::FlagFindWrong,     TSubjectText::FlagFindFinished,
    TSubjectText::FlagIdentifyQuestion, TSubjectText::FlagIdentifyRight, TSubjectText::FlagIdentifyWrong,
    TSubjectText::FlagIdentifyFinished};
// Any subject but Flags gets the capitals' words; the countries never get here, since every caller
// handles them first.
const TSubjectWords& WordsOf(TSubject subject) { return subject == TSubject::Flags ? kFlagWords : kCapitalWords; }
}  // namespace

std::string TQuizController::ExploreText() const {
  if (Subject == TSubject::Countries) return LocalResText(kResExploreHint);
  return SubjectText(WordsOf(Subject).Explore);
}

std::string TQuizController::QuestionText(int mode) const {
  const int asked = AskedIndex();
  // Turn + 1 is the question's number counted from one: Turn 0 asks question 1.
  if (Subject == TSubject::Countries)
    return mode == QuizModeFind ? LocalResText(kResFindQuestion, Turn + 1, CountryName(asked))
                                : LocalResText(kResIdentifyQuestion, Turn + 1);
  // In the capitals' list the asked item is its capital.
  const TSubjectWords& words = WordsOf(Subject);
  return SubjectText(mode == QuizModeFind ? words.FindQuestion : words.IdentifyQuestion,
                     {std::to_string(Turn + 1), CountryName(asked)});
}

std::string TQuizController::FeedbackText(int mode, int asked, int given) const {
  const bool right = given == asked;
  if (Subject == TSubject::Countries) {
    // The wrong texts take their names in different orders: Find gives the given name, then the
    // asked one; Identify gives the asked name, then the given one.
    if (mode == QuizModeFind)
      return right ? LocalResText(kResFindRight, CountryName(asked))
                   : LocalResText(kResFindWrong, CountryName(given), CountryName(asked));
    return right ? LocalResText(kResIdentifyRight, CountryName(asked))
                 : LocalResText(kResIdentifyWrong, CountryName(asked), CountryName(given));
  }
  const TSubjectWords& words = WordsOf(Subject);
  const TSubjectText text = mode == QuizModeFind ? (right ? words.FindRight : words.FindWrong)
                                                 : (right ? words.IdentifyRight : words.IdentifyWrong);
  // The capitals' list shows the capitals: CountryName gives the capital there.
  const bool capitals = Subject == TSubject::Capitals;
  // Four arguments: the asked country and its capital, then the given country and its capital,
  // with the capitals left "" outside the capitals subject.
  return SubjectText(text, {NameOfCountry(asked), capitals ? CountryName(asked) : std::string(), NameOfCountry(given),
                            capitals ? CountryName(given) : std::string()});
}

std::string TQuizController::ListenQuestionText() const {
  // The list's name is what is said: the capital in the capitals' list.
  return FillText(SpeechQText(Subject == TSubject::Capitals ? TSpeechText::ListenCapitalQuestion
                                                             : TSpeechText::ListenQuestion),
                  Turn + 1);
}

std::string TQuizController::ModeFinishedText(int mode) const {
  if (Subject == TSubject::Countries)
    return FinishedText(mode == QuizModeFind ? kResFindFinished : kResIdentifyFinished);
  const TSubjectWords& words = WordsOf(Subject);
  return WithRoundOnMap(SubjectText(mode == QuizModeFind ? words.FindFinished : words.IdentifyFinished));
}

void TQuizController::ShowExplored(int listIndex) {
  // The countries subject leaves the instruction line as it is.
  if (Subject == TSubject::Countries) return;
  const bool flags = Subject == TSubject::Flags;
  // Set before the range check, so -1 also takes the flag away.
  View.SetInstructionFlag(flags ? listIndex : -1);
  if (listIndex < 0 || listIndex >= View.ItemCount()) {
    View.SetInstructions(ExploreText());
    return;
  }
  View.SetInstructions(SubjectText(WordsOf(Subject).Pointed,
                                   {NameOfCountry(listIndex), flags ? std::string() : CountryName(listIndex)}));
}

// ---- the end of a round ----

std::string TQuizController::FinishedText(uint16_t finished) const { return WithRoundOnMap(LocalResText(finished)); }

std::string TQuizController::WithRoundOnMap(const std::string& text) const {
  // A space joins the two texts; with no round text the finishing text stands alone.
  return RoundOnMapText.empty() ? text : text + " " + RoundOnMapText;
}

void TQuizController::ShowRoundOnMap() {
  // Only a quiz mode is recorded, so FinishedMode keeps naming the last finished round through
  // Explore.
  if (Mode == QuizModeFind || Mode == QuizModeIdentify || Mode == QuizModeListen) FinishedRoundMode = Mode;
  TMapTeaching* map = CurrentMapTeaching();
  if (!RoundOnMapText.empty() && map)
    for (int i = 0; i < QuestionCount(); ++i) {
      const int country = QuestionOrder[static_cast<size_t>(i)];
      // A country counts as right when its list item carries no mark, since a miss is the only
      // thing that marks it.
      map->MarkRound(TWorld::NationFromListIndex(country), !View.IsMarked(country));
    }
  // The listener is told even when the map shows nothing.
  if (Listener) Listener->RoundChanged();
}

}  // namespace orv
