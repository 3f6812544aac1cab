// The answer history on the disk: one line per answer, appended durably, kept whole when the
// program is killed or the disk is full, and damaged lines set aside when it is read.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "LearningTestSupport.h"
#include "foundation/Exceptions.h"
#include "foundation/Stream.h"
#include "learning/History.h"

namespace orv::test {
namespace {

using std::chrono::milliseconds;

// Tests the answer history. HistoryLine writes one JSON object per answer, ending in a line feed;
// ReadHistoryLine and ReadHistoryText read lines back and set damaged ones aside. THistoryFile
// appends to and loads the file on disk, and THistoryRecorder writes each answer as it comes while
// keeping those it could not write. Each file test works in a fresh folder, and two tests use a
// child process, so that a kill or a file-size limit hits only the child. Answer builds a record
// at the given minute of a fixed hour, with 7 seconds.
TAnswerRecord Answer(int minute, TQuizKind kind, int asked, int given, bool right, long long ms = 1500,
                     bool practice = false) {
  TAnswerRecord a{Utc(2025, 3, 5, 9, minute, 7), kind, asked, given, right, milliseconds(ms), practice};
  return a;
}

TEST(HistoryLine, WritesOneObjectWithItsMembersInAFixedOrder) {
  TLocalZone zone(kCentralEurope);
  // The UTC time is written in the local zone set by TLocalZone, an hour later and marked +01:00.
  // Asked and given are written as country names looked up from their numbers, and 2960 ms becomes
  // 2.96 seconds.
  EXPECT_EQ(HistoryLine(Answer(0, TQuizKind::Find, 11, 22, false, 2960)),
            R"({"time":"2025-03-05T10:00:07+01:00","subject":"countries","kind":"find","round":"full",)"
            R"("asked":"France","given":"Moldova","right":false,"seconds":2.96})"
            "\n");
  // A given of -1 is written as null, a practice answer as round "practice", and 900 ms as 0.9
  // with no trailing zeros.
  TAnswerRecord practice = Answer(1, TQuizKind::Identify, 4, -1, true, 900, true);
  practice.Subject = "capitals";
  EXPECT_EQ(HistoryLine(practice),
            R"({"time":"2025-03-05T10:01:07+01:00","subject":"capitals","kind":"identify","round":"practice",)"
            R"("asked":"Bosnia and Herzegovina","given":null,"right":true,"seconds":0.9})"
            "\n");
}

TEST(HistoryLine, ReadsBackWhatItWrote) {
  TLocalZone zone(kCentralEurope);
  TAnswerRecord other = Answer(3, TQuizKind::Identify, 38, 0, false, 0, true);
  other.Subject = "flags";
  // Edge values are index 0, a long time taken, a given of -1, and a zero time in a practice round
  // of another subject; each must come back equal.
  const TAnswerRecord kCases[] = {
      Answer(0, TQuizKind::Find, 0, 0, true, 1),          Answer(1, TQuizKind::Find, 38, 12, false, 123456),
      Answer(2, TQuizKind::Identify, 20, -1, false, 50), other,
  };
  for (const TAnswerRecord& answer : kCases) {
    std::string line = HistoryLine(answer);
    ASSERT_EQ(line.back(), '\n');
    // ReadHistoryLine takes a line without its line feed.
    line.pop_back();
    std::string problem;
    const std::optional<TAnswerRecord> read = ReadHistoryLine(line, problem);
    ASSERT_TRUE(read) << line << ": " << problem;
    EXPECT_EQ(*read, answer) << line;
  }
}

TEST(HistoryLine, RefusesLinesThatAreNoAnswer) {
  const std::string good =
      R"("time":"2025-03-05T10:00:07+01:00","subject":"countries","kind":"find","round":"full","asked":"France","given":"Moldova","right":false,"seconds":2.96)";
  // Members are checked in the order written, so each case is valid up to the member under test,
  // and the first fault found names the problem.
  const struct {
    std::string Line;
    const char* Problem;
  } kCases[] = {
      {"", "a line is no JSON object"},
      {"[1,2]", "a line is no JSON object"},
      {"{" + good, "a line is no JSON object"},
      {"{\"time\":\"yesterday\"}", "\"time\" is missing or no time"},
      {R"({"time":"2025-03-05T10:00:07Z","kind":"find"})", "\"subject\" is missing"},
      {R"({"time":"2025-03-05T10:00:07Z","subject":"countries","kind":"sing"})", "\"kind\" is missing or no quiz kind"},
      {R"({"time":"2025-03-05T10:00:07Z","subject":"countries","kind":"find","round":"half"})",
       "\"round\" is missing or neither \"full\" nor \"practice\""},
      {R"({"time":"2025-03-05T10:00:07Z","subject":"countries","kind":"find","round":"full","asked":"Atlantis"})",
       "\"asked\" is not a country of the list"},
      {R"({"time":"2025-03-05T10:00:07Z","subject":"countries","kind":"find","round":"full","asked":"France","given":3})",
       "\"given\" is missing or no country"},
      {R"({"time":"2025-03-05T10:00:07Z","subject":"countries","kind":"find","round":"full","asked":"France","given":"France","right":1})",
       "\"right\" is missing or not true or false"},
      {R"({"time":"2025-03-05T10:00:07Z","subject":"countries","kind":"find","round":"full","asked":"France","given":"France","right":true,"seconds":-1})",
       "\"seconds\" is missing or no time taken"},
      {"{" + std::string(5000, ' ') + good + "}", "a line is too long"},
      {std::string(100000, '['), "a line is too long"},
  };
  // Length is checked before parsing: 5000 spaces make an otherwise valid object too long, and
  // 100000 brackets are refused as too long rather than parsed deeply.
  for (const auto& c : kCases) {
    std::string problem;
    EXPECT_FALSE(ReadHistoryLine(c.Line, problem)) << c.Line.substr(0, 80);
    EXPECT_EQ(problem, c.Problem) << c.Line.substr(0, 80);
  }
  std::string problem;
  EXPECT_TRUE(ReadHistoryLine("{" + good + "}", problem)) << problem;
}

TEST(HistoryText, SetsDamagedLinesAsideAndReadsTheRest) {
  TLocalZone zone(kCentralEurope);
  const TAnswerRecord a = Answer(0, TQuizKind::Find, 1, 1, true), b = Answer(1, TQuizKind::Identify, 2, 3, false);
  const std::string cut = HistoryLine(b).substr(0, 40);
  const THistoryReading reading = ReadHistoryText(HistoryLine(a) + "garbage\n\n" + HistoryLine(b) + cut);
  EXPECT_EQ(reading.Answers, (std::vector<TAnswerRecord>{a, b}));
  EXPECT_EQ(reading.Damaged, (std::vector<std::string>{"garbage", cut}));
  EXPECT_EQ(reading.Problem, "line 2: a line is no JSON object");
  EXPECT_EQ(ReadHistoryText("").Answers.size(), 0u);
  EXPECT_EQ(ReadHistoryText(cut).Problem, "line 1: the last line is cut short");
}

class HistoryFile : public ::testing::Test {
 protected:
  // Each test gets its own folder in the build tree, removed first so that no earlier run's file
  // is seen. The history file sits in a data folder that does not yet exist, so writers must make
  // it.
  void SetUp() override {
    Folder = std::filesystem::path(ORVANTO_BINARY_DIR) / "test-tmp" / "learning-history" /
             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(Folder);
    Name = (Folder / "data" / kHistoryFileName).string();
  }
  void Write(const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(Name).parent_path());
    WriteWholeFile(Name, std::vector<uint8_t>(text.begin(), text.end()));
  }
  static std::string Read(const std::string& name) {
    const std::vector<uint8_t> bytes = ReadWholeFile(name);
    return std::string(bytes.begin(), bytes.end());
  }
  // Runs the body in a child process and gives its exit code (-1 when it did not exit).
  template <typename Body>
  static int InChild(Body body) {
    // The child runs body and exits with its result, or 99 if it threw; _exit skips atexit
    // handlers and static destructors in the child.
    const pid_t child = fork();
    if (child == 0) {
      int code = 99;
      try {
        code = body();
      } catch (...) {
      }
      _exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that ended on a signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  TLocalZone Zone{kCentralEurope};
  std::filesystem::path Folder;
  std::string Name;
  const std::vector<TAnswerRecord> Three = {Answer(0, TQuizKind::Find, 1, 1, true),
                                            Answer(1, TQuizKind::Find, 2, 5, false),
                                            Answer(2, TQuizKind::Identify, 7, 7, true, 800, true)};
};

TEST_F(HistoryFile, AppendsLineByLineAndMakesItsFolder) {
  THistoryFile file(Name);
  // A missing file reads as no answers, not as an error.
  EXPECT_TRUE(file.ReadAll().empty()) << "no file, no answers";
  file.Append({Three[0]});
  file.Append({Three[1], Three[2]});
  EXPECT_EQ(Read(Name), HistoryLine(Three[0]) + HistoryLine(Three[1]) + HistoryLine(Three[2]));
  EXPECT_EQ(THistoryFile(Name).ReadAll(), Three);
  const THistoryLoad load = THistoryFile(Name).Load();
  EXPECT_EQ(load.Answers, Three);
  EXPECT_EQ(load.DamagedLines, 0);
  // With nothing damaged, no side file is made.
  EXPECT_FALSE(std::filesystem::exists(file.SetAsideName()));
}

TEST_F(HistoryFile, ADamagedTailIsSetAsideAndTheFileMended) {
  const std::string cut = HistoryLine(Three[2]).substr(0, 55);
  Write(HistoryLine(Three[0]) + "\x01\x02 not json\n" + HistoryLine(Three[1]) + cut);
  THistoryFile file(Name);
  // Read only: nothing changes.
  EXPECT_EQ(file.ReadAll(), (std::vector<TAnswerRecord>{Three[0], Three[1]}));
  EXPECT_FALSE(std::filesystem::exists(file.SetAsideName()));

  // Load, unlike ReadAll, moves the damaged lines to the side file, each ending in a line feed,
  // and rewrites the main file with only the good lines.
  const THistoryLoad load = file.Load();
  EXPECT_EQ(load.Answers, (std::vector<TAnswerRecord>{Three[0], Three[1]}));
  EXPECT_EQ(load.DamagedLines, 2);
  EXPECT_EQ(load.Problem, "line 2: a line is no JSON object");
  EXPECT_EQ(load.SetAsideName, Name + ".damaged");
  EXPECT_EQ(Read(load.SetAsideName), "\x01\x02 not json\n" + cut + "\n") << "kept as they were";
  EXPECT_EQ(Read(Name), HistoryLine(Three[0]) + HistoryLine(Three[1]));

  // New answers follow on; a second damage joins the first in the side file.
  file.Append({Three[2]});
  EXPECT_EQ(THistoryFile(Name).Load().Answers, Three);
  // A cut line added to a file of good lines is moved out by the next Load and appended after the
  // earlier damage, which stays.
  Write(Read(Name) + "{\"time\":");
  EXPECT_EQ(file.Load().DamagedLines, 1);
  EXPECT_EQ(Read(file.SetAsideName()), "\x01\x02 not json\n" + cut + "\n{\"time\":\n");
}

TEST_F(HistoryFile, ATailLeftWithoutItsLineFeedSpoilsNoNewAnswer) {
  // Append first ends the unfinished last line, so the new answer starts a line of its own and the
  // cut tail is left as one damaged line.
  Write(HistoryLine(Three[0]) + "{\"time\":\"2025");
  THistoryFile(Name).Append({Three[1]});
  const THistoryReading reading = ReadHistoryText(Read(Name));
  EXPECT_EQ(reading.Answers, (std::vector<TAnswerRecord>{Three[0], Three[1]}));
  EXPECT_EQ(reading.Damaged, std::vector<std::string>{"{\"time\":\"2025"});
}

TEST_F(HistoryFile, AFileThatCannotBeWrittenThrowsNamingIt) {
  // A folder at the file's path makes opening fail; the message names the path and the system's
  // reason.
  std::filesystem::create_directories(Name);  // a folder where the file should be
  try {
    THistoryFile(Name).Append({Three[0]});
    FAIL() << "no exception";
  } catch (const FileException& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + Name + "\": Is a directory");
  }
}

// A program killed between two answers: every answer given before is in the file, whole.
TEST_F(HistoryFile, AKillBetweenAnswersLosesNothing) {
  // The pipe tells the parent that every Record call has returned with nothing left unwritten, so
  // the kill falls after the writes, not during them.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    THistoryRecorder recorder(Name);
    for (const TAnswerRecord& answer : Three) recorder.Record(answer);
    const char done = recorder.Unwritten().empty() ? 'y' : 'n';
    if (write(ready[1], &done, 1) != 1) _exit(1);
    for (;;) pause();  // waiting for the next question
  }
  close(ready[1]);
  char done = 0;
  ASSERT_EQ(read(ready[0], &done, 1), 1);
  close(ready[0]);
  EXPECT_EQ(done, 'y');
  // SIGKILL gives the child no chance to flush or close anything, so what the file holds was
  // already written when Record returned.
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  const THistoryLoad load = THistoryFile(Name).Load();
  EXPECT_EQ(load.Answers, Three);
  EXPECT_EQ(load.DamagedLines, 0);
}

// A full disk, made real with a limit on the file's size: the write that fails is cut back off,
// the failure is told once, the answers wait, and they are written once there is room again.
TEST_F(HistoryFile, AFullDiskKeepsWhatWasThereAndTellsOnce) {
  THistoryFile(Name).Append({Three[0]});
  const std::string before = Read(Name);
  const int code = InChild([&]() -> int {
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // child.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0) return 10;
    const rlim_t hard = limit.rlim_max;
    // Room for part of a line: the write is cut short, then refused.
    limit.rlim_cur = before.size() + 30;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 11;
    // The failed write must be cut back, so that the file matches what was there before; the
    // nonzero returns mark the first check that failed.
    THistoryRecorder recorder(Name);
    recorder.Record(Three[1]);
    // TakeProblem gives the failure once and then clears it. The second Record fails too but
    // reports nothing new; both answers wait in Unwritten, and Everything still gives all three.
    const std::optional<std::string> problem = recorder.TakeProblem();
    if (!problem || *problem != "Cannot write file \"" + Name + "\": File too large") return 12;
    if (Read(Name) != before) return 13;
    recorder.Record(Three[2]);
    if (recorder.TakeProblem()) return 14;  // told once, not at every answer
    if (recorder.Unwritten().size() != 2) return 15;
    if (recorder.Everything() != Three) return 16;
    if (Read(Name) != before) return 17;
    // With the limit back at the hard one, the next Record writes the two waiting answers and the
    // new one, leaving nothing unwritten; the fourth is 10 minutes later than the first so that it
    // is a distinct answer.
    limit.rlim_cur = hard;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 18;
    TAnswerRecord fourth = Three[0];
    fourth.At += std::chrono::minutes(10);
    recorder.Record(fourth);
    if (!recorder.Unwritten().empty() || recorder.TakeProblem()) return 19;
    return 0;
  });
  ASSERT_EQ(code, 0);
  const THistoryLoad load = THistoryFile(Name).Load();
  // The file holds four answers, the three in order followed by the fourth.
  ASSERT_EQ(load.Answers.size(), 4u);
  EXPECT_EQ(std::vector<TAnswerRecord>(load.Answers.begin(), load.Answers.begin() + 3), Three);
  EXPECT_EQ(load.DamagedLines, 0) << "no part of a failed write is left";
}

}  // namespace
}  // namespace orv::test
