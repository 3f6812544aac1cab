#pragma once
// Helpers shared by the picture and surface tests: hand-made image entries and libraries, and
// synthetic pictures.
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "foundation/Stream.h"
#include "images/KV8Image.h"
#include "images/KV8Library.h"
#include "images/KV8Writer.h"

namespace orv::test {

struct TRawSegment {
  uint8_t Escape1 = 0;
  uint8_t Escape2 = 0;
  uint8_t Flags = 0;
  std::vector<uint8_t> Stored;
};

inline void Put16(std::vector<uint8_t>& out, size_t at, uint16_t v) {
  out[at] = static_cast<uint8_t>(v);
  out[at + 1] = static_cast<uint8_t>(v >> 8);
}
inline void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}

// An image entry exactly as given (no checks), for feeding readers good and bad headers.
struct TRawEntry {
  std::string Name;
  uint16_t Width = 0;
  uint16_t Height = 0;
  int SegmentCount = -1;  // -1: the number of segments given
  uint8_t Storage = 1;
  uint8_t TransparentIndex = 0;
  uint8_t TransparentFlag = 0;
  uint16_t Version = 3;
  std::vector<TRawSegment> Segments;
  std::vector<uint32_t> EndTable;  // empty: computed
  size_t Length = 0;               // 0: every byte; else the entry is cut to this length

  std::vector<uint8_t> Bytes() const {
    const size_t count = SegmentCount < 0 ? Segments.size() : static_cast<size_t>(SegmentCount);
    std::vector<uint8_t> out(18 + 4 * count, 0);
    std::memcpy(out.data(), Name.data(), std::min<size_t>(Name.size(), 8));
    Put16(out, 8, Width);
    Put16(out, 10, Height);
    out[12] = static_cast<uint8_t>(count);
    out[13] = Storage;
    out[14] = TransparentIndex;
    out[15] = TransparentFlag;
    Put16(out, 16, Version);
    std::vector<uint32_t> ends;
    for (const TRawSegment& s : Segments) {
      out.push_back(s.Escape1);
      out.push_back(s.Escape2);
      out.push_back(s.Flags);
      out.insert(out.end(), s.Stored.begin(), s.Stored.end());
      ends.push_back(static_cast<uint32_t>(out.size()));
    }
    if (!EndTable.empty()) ends = EndTable;
    for (size_t i = 0; i < count && i < ends.size(); ++i) Put32(out, 18 + 4 * i, ends[i]);
    if (Length) out.resize(Length);
    return out;
  }
};

// The colour of index i in test libraries: a distinct colour per index.
inline TKV8ColourTable TestPalette() {
  TKV8ColourTable p;
  for (size_t i = 0; i < 256; ++i)
    p[i] = TKV8Colour{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 7)};
  return p;
}

// A library file's bytes: header (version given), test palette, then the raw entries.
inline std::vector<uint8_t> LibraryBytes(const std::vector<std::vector<uint8_t>>& entries, uint16_t version = 2) {
  std::vector<uint8_t> out = MakeKV8Library(TestPalette(), {});
  Put16(out, 4, version);
  for (const auto& e : entries) out.insert(out.end(), e.begin(), e.end());
  return out;
}

inline void OpenBytes(TKV8Library& library, std::vector<uint8_t> bytes, const std::string& name = "test.kv8") {
  library.OpenStream(std::make_unique<TMemoryStream>(std::move(bytes)), name);
}

// Synthetic pictures, top line first.
// Stepped: runs of 5 in reading order that go on from one line into the next. Sparse: zeros
// with scattered dots.
enum class TPattern { Flat, Striped, Noisy, MapLike, Stepped, Sparse };

inline std::vector<uint8_t> MakePicture(TPattern pattern, int width, int height, uint32_t seed = 1) {
  std::vector<uint8_t> px(static_cast<size_t>(width) * static_cast<size_t>(height));
  std::mt19937 rng(seed);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t v = 0;
      switch (pattern) {
        case TPattern::Flat: v = 37; break;
        case TPattern::Striped: v = static_cast<uint8_t>((x / 3 + y / 2) % 5 * 40); break;
        case TPattern::Noisy: v = static_cast<uint8_t>(rng()); break;
        case TPattern::Stepped: v = static_cast<uint8_t>((y * width + x) / 5 % 7 * 30 + 10); break;
        case TPattern::Sparse: v = (x * 7 + y * 13) % 97 == 0 ? 200 : 0; break;
        case TPattern::MapLike: {
          // Sea, land blobs with borders, and a few single pixels.
          const int cx = (x * 7 + y * 3) / 41, cy = (y * 5 - x) / 37;
          const bool land = ((x - 200) * (x - 200) / 90 + (y - 300) * (y - 300) / 160) < 900 ||
                            ((x / 60 + y / 70) % 3 == 0);
          v = land ? static_cast<uint8_t>(20 + (cx * 13 + cy * 7) % 40) : 10;
          if (land && ((x + y) % 61 == 0 || (x * 3 + y) % 97 == 0)) v = 250;
          if (rng() % 500 == 0) v = static_cast<uint8_t>(rng());
          break;
        }
      }
      px[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = v;
    }
  return px;
}

}  // namespace orv::test
