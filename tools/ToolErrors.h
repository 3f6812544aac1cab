#pragma once
// How the command-line tools report a failure: one line "tool: FILE: problem" on stderr and
// exit status 1.
#include <exception>
#include <iostream>
#include <string>

#include "foundation/Exceptions.h"

namespace orv {

inline int ToolFail(const char* tool, const std::string& file, const std::string& problem) {
  std::cerr << tool << ": " << file << ": " << problem << "\n";
  return 1;
}

// File error texts name the file themselves; keep only the problem after it.
inline std::string ProblemOf(const std::exception& e) {
  const std::string text = e.what();
  if (dynamic_cast<const FileException*>(&e)) {
    const size_t colon = text.rfind("\": ");
    if (colon != std::string::npos) return text.substr(colon + 3);
  }
  return text;
}

}  // namespace orv
