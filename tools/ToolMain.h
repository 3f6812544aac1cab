#pragma once
// What every command-line tool does alike: --help and --version, wrong use, one line for any
// failure, standard output checked, and outputs that are never one of the inputs.
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/ToolErrors.h"

namespace orv {

struct TToolInfo {
  const char* Name;   // as the tool names itself in messages
  const char* Usage;  // "usage: NAME ..." lines
  const char* About;  // what each command does, shown by --help after the usage
};

// Wrong use of the command line: the message (when there is one) and the usage go to stderr,
// exit status 2.
class UsageError : public std::runtime_error {
 public:
  explicit UsageError(const std::string& message = "") : std::runtime_error(message) {}
};

// The whole main of a tool: "--help" or "--version" as the first argument print to standard
// output; otherwise run gets the arguments. Every failure becomes one line on stderr; a
// standard output that cannot be written is a failure too.
int ToolMain(const TToolInfo& tool, int argc, char** argv, int (*run)(const std::vector<std::string>& args));

// Refuses an empty file name.
void RequireFileName(const std::string& fileName);
// Refuses to write output over one of the inputs (however the paths are spelt: the same file
// through a link counts).
void RefuseSameFile(const std::string& output, const std::vector<std::string>& inputs);

}  // namespace orv
