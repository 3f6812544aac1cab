// ovtpack pack / dump, run as a program: the lines that come back, the warnings about lines the
// reading rules change, and the one-line error messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/tools/ToolTestSupport.h"

namespace orv::tooltest {
namespace {

namespace fs = std::filesystem;

// Options let a test feed standard input through a pipe or send standard output to a path such as
// /dev/full.
TRun Ovtpack(const std::vector<std::string>& args, const TRunOptions& options = {}) {
  return RunProgram(OVTPACK_PATH, args, options);
}

class OvtpackTool : public ToolTest {};

// The expectations spell out the reading rules. CRLF ends a line. Blank and whitespace-only lines
// vanish. The tab becomes a space. Trailing spaces go but inner ones stay. The 300-byte line is
// cut to 254. The text after the last line feed is left out.
TEST_F(OvtpackTool, PackThenDumpGivesEveryAcceptedLineAndNothingMore) {
  const std::string longLine(300, 'L');
  WriteText("in.txt", "first\tline\r\n\n   \t\nKEEP  spaces inside  \r\n" + longLine + "\nno line feed");
  const TRun pack = Ovtpack({"pack", Path("in.txt"), Path("out.dat")});
  ASSERT_EQ(pack.Status, 0) << pack.Err;
  const TRun dump = Ovtpack({"dump", Path("out.dat")});
  ASSERT_EQ(dump.Status, 0) << dump.Err;
  EXPECT_EQ(dump.Out, "first line\nKEEP  spaces inside\n" + longLine.substr(0, 254) + "\n");

  // A text with no lines at all is only padding, and dumps as nothing.
  WriteText("empty.txt", "\n \n");
  // Even a pack of nothing writes a non-empty file, and dumping it prints nothing.
  ASSERT_EQ(Ovtpack({"pack", Path("empty.txt"), Path("empty.dat")}).Status, 0);
  EXPECT_GT(fs::file_size(Path("empty.dat")), 0u);
  const TRun none = Ovtpack({"dump", Path("empty.dat")});
  EXPECT_EQ(none.Status, 0);
  EXPECT_EQ(none.Out, "");
}

// The script filter trims the outer spaces and turns the keyword "hbx" into "HBX". It leaves the
// argument "x" lower case.
TEST_F(OvtpackTool, ScriptModeUsesTheRoomScriptFilter) {
  WriteText("script.txt", "  hbx 1 2 3 4 x  \n\n");
  ASSERT_EQ(Ovtpack({"pack", "--script", Path("script.txt"), Path("s.dat")}).Status, 0);
  const TRun dump = Ovtpack({"dump", Path("s.dat")});
  ASSERT_EQ(dump.Status, 0);
  EXPECT_EQ(dump.Out, "HBX 1 2 3 4 x\n");
}

// Pack still exits 0 whatever it warns about. Standard error gets one line per changed input line,
// and line numbers count blank lines too. Dump shows what was really stored.
TEST_F(OvtpackTool, PackWarnsAboutEveryLineTheReadingRulesChange) {
  const std::string l254(254, 'x'), l255(255, 'y'), l300(300, 'z');
  const struct {
    const char* Name;
    std::string Text;
    std::vector<std::string> Warnings;  // after "ovtpack: FILE: "
    std::string Dump;                   // what reads back: the rules themselves stay
  } kCases[] = {
      {"clean", "one\r\n\ttwo \n\n   \nthree\n", {}, "one\ntwo\nthree\n"},
      {"UTF-8 letters above 159 stay", "caf\xc3\xa9 \xc3\xb1\n", {}, "caf\xc3\xa9 \xc3\xb1\n"},
      {"dropped bytes", "a\x01" "b\n\nprice 5\xe2\x82\xac\nok\x7f\n",
       {"line 1: 1 byte dropped (control bytes and bytes 127 to 159 are not kept)",
        "line 3: 1 byte dropped (control bytes and bytes 127 to 159 are not kept)",
        "line 4: 1 byte dropped (control bytes and bytes 127 to 159 are not kept)"},
       "ab\nprice 5\xe2\xac\nok\n"},
      {"carriage returns alone", "one\rtwo\rthree\r\nfour\n",
       {"line 1: carriage return inside the line (lines that end in CR alone are read as one)"}, "onetwothree\nfour\n"},
      {"long lines", l254 + "\n" + l255 + "\n" + l300 + "\n" + l254 + "      \n",
       {"line 2: cut to 254 bytes (it has 255)", "line 3: cut to 254 bytes (it has 300)"},
       l254 + "\n" + l255.substr(0, 254) + "\n" + l300.substr(0, 254) + "\n" + l254 + "\n"},
      {"no line feed at the end", "kept\nlost", {"line 2: left out (no line feed at its end)"}, "kept\n"},
      {"only blanks after the last line feed", "kept\n  \t ", {}, "kept\n"},
      {"everything on one line", "\x02" + l300 + "\rx\n",
       {"line 1: 1 byte dropped (control bytes and bytes 127 to 159 are not kept); carriage return inside the line "
        "(lines that end in CR alone are read as one); cut to 254 bytes (it has 301)"},
       l300.substr(0, 254) + "\n"},
  };
  // Every case rewrites in.txt and out.dat. The expected standard error is built by prefixing each
  // warning with "ovtpack: in.txt: ".
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    WriteText("in.txt", c.Text);
    const TRun pack = Ovtpack({"pack", Path("in.txt"), Path("out.dat")});
    EXPECT_EQ(pack.Status, 0);
    std::string expected;
    for (const std::string& w : c.Warnings) expected += "ovtpack: " + Path("in.txt") + ": " + w + "\n";
    EXPECT_EQ(pack.Err, expected);
    // In "dropped bytes" the euro sign loses its middle byte, since 0x82 is in 127 to 159. That
    // leaves "\xe2\xac". A 254-byte line whose only excess is trailing spaces draws no warning.
    EXPECT_EQ(Ovtpack({"dump", Path("out.dat")}).Out, c.Dump);
  }
  // In script mode the line is what the room script filter makes of it: here a keyword in its
  // short form, after the reader has already kept only the first 255 bytes of the line.
  WriteText("script.txt", "  hitbox " + l254 + "\nhbx 1\n");
  // The line is 9 + 254 = 263 bytes. The reader keeps 255 of them, "  hitbox " and 246 x's, and
  // the filter makes that "HBX " plus 246 = 250. The unlimited text filters to "HBX " plus 254 =
  // 258.
  const TRun script = Ovtpack({"pack", "--script", Path("script.txt"), Path("s.dat")});
  EXPECT_EQ(script.Err, "ovtpack: " + Path("script.txt") + ": line 1: cut to 250 bytes (it has 258)\n");
  EXPECT_EQ(Ovtpack({"dump", Path("s.dat")}).Out, "HBX " + l254.substr(0, 246) + "\nHBX 1\n");
}

TEST_F(OvtpackTool, DumpReadsPipesAndNamesWhatIsWrong) {
  WriteText("in.txt", "from a pipe\n");
  ASSERT_EQ(Ovtpack({"pack", Path("in.txt"), Path("p.dat")}).Status, 0);
  const std::string packed = ReadText("p.dat");
  // Standard input is the packed bytes through a pipe, and standard output is kept. Dump must read
  // /dev/stdin even though a pipe cannot seek or report a size.
  const TRun piped = Ovtpack({"dump", "/dev/stdin"}, TRunOptions{packed, ""});
  EXPECT_EQ(piped.Status, 0) << piped.Err;
  EXPECT_EQ(piped.Out, "from a pipe\n");
  const TRun packPiped = Ovtpack({"pack", "/dev/stdin", Path("q.dat")}, TRunOptions{std::string("typed\n"), ""});
  EXPECT_EQ(packPiped.Status, 0) << packPiped.Err;
  EXPECT_EQ(Ovtpack({"dump", Path("q.dat")}).Out, "typed\n");

  fs::create_directories(Dir / "folder");
  const struct {
    std::vector<std::string> Args;
    std::string Err;
  } kCases[] = {
      {{"pack", Path("missing.txt"), Path("out.dat")}, Path("missing.txt") + ": No such file or directory"},
      {{"dump", Path("missing.dat")}, Path("missing.dat") + ": No such file or directory"},
      {{"dump", Path("folder")}, Path("folder") + ": Is a directory"},
      {{"pack", Path("folder"), Path("out.dat")}, Path("folder") + ": Is a directory"},
      {{"pack", Path("in.txt"), Path("folder")}, Path("folder") + ": Is a directory"},
      {{"pack", Path("in.txt"), Path("no/such/dir/out.dat")}, Path("no/such/dir/out.dat") + ": No such file or directory"},
      {{"pack", Path("in.txt"), ""}, "\"\": empty file name"},
      {{"dump", ""}, "\"\": empty file name"},
  };
  // Every failure is status 1 with a single line naming the offending path.
  for (const auto& c : kCases) {
    const TRun run = Ovtpack(c.Args);
    EXPECT_EQ(run.Status, 1) << c.Args[1];
    EXPECT_EQ(run.Err, "ovtpack: " + c.Err + "\n");
  }
  // No failing pack leaves out.dat behind.
  EXPECT_FALSE(fs::exists(Dir / "out.dat"));
}

}  // namespace
}  // namespace orv::tooltest
