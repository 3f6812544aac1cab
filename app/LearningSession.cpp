/*
 * Connects the progress file, the history recorder and this session's answer log through one
 * clock. QuestionAsked stamps when a question came. Answered measures the answer's time from that
 * stamp, logs the answer, appends it to the history, updates the Leitner progress and saves it.
 */
#include "app/LearningSession.h"

#include <exception>
#include <filesystem>
#include <utility>

#include "foundation/Exceptions.h"

namespace orv {

namespace {
// The history lives beside the progress file.
std::string HistoryFileBeside(const std::string& progressFileName) {
  return (std::filesystem::path(progressFileName).parent_path() / kHistoryFileName).string();
}
}  // namespace

TLearningSession::TLearningSession(std::string progressFileName, TClock clock)
    : File(progressFileName), Clock(std::move(clock)), History(HistoryFileBeside(progressFileName)) {
  // An empty clock falls back to the system clock.
  if (!Clock) Clock = [] { return std::chrono::system_clock::now(); };
  // Gives the first answer a start time even if no QuestionAsked came before it.
  AskedAt = Clock();
}

TProgressLoad TLearningSession::Load() {
  TProgressLoad load = File.Load();
  Record = load.Progress;
  return load;
}

void TLearningSession::LoadHistory() {
  try {
    HistoryRead = History.HistoryFile().Load();
  } catch (const FileException& e) {
    // An unreadable history stops nothing: answers are still appended to it.
    HistoryRead = THistoryLoad{};
    HistoryRead.Problem = e.what();
  }
}

void TLearningSession::QuestionAsked(int, int) { AskedAt = Clock(); }

void TLearningSession::Answered(int mode, int asked, int given, bool right) {
  const TClockTime now = Clock();
  const TQuizKind kind = QuizKindOfMode(mode);
  Log.push_back(TAnswerRecord{now, kind, asked, given, right,
                              std::chrono::duration_cast<std::chrono::milliseconds>(now - AskedAt), PracticeRound,
                              SubjectKey(Subject)});
  History.Record(Log.back());
  Record.Record(Subject, kind, asked, right, now);
  try {
    File.Save(Record);
  } catch (const std::exception& e) {
    // Keeps only the first problem; once TakeSaveProblem has handed it out, later failures are
    // dropped.
    if (!SaveProblemTold && !SaveProblem) SaveProblem = e.what();
  }
}

std::optional<std::string> TLearningSession::TakeSaveProblem() {
  if (!SaveProblem) return std::nullopt;
  SaveProblemTold = true;
  return std::exchange(SaveProblem, std::nullopt);
}

}  // namespace orv
