#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/Exceptions.h"
#include "foundation/ObfText.h"
#include "foundation/Stream.h"
#include "tests/support/FailureOf.h"

namespace orv {
namespace {

using test::FailureOf;

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// Every record of a scrambled image, in order, until the end of the text.
std::vector<std::string> ReadAll(std::vector<uint8_t> scrambled) {
  TObfText text(std::move(scrambled));
  std::vector<std::string> lines;
  std::string line;
  while (!text.EndOfText()) {
    text.ReadLine(line);
    lines.push_back(line);
  }
  return lines;
}

size_t CountEmptyTail(const std::vector<std::string>& lines, size_t from) {
  size_t n = 0;
  for (size_t i = from; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i], "") << "line " << i;
    ++n;
  }
  return n;
}

TEST(BlockCount, IsTheSmallestCountAboveTheMinimumThatKeepsBlocksShort) {
  for (int64_t size : {0, 1, 255, 4096, 1048560, 1048576, 1048577, 100000000}) {
    const int32_t n = BlockCount(size);
    EXPECT_GE(n, kMinBlockCount);
    EXPECT_LE(size / n, kMaxBlockLength) << size;
    if (n > kMinBlockCount) {
      EXPECT_GT(size / (n - 1), kMaxBlockLength) << size;
    }
  }
}

TEST(Padding, AlwaysGivesASizeTheReaderUnscrambles) {
  // Long texts are where padding and scrambling could disagree on the block count.
  std::vector<int64_t> sizes;
  for (int64_t t = 0; t < 5000; ++t) sizes.push_back(t);
  // Around the sizes where the block count steps up, up to the largest text the writer takes.
  for (int64_t n : {int64_t{16}, int64_t{17}, int64_t{1000}, int64_t{kMaxBlockLength}})
    for (int64_t t = (kMaxBlockLength + 1) * (n - 1) - 70; t < (kMaxBlockLength + 1) * (n - 1) + 70; ++t)
      sizes.push_back(t);
  sizes.push_back(kMaxTextBytes);
  for (int64_t t : sizes) {
    const int32_t p = PaddingFor(t);
    const int64_t s = t + p;
    ASSERT_GE(p, 1) << t;
    ASSERT_LE(p, 2 * BlockCount(s)) << t;
    ASSERT_EQ(s % BlockCount(s), 0) << t;
  }
}

TEST(Scramble, RoundTripsAndChainsBlocks) {
  std::vector<uint8_t> buffer(kMinBlockCount * 7);
  for (size_t i = 0; i < buffer.size(); ++i) buffer[i] = static_cast<uint8_t>(i * 37 + 11);
  std::vector<uint8_t> copy = buffer;
  ScrambleBytes(copy);
  EXPECT_NE(copy, buffer);
  UnscrambleBytes(copy);
  EXPECT_EQ(copy, buffer);

  // n equal blocks scramble to zeros but for the last block, which is the first one as it was.
  const std::vector<uint8_t> block = {1, 2, 3, 4, 5};
  std::vector<uint8_t> equal;
  for (int i = 0; i < kMinBlockCount; ++i) equal.insert(equal.end(), block.begin(), block.end());
  ScrambleBytes(equal);
  for (size_t i = 0; i + block.size() < equal.size(); ++i) EXPECT_EQ(equal[i], 0) << i;
  EXPECT_EQ(std::vector<uint8_t>(equal.end() - 5, equal.end()), block);
}

TEST(ObfText, EmptySourceGivesMinimumBlockCountOfZeros) {
  const std::vector<uint8_t> out = MakeObfBytes({}, nullptr);
  EXPECT_EQ(out, std::vector<uint8_t>(kMinBlockCount, 0));
  const auto lines = ReadAll(out);
  EXPECT_EQ(lines.size(), static_cast<size_t>(kMinBlockCount));
  CountEmptyTail(lines, 0);
}

TEST(ObfText, WithoutFilterTrimsAndSkipsBlankLines) {
  const auto out = MakeObfBytes(Bytes("  first line \r\n\n \t \nsecond\tpart\nlost tail"), nullptr);
  const auto lines = ReadAll(out);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "first line");
  EXPECT_EQ(lines[1], "second part");
  EXPECT_GE(CountEmptyTail(lines, 2), 1u);
}

TEST(ObfText, WithFilterWritesExactlyWhatItAccepts) {
  TLineFilter filter = [](std::string& line) {
    if (line.rfind("#", 0) == 0) return false;
    line = "<" + line + ">";
    return true;
  };
  const auto lines = ReadAll(MakeObfBytes(Bytes("# comment\n\n  keep \nx\n"), filter));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "<>");
  EXPECT_EQ(lines[1], "<  keep >");
  EXPECT_EQ(lines[2], "<x>");
}

TEST(ObfText, LongTextsReadBackWhole) {
  std::string plain;
  for (int i = 0; i < 3000; ++i) plain += "line number " + std::to_string(i) + " " + std::string(i % 300, 'q') + "\n";
  const auto lines = ReadAll(MakeObfBytes(Bytes(plain), nullptr));
  ASSERT_GE(lines.size(), 3000u);
  for (int i = 0; i < 3000; ++i) {
    std::string want = "line number " + std::to_string(i) + " " + std::string(i % 300, 'q');
    if (i % 300 == 0) want = "line number " + std::to_string(i);  // trimmed
    if (want.size() > 254) want.resize(254);
    ASSERT_EQ(lines[i], want) << i;
  }
  CountEmptyTail(lines, 3000);
}

TEST(ObfText, ReaderSurvivesDamagedFiles) {
  // A length byte of 255 ends the text; a record cut off by the end keeps what is there.
  // Sizes that are no multiple of the block count are read as they are.
  std::vector<uint8_t> raw = {3, 'a', 'b', 'c', 255, 2, 'x', 'y', 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_NE(raw.size() % BlockCount(static_cast<int64_t>(raw.size())), 0u);
  EXPECT_EQ(ReadAll(raw), (std::vector<std::string>{"abc", ""}));
  EXPECT_EQ(ReadAll({5, 'a', 'b'}), (std::vector<std::string>{"ab"}));
}

class ObfFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // A new folder of its own, so that the same test run from two build trees at once cannot meet.
    std::string pattern = (std::filesystem::temp_directory_path() / "orv_obf_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    Dir = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(Dir); }
  std::string Path(const char* name) const { return (Dir / name).string(); }
  std::filesystem::path Dir;
};

TEST_F(ObfFiles, MissingFileReadsAsEmptyText) {
  TObfText text(Path("missing.dat"));
  EXPECT_TRUE(text.EndOfText());
  std::string line = "x";
  text.ReadLine(line);
  EXPECT_EQ(line, "");
}

TEST_F(ObfFiles, MakeObfFileWritesAndFailsWithoutWriting) {
  WriteWholeFile(Path("in.txt"), Bytes("BEGIN room\n"));
  TObfText::MakeObfFile(Path("in.txt"), Path("out.dat"));
  TObfText text(Path("out.dat"));
  std::string line;
  text.ReadLine(line);
  EXPECT_EQ(line, "BEGIN room");

  EXPECT_THAT(FailureOf<FileException>([&] { TObfText::MakeObfFile(Path("absent.txt"), Path("new.dat")); }),
              ::testing::HasSubstr("absent.txt"));
  EXPECT_FALSE(std::filesystem::exists(Path("new.dat")));
}

}  // namespace
}  // namespace orv
