// Leitner boxes per country and quiz kind, the countries due, and the progress file's text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LearningTestSupport.h"
#include "learning/Progress.h"

namespace orv::test {
namespace {

constexpr int kFrance = 11;
constexpr int kMoldova = 22;
constexpr int kEstonia = 9;

TEST(Progress, RightAnswersClimbTheBoxesWrongOnesGoBackToTheFirst) {
  TLocalZone zone(kCentralEurope);
  // Each answer on a new day at 19:00 UTC (20:00 or 21:00 in Berlin): the due date is the start
  // of the local day 1, 2, 4, 8 or 16 days later, by the box the country was in.
  const struct {
    bool Right;
    int Box;
    int DueInDays;  // -1: due at the moment of the answer
  } kSteps[] = {
      {true, 2, 1}, {true, 3, 2}, {true, 4, 4}, {true, 5, 8}, {true, 5, 16}, {true, 5, 16},
      {false, 1, -1}, {true, 2, 1}, {false, 1, -1}, {false, 1, -1}, {true, 2, 1},
  };
  TProgress progress;
  EXPECT_FALSE(progress.Card(TQuizKind::Find, kMoldova).Asked());
  int day = 1;
  for (const auto& step : kSteps) {
    const TClockTime now = Utc(2025, 1, static_cast<unsigned>(day), 19, 0, 0) + std::chrono::milliseconds(250);
    progress.Record(TQuizKind::Find, kMoldova, step.Right, now);
    const TLeitnerCard& card = progress.Card(TQuizKind::Find, kMoldova);
    EXPECT_EQ(card.Box, step.Box) << "day " << day;
    const TClockTime due = step.DueInDays < 0 ? Utc(2025, 1, static_cast<unsigned>(day), 19)
                                              : Utc(2025, 1, static_cast<unsigned>(day + step.DueInDays - 1), 23);
    EXPECT_EQ(card.Due, due) << "day " << day << ": " << TimeText(card.Due);
    ++day;
  }
  // The other kind and the other countries are untouched.
  EXPECT_FALSE(progress.Card(TQuizKind::Identify, kMoldova).Asked());
  EXPECT_FALSE(progress.Card(TQuizKind::Find, kFrance).Asked());
  // Outside the list nothing happens.
  const TProgress before = progress;
  progress.Record(TQuizKind::Find, -1, true, Utc(2025, 2, 1));
  progress.Record(TQuizKind::Find, 39, false, Utc(2025, 2, 1));
  EXPECT_EQ(progress, before);
}

TEST(Progress, DueCountriesAreTheAskedOnesWhoseTimeHasCome) {
  TLocalZone zone(kCentralEurope);
  TProgress progress;
  const TClockTime evening = Utc(2025, 3, 5, 19);
  progress.Record(TQuizKind::Find, kFrance, true, evening);    // due 6 March, 00:00 local
  progress.Record(TQuizKind::Find, kMoldova, false, evening);  // due at once
  progress.Record(TQuizKind::Identify, kEstonia, true, evening);
  EXPECT_EQ(progress.DueCountries(TQuizKind::Find, evening), std::vector<int>{kMoldova});
  EXPECT_TRUE(progress.DueCountries(TQuizKind::Identify, evening).empty());
  // The next morning everything answered the day before is due.
  const TClockTime morning = Utc(2025, 3, 6, 6);
  EXPECT_EQ(progress.DueCountries(TQuizKind::Find, morning), (std::vector<int>{kFrance, kMoldova}));
  EXPECT_EQ(progress.DueCountries(TQuizKind::Identify, morning), std::vector<int>{kEstonia});
  EXPECT_EQ(progress.NextDue(TQuizKind::Find), Utc(2025, 3, 5, 19));
  EXPECT_EQ(progress.NextDue(TQuizKind::Identify), Utc(2025, 3, 5, 23));
  EXPECT_FALSE(TProgress().NextDue(TQuizKind::Find).has_value());
}

TEST(Progress, TextKeepsEveryAskedCountryByNameAndReadsBack) {
  TLocalZone zone(kCentralEurope);
  TProgress progress;
  progress.Record(TQuizKind::Find, 4, true, Utc(2025, 3, 5, 19));
  progress.Record(TQuizKind::Find, 4, true, Utc(2025, 3, 6, 19));
  progress.Record(TQuizKind::Find, kMoldova, false, Utc(2025, 3, 6, 19, 1, 2));
  progress.Record(TQuizKind::Identify, 38, true, Utc(2025, 3, 6, 19));
  const std::string text = ProgressText(progress);
  EXPECT_EQ(text,
            "{\n"
            "  \"format\": \"Orvanto learning progress\",\n"
            "  \"version\": 1,\n"
            "  \"find\": {\n"
            "    \"Bosnia and Herzegovina\": {\n"
            "      \"box\": 3,\n"
            "      \"due\": \"2025-03-08T00:00:00+01:00\"\n"
            "    },\n"
            "    \"Moldova\": {\n"
            "      \"box\": 1,\n"
            "      \"due\": \"2025-03-06T20:01:02+01:00\"\n"
            "    }\n"
            "  },\n"
            "  \"identify\": {\n"
            "    \"United Kingdom\": {\n"
            "      \"box\": 2,\n"
            "      \"due\": \"2025-03-07T00:00:00+01:00\"\n"
            "    }\n"
            "  }\n"
            "}\n");
  const TProgressReading back = ReadProgressText(text);
  EXPECT_TRUE(back.Problems.empty());
  EXPECT_EQ(back.Progress, progress);
  // A file written in another zone means the same moments.
  TLocalZone elsewhere("UTC0");
  EXPECT_EQ(ReadProgressText(text).Progress, progress);
}

TEST(Progress, ReadsADamagedTextAsFarAsItCanAndSaysWhatItLeftOut) {
  const std::string head = "{\"format\": \"Orvanto learning progress\", \"version\": 1, ";
  const std::string good = "\"France\": {\"box\": 4, \"due\": \"2025-03-06T00:00:00Z\"}";
  const struct {
    std::string Text;
    bool KeepsFrance;
    std::string Problem;  // the start of the first problem
  } kCases[] = {
      {"", false, "JSON: missing value"},
      {"{\"format\": \"Orvanto learning progress\", \"version\": 1, \"find\": {" + good, false, "JSON: "},
      {"[]", false, "not a progress file of this program"},
      {"{\"format\": \"Other\", \"version\": 1}", false, "not a progress file of this program"},
      {"{\"format\": \"Orvanto learning progress\", \"version\": 2}", false, "a progress file of another version"},
      {"{\"format\": \"Orvanto learning progress\"}", false, "a progress file of another version"},
      {head + "\"find\": {" + good + "}}", true, ""},
      {head + "\"find\": {" + good + ", \"Atlantis\": {\"box\": 1, \"due\": \"2025-03-06T00:00:00Z\"}}}", true,
       "find \"Atlantis\": not a country of the list"},
      {head + "\"find\": {" + good + ", \"France\": {\"box\": 1, \"due\": \"2025-03-06T00:00:00Z\"}}}", true,
       "find \"France\": named twice"},
      {head + "\"find\": {\"Spain\": {\"box\": 6, \"due\": \"2025-03-06T00:00:00Z\"}, " + good + "}}", true,
       "find \"Spain\": the box is not a whole number from 1 to 5"},
      {head + "\"find\": {\"Spain\": {\"box\": 1.5, \"due\": \"2025-03-06T00:00:00Z\"}, " + good + "}}", true,
       "find \"Spain\": the box is not a whole number from 1 to 5"},
      {head + "\"find\": {\"Spain\": {\"box\": 2, \"due\": \"tomorrow\"}, " + good + "}}", true,
       "find \"Spain\": the due time is not a date and time"},
      {head + "\"find\": {\"Spain\": {\"box\": 2}, " + good + "}}", true,
       "find \"Spain\": an entry needs a box and a due time, and nothing else"},
      {head + "\"find\": {\"Spain\": {\"box\": 2, \"due\": \"2025-03-06T00:00:00Z\", \"x\": 1}, " + good + "}}", true,
       "find \"Spain\": an entry needs a box and a due time, and nothing else"},
      {head + "\"find\": {\"Spain\": 3, " + good + "}}", true,
       "find \"Spain\": an entry needs a box and a due time, and nothing else"},
      {head + "\"map\": {}, \"find\": {" + good + "}}", true, "\"map\": not a quiz kind of this program, or named twice"},
      {head + "\"find\": {" + good + "}, \"find\": {}}", true, "\"find\": not a quiz kind of this program, or named twice"},
  };
  for (const auto& c : kCases) {
    const TProgressReading reading = ReadProgressText(c.Text);
    if (c.Problem.empty()) {
      EXPECT_TRUE(reading.Problems.empty()) << c.Text << ": " << reading.Problems.front();
    } else {
      ASSERT_FALSE(reading.Problems.empty()) << c.Text;
      EXPECT_EQ(reading.Problems.front().rfind(c.Problem, 0), 0u) << c.Text << " -> " << reading.Problems.front();
    }
    const TLeitnerCard& france = reading.Progress.Card(TQuizKind::Find, kFrance);
    EXPECT_EQ(france.Box, c.KeepsFrance ? 4 : 0) << c.Text;
    if (c.KeepsFrance) {
      EXPECT_EQ(france.Due, Utc(2025, 3, 6)) << c.Text;
    }
    // What was left out is not half read.
    EXPECT_FALSE(reading.Progress.Card(TQuizKind::Find, 33).Asked()) << c.Text;
  }
}

}  // namespace
}  // namespace orv::test
