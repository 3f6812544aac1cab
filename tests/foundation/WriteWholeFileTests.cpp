// The one writer every output goes through: what a path names is written, never replaced by
// something else, and a failure leaves no trace.
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <future>
#include <set>
#include <string>
#include <vector>

#include "foundation/Exceptions.h"
#include "foundation/Stream.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }
std::string Text(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }

mode_t ModeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode;
}

class WriteWholeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A new folder of its own, so that the same test run from two build trees at once cannot meet.
    std::string pattern = (fs::temp_directory_path() / "orv_write_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    Dir = pattern;
    // Some tests write as another user, who must reach the folder.
    ASSERT_EQ(::chmod(Dir.c_str(), 0755), 0);
  }
  void TearDown() override { fs::remove_all(Dir); }
  std::string Path(const std::string& name) const { return (Dir / name).string(); }
  // The names in the work folder: a temporary file left behind shows here.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(Dir)) names.insert(e.path().filename().string());
    return names;
  }
  std::string Failure(const std::string& path, const std::string& text) const {
    try {
      WriteWholeFile(path, Bytes(text));
    } catch (const FileException& e) {
      return e.what();
    }
    return "no failure";
  }
  fs::path Dir;
};

TEST_F(WriteWholeFileTest, ReplacesAFileKeepingItsModeAndTheNeighbours) {
  // A read-only file is the writer's to replace only when it may write it: see the test of
  // permissions below.
  for (const mode_t mode : {0600, 0640, 0604, 0755}) {
    SCOPED_TRACE(mode);
    WriteWholeFile(Path("out"), Bytes("old contents, longer than the new"));
    ASSERT_EQ(::chmod(Path("out").c_str(), mode), 0);
    WriteWholeFile(Path("out.tmp"), Bytes("not ours"));
    WriteWholeFile(Path("out"), Bytes("new"));
    EXPECT_EQ(Text(ReadWholeFile(Path("out"))), "new");
    EXPECT_EQ(ModeOf(Path("out")) & 07777, mode);
    EXPECT_TRUE(S_ISREG(ModeOf(Path("out"))));
    EXPECT_EQ(Text(ReadWholeFile(Path("out.tmp"))), "not ours");
    EXPECT_EQ(Names(), (std::set<std::string>{"out", "out.tmp"}));
    fs::remove(Path("out"));
  }
}

TEST_F(WriteWholeFileTest, NamesAsLongAsAFolderAllowsAreWrittenTwice) {
  // The temporary file beside a file of the longest allowed name must itself fit in the folder.
  const std::string longest(255, 'n');
  WriteWholeFile(Path(longest), Bytes("first"));
  WriteWholeFile(Path(longest), Bytes("second"));
  EXPECT_EQ(Text(ReadWholeFile(Path(longest))), "second");
  EXPECT_EQ(Names(), (std::set<std::string>{longest}));
}

TEST_F(WriteWholeFileTest, ANewFileTakesTheUmask) {
  for (const mode_t mask : {022, 077, 027}) {
    SCOPED_TRACE(mask);
    const mode_t before = ::umask(mask);
    WriteWholeFile(Path("new"), Bytes("x"));
    ::umask(before);
    EXPECT_EQ(ModeOf(Path("new")) & 07777, 0666 & ~mask);
    fs::remove(Path("new"));
  }
  WriteWholeFile(Path("empty"), {});
  EXPECT_EQ(fs::file_size(Path("empty")), 0u);
}

