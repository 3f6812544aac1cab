#include "tools/ToolMain.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <streambuf>

namespace orv {

namespace {

int Fail(const TToolInfo& tool, const std::string& file, const std::string& problem) {
  std::cerr << tool.Name << ": " << (file.empty() ? "\"\"" : file) << ": " << problem << "\n";
  return 1;
}

// Standard output for the tool's whole run, written with write(2) so that the first failure and
// its reason are kept (stdio would lose the reason when a later write fails again).
class TCheckedOutput : public std::streambuf {
 public:
  TCheckedOutput() : LineBuffered(::isatty(1) == 1) { setp(Buffer, Buffer + sizeof Buffer); }
  ~TCheckedOutput() override { sync(); }
  // 0 while everything got out, the reason of the first failure after that.
  int Problem() const { return FirstProblem; }

 protected:
  int_type overflow(int_type c) override {
    if (sync() != 0) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  // On a terminal, each line shows as soon as it is written.
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    const std::streamsize n = std::streambuf::xsputn(text, count);
    if (LineBuffered && std::char_traits<char>::find(text, static_cast<size_t>(n), '\n')) sync();
    return n;
  }
  int sync() override {
    const char* next = pbase();
    while (FirstProblem == 0 && next < pptr()) {
      const ssize_t n = ::write(1, next, static_cast<size_t>(pptr() - next));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) FirstProblem = n < 0 ? errno : EIO;
      else next += n;
    }
    setp(Buffer, Buffer + sizeof Buffer);
    return FirstProblem == 0 ? 0 : -1;
  }

 private:
  char Buffer[65536];
  bool LineBuffered;
  int FirstProblem = 0;
};

int RunTool(const TToolInfo& tool, int argc, char** argv, int (*run)(const std::vector<std::string>& args)) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "--help") {
    std::cout << tool.Usage << "\n" << tool.About;
    return 0;
  }
  if (!args.empty() && args[0] == "--version") {
    std::cout << tool.Name << " (Orvanto) " << ORVANTO_VERSION << "\n";
    return 0;
  }
  try {
    return run(args);
  } catch (const UsageError& e) {
    if (*e.what()) std::cerr << tool.Name << ": " << e.what() << "\n";
    std::cerr << tool.Usage;
    return 2;
  } catch (const ToolError& e) {
    return Fail(tool, e.File, e.what());
  } catch (const std::exception& e) {
    // Work on files runs inside ForFile; this is for what fails outside any of it.
    std::cerr << tool.Name << ": " << ProblemOf(e, "") << "\n";
    return 1;
  }
}

}  // namespace

int ToolMain(const TToolInfo& tool, int argc, char** argv, int (*run)(const std::vector<std::string>& args)) {
  TCheckedOutput output;
  std::streambuf* const standard = std::cout.rdbuf(&output);
  const int status = RunTool(tool, argc, argv, run);
  std::cout.flush();
  std::cout.rdbuf(standard);
  if (output.Problem() != 0 && status == 0) return Fail(tool, "standard output", std::strerror(output.Problem()));
  return status;
}

void RequireFileName(const std::string& fileName) {
  if (fileName.empty()) throw ToolError("", "empty file name");
}

void RefuseSameFile(const std::string& output, const std::vector<std::string>& inputs) {
  // Only a regular file is lost by writing over it; a device or pipe is written as it is.
  struct stat out;
  if (::stat(output.c_str(), &out) != 0 || !S_ISREG(out.st_mode)) return;
  for (const std::string& input : inputs) {
    struct stat in;
    if (::stat(input.c_str(), &in) == 0 && in.st_dev == out.st_dev && in.st_ino == out.st_ino)
      throw ToolError(output, "input and output are the same file");
  }
}

}  // namespace orv
