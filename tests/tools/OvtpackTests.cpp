#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "foundation/Stream.h"

namespace {

namespace fs = std::filesystem;

struct ToolRun {
  int Status;
  std::string Out;
};

// Runs ovtpack with the given arguments (each quoted) and returns its exit status and stdout;
// stderr goes to a file in the work folder.
ToolRun RunOvtpack(const std::string& args, const fs::path& errFile) {
  const std::string command = std::string("'") + OVTPACK_PATH + "' " + args + " 2>'" + errFile.string() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  std::array<char, 4096> buffer{};
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  const int status = pclose(pipe);
  return ToolRun{WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

class Ovtpack : public ::testing::Test {
 protected:
  void SetUp() override {
    Dir = fs::temp_directory_path() /
          ("orv_ovtpack_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(Dir);
    fs::create_directories(Dir);
  }
  void TearDown() override { fs::remove_all(Dir); }
  std::string Q(const char* name) const { return "'" + (Dir / name).string() + "'"; }
  void Write(const char* name, const std::string& text) const {
    orv::WriteWholeFile((Dir / name).string(), std::vector<uint8_t>(text.begin(), text.end()));
  }
  std::string Err() const {
    const auto bytes = orv::ReadWholeFile((Dir / "err").string());
    return std::string(bytes.begin(), bytes.end());
  }
  ToolRun Do(const std::string& args) const { return RunOvtpack(args, Dir / "err"); }
  fs::path Dir;
};

TEST_F(Ovtpack, PackThenDumpGivesEveryAcceptedLineThenPadding) {
  const std::string longLine(300, 'L');
  Write("in.txt", "first\tline\r\n\n   \t\nKEEP  spaces inside  \r\n" + longLine + "\nno line feed");
  ASSERT_EQ(Do("pack " + Q("in.txt") + " " + Q("out.dat")).Status, 0) << Err();
  const ToolRun dump = Do("dump " + Q("out.dat"));
  ASSERT_EQ(dump.Status, 0) << Err();

  const std::string lines = "first line\nKEEP  spaces inside\n" + longLine.substr(0, 254) + "\n";
  ASSERT_EQ(dump.Out.substr(0, lines.size()), lines);
  const std::string padding = dump.Out.substr(lines.size());
  ASSERT_FALSE(padding.empty());
  EXPECT_EQ(padding.find_first_not_of('\n'), std::string::npos) << "padding must read as empty lines";
}

TEST_F(Ovtpack, ScriptModeUsesTheRoomScriptFilter) {
  Write("script.txt", "  hbx 1 2 3 4 x  \n\n");
  ASSERT_EQ(Do("pack --script " + Q("script.txt") + " " + Q("s.dat")).Status, 0) << Err();
  const ToolRun dump = Do("dump " + Q("s.dat"));
  ASSERT_EQ(dump.Status, 0);
  EXPECT_EQ(dump.Out.substr(0, dump.Out.find('\n')), "HBX 1 2 3 4 x");
}

TEST_F(Ovtpack, ErrorsNameTheFileAndFail) {
  struct Case {
    std::string args;
    std::string file;
  } cases[] = {
      {"pack " + Q("missing.txt") + " " + Q("out.dat"), (Dir / "missing.txt").string()},
      {"dump " + Q("missing.dat"), (Dir / "missing.dat").string()},
  };
  for (const Case& c : cases) {
    const ToolRun run = Do(c.args);
    EXPECT_EQ(run.Status, 1) << c.args;
    const std::string err = Err();
    EXPECT_EQ(err.rfind("ovtpack: " + c.file + ": ", 0), 0u) << err;
    EXPECT_EQ(err.back(), '\n');
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
  }
  Write("in.txt", "x\n");
  EXPECT_EQ(Do("pack " + Q("in.txt") + " '" + (Dir / "no/such/dir/out.dat").string() + "'").Status, 1);
  EXPECT_NE(Err().find("no/such/dir/out.dat: "), std::string::npos) << Err();
  EXPECT_FALSE(fs::exists(Dir / "out.dat"));
}

}  // namespace