TEST_F(WriteWholeFileTest, WritesWhereALinkPointsAndKeepsTheLink) {
  fs::create_directories(Dir / "sub");
  const struct {
    const char* Name;
    std::string Link;    // the path written
    std::string Target;  // the file that must get the bytes
    std::vector<std::pair<std::string, std::string>> Links;  // link -> what it holds
    bool TargetExists;
  } kCases[] = {
      {"relative", Path("rel"), Path("sub/a"), {{"rel", "sub/a"}}, true},
      {"absolute", Path("abs"), Path("sub/b"), {{"abs", Path("sub/b")}}, true},
      {"chain", Path("one"), Path("sub/c"), {{"one", "two"}, {"two", "sub/three"}, {"sub/three", "c"}}, true},
      {"dangling", Path("dangle"), Path("sub/d"), {{"dangle", "sub/d"}}, false},
      {"through a linked folder", Path("linkdir/e"), Path("sub/e"), {{"linkdir", "sub"}}, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    if (c.TargetExists) WriteWholeFile(c.Target, Bytes("old"));
    for (const auto& [link, holds] : c.Links) fs::create_symlink(holds, Dir / link);
    WriteWholeFile(c.Link, Bytes(std::string("new ") + c.Name));
    EXPECT_EQ(Text(ReadWholeFile(c.Target)), std::string("new ") + c.Name);
    for (const auto& [link, holds] : c.Links) {
      EXPECT_TRUE(fs::is_symlink(Dir / link)) << link;
      EXPECT_EQ(fs::read_symlink(Dir / link).string(), holds) << link;
    }
  }
  const std::set<std::string> sub = [&] {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(Dir / "sub")) names.insert(e.path().filename().string());
    return names;
  }();
  EXPECT_EQ(sub, (std::set<std::string>{"a", "b", "c", "d", "e", "three"}));
}

TEST_F(WriteWholeFileTest, WritesPipesAndDevicesInPlace) {
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  const int reader = ::open(Path("fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  WriteWholeFile(Path("fifo"), Bytes("through the pipe"));
  char got[64] = {};
  const ssize_t n = ::read(reader, got, sizeof got);
  ::close(reader);
  EXPECT_EQ(std::string(got, n > 0 ? static_cast<size_t>(n) : 0), "through the pipe");
  EXPECT_TRUE(S_ISFIFO(ModeOf(Path("fifo"))));

  // A pipe reached through the links of /proc, as /dev/stdout is.
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  WriteWholeFile("/proc/self/fd/" + std::to_string(ends[1]), Bytes("through /proc"));
  ::close(ends[1]);
  EXPECT_EQ(Text(ReadWholeFile("/proc/self/fd/" + std::to_string(ends[0]))), "through /proc");
  ::close(ends[0]);

  // A null device of our own where we may make one (as root); the system's otherwise, which an
  // unprivileged writer could not have replaced anyway.
  std::string device = Path("null");
  if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) device = "/dev/null";
  WriteWholeFile(device, Bytes("into nothing"));
  EXPECT_TRUE(S_ISCHR(ModeOf(device))) << device;
  EXPECT_EQ(ReadWholeFile(device).size(), 0u);
  EXPECT_EQ(Names().count("null.tmp"), 0u);
}

TEST_F(WriteWholeFileTest, AFailureNamesTheFileAndLeavesEverythingAsItWas) {
  WriteWholeFile(Path("plain"), Bytes("keep"));
  fs::create_directories(Dir / "folder");
  fs::create_symlink("loop2", Dir / "loop1");
  fs::create_symlink("loop1", Dir / "loop2");
  const std::set<std::string> before = Names();
  const struct {
    std::string Path;
    std::string Message;
  } kCases[] = {
      {"/dev/full", "Cannot write file \"/dev/full\": No space left on device"},
      {Path("folder"), "Cannot create file \"" + Path("folder") + "\": Is a directory"},
      {Path("plain/inside"), "Cannot create file \"" + Path("plain/inside") + "\": Not a directory"},
      {Path("none/x"), "Cannot create file \"" + Path("none/x") + "\": No such file or directory"},
      {Path("loop1"), "Cannot create file \"" + Path("loop1") + "\": Too many levels of symbolic links"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Failure(c.Path, "lost"), c.Message);
    EXPECT_EQ(Names(), before) << c.Path;
  }
  EXPECT_TRUE(S_ISCHR(ModeOf("/dev/full")));
  EXPECT_TRUE(fs::is_empty(Dir / "folder"));
  EXPECT_EQ(Text(ReadWholeFile(Path("plain"))), "keep");
}

TEST_F(WriteWholeFileTest, AWriteCutShortKeepsTheOldFile) {
  // The file size limit makes the write fail part way, even for root.
  WriteWholeFile(Path("big"), Bytes("old"));
  const std::set<std::string> before = Names();
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string message = Failure(Path("big"), std::string(10000, 'n'));
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &saved), 0);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(message, "Cannot write file \"" + Path("big") + "\": File too large");
  EXPECT_EQ(Text(ReadWholeFile(Path("big"))), "old");
  EXPECT_EQ(Names(), before);
}

