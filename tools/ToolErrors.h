#pragma once
// How the command-line tools report a failure: one line "tool: FILE: problem" on stderr and
// exit status 1. Work on a file runs inside ForFile, so that whatever fails names that file.
#include <exception>
#include <new>
#include <stdexcept>
#include <string>

#include "foundation/Exceptions.h"

namespace orv {

// A failure about one file (or one argument): File names it, what() is the problem alone.
class ToolError : public std::runtime_error {
 public:
  ToolError(std::string file, const std::string& problem) : std::runtime_error(problem), File(std::move(file)) {}
  std::string File;
};

// The problem of a failure, without the file name that some texts carry themselves.
inline std::string ProblemOf(const std::exception& e, const std::string& file) {
  const std::string text = e.what();
  if (dynamic_cast<const FileException*>(&e)) {
    const size_t colon = text.rfind("\": ");
    if (colon != std::string::npos) return text.substr(colon + 3);
  }
  if (dynamic_cast<const std::bad_alloc*>(&e)) return "out of memory";
  if (!file.empty() && text.compare(0, file.size() + 2, file + ": ") == 0) return text.substr(file.size() + 2);
  return text;
}

// Runs work on one file; a failure that does not name its file yet becomes a ToolError naming
// this one.
template <class Work>
decltype(auto) ForFile(const std::string& file, Work&& work) {
  try {
    return work();
  } catch (const ToolError&) {
    throw;
  } catch (const std::exception& e) {
    throw ToolError(file, ProblemOf(e, file));
  }
}

}  // namespace orv
