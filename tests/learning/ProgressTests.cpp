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
  // Each answer at 19:00 UTC (20:00 in Berlin) on the day the country is due: the due date is the
  // start of the local day 1, 2, 4, 8 or 16 days later, by the box the country was in.
  const struct {
    int Day;  // of January 2025, counted on past its end
    bool Right;
    int Box;
    int DueInDays;  // -1: due at the moment of the answer
  } kSteps[] = {
      {1, true, 2, 1},   {2, true, 3, 2},    {4, true, 4, 4},   {8, true, 5, 8},
      {16, true, 5, 16}, {32, true, 5, 16},  {48, false, 1, -1}, {48, true, 2, 1},
      {49, false, 1, -1}, {50, false, 1, -1}, {51, true, 2, 1},
  };
  auto day = [](int d, int hour) { return Utc(2025, 1, 1, hour) + std::chrono::days(d - 1); };
  TProgress progress;
  EXPECT_FALSE(progress.Card(TQuizKind::Find, kMoldova).Asked());
  for (const auto& step : kSteps) {
    const TClockTime now = day(step.Day, 19) + std::chrono::milliseconds(250);
    progress.Record(TQuizKind::Find, kMoldova, step.Right, now);
    const TLeitnerCard& card = progress.Card(TQuizKind::Find, kMoldova);
    EXPECT_EQ(card.Box, step.Box) << "day " << step.Day;
    const TClockTime due = step.DueInDays < 0 ? day(step.Day, 19) : day(step.Day + step.DueInDays - 1, 23);
    EXPECT_EQ(card.Due, due) << "day " << step.Day << ": " << TimeText(card.Due);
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

// A right answer before the country is due says little about lasting memory: cramming the same
// countries twice in one sitting must not lift them two boxes.
TEST(Progress, ARightAnswerBeforeTheDueTimeKeepsTheBox) {
  TLocalZone zone(kCentralEurope);
  TProgress progress;
  const TClockTime sitting = Utc(2025, 3, 5, 9);
  for (int round = 0; round < 2; ++round)
    for (int country = 0; country < CountryCount; ++country)
      progress.Record(TQuizKind::Find, country, true, sitting + std::chrono::minutes(10 * round + 1));
  for (int country = 0; country < CountryCount; ++country) {
    EXPECT_EQ(progress.Card(TQuizKind::Find, country).Box, 2) << CountryNames[country];
    EXPECT_EQ(progress.Card(TQuizKind::Find, country).Due, Utc(2025, 3, 5, 23)) << CountryNames[country];
  }

  // One country through the days: only an answer at or after its due time lifts it.
  const struct {
    TClockTime At;
    bool Right;
    int Box;
    TClockTime Due;
  } kSteps[] = {
      {Utc(2025, 3, 5, 22, 59, 59), true, 2, Utc(2025, 3, 5, 23)},   // a second early
      {Utc(2025, 3, 5, 23), true, 3, Utc(2025, 3, 7, 23)},           // due: up
      {Utc(2025, 3, 6, 8), true, 3, Utc(2025, 3, 7, 23)},            // early again: kept
      {Utc(2025, 3, 6, 9), false, 1, Utc(2025, 3, 6, 9)},            // wrong counts at any time
      {Utc(2025, 3, 6, 9), true, 2, Utc(2025, 3, 6, 23)},            // due at once: up
      {Utc(2025, 3, 6, 9, 5), true, 2, Utc(2025, 3, 6, 23)},
  };
  for (const auto& step : kSteps) {
    progress.Record(TQuizKind::Find, kFrance, step.Right, step.At);
    const TLeitnerCard& card = progress.Card(TQuizKind::Find, kFrance);
    EXPECT_EQ(card.Box, step.Box) << TimeText(step.At);
    EXPECT_EQ(card.Due, step.Due) << TimeText(step.At) << " -> " << TimeText(card.Due);
  }
  // The other quiz kind keeps its own boxes.
  EXPECT_FALSE(progress.Card(TQuizKind::Identify, kFrance).Asked());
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

// Listen and find is a kind of its own: its boxes are apart from Find's and Identify's, the file
// keeps them under "listen", and a file with no Listen answer is written as before.
TEST(Progress, ListenIsAKindOfItsOwnKeptUnderItsOwnName) {
  TLocalZone zone(kCentralEurope);
  TProgress progress;
  progress.Record(TQuizKind::Find, kFrance, true, Utc(2025, 3, 5, 19));
  EXPECT_EQ(ProgressText(progress).find("listen"), std::string::npos);
  progress.Record(TQuizKind::Listen, kFrance, false, Utc(2025, 3, 5, 19));
  progress.Record(TQuizKind::Listen, kMoldova, true, Utc(2025, 3, 5, 19));
  EXPECT_EQ(progress.Card(TQuizKind::Find, kFrance).Box, 2);
  EXPECT_EQ(progress.Card(TQuizKind::Listen, kFrance).Box, 1);
  EXPECT_EQ(progress.Card(TQuizKind::Listen, kMoldova).Box, 2);
  EXPECT_FALSE(progress.Card(TQuizKind::Identify, kMoldova).Asked());
  EXPECT_FALSE(progress.Card(TQuizKind::Find, kMoldova).Asked());
  EXPECT_EQ(progress.DueCountries(TQuizKind::Listen, Utc(2025, 3, 5, 20)), std::vector<int>{kFrance});
  const std::string text = ProgressText(progress);
  EXPECT_NE(text.find("  \"listen\": {\n    \"France\": {\n      \"box\": 1,"), std::string::npos) << text;
  const TProgressReading back = ReadProgressText(text);
  EXPECT_TRUE(back.Problems.empty());
  EXPECT_EQ(back.Progress, progress);

  // Each mode's answers count for its own kind; the names go both ways.
  const struct {
    int Mode;
    TQuizKind Kind;
    const char* Key;
  } kKinds[] = {{QuizModeFind, TQuizKind::Find, "find"},
                {QuizModeIdentify, TQuizKind::Identify, "identify"},
                {QuizModeListen, TQuizKind::Listen, "listen"}};
  for (const auto& k : kKinds) {
    EXPECT_EQ(QuizKindOfMode(k.Mode), k.Kind) << k.Key;
    EXPECT_STREQ(QuizKindKey(k.Kind), k.Key);
    EXPECT_EQ(QuizKindOfKey(k.Key), k.Kind);
  }
  EXPECT_FALSE(QuizKindOfKey("map").has_value());
}

TEST(Progress, ReadsADamagedTextAsFarAsItCanAndSaysWhatItLeftOut) {
  const std::string head = "{\"format\": \"Orvanto learning progress\", \"version\": 1, ";
  const std::string good = "\"France\": {\"box\": 4, \"due\": \"2025-03-06T00:00:00Z\"}";
  const struct {
    std::string Text;
    bool KeepsFrance;
    std::string Problem;  // the start of the first problem
  } kCases[] = {
      {"", false, "JSON: missing value at byte 0"},
      // A text cut short keeps every entry it holds whole, and nothing of the one cut.
      {"{\"format\": \"Orvanto learning progress\", \"version\": 1, \"find\": {" + good, true, "JSON: "},
      {head + "\"find\": {" + good + ", \"Spain\": {\"box\": 2, \"due\": \"2025-03-06T00:00", true, "JSON: "},
      {head + "\"find\": {" + good + ", \"Spain\": {\"box\": 2", true, "JSON: "},
      {"{\"format\": \"Orvanto learning progress\", \"find\": {" + good + "}", false, "JSON: "},
      {"{\"format\": \"Orvanto learning progress\", \"version\": 1, \"find\": {" + good + "}} x", true, "JSON: "},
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
      {head + "\"find\": 3, \"find\": {" + good + "}}", true, "\"find\": not a quiz kind of this program, or named twice"},
      {head + "\"find\": {\"Spain\": {\"box\": 2, \"due\": \"2025-03-06T00:00:00Z\", \"box\": 2}, " + good + "}}", true,
       "find \"Spain\": an entry needs a box and a due time, and nothing else"},
      {head + "\"find\": {\"Spain\": {\"box\": [2], \"due\": \"2025-03-06T00:00:00Z\"}, " + good + "}}", true,
       "find \"Spain\": the box is not a whole number from 1 to 5"},
      {head + "\"find\": {\"Spain\": {\"box\": 2, \"due\": {}}, " + good + "}}", true,
       "find \"Spain\": the due time is not a date and time"},
      {head + "\"find\": {" + good.substr(0, 18) + "4.0" + good.substr(19) + "}}", true, ""},
      {"{\"version\": 1, \"format\": \"Orvanto learning progress\", \"find\": {" + good + "}}", true, ""},
      {"\"Orvanto learning progress\"", false, "not a progress file of this program"},
      {"{\"format\": [\"Orvanto learning progress\"], \"version\": 1}", false, "not a progress file of this program"},
      {"{\"format\": \"Orvanto learning progress\", \"version\": \"1\"}", false, "a progress file of another version"},
      {"{\"format\": \"Orvanto learning progress\", \"version\": 1.5}", false, "a progress file of another version"},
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

// Nesting is refused past a fixed depth, so that no file can exhaust the stack of the reader or
// of anything that handles what it read; what came before stays.
TEST(Progress, ValuesNestedTooDeeplyStopTheReading) {
  const std::string head = "{\"format\": \"Orvanto learning progress\", \"version\": 1, ";
  const std::string good = "\"France\": {\"box\": 4, \"due\": \"2025-03-06T00:00:00Z\"}";
  auto nested = [](int levels) { return std::string(static_cast<size_t>(levels), '[') + std::string(static_cast<size_t>(levels), ']'); };
  // Thirty levels inside an entry are only a bad entry; the reading goes on past them.
  TProgressReading reading = ReadProgressText(head + "\"find\": {\"Spain\": " + nested(30) + ", " + good + "}}");
  ASSERT_EQ(reading.Problems.size(), 1u);
  EXPECT_EQ(reading.Problems[0], "find \"Spain\": an entry needs a box and a due time, and nothing else");
  EXPECT_EQ(reading.Progress.Card(TQuizKind::Find, kFrance).Box, 4);

  for (const int levels : {33, 1000000}) {
    reading = ReadProgressText(head + "\"find\": {" + good + ", \"Spain\": " + nested(levels) + "}}");
    EXPECT_EQ(reading.Problems, (std::vector<std::string>{"find \"Spain\": an entry needs a box and a due time, and nothing else",
                                                          "JSON: values nested too deeply"}))
        << levels;
    EXPECT_EQ(reading.Progress.Card(TQuizKind::Find, kFrance).Box, 4) << levels;
    EXPECT_FALSE(ReadProgressText(nested(levels)).Problems.empty());
  }
  std::string objects;
  for (int i = 0; i < 1000000; ++i) objects += "{\"a\":";
  EXPECT_EQ(ReadProgressText(objects).Problems, std::vector<std::string>{"JSON: values nested too deeply"});
}

}  // namespace
}  // namespace orv::test

namespace orv::test {
namespace {

// Each subject keeps its own boxes: an answer about a capital or a flag moves nothing of the
// countries, and the file keeps the countries' members as they always were, the other subjects'
// under their own names once they hold an answer.
TEST(Progress, EachSubjectKeepsItsOwnBoxesAndItsOwnMembersOfTheFile) {
  TLocalZone zone(kCentralEurope);
  TProgress progress;
  progress.Record(TQuizKind::Find, kFrance, true, Utc(2025, 3, 5, 19));
  const std::string countriesOnly = ProgressText(progress);
  EXPECT_EQ(countriesOnly.find("capitals"), std::string::npos) << "a countries-only file is written as before";
  EXPECT_EQ(countriesOnly.find("flags"), std::string::npos);

  progress.Record(TSubject::Capitals, TQuizKind::Find, kMoldova, false, Utc(2025, 3, 5, 19));
  progress.Record(TSubject::Flags, TQuizKind::Identify, kEstonia, true, Utc(2025, 3, 5, 19));
  struct TCardCase {
    TSubject Subject;
    TQuizKind Kind;
    int Country;
    int Box;
  } const kCards[] = {
      {TSubject::Countries, TQuizKind::Find, kFrance, 2},  {TSubject::Capitals, TQuizKind::Find, kFrance, 0},
      {TSubject::Flags, TQuizKind::Find, kFrance, 0},      {TSubject::Capitals, TQuizKind::Find, kMoldova, 1},
      {TSubject::Countries, TQuizKind::Find, kMoldova, 0}, {TSubject::Flags, TQuizKind::Identify, kEstonia, 2},
      {TSubject::Flags, TQuizKind::Find, kEstonia, 0},     {TSubject::Countries, TQuizKind::Identify, kEstonia, 0},
  };
  for (const TCardCase& c : kCards)
    EXPECT_EQ(progress.Card(c.Subject, c.Kind, c.Country).Box, c.Box)
        << SubjectKey(c.Subject) << " " << static_cast<int>(c.Kind) << " " << c.Country;
  // The countries' shorthand is the subject Countries.
  EXPECT_EQ(&progress.Card(TQuizKind::Find, kFrance), &progress.Card(TSubject::Countries, TQuizKind::Find, kFrance));
  const TClockTime morning = Utc(2025, 3, 6, 6);
  EXPECT_EQ(progress.DueCountries(TSubject::Capitals, TQuizKind::Find, morning), std::vector<int>{kMoldova});
  EXPECT_EQ(progress.DueCountries(TSubject::Countries, TQuizKind::Find, morning), std::vector<int>{kFrance});
  EXPECT_TRUE(progress.DueCountries(TSubject::Flags, TQuizKind::Find, morning).empty());
  EXPECT_FALSE(progress.NextDue(TSubject::Capitals, TQuizKind::Identify).has_value());

  const std::string text = ProgressText(progress);
  EXPECT_EQ(text,
            "{\n"
            "  \"format\": \"Orvanto learning progress\",\n"
            "  \"version\": 1,\n"
            "  \"find\": {\n"
            "    \"France\": {\n"
            "      \"box\": 2,\n"
            "      \"due\": \"2025-03-06T00:00:00+01:00\"\n"
            "    }\n"
            "  },\n"
            "  \"identify\": {},\n"
            "  \"capitals-find\": {\n"
            "    \"Moldova\": {\n"
            "      \"box\": 1,\n"
            "      \"due\": \"2025-03-05T20:00:00+01:00\"\n"
            "    }\n"
            "  },\n"
            "  \"flags-identify\": {\n"
            "    \"Estonia\": {\n"
            "      \"box\": 2,\n"
            "      \"due\": \"2025-03-06T00:00:00+01:00\"\n"
            "    }\n"
            "  }\n"
            "}\n");
  const TProgressReading back = ReadProgressText(text);
  EXPECT_TRUE(back.Problems.empty());
  EXPECT_EQ(back.Progress, progress);
  // A subject named twice is said, as a quiz kind named twice always was.
  const TProgressReading twice = ReadProgressText(
      R"({"format": "Orvanto learning progress", "version": 1, "flags-find": {}, "flags-find": {}})");
  ASSERT_EQ(twice.Problems.size(), 1u);
  EXPECT_EQ(twice.Problems.front(), "\"flags-find\": not a quiz kind of this program, or named twice");
}

}  // namespace
}  // namespace orv::test
