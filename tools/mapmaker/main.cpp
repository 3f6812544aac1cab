// mapmaker: makes the map room's image library (the pictures "map", "nations" and "names")
// from Natural Earth's countries in TopoJSON form (world-atlas countries-10m.json).
//
//   mapmaker COUNTRIES_JSON OUTPUT_KV8 [--debug DIR]
#include <cstdio>
#include <iostream>
#include <string>

#include "foundation/Exceptions.h"
#include "images/KV8Writer.h"
#include "tools/mapmaker/MapMaker.h"

using namespace orv;
using namespace orv::mapmaker;

namespace {
TKV8LibraryEntry Entry(const char* name, const Raster& r, int transparent) {
  TKV8LibraryEntry e;
  e.Name = name;
  e.Width = static_cast<uint16_t>(r.Width);
  e.Height = static_cast<uint16_t>(r.Height);
  e.Pixels = r.Pixels;
  e.TransparentIndex = transparent;
  return e;
}
}  // namespace

int main(int argc, char** argv) {
  std::string input, output, debugDir;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--debug" && i + 1 < argc) {
      debugDir = argv[++i];
    } else if (input.empty()) {
      input = a;
    } else if (output.empty()) {
      output = a;
    } else {
      std::cerr << "mapmaker: unexpected argument \"" << a << "\"\n";
      return 2;
    }
  }
  if (input.empty() || output.empty()) {
    std::cerr << "usage: mapmaker COUNTRIES_JSON OUTPUT_KV8 [--debug DIR]\n";
    return 2;
  }
  try {
    TopoData topo = ReadTopoJson(input, "countries");
    MapPictures pictures = BuildMap(topo, input, std::cout, debugDir);
    TKV8ColourTable palette;
    for (size_t i = 0; i < 256; ++i)
      palette[i] = TKV8Colour{pictures.Palette[i].R, pictures.Palette[i].G, pictures.Palette[i].B};
    std::vector<TKV8LibraryEntry> entries = {Entry("map", pictures.Map, -1),
                                             Entry("nations", pictures.Nations, kSheetBackground),
                                             Entry("names", pictures.Names, kSheetBackground)};
    WriteKV8Library(output, palette, entries);
    std::cout << "wrote " << output << "\n";
  } catch (const MapError& e) {
    std::cerr << "mapmaker: " << e.what() << "\n";
    return 1;
  } catch (const FileException& e) {
    std::cerr << "mapmaker: " << output << ": " << e.what() << "\n";
    return 1;
  } catch (const IxoException& e) {
    std::cerr << "mapmaker: " << output << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
