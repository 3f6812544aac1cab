#pragma once
// The answer history that lasts: every answer ever given, one JSON object a line, in
// "history.jsonl" beside the progress file. A line is appended whole, in one write, and synced
// to the disk before the next answer: a program killed between answers loses nothing, and a
// write that fails (a full disk) is cut back off, so the file ends where it ended before. A
// damaged line (a tail cut short, bytes that are no record) is set aside in a side file when
// the history is read; it never stops the reading.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "learning/Results.h"

namespace orv {

inline constexpr const char* kHistoryFileName = "history.jsonl";

// One answer as its line of the file, line feed included. Countries are written by their
// built-in names, the time with its local offset.
std::string HistoryLine(const TAnswerRecord& answer);
// Reads one line (without its line feed); none, with the problem said, for a line that is no
// answer.
std::optional<TAnswerRecord> ReadHistoryLine(std::string_view line, std::string& problem);

struct THistoryReading {
  std::vector<TAnswerRecord> Answers;
  // The damaged lines, as they were (a tail without its line feed included).
  std::vector<std::string> Damaged;
  // The first fault found; empty when every line was read.
  std::string Problem;
};
// Reads the history's text line by line: each damaged line is kept aside, the others read.
THistoryReading ReadHistoryText(std::string_view text);

struct THistoryLoad {
  std::vector<TAnswerRecord> Answers;
  // The damaged lines found (0 when the file was whole or missing).
  int DamagedLines = 0;
  std::string Problem;
  // Where the damaged lines were kept; empty when they could not be, and the file was left as
  // it was.
  std::string SetAsideName;
};

class THistoryFile {
 public:
  explicit THistoryFile(std::string fileName) : Name(std::move(fileName)) {}

  const std::string& FileName() const { return Name; }
  // The name the damaged lines are kept under: the file's name with ".damaged".
  std::string SetAsideName() const { return Name + ".damaged"; }

  // Appends the answers in one write and syncs them to the disk, making the folder when missing.
  // A write that fails is cut back off and throws FileException naming the file and the
  // problem: the file is as it was.
  void Append(const std::vector<TAnswerRecord>& answers);
  // Reads every answer (a missing file holds none). Damaged lines are added to the side file
  // and the history is written again without them; when that cannot be done, the file is left
  // as it is. Throws FileException when the file is there but cannot be read.
  THistoryLoad Load();
  // Reads every answer and passes damaged lines over, changing nothing. Throws FileException
  // when the file is there but cannot be read.
  std::vector<TAnswerRecord> ReadAll() const;

 private:
  std::string Name;
};

// The history as the learner's session keeps it: each answer appended as it is given; answers
// whose write failed are kept and written before the next one, and the failure is told once.
class THistoryRecorder {
 public:
  explicit THistoryRecorder(std::string fileName) : File(std::move(fileName)) {}

  THistoryFile& HistoryFile() { return File; }
  void Record(const TAnswerRecord& answer);
  // The problem of the first failed write, handed over once.
  std::optional<std::string> TakeProblem();
  // The answers not written yet.
  const std::vector<TAnswerRecord>& Unwritten() const { return Pending; }
  // Every answer of the history, the unwritten ones last.
  std::vector<TAnswerRecord> Everything() const;

 private:
  THistoryFile File;
  std::vector<TAnswerRecord> Pending;
  bool ProblemTold = false;
  std::optional<std::string> Problem;
};

}  // namespace orv
