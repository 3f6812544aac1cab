// The KV8 compressor: picks a segment's two escape values and stores its lines in the shortest
// of line codes, the runs-only scheme and raw lines (raw lines are the fallback: a coding must
// stay below the segment's raw size).
#include <algorithm>
#include <array>
#include <cstring>

#include "foundation/Exceptions.h"
#include "images/KV8Codes.h"
#include "images/KV8Coder.h"
#include "images/KV8Image.h"

namespace orv {

namespace {

// The segment's rows lines of width pixels each, without their padding.
std::vector<uint8_t> ReadPixels(TStream& source, int64_t pos, uint16_t width, uint16_t rows) {
  const uint16_t stride = TKV8Image::LineStride(width);
  std::vector<uint8_t> pixels(size_t{width} * rows);
  std::vector<uint8_t> line(stride);
  source.Seek(pos);
  for (size_t j = 0; j < rows; ++j) {
    if (source.Read(line.data(), stride) != stride) throw KV8Exception("Compress: source stream ends early");
    std::memcpy(pixels.data() + j * width, line.data(), width);
  }
  return pixels;
}

// The stored bytes of a segment's pixels; scheme gets the flag of the scheme used (RawRows,
// RunsOnly, or none for line codes).
std::vector<uint8_t> CodePixels(const std::vector<uint8_t>& pixels, uint16_t width, uint16_t rows, TKV8Escapes escapes,
                                TKV8Coding coding, uint8_t& scheme) {
  const size_t budget = pixels.size();
  auto line = [&](size_t j) { return pixels.data() + j * width; };
  auto runsOrRaw = [&](std::vector<uint8_t> runs) {
    if (runs.size() >= budget) {
      scheme = kSegRawRows;
      return pixels;
    }
    scheme = kSegRunsOnly;
    return runs;
  };
  scheme = 0;
  if (coding == TKV8Coding::Greedy) {
    // Line codes until they reach the budget, then runs.
    const TKV8GreedyCoder coder(escapes, width);
    std::vector<uint8_t> out;
    for (size_t j = 0; j < rows; ++j) {
      const std::vector<uint8_t> coded = coder.Line(line(j), j > 0 ? line(j - 1) : nullptr);
      if (out.size() + coded.size() >= budget) return runsOrRaw(coder.RunsOnly(pixels.data(), pixels.size(), budget));
      out.insert(out.end(), coded.begin(), coded.end());
    }
    return out;
  }
  TKV8ShortestCoder coder(escapes, width);
  std::vector<uint8_t> runs;
  coder.RunsOnly(pixels.data(), pixels.size(), runs);
  if (coding == TKV8Coding::RunsOnly) return runsOrRaw(std::move(runs));
  std::vector<uint8_t> lines;
  for (size_t j = 0; j < rows && lines.size() < budget; ++j) coder.Line(line(j), j > 0 ? line(j - 1) : nullptr, lines);
  if (lines.size() < budget && lines.size() <= runs.size()) return lines;
  return runsOrRaw(std::move(runs));
}

}  // namespace

void EmitRun(std::vector<uint8_t>& out, TKV8Escapes escapes, uint8_t v, int count) {
  const uint8_t e1 = escapes.E1, e2 = escapes.E2;
  if (count == 3 && v != e1 && v != e2) {
    out.insert(out.end(), {e2, v});
  } else if (count >= 3) {
    out.insert(out.end(), {e1, static_cast<uint8_t>(count), v});
  } else if (v == e1) {
    out.insert(out.end(), {e1, static_cast<uint8_t>(kEscapeOneE1 + count - 1)});
  } else if (v == e2) {
    out.insert(out.end(), {e2, count == 1 ? e1 : e2});
  } else {
    out.insert(out.end(), static_cast<size_t>(count), v);
  }
}

void TKV8ImageSegment::ChooseEscapes(const std::vector<uint8_t>& pixels, uint8_t& e1, uint8_t& e2) {
  e1 = e2 = 0;
  if (pixels.empty()) return;
  std::array<uint32_t, 256> counts{};
  for (uint8_t v : pixels) ++counts[v];
  // The two least frequent values of 1..255, the smaller value first among equals.
  std::array<uint8_t, 255> order;
  for (int v = 1; v <= 255; ++v) order[static_cast<size_t>(v - 1)] = static_cast<uint8_t>(v);
  std::stable_sort(order.begin(), order.end(), [&](uint8_t a, uint8_t b) { return counts[a] < counts[b]; });
  e1 = order[0];
  e2 = order[1];
}

void TKV8ImageSegment::Compress(TStream& source, uint16_t width, uint16_t height, TKV8Coding coding) {
  if (Flags & kSegCompressed) return;
  try {
    const int64_t pos = static_cast<int64_t>(TKV8Image::SegmentBytes(width, height, 0)) * Index;
    const uint16_t rows = TKV8Image::SegmentRows(width, height, Index);
    FreeBuffer();
    const std::vector<uint8_t> pixels = ReadPixels(source, pos, width, rows);
    ChooseEscapes(pixels, Escape1, Escape2);
    Flags = static_cast<uint8_t>(Flags & ~(kSegRawRows | kSegRunsOnly));
    uint8_t scheme = 0;
    const std::vector<uint8_t> out = CodePixels(pixels, width, rows, TKV8Escapes{Escape1, Escape2}, coding, scheme);
    Allocate(static_cast<uint32_t>(out.size()), TBlockAttributes::Movable);
    uint8_t* data = Lock();
    if (!out.empty()) std::memcpy(data, out.data(), out.size());
    Flags = static_cast<uint8_t>(Flags | scheme | kSegCompressed);
    Unlock();
  } catch (...) {
    Flags = 0;
    Escape1 = Escape2 = 0;
    FreeBuffer();
    throw;
  }
}

}  // namespace orv
