#pragma once
// Writing image library files: the tools' side of the library (the program itself never
// writes one). Each picture is compressed with the KV8 compressor (TKV8Image::Build with a
// source) unless it asks to be stored plain.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "images/KV8Image.h"

namespace orv {

struct TKV8Colour {
  uint8_t Red = 0;
  uint8_t Green = 0;
  uint8_t Blue = 0;
  friend bool operator==(const TKV8Colour&, const TKV8Colour&) = default;
};
using TKV8ColourTable = std::array<TKV8Colour, 256>;

// One picture to write.
struct TKV8LibraryEntry {
  std::string Name;  // at most 8 bytes are kept
  uint16_t Width = 0;
  uint16_t Height = 0;
  std::vector<uint8_t> Pixels;  // Width x Height palette indexes, top line first, no padding
  int TransparentIndex = -1;    // 0..255 makes that index see-through; -1 none
  bool Compress = true;         // false: Storage 2, the decoded lines stored as they are
  TKV8Coding Coding = TKV8Coding::Greedy;
};

// The stored bytes of one image entry (header, end table, segments) of a built image.
std::vector<uint8_t> SerializeKV8Entry(TKV8Image& image);
// Builds one entry from a picture. Fails with KV8Exception "WriteKV8Library: ..." naming the
// picture when its size or pixel count is wrong.
std::vector<uint8_t> MakeKV8Entry(const TKV8LibraryEntry& entry);
// A whole library file in memory.
std::vector<uint8_t> MakeKV8Library(const TKV8ColourTable& palette, const std::vector<TKV8LibraryEntry>& entries);
// Where each entry of a library starts, from the entries' sizes in bytes. The reader keeps an
// entry's offset in 32 bits, so an entry that would start past lastOffset fails with
// "WriteKV8Library: the library is larger than 4 GiB" (lastOffset is lower only in tests).
std::vector<uint64_t> KV8EntryOffsets(const std::vector<uint64_t>& entrySizes, uint64_t lastOffset = UINT32_MAX);
// A library file from entries already made with MakeKV8Entry; KV8EntryOffsets' failure when the
// entries do not fit.
std::vector<uint8_t> MakeKV8LibraryFromEntries(const TKV8ColourTable& palette,
                                               const std::vector<std::vector<uint8_t>>& entryBytes);
// Writes it (atomically: a temporary file and a rename). File failures are FileException.
void WriteKV8Library(const std::string& path, const TKV8ColourTable& palette,
                     const std::vector<TKV8LibraryEntry>& entries);

// The decoded picture of an image, top line first, Width bytes a line (DecodeAll first).
std::vector<uint8_t> ImagePixelsTopDown(TKV8Image& image);

}  // namespace orv
