// The progress file on the disk: written whole after every answer, read back, and a damaged or
// unreadable file kept aside under another name, never overwritten.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LearningTestSupport.h"
#include "foundation/Exceptions.h"
#include "foundation/Stream.h"
#include "learning/ProgressFile.h"

namespace orv::test {
namespace {

using TOutcome = TProgressLoad::TOutcome;

class ProgressFile : public ::testing::Test {
 protected:
  void SetUp() override {
    Folder = std::filesystem::path(ORVANTO_BINARY_DIR) / "test-tmp" / "learning" /
             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(Folder);
    std::filesystem::create_directories(Folder);
    Name = (Folder / "data" / "progress.json").string();
  }
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(name).parent_path());
    WriteWholeFile(name, std::vector<uint8_t>(text.begin(), text.end()));
  }
  std::string Read(const std::string& name) {
    const std::vector<uint8_t> bytes = ReadWholeFile(name);
    return std::string(bytes.begin(), bytes.end());
  }
  std::vector<std::string> Files() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Folder / "data"))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  TLocalZone Zone{kCentralEurope};
  std::filesystem::path Folder;
  std::string Name;
};

TEST_F(ProgressFile, AMissingFileIsFreshProgressAndTheFirstSaveMakesItsFolder) {
  TProgressFile file(Name);
  const TProgressLoad load = file.Load();
  EXPECT_EQ(load.Outcome, TOutcome::Fresh);
  EXPECT_EQ(load.Progress, TProgress());
  TProgress progress;
  progress.Record(TQuizKind::Identify, 3, true, Utc(2025, 3, 5, 12));
  file.Save(progress);
  EXPECT_EQ(Read(Name), ProgressText(progress));
  EXPECT_EQ(Files(), std::vector<std::string>{"progress.json"}) << "no temporary file is left";

  TProgressFile again(Name);
  const TProgressLoad back = again.Load();
  EXPECT_EQ(back.Outcome, TOutcome::Read);
  EXPECT_EQ(back.Progress, progress);
}

// A program killed while it writes leaves at most a temporary file beside the last complete
// one; the next start reads the complete one.
TEST_F(ProgressFile, AHalfWrittenTemporaryFileFromAKilledProgramIsNotRead) {
  TProgress progress;
  progress.Record(TQuizKind::Find, 20, false, Utc(2025, 3, 5, 12));
  TProgressFile(Name).Save(progress);
  const std::string complete = Read(Name);
  Write(Name + ".tmpK1ll3d", complete.substr(0, complete.size() / 2));
  TProgressFile file(Name);
  const TProgressLoad load = file.Load();
  EXPECT_EQ(load.Outcome, TOutcome::Read);
  EXPECT_EQ(load.Progress, progress);
  progress.Record(TQuizKind::Find, 21, true, Utc(2025, 3, 5, 12));
  file.Save(progress);
  EXPECT_EQ(Read(Name), ProgressText(progress));
  EXPECT_EQ(Files(), (std::vector<std::string>{"progress.json", "progress.json.tmpK1ll3d"})) << "the leftover is no concern";
}

TEST_F(ProgressFile, ADamagedFileIsKeptAsideAndWhatCouldBeReadIsKept) {
  const std::string damaged =
      "{\"format\": \"Orvanto learning progress\", \"version\": 1, \"find\": {"
      "\"France\": {\"box\": 3, \"due\": \"2025-03-06T00:00:00Z\"}, \"Atlantis\": {}}}";
  Write(Name, damaged);
  TProgressFile file(Name);
  const TProgressLoad load = file.Load();
  EXPECT_EQ(load.Outcome, TOutcome::SetAside);
  EXPECT_EQ(load.SetAsideName, Name + ".damaged");
  EXPECT_EQ(load.Problem, "find \"Atlantis\": not a country of the list");
  EXPECT_EQ(load.Progress.Card(TQuizKind::Find, 11).Box, 3);
  EXPECT_EQ(Read(Name + ".damaged"), damaged) << "kept byte for byte";
  // What was read is on the disk at once: a learner who quits now keeps it.
  EXPECT_EQ(Files(), (std::vector<std::string>{"progress.json", "progress.json.damaged"}));
  EXPECT_EQ(Read(Name), ProgressText(load.Progress));
  EXPECT_EQ(TProgressFile(Name).Load().Outcome, TOutcome::Read);

  // A second damaged file does not take the first one's place.
  Write(Name, "not JSON");
  Write(Name + ".damaged-2", "someone else's");
  TProgressFile second(Name);
  const TProgressLoad again = second.Load();
  EXPECT_EQ(again.Outcome, TOutcome::SetAside);
  EXPECT_EQ(again.SetAsideName, Name + ".damaged-3");
  EXPECT_EQ(again.Progress, TProgress());
  EXPECT_EQ(Read(Name), ProgressText(TProgress()));
  EXPECT_EQ(Read(Name + ".damaged"), damaged);
  EXPECT_EQ(Read(Name + ".damaged-2"), "someone else's");
  EXPECT_EQ(Read(Name + ".damaged-3"), "not JSON");
  second.Save(again.Progress);
  EXPECT_TRUE(second.CanSave());
  EXPECT_EQ(Read(Name), ProgressText(TProgress()));
}