// The ids of an ordinary user for writes that permissions must stop: as root (who may write
// anything) those of nobody, as anyone else their own.
constexpr uid_t kNobody = 65534;
bool IsRoot() { return ::geteuid() == 0; }
uid_t OrdinaryUid() { return IsRoot() ? kNobody : ::geteuid(); }
gid_t OrdinaryGid() { return IsRoot() ? kNobody : ::getegid(); }

// Runs f with the effective ids of that ordinary user (as root without supplementary groups, all
// put back afterwards).
template <typename F>
void AsOrdinaryUser(F f) {
  if (!IsRoot()) return f();
  std::vector<gid_t> groups(static_cast<size_t>(::getgroups(0, nullptr)));
  ASSERT_EQ(::getgroups(static_cast<int>(groups.size()), groups.data()), static_cast<int>(groups.size()));
  ASSERT_EQ(::setgroups(0, nullptr), 0);
  ASSERT_EQ(::setegid(kNobody), 0);
  ASSERT_EQ(::seteuid(kNobody), 0);
  f();
  ASSERT_EQ(::seteuid(0), 0);
  ASSERT_EQ(::setegid(0), 0);
  ASSERT_EQ(::setgroups(groups.size(), groups.data()), 0);
}

TEST_F(WriteWholeFileTest, AFileTheWriterMayNotWriteIsRefusedAndItsOwnerIsKept) {
  const struct {
    const char* Name;
    bool FileMine;  // else root's
    mode_t FileMode;
    bool FolderMine;
    mode_t FolderMode;
    const char* Problem;  // nullptr: written
    bool InPlace;
  } kCases[] = {
      {"one's own file is replaced", true, 0640, true, 0755, nullptr, false},
      {"one's own read-only file is refused", true, 0444, true, 0755, "Permission denied", false},
      {"another's file in a folder everyone may write, without the sticky bit", false, 0644, false, 0777,
       "Permission denied", false},
      {"another's file everyone may write is refused rather than given a new owner", false, 0666, false, 0777,
       "Operation not permitted", false},
      {"one's own file in a folder that takes no new file is written in place", true, 0640, false, 0555, nullptr, true},
      {"a read-only file in such a folder is refused", true, 0444, false, 0555, "Permission denied", false},
  };
  int index = 0;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    // Without root there is no other user's file to make.
    if (!IsRoot() && !c.FileMine) continue;
    const fs::path folder = Dir / ("case" + std::to_string(index++));
    fs::create_directories(folder);
    const std::string file = (folder / "f").string();
    WriteWholeFile(file, Bytes("old contents"));
    if (IsRoot()) {
      ASSERT_EQ(::chown(file.c_str(), c.FileMine ? OrdinaryUid() : 0, c.FileMine ? OrdinaryGid() : 0), 0);
      ASSERT_EQ(::chown(folder.c_str(), c.FolderMine ? OrdinaryUid() : 0, c.FolderMine ? OrdinaryGid() : 0), 0);
    }
    ASSERT_EQ(::chmod(file.c_str(), c.FileMode), 0);
    ASSERT_EQ(::chmod(folder.c_str(), c.FolderMode), 0);
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);

    std::string message;
    AsOrdinaryUser([&] { message = Failure(file, "new"); });

    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    if (c.Problem) {
      EXPECT_EQ(message, "Cannot write file \"" + file + "\": " + c.Problem);
      EXPECT_EQ(Text(ReadWholeFile(file)), "old contents");
    } else {
      EXPECT_EQ(message, "no failure");
      EXPECT_EQ(Text(ReadWholeFile(file)), "new");
      EXPECT_EQ(after.st_ino == before.st_ino, c.InPlace) << "replaced by rename unless written in place";
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1) << "nothing left beside it";
  }
}

