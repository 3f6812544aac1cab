// mapmaker: makes the map room's image library (the pictures "map", "nations" and "names")
// from Natural Earth's countries in TopoJSON form (world-atlas countries-10m.json).
//
//   mapmaker COUNTRIES_JSON OUTPUT_KV8 [--debug DIR]
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "images/KV8Writer.h"
#include "tools/ToolMain.h"
#include "tools/mapmaker/MapMaker.h"

using namespace orv;
using namespace orv::mapmaker;

namespace {

// The name, usage line and help text handed to ToolMain.
const TToolInfo kTool = {
    "mapmaker",
    "usage: mapmaker COUNTRIES_JSON OUTPUT_KV8 [--debug DIR]\n",
    "Makes the map room's image library (pictures \"map\", \"nations\" and \"names\") from\n"
    "Natural Earth's countries in TopoJSON (world-atlas countries-10m.json); progress goes to\n"
    "standard output. --debug DIR also writes the pictures and views of them as PNG files into\n"
    "the folder DIR.\n"};

// The width and height are narrowed to 16 bits. transparent is -1 for "map" and kSheetBackground
// for the two sheets.
TKV8LibraryEntry Entry(const char* name, const Raster& r, int transparent) {
  TKV8LibraryEntry e;
  e.Name = name;
  e.Width = static_cast<uint16_t>(r.Width);
  e.Height = static_cast<uint16_t>(r.Height);
  e.Pixels = r.Pixels;
  e.TransparentIndex = transparent;
  e.Coding = TKV8Coding::Shortest;
  return e;
}

// The debug folder must be there before the long work starts.
void CheckFolder(const std::string& folder) {
  // The error_code overload turns a missing or unreadable folder into a ToolError naming it,
  // instead of a filesystem exception.
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(folder, ec);
  if (ec) throw ToolError(folder, ec.message());
  if (!std::filesystem::is_directory(status)) throw ToolError(folder, "not a folder");
}

int Run(const std::vector<std::string>& args) {
  std::vector<std::string> files;
  std::string debugDir;
  bool debug = false;
  // --debug may come anywhere. The first two other arguments are the input and the output, and a
  // third one is a usage error. Example: "a.json --debug out b.kv8" gives input a.json, output
  // b.kv8 and debug folder out.
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--debug") {
      if (i + 1 == args.size()) throw UsageError("--debug needs a folder");
      debugDir = args[++i];
      debug = true;
    } else if (files.size() < 2) {
      files.push_back(args[i]);
    } else {
      throw UsageError("unexpected argument \"" + args[i] + "\"");
    }
  }
  if (files.size() != 2) throw UsageError();
  const std::string& input = files[0];
  const std::string& output = files[1];
  RequireFileName(input);
  RequireFileName(output);
  // The debug folder is checked before the long build, so a bad folder fails at once.
  if (debug) {
    RequireFileName(debugDir);
    CheckFolder(debugDir);
  }
  // Checked before any work, so the output can never replace the input it is read from.
  RefuseSameFile(output, {input});

  // Reading and building run under ForFile with the input's name, and writing under the output's
  // name. debugDir stays "" when --debug is absent.
  const MapPictures pictures = ForFile(input, [&] {
    const TopoData topo = ReadTopoJson(input, "countries");
    return BuildMap(topo, input, std::cout, debugDir);
  });
  TKV8ColourTable palette;
  // All 256 palette entries are copied, whether or not the pictures use them.
  for (size_t i = 0; i < 256; ++i)
    palette[i] = TKV8Colour{pictures.Palette[i].R, pictures.Palette[i].G, pictures.Palette[i].B};
  const std::vector<TKV8LibraryEntry> entries = {Entry("map", pictures.Map, -1),
                                                 Entry("nations", pictures.Nations, kSheetBackground),
                                                 Entry("names", pictures.Names, kSheetBackground)};
  ForFile(output, [&] { WriteKV8Library(output, palette, entries); });
  std::cout << "wrote " << output << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return ToolMain(kTool, argc, argv, Run); }
