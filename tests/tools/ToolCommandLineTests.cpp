// What every tool does alike, run as a program: --help and --version, standard output that
// cannot be written, and outputs that never destroy what the user did not ask to write.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Stream.h"
#include "tests/tools/ToolTestSupport.h"
#include "tools/png/IndexedPng.h"

namespace orv::tooltest {
namespace {

namespace fs = std::filesystem;

// Pairs the name a tool prints in its messages with the binary to run.
struct TTool {
  const char* Name;
  const char* Program;
};

// mapmaker is only checked when the build defines MAPMAKER_PATH.
const TTool kTools[] = {
    {"ovtpack", OVTPACK_PATH},
    {"kv8", KV8_PATH},
#ifdef MAPMAKER_PATH
    {"mapmaker", MAPMAKER_PATH},
#endif
};

// For each tool, --help and --version print only to standard output with status 0. No arguments is
// status 2. A full standard output is status 1.
TEST(ToolCommandLine, HelpAndVersionGoToStandardOutput) {
  for (const TTool& tool : kTools) {
    SCOPED_TRACE(tool.Name);
    const TRun help = RunProgram(tool.Program, {"--help"});
    EXPECT_EQ(help.Status, 0);
    // rfind with position 0 is a prefix test: help must begin with "usage: NAME ".
    EXPECT_EQ(help.Out.rfind(std::string("usage: ") + tool.Name + " ", 0), 0u) << help.Out;
    EXPECT_EQ(help.Err, "");
    const TRun version = RunProgram(tool.Program, {"--version"});
    EXPECT_EQ(version.Status, 0);
    // ORVANTO_VERSION is a string literal pasted into the expected text.
    EXPECT_EQ(version.Out, std::string(tool.Name) + " (Orvanto) " ORVANTO_VERSION "\n");
    EXPECT_EQ(version.Err, "");
    // Wrong use still goes to standard error with status 2, and shows the same usage.
    const TRun wrong = RunProgram(tool.Program, {});
    EXPECT_EQ(wrong.Status, 2);
    EXPECT_EQ(wrong.Out, "");
    // The usage printed for wrong use must appear inside the --help text.
    EXPECT_NE(help.Out.find(wrong.Err), std::string::npos) << wrong.Err;
    // With standard output sent to /dev/full the tool's writes fail with ENOSPC. The tool must
    // notice, report it and exit 1, not exit 0.
    const TRun full = RunProgram(tool.Program, {"--help"}, TRunOptions{std::nullopt, "/dev/full"});
    EXPECT_EQ(full.Status, 1);
    EXPECT_EQ(full.Err, std::string(tool.Name) + ": standard output: No space left on device\n");
  }
}

// Inputs for every tool, and the commands that write an output.
class ToolOutputs : public ToolTest {
 protected:
  // Every test gets the same inputs. in.txt has 400 lines and in.dat is its pack. p.png is a 64 by
  // 64 indexed picture with a full 256-colour palette and pixels spread over the palette indexes.
  // lib.kv8 holds that picture under the name p.
  void SetUp() override {
    ToolTest::SetUp();
    std::string text;
    for (int i = 0; i < 400; ++i) text += "line " + std::to_string(i) + " of the room script\n";
    WriteText("in.txt", text);
    ASSERT_EQ(RunProgram(OVTPACK_PATH, {"pack", Path("in.txt"), Path("in.dat")}).Status, 0);
    TIndexedPng picture;
    picture.Width = picture.Height = 64;
    for (int i = 0; i < 256; ++i) picture.Palette.push_back(TPngColour{static_cast<uint8_t>(i), 7, static_cast<uint8_t>(i / 2)});
    for (uint32_t i = 0; i < 64 * 64; ++i) picture.Pixels.push_back(static_cast<uint8_t>(i * 2654435761u >> 24));
    WriteIndexedPng(Path("p.png"), picture);
    ASSERT_EQ(RunProgram(KV8_PATH, {"pack", Path("lib.kv8"), "p=" + Path("p.png")}).Status, 0);
  }

