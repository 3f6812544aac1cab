// ovtpack: makes and reads the scrambled text files the program keeps its room script in.
//   ovtpack pack [--script] IN.txt OUT.dat   scramble a plain text file
//   ovtpack dump IN.dat                      print every line the reader returns
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "foundation/Exceptions.h"
#include "tools/ToolErrors.h"
#include "foundation/ObfText.h"
#include "foundation/Stream.h"
#include "tools/ToolFilters.h"

namespace {

int Fail(const std::string& file, const std::string& problem) { return orv::ToolFail("ovtpack", file, problem); }

int Usage() {
  std::cerr << "usage: ovtpack pack [--script] IN.txt OUT.dat\n"
               "       ovtpack dump IN.dat\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  const std::string command = args[0];
  args.erase(args.begin());

  if (command == "pack") {
    bool script = false;
    if (!args.empty() && args[0] == "--script") {
      script = true;
      args.erase(args.begin());
    }
    if (args.size() != 2) return Usage();
    std::vector<uint8_t> plain;
    try {
      plain = orv::ReadWholeFile(args[0]);
    } catch (const std::exception& e) {
      return Fail(args[0], orv::ProblemOf(e));
    }
    try {
      orv::WriteWholeFile(args[1], orv::MakeObfBytes(plain, script ? orv::ScriptLineFilter() : nullptr));
    } catch (const std::exception& e) {
      return Fail(args[1], orv::ProblemOf(e));
    }
    return 0;
  }

  if (command == "dump") {
    if (args.size() != 1) return Usage();
    if (!orv::FileExists(args[0])) return Fail(args[0], "No such file");
    try {
      orv::TObfText text(args[0]);
      std::string line;
      while (!text.EndOfText()) {
        text.ReadLine(line);
        std::cout << line << "\n";
      }
    } catch (const std::exception& e) {
      return Fail(args[0], orv::ProblemOf(e));
    }
    return 0;
  }
  return Usage();
}
