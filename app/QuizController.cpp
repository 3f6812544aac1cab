#include "app/QuizController.h"

#include <algorithm>
#include <utility>

#include "app/ProgramTexts.h"
#include "app/Random.h"
#include "foundation/ResText.h"
#include "foundation/Text.h"
#include "maproom/MapTeaching.h"

namespace orv {

TQuizController::TQuizController(TQuizView& view, TRandom random) : View(view), Random(std::move(random)) {
  if (!Random) Random = RandomInt;
  for (int i = 0; i < kTotal; ++i) QuestionOrder[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
}

int TQuizController::QuestionCount() const { return std::clamp(View.ItemCount(), 0, std::min(RoundTotal, kTotal)); }

int TQuizController::AskedIndex() const {
  return Turn >= 0 && Turn < kTotal ? QuestionOrder[static_cast<size_t>(Turn)] : -1;
}

std::string TQuizController::CountryName(int listIndex) const {
  return listIndex >= 0 && listIndex < View.ItemCount() ? View.ItemText(listIndex) : std::string();
}

bool TQuizController::IsBrowsing() {
  // While the right country is shown after the last miss the round is not over yet.
  return !ShowMe.Running() && (Mode == QuizModeExplore || Turn == QuestionCount());
}

// ---- modes ----

void TQuizController::ModeClick(int mode) {
  ShowMe.Cancel();
  Mode = mode;
  RoundTotal = kTotal;
  SetMapMode(mode);
  if (mode == QuizModeExplore) {
    View.SetInstructions(LocalResText(kResExploreHint));
    View.SetScore("");
    if (Listener) Listener->RoundChanged();
    return;
  }
  PracticeRound = false;
  ShuffleQuestions();
  OpenRound();
}

void TQuizController::SetMapMode(int mode) {
  PointedCountry = -1;
  if (World) World->SetQuizMode(mode);
}

void TQuizController::StartRound(int mode, const std::vector<int>& countries) {
  if (mode != QuizModeFind && mode != QuizModeIdentify) return;
  std::vector<int> order;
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
  for (size_t i = 0; i < order.size(); ++i) QuestionOrder[i] = static_cast<uint8_t>(order[i]);
  ResetRound();
  OpenRound();
}

void TQuizController::ShuffleQuestions() {
  const int count = QuestionCount();
  for (int i = 0; i < kTotal; ++i) QuestionOrder[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  for (int i = count - 1; i >= 1; --i) {
    // A generator that answers out of range is held to it: the order stays a permutation.
    const int j = std::clamp(static_cast<int>(Random(i + 1)), 0, i);
    std::swap(QuestionOrder[static_cast<size_t>(i)], QuestionOrder[static_cast<size_t>(j)]);
  }
  ResetRound();
}

void TQuizController::ResetRound() {
  for (int i = 0; i < View.ItemCount(); ++i) View.SetMarked(i, false);
  View.RepaintList();
  Turn = 0;
  FinishedRoundMode = 0;
}

std::vector<int> TQuizController::RoundCountries() const {
  std::vector<int> countries;
  for (int i = 0; i < QuestionCount(); ++i) countries.push_back(QuestionOrder[static_cast<size_t>(i)]);
  return countries;
}

bool TQuizController::ListMovesAnswer() const {
  return !(CarefulAnswers && Mode == QuizModeIdentify && Turn < QuestionCount());
}

void TQuizController::OpenRound() {
  RightCount = 0;
  ShowScore();
  if (Listener) Listener->RoundChanged();
  if (Mode == QuizModeFind)
    AskFindQuestion(std::nullopt);
  else if (Mode == QuizModeIdentify)
    AskIdentifyQuestion(std::nullopt);
}

void TQuizController::ShowScore() {
  const int left = RoundTotal - Turn;
  View.SetScore(ScoreLine(RightCount, Turn, left));
}

std::string TQuizController::JoinFeedback(const std::optional<std::string>& feedback) const {
  if (!feedback) return std::string();
  return *feedback + (View.TextWidth(*feedback) > View.InstructionsWidth() ? " " : "\r\n");
}

// ---- Find ----

void TQuizController::AskFindQuestion(const std::optional<std::string>& feedback) {
  const std::string joined = JoinFeedback(feedback);
  std::string question;
  if (Turn < QuestionCount()) {
    View.SetSelection(AskedIndex());
    question = LocalResText(kResFindQuestion, Turn + 1, CountryName(View.Selection()));
  } else {
    question = FinishedText(kResFindFinished);
    View.SetSelection(-1);
  }
  View.SetInstructions(joined + question);
  if (Turn < QuestionCount()) {
    if (Listener) Listener->QuestionAsked(QuizModeFind, AskedIndex());
  } else {
    ShowRoundOnMap();
  }
}

void TQuizController::CountryClickedOnMap(int listIndex) {
  if (Mode != QuizModeFind || Turn >= QuestionCount() || ShowMe.Running()) return;
  // The map reports a press on the sea as one on the country last highlighted.
  if (CarefulAnswers && PointedCountry < 0) return;
  const int asked = AskedIndex();
  std::string feedback;
  const bool right = listIndex == asked;
  if (right) {
    feedback = LocalResText(kResFindRight, CountryName(asked));
    ++RightCount;
  } else {
    feedback = LocalResText(kResFindWrong, CountryName(listIndex), CountryName(asked));
    View.SetMarked(asked, true);
  }
  ++Turn;
  ShowScore();
  if (Listener) Listener->Answered(QuizModeFind, asked, listIndex, right);
  if (!right && ShowMeEnabled && ShowMe.Schedule) {
    // The feedback alone while the right country is shown; the next question after it.
    View.SetInstructions(feedback);
    ShowMe.Start(asked, [this, feedback] { AskFindQuestion(feedback); });
    return;
  }
  AskFindQuestion(feedback);
}

// ---- Identify and the list ----

void TQuizController::ListClick() {
  if (ShowMe.Running()) {
    // The list keeps showing the country the map shows.
    View.SetSelection(ShowMe.Shown());
    return;
  }
  const int selection = View.Selection();
  if (Mode == QuizModeExplore || Turn == QuestionCount()) {
    // A selection taken away (Control+press) names no country: the map is not asked to show one.
    if (World && selection >= 0) World->SelectCountry(selection);
    return;
  }
  if (Mode == QuizModeFind) {
    // The list cannot answer a Find question: it keeps showing the asked name.
    View.SetSelection(AskedIndex());
    return;
  }
  // A selection taken away is no answer.
  if (Mode != QuizModeIdentify || selection < 0 || Turn > QuestionCount()) return;
  const int asked = AskedIndex();
  std::string feedback;
  if (selection == asked) {
    feedback = LocalResText(kResIdentifyRight, CountryName(asked));
    ++RightCount;
  } else {
    feedback = LocalResText(kResIdentifyWrong, CountryName(asked), CountryName(selection));
    View.SetMarked(asked, true);
    View.RepaintList();
  }
  ++Turn;
  ShowScore();
  if (Listener) Listener->Answered(QuizModeIdentify, asked, selection, selection == asked);
  AskIdentifyQuestion(feedback);
}

void TQuizController::AskIdentifyQuestion(const std::optional<std::string>& feedback) {
  const std::string joined = JoinFeedback(feedback);
  std::string question;
  if (Turn < QuestionCount()) {
    question = LocalResText(kResIdentifyQuestion, Turn + 1);
    if (World) World->SelectCountry(AskedIndex());
  } else {
    question = FinishedText(kResIdentifyFinished);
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
  PointedCountry = listIndex;
  if (Listener) Listener->CountryPointed(listIndex);
  if (IsBrowsing()) View.SetSelection(listIndex);
}

// ---- the end of a round ----

std::string TQuizController::FinishedText(uint16_t finished) const {
  const std::string text = LocalResText(finished);
  return RoundOnMapText.empty() ? text : text + " " + RoundOnMapText;
}

void TQuizController::ShowRoundOnMap() {
  if (Mode == QuizModeFind || Mode == QuizModeIdentify) FinishedRoundMode = Mode;
  TMapTeaching* map = CurrentMapTeaching();
  if (!RoundOnMapText.empty() && map)
    for (int i = 0; i < QuestionCount(); ++i) {
      const int country = QuestionOrder[static_cast<size_t>(i)];
      map->MarkRound(TWorld::NationFromListIndex(country), !View.IsMarked(country));
    }
  if (Listener) Listener->RoundChanged();
}

}  // namespace orv
