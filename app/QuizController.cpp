#include "app/QuizController.h"

#include <algorithm>
#include <utility>

#include "app/Random.h"
#include "foundation/ResText.h"
#include "foundation/Text.h"

namespace orv {

namespace {
constexpr int kModeExplore = 0;
constexpr int kModeFind = 1;
constexpr int kModeIdentify = 2;
}  // namespace

TQuizController::TQuizController(TQuizView& view, TRandom random) : View(view), Random(std::move(random)) {
  if (!Random) Random = RandomInt;
  for (int i = 0; i < kTotal; ++i) QuestionOrder[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
}

int TQuizController::QuestionCount() const { return std::clamp(View.ItemCount(), 0, kTotal); }

int TQuizController::AskedIndex() const {
  return Turn >= 0 && Turn < kTotal ? QuestionOrder[static_cast<size_t>(Turn)] : -1;
}

std::string TQuizController::CountryName(int listIndex) const {
  return listIndex >= 0 && listIndex < View.ItemCount() ? View.ItemText(listIndex) : std::string();
}

bool TQuizController::IsBrowsing() { return Mode == kModeExplore || Turn == QuestionCount(); }

// ---- modes ----

void TQuizController::ModeClick(int mode) {
  Mode = mode;
  if (World) World->SetQuizMode(mode);
  if (mode == kModeExplore) {
    View.SetInstructions(GetResText(kResExploreHint));
    View.SetScore("");
    return;
  }
  ShuffleQuestions();
  RightCount = 0;
  ShowScore();
  if (mode == kModeFind)
    AskFindQuestion(std::nullopt);
  else if (mode == kModeIdentify)
    AskIdentifyQuestion(std::nullopt);
}

void TQuizController::ShuffleQuestions() {
  const int count = QuestionCount();
  for (int i = 0; i < kTotal; ++i) QuestionOrder[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  for (int i = count - 1; i >= 1; --i) {
    // A generator that answers out of range is held to it: the order stays a permutation.
    const int j = std::clamp(static_cast<int>(Random(i + 1)), 0, i);
    std::swap(QuestionOrder[static_cast<size_t>(i)], QuestionOrder[static_cast<size_t>(j)]);
  }
  for (int i = 0; i < View.ItemCount(); ++i) View.SetMarked(i, false);
  View.RepaintList();
  Turn = 0;
}

void TQuizController::ShowScore() {
  const int left = kTotal - Turn;
  View.SetScore(Format("%d right out of %d turn%s, %d turn%s to go", RightCount, Turn, Turn == 1 ? "" : "s", left,
                       left == 1 ? "" : "s"));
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
    question = Format(GetResText(kResFindQuestion), Turn + 1, CountryName(View.Selection()));
  } else {
    question = GetResText(kResFindFinished);
    View.SetSelection(-1);
  }
  View.SetInstructions(joined + question);
}

void TQuizController::CountryClickedOnMap(int listIndex) {
  if (Mode != kModeFind || Turn >= QuestionCount()) return;
  const int asked = AskedIndex();
  std::string feedback;
  if (listIndex == asked) {
    feedback = Format(GetResText(kResFindRight), CountryName(asked));
    ++RightCount;
  } else {
    feedback = Format(GetResText(kResFindWrong), CountryName(listIndex), CountryName(asked));
    View.SetMarked(asked, true);
  }
  ++Turn;
  ShowScore();
  AskFindQuestion(feedback);
}

// ---- Identify and the list ----

void TQuizController::ListClick() {
  const int selection = View.Selection();
  if (Mode == kModeExplore || Turn == QuestionCount()) {
    // A selection taken away (Control+press) names no country: the map is not asked to show one.
    if (World && selection >= 0) World->SelectCountry(selection);
    return;
  }
  if (Mode == kModeFind) {
    // The list cannot answer a Find question: it keeps showing the asked name.
    View.SetSelection(AskedIndex());
    return;
  }
  // A selection taken away is no answer.
  if (Mode != kModeIdentify || selection < 0 || Turn > QuestionCount()) return;
  const int asked = AskedIndex();
  std::string feedback;
  if (selection == asked) {
    feedback = Format(GetResText(kResIdentifyRight), CountryName(asked));
    ++RightCount;
  } else {
    feedback = Format(GetResText(kResIdentifyWrong), CountryName(asked), CountryName(selection));
    View.SetMarked(asked, true);
    View.RepaintList();
  }
  ++Turn;
  ShowScore();
  AskIdentifyQuestion(feedback);
}

void TQuizController::AskIdentifyQuestion(const std::optional<std::string>& feedback) {
  const std::string joined = JoinFeedback(feedback);
  std::string question;
  if (Turn < QuestionCount()) {
    question = Format(GetResText(kResIdentifyQuestion), Turn + 1);
    if (World) World->SelectCountry(AskedIndex());
  } else {
    question = GetResText(kResIdentifyFinished);
  }
  View.SetSelection(-1);
  View.SetInstructions(joined + question);
}

void TQuizController::CountryPointedAt(int listIndex) {
  if (IsBrowsing()) View.SetSelection(listIndex);
}

}  // namespace orv
