/*
 * Turns answer records into CSV: ResultsCsv builds one row of words per answer, SecondsText
 * formats the time taken, and CsvText joins the rows, quoting each field through CsvField.
 */
#include "learning/Results.h"

namespace orv {

std::string CsvField(std::string_view text) {
  const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                     (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quote) return std::string(text);
  std::string field = "\"";
  for (const char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  field += '"';
  return field;
}

std::string CsvText(const std::vector<std::vector<std::string>>& rows) {
  std::string text;
  for (const std::vector<std::string>& row : rows) {
    for (size_t i = 0; i < row.size(); ++i) {
      if (i > 0) text += ',';
      text += CsvField(row[i]);
    }
    text += "\r\n";
  }
  return text;
}

std::string SecondsText(std::chrono::milliseconds taken) {
  // Adding 50 before dividing by 100 rounds to tenths, half up: 3449 ms gives 34, so "3.4", and
  // 3450 ms gives 35, so "3.5". A negative time gives "0.0".
  const long long tenths = (taken.count() < 0 ? 0 : taken.count() + 50) / 100;
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string ResultsCsv(const std::vector<TAnswerRecord>& answers, const TResultWords& words) {
  std::vector<std::vector<std::string>> rows;
  rows.push_back(words.Header);
  // A negative index, such as -1 for no answer given, leaves the field empty rather than asking
  // CountryName for a name.
  const auto country = [&words](int index) { return index >= 0 ? words.CountryName(index) : std::string(); };
  for (const TAnswerRecord& answer : answers) {
    const std::string& quiz = answer.Kind == TQuizKind::Identify ? words.Identify
                              : answer.Kind == TQuizKind::Listen ? words.Listen
                                                                 : words.Find;
    // Without a SubjectName function, the subject's file key is written as it is.
    rows.push_back({TimeText(answer.At), words.SubjectName ? words.SubjectName(answer.Subject) : answer.Subject, quiz,
                    answer.Practice ? words.Practice : words.FullRound, country(answer.Asked), country(answer.Given),
                    answer.Right ? words.Right : words.Wrong, SecondsText(answer.Taken)});
  }
  return "\xEF\xBB\xBF" + CsvText(rows);
}

}  // namespace orv
