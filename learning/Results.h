#pragma once
// The learner's answers, as a teacher gets them: one row per answer with its time, the subject,
// the quiz kind, whether it was a full round or practice, the country asked, the answer given,
// whether it was right and the seconds taken, written as CSV (RFC 4180: comma-separated, fields
// quoted when they must be, CR LF line ends).
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "learning/LocalTime.h"
#include "learning/Progress.h"

namespace orv {


struct TAnswerRecord {
  TClockTime At;  // when the answer was given
  TQuizKind Kind = TQuizKind::Find;
  int Asked = 0;  // list indexes; -1 for none
  int Given = 0;
  bool Right = false;
  std::chrono::milliseconds Taken{0};  // from the question to the answer
  bool Practice = false;               // in a practice round
  std::string Subject = SubjectKey(TSubject::Countries);  // as the files name it

  bool operator==(const TAnswerRecord&) const = default;
};

// The words of the table, in the learner's language.
struct TResultWords {
  std::vector<std::string> Header;  // eight column names
  std::string Find, Identify, Listen, FullRound, Practice, Right, Wrong;
  std::function<std::string(const std::string& subject)> SubjectName;
  std::function<std::string(int listIndex)> CountryName;
};

// One CSV field: quoted (with quotes doubled) when it holds a comma, a quote, a line break or
// blanks at either end.
std::string CsvField(std::string_view text);
// Rows of fields joined into CSV text.
std::string CsvText(const std::vector<std::vector<std::string>>& rows);

// Seconds with one decimal ("3.4"), rounded, whatever the C locale says.
std::string SecondsText(std::chrono::milliseconds taken);

// The header line and one line per answer, in the order given, after a UTF-8 byte-order mark:
// without it spreadsheet programs read the file in an 8-bit code page and garble accented names.
std::string ResultsCsv(const std::vector<TAnswerRecord>& answers, const TResultWords& words);

}  // namespace orv