  struct TCommand {
    const char* Name;  // the tool, as it names itself in messages
    // Builds the whole argument list for a given output path, so one command can be aimed at a
    // link, a device or an existing file.
    std::function<std::vector<std::string>(const std::string& out)> Args;
    const char* Program;
  };
  // Three commands that each write one output file: an ovtpack pack, a kv8 pack and a kv8 export
  // of p.
  std::vector<TCommand> Writers() const {
    return {
        {"ovtpack", [this](const std::string& out) { return std::vector<std::string>{"pack", Path("in.txt"), out}; }, OVTPACK_PATH},
        {"kv8", [this](const std::string& out) { return std::vector<std::string>{"pack", out, "p=" + Path("p.png")}; }, KV8_PATH},
        {"kv8", [this](const std::string& out) { return std::vector<std::string>{"export", Path("lib.kv8"), "p", out}; }, KV8_PATH},
    };
  }
  // A device node of our own where we may make one (as root), so that a writer that replaced
  // it would harm nothing; the system's own otherwise, which we could not replace anyway.
  std::string Device(const char* name, unsigned minor) const {
    // mknod only succeeds with privilege. Major 1 with minors 3 and 7 are the Linux null and full
    // devices.
    const std::string own = Path(name);
    if (::mknod(own.c_str(), S_IFCHR | 0666, ::makedev(1, minor)) == 0) return own;
    return std::string("/dev/") + name;
  }
};

// For each writer the output path is a symlink to a file with mode 0640, next to an unrelated file
// called link.tmp. The write must go to the target through the link, keep the mode, and leave both
// the link and link.tmp alone.
TEST_F(ToolOutputs, GoWhereALinkPointsAndKeepTheFilesMode) {
  int n = 0;
  for (const TCommand& c : Writers()) {
    const std::string target = Path("target" + std::to_string(n)), link = Path("link" + std::to_string(n));
    SCOPED_TRACE(c.Args(link)[0]);
    ++n;
    // WriteText takes a name inside the work folder, hence only the file name.
    WriteText(fs::path(target).filename().string(), "old");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    fs::create_symlink(target, link);
    WriteText(fs::path(link).filename().string() + ".tmp", "not ours");
    const TRun r = RunProgram(c.Program, c.Args(link));
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_TRUE(fs::is_symlink(link));
    // More than 100 bytes shows the tool's output replaced "old".
    EXPECT_GT(fs::file_size(target), 100u);
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadText(fs::path(link).filename().string() + ".tmp"), "not ours");
  }
  // The folder must end up holding exactly these names, so any leftover temporary file fails the
  // test.
  std::vector<std::string> expected = {"in.dat", "in.txt", "lib.kv8", "p.png"};
  for (int i = 0; i < n; ++i)
    for (const char* kind : {"link", "target"}) {
      expected.push_back(kind + std::to_string(i));
      if (kind == std::string("link")) expected.push_back("link" + std::to_string(i) + ".tmp");
    }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(), expected);
}

TEST_F(ToolOutputs, DevicesAreWrittenNeverReplaced) {
  // Writing to full must fail with ENOSPC naming the device, and writing to null must succeed.
  const std::string full = Device("full", 7), null = Device("null", 3);
  for (const TCommand& c : Writers()) {
    SCOPED_TRACE(c.Args("OUT")[0]);
    const TRun failed = RunProgram(c.Program, c.Args(full));
    EXPECT_EQ(failed.Status, 1);
    EXPECT_EQ(failed.Err, std::string(c.Name) + ": " + full + ": No space left on device\n");
    const TRun written = RunProgram(c.Program, c.Args(null));
    EXPECT_EQ(written.Status, 0) << written.Err;
    struct stat info {};
    // lstat does not follow links, so a device that was renamed over or replaced by a regular file
    // shows up here.
    for (const std::string& device : {full, null}) {
      ASSERT_EQ(::lstat(device.c_str(), &info), 0);
      EXPECT_TRUE(S_ISCHR(info.st_mode)) << device << " is no longer a device";
    }
  }
}

