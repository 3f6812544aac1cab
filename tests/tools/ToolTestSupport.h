#pragma once
// Running the command-line tools as a user does: a program with arguments, its exit status,
// what it printed on each stream, in a work folder of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orv::tooltest {

struct TRun {
  int Status = -1;  // the exit status, or 128 + the signal that ended the program
  std::string Out;
  std::string Err;
};

struct TRunOptions {
  std::optional<std::string> Stdin;  // fed through a pipe; standard input is /dev/null otherwise
  std::string StdoutPath;            // where standard output goes instead of being kept
};

TRun RunProgram(const std::string& program, const std::vector<std::string>& args, const TRunOptions& options = {});

// The lines of a text, each without its line feed.
std::vector<std::string> Lines(const std::string& text);

class ToolTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string Path(const std::string& name) const { return (Dir / name).string(); }
  void WriteText(const std::string& name, const std::string& text) const;
  std::string ReadText(const std::string& name) const;
  // The names in the work folder, sorted: a stray temporary file shows here.
  std::vector<std::string> Names() const;

  std::filesystem::path Dir;
};

}  // namespace orv::tooltest