// A write killed part way leaves its temporary file, named for what it is; the next write of the
// same file removes it, and only it: not another file's, not one a writer still holds, not
// another user's.
TEST_F(WriteWholeFileTest, AWriteKilledPartWayLeavesANamedFileThatTheNextWriteRemoves) {
  WriteWholeFile(Path("out"), Bytes("old"));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Killed by the file size limit in the middle of writing the temporary file.
    const struct rlimit noCore {0, 0}, small {4096, 4096};
    ::setrlimit(RLIMIT_CORE, &noCore);
    ::setrlimit(RLIMIT_FSIZE, &small);
    std::signal(SIGXFSZ, SIG_DFL);
    try {
      WriteWholeFile(Path("out"), std::vector<uint8_t>(100000, 'n'));
    } catch (...) {
    }
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
  EXPECT_EQ(Text(ReadWholeFile(Path("out"))), "old");
  std::set<std::string> names = Names();
  ASSERT_EQ(names.size(), 2u);
  names.erase("out");
  const std::string left = *names.begin();
  EXPECT_EQ(left.substr(0, 16), ".out.unfinished-");
  EXPECT_EQ(left.size(), 16u + 6u);

  // Beside it: a write in progress (it holds its file), another file's leftover, a name of
  // another shape and, as root, another user's leftover.
  for (const char* name : {".out.unfinished-held01", ".other.unfinished-abcdef", ".out.unfinished-abc"})
    WriteWholeFile(Path(name), Bytes("x"));
  const int held = ::open(Path(".out.unfinished-held01").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  if (IsRoot()) {
    WriteWholeFile(Path(".out.unfinished-theirs"), Bytes("x"));
    ASSERT_EQ(::chown(Path(".out.unfinished-theirs").c_str(), kNobody, kNobody), 0);
  }
  WriteWholeFile(Path("out"), Bytes("new"));
  ::close(held);
  EXPECT_EQ(Text(ReadWholeFile(Path("out"))), "new");
  std::set<std::string> expected{"out", ".out.unfinished-held01", ".other.unfinished-abcdef", ".out.unfinished-abc"};
  if (IsRoot()) expected.insert(".out.unfinished-theirs");
  EXPECT_EQ(Names(), expected);
}

TEST_F(WriteWholeFileTest, ReadWholeFileReadsPipesAndNamesFolders) {
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  const std::string big(200000, 'p');  // more than a pipe holds at once
  const auto oldHandler = std::signal(SIGPIPE, SIG_IGN);
  auto writer = std::async(std::launch::async, [&] {
    const int fd = ::open(Path("fifo").c_str(), O_WRONLY);
    for (size_t done = 0; fd >= 0 && done < big.size();) {
      const ssize_t n = ::write(fd, big.data() + done, big.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    if (fd >= 0) ::close(fd);
  });
  std::string got;
  try {
    got = Text(ReadWholeFile(Path("fifo")));
  } catch (const FileException& e) {
    got = e.what();
  }
  writer.get();
  std::signal(SIGPIPE, oldHandler);
  EXPECT_TRUE(got == big) << got.size() << " bytes: " << got.substr(0, 120);
  try {
    ReadWholeFile(Dir.string());
    FAIL() << "a folder was read";
  } catch (const FileException& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + Dir.string() + "\": Is a directory");
  }
}

}  // namespace
}  // namespace orv
