// ovtpack: makes and reads the scrambled text files the program keeps its room script in.
//   ovtpack pack [--script] IN.txt OUT.dat   scramble a plain text file
//   ovtpack dump IN.dat                      print every line the reader returns
#include <iostream>
#include <string>
#include <vector>

#include "foundation/ObfText.h"
#include "foundation/Stream.h"
#include "tools/LineNotes.h"
#include "tools/ToolFilters.h"
#include "tools/ToolMain.h"

namespace {

using orv::ForFile;

const orv::TToolInfo kTool = {
    "ovtpack",
    "usage: ovtpack pack [--script] IN.txt OUT.dat\n"
    "       ovtpack dump IN.dat\n",
    "pack  scrambles a plain text as the program reads it: one record a line, lines trimmed,\n"
    "      empty lines left out, tabs read as blanks, control bytes and bytes 127 to 159\n"
    "      dropped, lines cut to 254 bytes; a warning names every line these rules change.\n"
    "      With --script the lines are packed as the room script loader packs them.\n"
    "dump  prints every line of a scrambled file.\n"};

int Pack(const std::string& in, const std::string& out, bool script) {
  orv::RequireFileName(in);
  orv::RequireFileName(out);
  orv::RefuseSameFile(out, {in});
  const orv::TLineFilter filter = script ? orv::ScriptLineFilter() : nullptr;
  const std::vector<uint8_t> packed = ForFile(in, [&] {
    const std::vector<uint8_t> plain = orv::ReadWholeFile(in);
    for (const std::string& note : orv::LineNotes(plain, filter)) std::cerr << kTool.Name << ": " << in << ": " << note << "\n";
    return orv::MakeObfBytes(plain, filter);
  });
  ForFile(out, [&] { orv::WriteWholeFile(out, packed); });
  return 0;
}

int Dump(const std::string& in) {
  orv::RequireFileName(in);
  std::vector<std::string> lines;
  ForFile(in, [&] {
    orv::TObfText text(orv::ReadWholeFile(in));
    std::string line;
    while (!text.EndOfText()) {
      text.ReadLine(line);
      lines.push_back(line);
    }
  });
  // The zero bytes that pad the file read as empty lines at its end; they are no text.
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  for (const std::string& line : lines) std::cout << line << "\n";
  return 0;
}

int Run(const std::vector<std::string>& args) {
  if (args.size() == 3 && args[0] == "pack") return Pack(args[1], args[2], false);
  if (args.size() == 4 && args[0] == "pack" && args[1] == "--script") return Pack(args[2], args[3], true);
  if (args.size() == 2 && args[0] == "dump") return Dump(args[1]);
  throw orv::UsageError();
}

}  // namespace

int main(int argc, char** argv) { return orv::ToolMain(kTool, argc, argv, Run); }
