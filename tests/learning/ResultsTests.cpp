// The session's answers as CSV for a teacher.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "LearningTestSupport.h"
#include "learning/Results.h"
#include "maproom/MapTables.h"

namespace orv::test {
namespace {

// Per these cases, a field is quoted only when it holds a comma, a double quote, CR or LF, or
// starts or ends with a space; inner quotes are doubled, so "Baltic" becomes ""Baltic"". Empty and
// non-ASCII fields such as Österreich stay bare.
TEST(Results, FieldsAreQuotedOnlyWhenTheyMustBe) {
  const struct {
    const char* Text;
    const char* Field;
  } kCases[] = {
      {"France", "France"},
      {"", ""},
      {"Bosnia and Herzegovina", "Bosnia and Herzegovina"},
      {"Korea, Republic of", "\"Korea, Republic of\""},
      {"The \"Baltic\" states", "\"The \"\"Baltic\"\" states\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\r", "\"cr\r\""},
      {" padded", "\" padded\""},
      {"padded ", "\"padded \""},
      {"Österreich", "Österreich"},
  };
  for (const auto& c : kCases) EXPECT_EQ(CsvField(c.Text), c.Field) << c.Text;
  // Fields are joined by commas, and every row, the last included, ends in CRLF; an empty first
  // field leaves a leading comma.
  EXPECT_EQ(CsvText({{"a", "b,c"}, {"", "d"}}), "a,\"b,c\"\r\n,d\r\n");
}

// Rounding is half up at the hundredth: 49 ms gives 0.0, 50 ms gives 0.1, and 1250 ms gives 1.3,
// not 1.2. A negative duration such as -5 ms prints as 0.0, never -0.0.
TEST(Results, SecondsAreRoundedToTenths) {
  using std::chrono::milliseconds;
  const struct {
    long long Ms;
    const char* Text;
  } kCases[] = {{0, "0.0"}, {49, "0.0"}, {50, "0.1"}, {1234, "1.2"}, {1250, "1.3"}, {59999, "60.0"}, {-5, "0.0"}};
  for (const auto& c : kCases) EXPECT_EQ(SecondsText(milliseconds(c.Ms)), c.Text) << c.Ms;
}

TEST(Results, OneLinePerAnswerUnderTheHeader) {
  // Times are written as local ISO time with the zone's offset, so 09:00:03 UTC in March appears
  // as 10:00:03+01:00.
  TLocalZone zone(kCentralEurope);
  TResultWords words;
  words.Header = {"Time", "Subject", "Quiz", "Round", "Country asked", "Answer given", "Result", "Seconds"};
  words.Find = "Find countries";
  words.Identify = "Identify countries";
  words.Listen = "Listen and find";
  words.FullRound = "full round";
  words.Practice = "practice";
  words.Right = "right";
  words.Wrong = "wrong";
  // Unknown subjects get a "?" prefix, so the row whose subject is changed to capitals shows up as
  // "?capitals" in the expected text.
  words.SubjectName = [](const std::string& subject) { return subject == "countries" ? "Countries" : "?" + subject; };
  // Bosnia's name is given a comma so that the quoting shows in both the asked and the answered
  // column.
  words.CountryName = [](int i) { return i == 4 ? std::string("Bosnia, Herzegovina") : std::string(CountryNames[i]); };
  // A trailing true marks a practice answer, and rows without it count as full round. An answer of
  // -1 leaves the Answer given field empty. Durations round to tenths, so 2960 ms gives 3.0 and
  // 12345 ms gives 12.3.
  std::vector<TAnswerRecord> answers = {
      {Utc(2025, 3, 5, 9, 0, 3), TQuizKind::Find, 11, 11, true, std::chrono::milliseconds(2960)},
      {Utc(2025, 3, 5, 9, 0, 10), TQuizKind::Find, 22, 4, false, std::chrono::milliseconds(7040)},
      {Utc(2025, 3, 5, 9, 1, 0), TQuizKind::Identify, 4, 4, true, std::chrono::milliseconds(12345)},
      {Utc(2025, 3, 5, 9, 2, 0), TQuizKind::Find, 22, 22, true, std::chrono::milliseconds(1500), true},
      {Utc(2025, 3, 5, 9, 3, 0), TQuizKind::Identify, 11, 22, false, std::chrono::milliseconds(900), true},
      {Utc(2025, 3, 5, 9, 4, 0), TQuizKind::Listen, 11, 11, true, std::chrono::milliseconds(2000)},
      {Utc(2025, 3, 5, 9, 5, 0), TQuizKind::Listen, 22, 11, false, std::chrono::milliseconds(3000), true},
      {Utc(2025, 3, 5, 9, 6, 0), TQuizKind::Identify, 11, -1, false, std::chrono::milliseconds(100), false},
  };
  // Only the last answer's subject is changed; the others print as Countries through SubjectName.
  answers.back().Subject = "capitals";
  // A byte-order mark first: spreadsheet programs take a CSV file without one for their own
  // 8-bit code page and garble "Österreich".
  EXPECT_EQ(ResultsCsv(answers, words),
            "\xEF\xBB\xBF"
            "Time,Subject,Quiz,Round,Country asked,Answer given,Result,Seconds\r\n"
            "2025-03-05T10:00:03+01:00,Countries,Find countries,full round,France,France,right,3.0\r\n"
            "2025-03-05T10:00:10+01:00,Countries,Find countries,full round,Moldova,\"Bosnia, Herzegovina\",wrong,7.0\r\n"
            "2025-03-05T10:01:00+01:00,Countries,Identify countries,full round,\"Bosnia, Herzegovina\",\"Bosnia, Herzegovina\",right,12.3\r\n"
            "2025-03-05T10:02:00+01:00,Countries,Find countries,practice,Moldova,Moldova,right,1.5\r\n"
            "2025-03-05T10:03:00+01:00,Countries,Identify countries,practice,France,Moldova,wrong,0.9\r\n"
            "2025-03-05T10:04:00+01:00,Countries,Listen and find,full round,France,France,right,2.0\r\n"
            "2025-03-05T10:05:00+01:00,Countries,Listen and find,practice,Moldova,France,wrong,3.0\r\n"
            "2025-03-05T10:06:00+01:00,?capitals,Identify countries,full round,France,,wrong,0.1\r\n");
  // With no answers, the output still holds the byte-order mark and the header row.
  EXPECT_EQ(ResultsCsv({}, words),
            "\xEF\xBB\xBFTime,Subject,Quiz,Round,Country asked,Answer given,Result,Seconds\r\n");
}

}  // namespace
}  // namespace orv::test