// Each writer overwrites an existing file while limited to 1024 bytes. It must fail with "File too
// large", keep the old contents and leave no stray file.
TEST_F(ToolOutputs, AFailedWriteKeepsTheOldFile) {
  // A file size limit makes every write fail part way, even for root; the tools inherit it.
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Ignoring SIGXFSZ makes an oversized write return EFBIG instead of killing the process. The
  // ignored disposition carries into the spawned tool.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  for (const TCommand& c : Writers()) {
    SCOPED_TRACE(c.Args("OUT")[0]);
    WriteText("old", "the old output");
    const std::vector<std::string> before = Names();
    struct rlimit small = saved;
    small.rlim_cur = 1024;
    // The limit is lowered only around the run, so the test's own WriteText and ReadText calls
    // still work.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const TRun r = RunProgram(c.Program, c.Args(Path("old")));
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Err, std::string(c.Name) + ": " + Path("old") + ": File too large\n");
    EXPECT_EQ(ReadText("old"), "the old output");
    EXPECT_EQ(Names(), before);
  }
  // Restores the disposition saved at the start.
  std::signal(SIGXFSZ, oldHandler);
}

// The output is the input itself, reached by the same path, a symlink or a hard link. Every case
// must exit 1 with the output path in the message and leave the input's bytes unchanged. The kv8
// pack case also lists other inputs.
TEST_F(ToolOutputs, AnInputIsNeverTheOutput) {
  fs::create_symlink(Path("in.txt"), Path("link.txt"));
  fs::create_hard_link(Path("in.txt"), Path("hard.txt"));
  fs::create_symlink(Path("p.png"), Path("link.png"));
  const std::string json = "{\"type\":\"Topology\"}";
  WriteText("atlas.json", json);
  const struct {
    const char* Program;
    const char* Name;
    std::vector<std::string> Args;
    std::string Input;
    std::string Output;
  } kCases[] = {
      {OVTPACK_PATH, "ovtpack", {"pack", Path("in.txt"), Path("in.txt")}, "in.txt", Path("in.txt")},
      {OVTPACK_PATH, "ovtpack", {"pack", "--script", Path("in.txt"), Path("link.txt")}, "in.txt", Path("link.txt")},
      {OVTPACK_PATH, "ovtpack", {"pack", Path("in.txt"), Path("hard.txt")}, "in.txt", Path("hard.txt")},
      {KV8_PATH, "kv8", {"export", Path("lib.kv8"), "p", Path("lib.kv8")}, "lib.kv8", Path("lib.kv8")},
      {KV8_PATH, "kv8", {"pack", Path("p.png"), "p=" + Path("p.png")}, "p.png", Path("p.png")},
      {KV8_PATH, "kv8", {"pack", Path("link.png"), "a=" + Path("lib.kv8"), "p=" + Path("p.png") + ":3"}, "p.png", Path("link.png")},
#ifdef MAPMAKER_PATH
      {MAPMAKER_PATH, "mapmaker", {Path("atlas.json"), Path("atlas.json")}, "atlas.json", Path("atlas.json")},
#endif
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Args[1]);
    const std::string before = ReadText(c.Input);
    const TRun r = RunProgram(c.Program, c.Args);
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Err, std::string(c.Name) + ": " + c.Output + ": input and output are the same file\n");
    EXPECT_TRUE(ReadText(c.Input) == before) << c.Input << " was changed";
  }
}

// Commands that print their result must report a failed standard output write, not exit 0.
TEST_F(ToolOutputs, StandardOutputThatCannotBeWrittenFails) {
  const struct {
    const char* Program;
    const char* Name;
    std::vector<std::string> Args;
  } kCases[] = {
      {KV8_PATH, "kv8", {"list", Path("lib.kv8")}},
      {OVTPACK_PATH, "ovtpack", {"dump", Path("in.dat")}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Args[0]);
    const TRun r = RunProgram(c.Program, c.Args, TRunOptions{std::nullopt, "/dev/full"});
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Err, std::string(c.Name) + ": standard output: No space left on device\n");
  }
}

}  // namespace
}  // namespace orv::tooltest
