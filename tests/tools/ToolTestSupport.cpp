/*
 * RunProgram starts a tool as a child process and returns its exit status and both outputs.
 * Standard output and standard error go to temporary files, which are read back after the child
 * exits. Standard input comes from /dev/null or from a pipe filled from options.Stdin. ToolTest
 * gives each test a work folder under the system temporary directory. WriteText, ReadText, Path
 * and Names work relative to it, and the folder is removed before and after each test.
 */
#include "tests/tools/ToolTestSupport.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <thread>

#include "foundation/Stream.h"

// Passed to posix_spawn so the tool sees the test's environment, ORVANTO_WORLD_ATLAS included.
extern char** environ;

namespace orv::tooltest {

namespace fs = std::filesystem;

namespace {
std::string Slurp(const std::string& file) {
  const std::vector<uint8_t> bytes = ReadWholeFile(file);
  return std::string(bytes.begin(), bytes.end());
}
}  // namespace

TRun RunProgram(const std::string& program, const std::vector<std::string>& args, const TRunOptions& options) {
  // Files rather than pipes, so output of any size is kept without reading it while the child
  // runs.
  char outName[] = "/tmp/orv_tool_outXXXXXX";
  char errName[] = "/tmp/orv_tool_errXXXXXX";
  const int outFd = ::mkstemp(outName);
  const int errFd = ::mkstemp(errName);
  EXPECT_TRUE(outFd >= 0 && errFd >= 0);
  int feed[2] = {-1, -1};
  if (options.Stdin) {
    EXPECT_EQ(::pipe(feed), 0);
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Without a pipe, the child reads /dev/null, so a tool that waits for input meets end of file at
  // once.
  if (options.Stdin)
    posix_spawn_file_actions_adddup2(&actions, feed[0], 0);
  else
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // The StdoutPath is opened without O_CREAT, so it must already exist, as /dev/full does.
  if (options.StdoutPath.empty())
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
  else
    posix_spawn_file_actions_addopen(&actions, 1, options.StdoutPath.c_str(), O_WRONLY | O_TRUNC, 0);
  posix_spawn_file_actions_adddup2(&actions, errFd, 2);
  // Closes the extra descriptors in the child. If the child held the pipe's write end, it would
  // never see end of file on its standard input.
  for (int fd : {feed[0], feed[1], outFd, errFd})
    if (fd > 2) posix_spawn_file_actions_addclose(&actions, fd);

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  EXPECT_EQ(spawned, 0) << program;

  // The parent closes its read end, writes all the data, then closes the write end to signal end
  // of file.
  if (options.Stdin) {
    ::close(feed[0]);
    // A program that stops reading early must not end the test with SIGPIPE.
    const auto oldHandler = std::signal(SIGPIPE, SIG_IGN);
    const std::string& data = *options.Stdin;
    for (size_t done = 0; done < data.size();) {
      const ssize_t n = ::write(feed[1], data.data() + done, data.size() - done);
      // A failed write, such as EPIPE after the child exits, ends feeding early and does not
      // retry.
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    ::close(feed[1]);
    std::signal(SIGPIPE, oldHandler);
  }
  TRun run;
  int status = 0;
  // Status stays -1 if the spawn or the wait failed. A run ended by a signal reports 128 plus the
  // signal number.
  if (spawned == 0 && ::waitpid(pid, &status, 0) == pid)
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  ::close(outFd);
  ::close(errFd);
  // Read only after the child has exited, so the files hold all of its output.
  run.Out = Slurp(outName);
  run.Err = Slurp(errName);
  ::unlink(outName);
  ::unlink(errName);
  return run;
}

// "a\n\nb" gives "a", "", "b"; a final line feed adds no empty line, and "" gives no lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

void ToolTest::SetUp() {
  // The process id and the test name keep folders apart between concurrent runs and between tests.
  Dir = fs::temp_directory_path() / ("orv_tooltest_" + std::to_string(::getpid()) + "_" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(Dir);
  fs::create_directories(Dir);
}

void ToolTest::TearDown() { fs::remove_all(Dir); }

void ToolTest::WriteText(const std::string& name, const std::string& text) const {
  WriteWholeFile(Path(name), std::vector<uint8_t>(text.begin(), text.end()));
}

std::string ToolTest::ReadText(const std::string& name) const { return Slurp(Path(name)); }

std::vector<std::string> ToolTest::Names() const {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(Dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace orv::tooltest