// A file cut short (a full disk, a copy broken off) keeps every entry it holds whole.
TEST_F(ProgressFile, ATruncatedFileKeepsEveryCompleteEntry) {
  TProgress progress;
  progress.Record(TQuizKind::Find, 3, true, Utc(2025, 3, 5, 12));
  progress.Record(TQuizKind::Find, 20, false, Utc(2025, 3, 5, 12));
  progress.Record(TQuizKind::Identify, 7, true, Utc(2025, 3, 5, 12));
  const std::string whole = ProgressText(progress);
  // Cut inside the last entry, just before its closing brace, just after it, and before the
  // file's closing brace.
  const size_t lastEntry = whole.find("\"identify\"");
  ASSERT_NE(lastEntry, std::string::npos);
  const size_t lastEntryEnd = whole.find('}', lastEntry);
  TProgress withoutLast = progress;
  withoutLast.Card(TQuizKind::Identify, 7) = TLeitnerCard{};
  const struct {
    size_t Length;
    const TProgress* Kept;
  } kCases[] = {
      {whole.find("\"box\"", lastEntry) + 3, &withoutLast},
      {lastEntryEnd, &withoutLast},
      {lastEntryEnd + 1, &progress},
      {whole.size() - 2, &progress},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(whole.substr(0, c.Length));
    std::filesystem::remove_all(Folder / "data");
    Write(Name, whole.substr(0, c.Length));
    TProgressFile file(Name);
    const TProgressLoad load = file.Load();
    EXPECT_EQ(load.Outcome, TOutcome::SetAside);
    EXPECT_EQ(load.Problem.rfind("JSON: ", 0), 0u) << load.Problem;
    EXPECT_EQ(load.Progress, *c.Kept);
    EXPECT_EQ(Read(Name), ProgressText(*c.Kept));
    EXPECT_EQ(Read(Name + ".damaged"), whole.substr(0, c.Length));
  }
}

TEST_F(ProgressFile, AnUnreadableFileIsKeptAsideToo) {
  // A folder where the file should be cannot be read as a file, even by root.
  std::filesystem::create_directories(Name);
  Write(Name + "/inside", "kept");
  TProgressFile file(Name);
  const TProgressLoad load = file.Load();
  EXPECT_EQ(load.Outcome, TOutcome::SetAside);
  EXPECT_NE(load.Problem.find(Name), std::string::npos) << load.Problem;
  EXPECT_EQ(Read(Name + ".damaged/inside"), "kept");
}

TEST_F(ProgressFile, AFileThatCanNeitherBeReadNorMovedIsNeverWrittenOver) {
  // A name so long that no longer name fits beside it: the file cannot be renamed, by anyone.
  const std::string name = (Folder / "data" / std::string(250, 'p')).string();
  Write(name, "damaged");
  TProgressFile file(name);
  const TProgressLoad load = file.Load();
  EXPECT_EQ(load.Outcome, TOutcome::Stuck);
  EXPECT_NE(load.Problem.find("it cannot be renamed: File name too long"), std::string::npos) << load.Problem;
  EXPECT_FALSE(file.CanSave());
  TProgress progress;
  progress.Record(TQuizKind::Find, 1, true, Utc(2025, 3, 5));
  file.Save(progress);
  EXPECT_EQ(Read(name), "damaged");
}

TEST_F(ProgressFile, AFailedSaveNamesTheFileAndTheProblem) {
  Write((Folder / "data").string() + "/blocker", "a file, not a folder");
  TProgressFile file((Folder / "data" / "blocker" / "progress.json").string());
  try {
    file.Save(TProgress());
    FAIL() << "saved below a file";
  } catch (const FileException& e) {
    EXPECT_NE(std::string(e.what()).find("blocker/progress.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("Not a directory"), std::string::npos) << e.what();
  }
}

// The folder the file goes in cannot be made: the learner hears why, not that the file is missing.
TEST_F(ProgressFile, AFolderThatCannotBeMadeSaysWhy) {
  // A link to a place that is gone stands where the folder should be (a data folder kept on a
  // disk that is not there now).
  std::filesystem::create_symlink(Folder / "gone" / "data", Folder / "linked");
  const std::string name = (Folder / "linked" / "progress.json").string();
  try {
    TProgressFile(name).Save(TProgress());
    FAIL() << "saved through a link to nowhere";
  } catch (const FileException& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create file \"" + name + "\": Not a directory");
  }
  EXPECT_FALSE(std::filesystem::exists(Folder / "gone"));
}

}  // namespace
}  // namespace orv::test
