// kv8: inspects, exports and packs KV8 image library files.
//   kv8 list LIBRARY                          one line per entry: name width height storage
//                                             segments transparent-index-or-dash
//   kv8 export LIBRARY NAME OUT.png           the decoded picture as an 8-bit indexed PNG
//   kv8 pack OUT.kv8 NAME=PICTURE.png[:T] ... a new library from indexed PNGs (:T = transparent
//                                             index); the first picture's palette is the table
// Errors: one line "kv8: FILE: MESSAGE" on stderr, exit status 1.
#include <cctype>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Stream.h"
#include "foundation/Text.h"
#include "images/KV8Image.h"
#include "images/KV8Library.h"
#include "images/KV8Writer.h"
#include "tools/ToolMain.h"
#include "tools/kv8/KV8Limits.h"
#include "tools/png/IndexedPng.h"

namespace {

using orv::ForFile;
using orv::ToolError;

// Name, usage and --help text handed to ToolMain; Run throws a UsageError for any other shape of
// arguments, which prints these usage lines on stderr with exit status 2.
const orv::TToolInfo kTool = {
    "kv8",
    "usage: kv8 list LIBRARY\n"
    "       kv8 export LIBRARY NAME OUT.png\n"
    "       kv8 pack OUT.kv8 NAME=PICTURE.png[:T] ...\n",
    "list    one line a picture: name, width, height, storage, segments and transparent index\n"
    "        (- for none); a name with blanks, quotes or control bytes is shown in double quotes\n"
    "export  writes a picture as an 8-bit indexed PNG, its transparent index as PNG transparency\n"
    "pack    makes a library of 8-bit indexed PNGs that share the first one's palette; names are\n"
    "        at most 8 characters, compared without case. :T makes index T transparent;\n"
    "        without it a PNG's own transparency (one fully transparent colour) is taken\n"};

// A library read whole, so that it can come from a pipe as well as a file.
void OpenLibrary(orv::TKV8Library& library, const std::string& path) {
  library.OpenStream(std::make_unique<orv::TMemoryStream>(orv::ReadWholeFile(path)), path);
}

// A name as the first column: as it is, or quoted when a blank, quote or control byte would
// make the columns ambiguous.
std::string ListedName(const std::string& name) {
  // An empty name is never plain, so it lists as "" and the first column is never blank.
  bool plain = !name.empty();
  // Bytes of 128 and above count as plain and pass through unchanged; only blanks, control bytes,
  // DEL, quotes and backslashes force quoting.
  for (const unsigned char c : name) plain = plain && c > 32 && c != 127 && c != '"' && c != '\\';
  if (plain) return name;
  std::string out = "\"";
  for (const unsigned char c : name) {
    // Backslash-escaping the quote and the backslash itself keeps the quoted form unambiguous: a"b
    // lists as "a\"b".
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 32 || c == 127) {
      char hex[8];
      // A control byte becomes four characters, so a tab gives \x09; the eight-byte buffer holds
      // those four and the terminator.
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

int List(const std::string& path) {
  orv::RequireFileName(path);
  // Inside ForFile, so any failure while reading or walking the library is reported as "kv8:
  // LIBRARY: problem".
  ForFile(path, [&] {
    orv::TKV8Library library;
    OpenLibrary(library, path);
    int64_t pos = static_cast<int64_t>(orv::kKV8FirstEntry);
    // Entries lie back to back from kKV8FirstEntry, so each entry's size gives the start of the
    // next and they list in file order.
    while (pos < library.FileLength) {
      library.Stream->Seek(pos);
      uint8_t bytes[orv::kKV8EntryHeaderSize] = {};
      library.Stream->Read(bytes, sizeof bytes);
      const orv::TKV8ImageHeader h = orv::TKV8ImageHeader::FromBytes(bytes);
      // The header was decoded from raw bytes for the columns; the stream goes back to the entry's
      // start before ReadEntrySize reads the same entry again.
      library.Stream->Seek(pos);
      const uint32_t size = orv::TKV8Image::ReadEntrySize(*library.Stream);
      // Storage and segment count go through int() so they print as numbers; the test expects for
      // example "flat1 1 4 1 1 -".
      std::cout << ListedName(h.NameText()) << " " << h.Width << " " << h.Height << " " << int(h.Storage) << " "
                << int(h.SegmentCount) << " " << (h.TransparentFlag ? std::to_string(h.TransparentIndex) : "-")
                << "\n";
      pos += size;
    }
  });
  return 0;
}

int Export(const std::string& path, const std::string& name, const std::string& out) {
  orv::RequireFileName(path);
  orv::RequireFileName(out);
  // Checked before anything is read, so the PNG can never be written over the library it comes
  // from.
  orv::RefuseSameFile(out, {path});
  // Reading and decoding run inside ForFile so their failures name the library; the PNG is written
  // only after the library has been read.
  const orv::TIndexedPng png = ForFile(path, [&] {
    orv::TIndexedPng picture;
    orv::TKV8Library library;
    OpenLibrary(library, path);
    orv::TImageNode* node = library.LoadImage(name);
    const orv::TKV8ImageHeader& header = node->Image->Header;
    picture.Width = header.Width;
    picture.Height = header.Height;
    picture.Pixels = orv::ImagePixelsTopDown(*node->Image);
    if (header.TransparentFlag) {
      // The alpha table reaches just to the transparent index: for index 7 it has 8 entries, 0 to
      // 6 opaque (255) and 7 at 0, and PNG takes any later entry as opaque.
      picture.Alpha.assign(size_t{header.TransparentIndex} + 1, 255);
      picture.Alpha.back() = 0;
    }
    // header refers into node->Image, so it is not used past this release; everything it gave was
    // copied into picture above.
    library.ReleaseImage(node);
    picture.Palette.resize(256);
    for (size_t i = 0; i < 256; ++i) {
      // Each colour takes 4 bytes with blue first and red third; they are reordered to red, green,
      // blue and the fourth byte is dropped, giving always 256 palette entries.
      const uint8_t* c = library.ColourTable->data() + 4 * i;
      picture.Palette[i] = orv::TPngColour{c[2], c[1], c[0]};
    }
    return picture;
  });
  orv::WriteIndexedPng(out, png);
  return 0;
}

// One NAME=PICTURE.png[:T] argument.
struct TPackPicture {
  // The argument as given, kept so that a later clash of names can point at it.
  std::string Arg;
  std::string Name;
  std::string File;
  int Transparent = -1;  // given with :T; -1 when not
};

// A suffix that begins with a digit or a sign is the transparent index; any other ':' belongs
// to the file name.
bool IsIndexSuffix(const std::string& suffix) {
  // One leading sign is allowed, so ":-3" counts as an index and is refused by the range check
  // instead of staying in the file name.
  size_t i = !suffix.empty() && (suffix[0] == '+' || suffix[0] == '-') ? 1 : 0;
  return i < suffix.size() && std::isdigit(static_cast<unsigned char>(suffix[i]));
}

TPackPicture ParsePackPicture(const std::string& arg) {
  TPackPicture p;
  p.Arg = arg;
  // The first '=' ends the name, so a file name may itself contain '='; "=x.png" with an empty
  // name is refused.
  const size_t eq = arg.find('=');
  if (eq == std::string::npos || eq == 0) throw ToolError(arg, "expected NAME=PICTURE.png[:T]");
  p.Name = arg.substr(0, eq);
  p.File = arg.substr(eq + 1);
  // The length is counted in bytes, so a name of multibyte characters reaches the limit sooner.
  if (p.Name.size() > 8) throw ToolError(arg, "name longer than 8 characters");
  // The last ':' is taken: "map=a:b.png:12" gives file "a:b.png" with index 12, while
  // "map=a:b.png" keeps the whole file name because "b.png" does not start with a digit or sign.
  const size_t colon = p.File.rfind(':');
  if (colon != std::string::npos && IsIndexSuffix(p.File.substr(colon + 1))) {
    int32_t t = 0;
    if (!orv::TryStrToInt(p.File.substr(colon + 1), t) || t < 0 || t > 255)
      throw ToolError(arg, "transparent index must be 0 to 255");
    p.Transparent = t;
    p.File.resize(colon);
  }
  // An argument such as "x=:7" leaves no file name once the index is cut off.
  if (p.File.empty()) throw ToolError(arg, "empty file name");
  return p;
}

// The one fully transparent colour of a PNG, -1 when it has none.
int TransparentOf(const orv::TIndexedPng& png, const std::string& file) {
  int clear = -1;
  // Only entries present in both the alpha table and the palette count; alpha values past the
  // palette are ignored.
  for (size_t i = 0; i < png.Alpha.size() && i < png.Palette.size(); ++i) {
    if (png.Alpha[i] == 255) continue;
    const std::string entry = std::to_string(i);
    // Alpha {255, 0, 255} gives 1; any value between 1 and 254 is refused, as is a second 0, as
    // with {0, 0} naming entries 0 and 1.
    if (png.Alpha[i] != 0)
      throw ToolError(file, "palette entry " + entry + " is partly transparent; a KV8 picture has one fully transparent colour");
    if (clear >= 0)
      throw ToolError(file, "palette entries " + std::to_string(clear) + " and " + entry +
                                " are both transparent; a KV8 picture has one transparent colour");
    clear = static_cast<int>(i);
  }
  return clear;
}

std::string ColourText(const orv::TPngColour& c) {
  return std::to_string(c.Red) + "," + std::to_string(c.Green) + "," + std::to_string(c.Blue);
}

// Every picture shows in the library's one palette, the first picture's: any colour another
// picture defines differently would change.
void CheckPalette(const orv::TIndexedPng& png, const std::string& file, const std::vector<orv::TPngColour>& first,
                  const std::string& firstFile) {
  for (size_t i = 0; i < png.Palette.size(); ++i) {
    const orv::TPngColour& c = png.Palette[i];
    const std::string entry = "palette entry " + std::to_string(i) + " is " + ColourText(c);
    // A later palette may be shorter than the first; it may be longer only if each extra entry
    // equals a default TPngColour, since the library keeps only the first palette.
    if (i >= first.size() && !(c == orv::TPngColour{}))
      throw ToolError(file, entry + " where the first picture (" + firstFile + ") has only " +
                                std::to_string(first.size()) + " colours");
    if (i < first.size() && !(c == first[i]))
      throw ToolError(file, entry + " where the first picture (" + firstFile + ") has " + ColourText(first[i]));
  }
}

int Pack(const std::string& out, const std::vector<std::string>& args) {
  orv::RequireFileName(out);
  std::vector<TPackPicture> pictures;
  std::vector<std::string> files;
  // Every argument is parsed and every name checked before any PNG is read, so argument mistakes
  // are reported before file problems.
  for (const std::string& arg : args) {
    TPackPicture picture = ParsePackPicture(arg);
    for (const TPackPicture& earlier : pictures)
      if (orv::LowerCaseAscii(earlier.Name) == orv::LowerCaseAscii(picture.Name))  // as the library finds them
        throw ToolError(arg, "the name \"" + picture.Name + "\" is taken by " + earlier.Arg +
                                 " (names are compared without case)");
    files.push_back(picture.File);
    pictures.push_back(std::move(picture));
  }
  // All input files are checked at once, so OUT.kv8 cannot be any of the PNGs.
  orv::RefuseSameFile(out, files);

  std::vector<orv::TPngColour> firstPalette;
  orv::TKV8ColourTable palette{};
  std::vector<std::vector<uint8_t>> entries;
  for (const TPackPicture& p : pictures) {
    // KV8SizeProblem lets the reader refuse a picture by its header size before decoding it.
    orv::TIndexedPng png = orv::ReadIndexedPng(p.File, orv::KV8SizeProblem);
    orv::TKV8LibraryEntry entry;
    entry.Name = p.Name;
    entry.Coding = orv::TKV8Coding::Shortest;
    // An explicit :T wins, and TransparentOf is not even run then, so a PNG with partial
    // transparency is still accepted when :T is given.
    entry.TransparentIndex = p.Transparent >= 0 ? p.Transparent : TransparentOf(png, p.File);
    // The first picture fixes the colour table; entries past its palette stay as palette was
    // value-initialised, and c < 256 keeps a longer palette within the table.
    if (entries.empty()) {
      firstPalette = png.Palette;
      for (size_t c = 0; c < png.Palette.size() && c < 256; ++c)
        palette[c] = orv::TKV8Colour{png.Palette[c].Red, png.Palette[c].Green, png.Palette[c].Blue};
    } else {
      CheckPalette(png, p.File, firstPalette, pictures[0].File);
    }
    // These narrowing casts hold because KV8SizeProblem already refused widths above
    // kMaxImageWidth and heights above 65535.
    entry.Width = static_cast<uint16_t>(png.Width);
    entry.Height = static_cast<uint16_t>(png.Height);
    entry.Pixels = std::move(png.Pixels);
    // Coding failures are reported under this PNG's name, not the output's.
    entries.push_back(ForFile(p.File, [&] { return orv::MakeKV8Entry(entry); }));
  }
  // The library is written only after every entry has been built, so any failing picture leaves no
  // output file, as the error test checks.
  ForFile(out, [&] { orv::WriteWholeFile(out, orv::MakeKV8LibraryFromEntries(palette, entries)); });
  return 0;
}

int Run(const std::vector<std::string>& args) {
  if (args.size() == 2 && args[0] == "list") return List(args[1]);
  if (args.size() == 4 && args[0] == "export") return Export(args[1], args[2], args[3]);
  // pack needs OUT and at least one picture; every other count or command falls through to the
  // usage error.
  if (args.size() >= 3 && args[0] == "pack") return Pack(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
  throw orv::UsageError();
}

}  // namespace

int main(int argc, char** argv) { return orv::ToolMain(kTool, argc, argv, Run); }
