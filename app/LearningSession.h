#pragma once
// The learner's record of one session: the progress that lasts (Leitner boxes in the progress
// file, written after every answer), the history of every answer (appended to "history.jsonl"
// beside it) and this session's answers for the teacher's export, all timed by one clock. It
// hears the quiz through TQuizListener's answer calls.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "learning/History.h"
#include "learning/LocalTime.h"
#include "learning/ProgressFile.h"
#include "learning/Results.h"

namespace orv {

class TLearningSession {
 public:
  TLearningSession(std::string progressFileName, TClock clock);

  // Reads the progress file (see TProgressFile::Load); says what happened to a damaged one.
  TProgressLoad Load();
  // Reads the whole history once, setting damaged lines aside; kept off the start's path.
  void LoadHistory();
  const THistoryLoad& HistoryLoad() const { return HistoryRead; }
  // Whether the answers from now on belong to a practice round (the export says so).
  void SetPracticeRound(bool practice) { PracticeRound = practice; }
  // The subject the answers from now on are about: their progress and history are kept under it.
  void SetSubject(TSubject subject) { Subject = subject; }
  void QuestionAsked(int mode, int asked);
  // Records the answer, writes the progress file and appends the answer to the history. A
  // write that fails is kept as the session's save problem (the first one only) and tried again
  // at the next answer.
  void Answered(int mode, int asked, int given, bool right);

  const TProgress& Progress() const { return Record; }
  const std::vector<TAnswerRecord>& Answers() const { return Log; }
  // Every answer of the history, this session's included (also those not written yet). Throws
  // FileException when the history cannot be read.
  std::vector<TAnswerRecord> EveryAnswer() const { return History.Everything(); }
  const std::string& HistoryFileName() { return History.HistoryFile().FileName(); }
  TClockTime Now() const { return Clock(); }
  const std::string& ProgressFileName() const { return File.FileName(); }
  // The problem of the first failed save, once: it is handed over and forgotten, so that the
  // learner is told once.
  std::optional<std::string> TakeSaveProblem();
  // Likewise for the history.
  std::optional<std::string> TakeHistoryProblem() { return History.TakeProblem(); }

 private:
  TProgressFile File;
  TClock Clock;
  TProgress Record;
  THistoryRecorder History;
  THistoryLoad HistoryRead;
  std::vector<TAnswerRecord> Log;
  TClockTime AskedAt{};
  bool PracticeRound = false;
  TSubject Subject = TSubject::Countries;
  bool SaveProblemTold = false;
  std::optional<std::string> SaveProblem;
};

}  // namespace orv
