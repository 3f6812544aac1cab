#include "app/LearningSession.h"

#include <exception>
#include <utility>

namespace orv {

TLearningSession::TLearningSession(std::string progressFileName, TClock clock)
    : File(std::move(progressFileName)), Clock(std::move(clock)) {
  if (!Clock) Clock = [] { return std::chrono::system_clock::now(); };
  AskedAt = Clock();
}

TProgressLoad TLearningSession::Load() {
  TProgressLoad load = File.Load();
  Record = load.Progress;
  return load;
}

void TLearningSession::QuestionAsked(int, int) { AskedAt = Clock(); }

void TLearningSession::Answered(int mode, int asked, int given, bool right) {
  const TClockTime now = Clock();
  const TQuizKind kind = QuizKindOfMode(mode);
  Log.push_back(TAnswerRecord{now, kind, asked, given, right,
                              std::chrono::duration_cast<std::chrono::milliseconds>(now - AskedAt), PracticeRound});
  Record.Record(Subject, kind, asked, right, now);
  try {
    File.Save(Record);
  } catch (const std::exception& e) {
    if (!SaveProblemTold && !SaveProblem) SaveProblem = e.what();
  }
}

std::optional<std::string> TLearningSession::TakeSaveProblem() {
  if (!SaveProblem) return std::nullopt;
  SaveProblemTold = true;
  return std::exchange(SaveProblem, std::nullopt);
}

}  // namespace orv
