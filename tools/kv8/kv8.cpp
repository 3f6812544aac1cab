// kv8: inspects, exports and packs KV8 image library files.
//   kv8 list LIBRARY                          one line per entry: name width height storage
//                                             segments transparent-index-or-dash
//   kv8 export LIBRARY NAME OUT.png           the decoded picture as an 8-bit indexed PNG
//   kv8 pack OUT.kv8 NAME=PICTURE.png[:T] ... a new library from indexed PNGs (:T = transparent
//                                             index); the first picture's palette is the table
// Errors: one line "kv8: FILE: MESSAGE" on stderr, exit status 1.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "foundation/Exceptions.h"
#include "tools/ToolErrors.h"
#include "foundation/Stream.h"
#include "foundation/Text.h"
#include "images/KV8Image.h"
#include "images/KV8Library.h"
#include "images/KV8Writer.h"
#include "tools/png/IndexedPng.h"

namespace {

int Fail(const std::string& file, const std::string& problem) { return orv::ToolFail("kv8", file, problem); }

int Usage() {
  std::cerr << "usage: kv8 list LIBRARY\n"
               "       kv8 export LIBRARY NAME OUT.png\n"
               "       kv8 pack OUT.kv8 NAME=PICTURE.png[:T] ...\n";
  return 2;
}

int List(const std::string& path) {
  orv::TKV8Library library;
  try {
    library.Open(path);
    int64_t pos = static_cast<int64_t>(orv::kKV8FirstEntry);
    while (pos < library.FileLength) {
      library.Stream->Seek(pos);
      uint8_t bytes[orv::kKV8EntryHeaderSize] = {};
      library.Stream->Read(bytes, sizeof bytes);
      const orv::TKV8ImageHeader h = orv::TKV8ImageHeader::FromBytes(bytes);
      library.Stream->Seek(pos);
      const uint32_t size = orv::TKV8Image::ReadEntrySize(*library.Stream);
      std::cout << h.NameText() << " " << h.Width << " " << h.Height << " " << int(h.Storage) << " "
                << int(h.SegmentCount) << " " << (h.TransparentFlag ? std::to_string(h.TransparentIndex) : "-")
                << "\n";
      pos += size;
    }
  } catch (const std::exception& e) {
    return Fail(path, orv::ProblemOf(e));
  }
  return 0;
}

int Export(const std::string& path, const std::string& name, const std::string& out) {
  orv::TIndexedPng png;
  {
    orv::TKV8Library library;
    try {
      library.Open(path);
      orv::TImageNode* node = library.LoadImage(name);
      png.Width = node->Image->Header.Width;
      png.Height = node->Image->Header.Height;
      png.Pixels = orv::ImagePixelsTopDown(*node->Image);
      png.Palette.resize(256);
      for (size_t i = 0; i < 256; ++i) {
        const uint8_t* c = library.ColourTable->data() + 4 * i;
        png.Palette[i] = orv::TPngColour{c[2], c[1], c[0]};
      }
      library.ReleaseImage(node);
    } catch (const std::exception& e) {
      return Fail(path, orv::ProblemOf(e));
    }
  }
  try {
    orv::WriteIndexedPng(out, png);
  } catch (const std::exception& e) {
    return Fail(out, orv::ProblemOf(e));
  }
  return 0;
}

int Pack(const std::string& out, const std::vector<std::string>& pictures) {
  orv::TKV8ColourTable palette{};
  std::vector<std::vector<uint8_t>> entries;
  for (size_t i = 0; i < pictures.size(); ++i) {
    const std::string& arg = pictures[i];
    const size_t eq = arg.find('=');
    if (eq == std::string::npos || eq == 0) return Fail(arg, "expected NAME=PICTURE.png[:T]");
    orv::TKV8LibraryEntry entry;
    entry.Name = arg.substr(0, eq);
    std::string file = arg.substr(eq + 1);
    if (entry.Name.size() > 8) return Fail(arg, "name longer than 8 characters");
    const size_t colon = file.rfind(':');
    if (colon != std::string::npos) {
      int32_t t = 0;
      const std::string suffix = file.substr(colon + 1);
      if (!orv::TryStrToInt(suffix, t) || t < 0 || t > 255)
        return Fail(arg, "transparent index must be 0 to 255");
      entry.TransparentIndex = t;
      file.resize(colon);
    }
    orv::TIndexedPng png;
    try {
      png = orv::ReadIndexedPng(file);
    } catch (const orv::PngException& e) {
      return Fail(e.File, e.what());
    }
    if (png.Width > orv::kMaxImageWidth || png.Height > 65535) return Fail(file, "picture too large");
    if (i == 0)
      for (size_t c = 0; c < png.Palette.size() && c < 256; ++c)
        palette[c] = orv::TKV8Colour{png.Palette[c].Red, png.Palette[c].Green, png.Palette[c].Blue};
    entry.Width = static_cast<uint16_t>(png.Width);
    entry.Height = static_cast<uint16_t>(png.Height);
    entry.Pixels = std::move(png.Pixels);
    try {
      entries.push_back(orv::MakeKV8Entry(entry));
    } catch (const std::exception& e) {
      return Fail(file, orv::ProblemOf(e));
    }
  }
  try {
    orv::WriteWholeFile(out, orv::MakeKV8LibraryFromEntries(palette, entries));
  } catch (const std::exception& e) {
    return Fail(out, orv::ProblemOf(e));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  const std::string command = args[0];
  args.erase(args.begin());
  if (command == "list" && args.size() == 1) return List(args[0]);
  if (command == "export" && args.size() == 3) return Export(args[0], args[1], args[2]);
  if (command == "pack" && args.size() >= 2) return Pack(args[0], std::vector<std::string>(args.begin() + 1, args.end()));
  return Usage();
}
