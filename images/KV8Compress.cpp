// The KV8 compressor: codes each line of a segment in the shortest of the line codes it tries
// and falls back to one run stream for the segment, or to raw lines, when line coding does not
// stay under the segment's raw size.
#include <algorithm>
#include <array>
#include <cstring>

#include "foundation/Exceptions.h"
#include "images/KV8Image.h"

namespace orv {

namespace {

// Reads one stored line of stride bytes; fails when the source ends first.
void ReadSourceLine(TStream& source, uint8_t* line, uint16_t stride) {
  if (source.Read(line, stride) != stride) throw KV8Exception("Compress: source stream ends early");
}

}  // namespace

void TKV8ImageSegment::ChooseEscapes(TStream& source, int64_t pos, uint16_t rows, uint16_t width, uint8_t& e1,
                                     uint8_t& e2) {
  e1 = e2 = 0;
  if (width == 0 || rows == 0) return;
  const uint16_t stride = TKV8Image::LineStride(width);
  std::array<uint32_t, 256> counts{};
  std::vector<uint8_t> line(width);
  for (int i = rows - 1; i >= 0; --i) {
    source.Seek(pos + static_cast<int64_t>(i) * stride);
    if (source.Read(line.data(), width) != width) break;
    for (uint8_t v : line) ++counts[v];
  }
  // The two least frequent values of 1..255, the smaller value first among equals.
  std::array<uint8_t, 255> order;
  for (int v = 1; v <= 255; ++v) order[static_cast<size_t>(v - 1)] = static_cast<uint8_t>(v);
  std::stable_sort(order.begin(), order.end(), [&](uint8_t a, uint8_t b) { return counts[a] < counts[b]; });
  e1 = order[0];
  e2 = order[1];
}

void TKV8ImageSegment::EmitRun(std::vector<uint8_t>& out, uint8_t v, int count) const {
  if (count == 3 && v != Escape1 && v != Escape2) {
    out.push_back(Escape2);
    out.push_back(v);
  } else if (count >= 3) {
    out.push_back(Escape1);
    out.push_back(static_cast<uint8_t>(count));
    out.push_back(v);
  } else if (v == Escape1) {
    out.push_back(Escape1);
    out.push_back(static_cast<uint8_t>(count - 1));
  } else if (v == Escape2) {
    out.push_back(Escape2);
    out.push_back(count == 1 ? Escape1 : Escape2);
  } else {
    for (int i = 0; i < count; ++i) out.push_back(v);
  }
}

std::vector<uint8_t> TKV8ImageSegment::EncodeRuns(const uint8_t* line, int lead, int trail, bool hasPrevious,
                                                  uint16_t width, const uint8_t* previous) const {
  std::vector<uint8_t> out;
  int start = 0;
  if (hasPrevious && lead >= 8) {
    out.push_back(static_cast<uint8_t>(lead));
    start = lead;
  }
  out.push_back(1);
  const int end = hasPrevious ? width - trail : width;
  int i = start;
  while (i < end) {
    const uint8_t v = line[i];
    int h = 1;
    while (i + h < end && h < 255 && line[i + h] == v) ++h;
    if (hasPrevious) {
      // A vertical stretch longer than the run at hand becomes copy codes.
      int stretch = 0;
      while (i + stretch < end && line[i + stretch] == previous[i + stretch]) ++stretch;
      if (stretch >= 4 && stretch > h) {
        for (int left = stretch; left > 0;) {
          const int n = std::min(left, 255);
          out.push_back(Escape1);
          out.push_back(2);
          out.push_back(static_cast<uint8_t>(n));
          left -= n;
        }
        i += stretch;
        continue;
      }
    }
    EmitRun(out, v, h);
    i += h;
  }
  if (hasPrevious && trail >= 4) {
    out.push_back(Escape1);
    out.push_back(2);
    out.push_back(0);
  }
  return out;
}

std::vector<uint8_t> TKV8ImageSegment::EncodeLine(const uint8_t* line, bool first, uint16_t width,
                                                  const uint8_t* previous) const {
  int lead = 0;
  int trail = 0;
  if (!first) {
    while (lead < width && line[lead] == previous[lead]) ++lead;
    if (lead == width) return {7};
    while (trail < width && line[width - 1 - trail] == previous[width - 1 - trail]) ++trail;
    lead = std::min(lead, 255);
    trail = std::min(trail, 255);
    if (lead < 8) lead = 0;
    if (trail < 4) trail = 0;
  }
  if (std::all_of(line, line + width, [&](uint8_t v) { return v == line[0]; })) return {6, line[0]};
  std::vector<uint8_t> chosen = EncodeRuns(line, lead, trail, !first, width, previous);
  if (!first) {
    std::vector<uint8_t> x(width);
    for (uint16_t i = 0; i < width; ++i) x[i] = static_cast<uint8_t>(line[i] ^ previous[i]);
    std::vector<uint8_t> coded = EncodeRuns(x.data(), 0, 0, false, width, nullptr);
    coded[0] = 2;
    if (coded.size() < chosen.size()) chosen = std::move(coded);
  }
  if (chosen.size() > width) {
    chosen.assign(1, 0);
    chosen.insert(chosen.end(), line, line + width);
  }
  return chosen;
}

std::vector<uint8_t> TKV8ImageSegment::EncodeRunsOnly(TStream& source, int64_t pos, uint16_t width, uint16_t rows) {
  const uint16_t stride = TKV8Image::LineStride(width);
  const size_t budget = static_cast<size_t>(width) * rows;
  std::vector<uint8_t> pixels;
  pixels.reserve(budget);
  std::vector<uint8_t> line(stride);
  source.Seek(pos);
  for (uint16_t j = 0; j < rows; ++j) {
    ReadSourceLine(source, line.data(), stride);
    pixels.insert(pixels.end(), line.begin(), line.begin() + width);
  }
  // One run stream for the whole segment; runs go on from one line into the next.
  std::vector<uint8_t> out;
  for (size_t i = 0; i < pixels.size() && out.size() < budget;) {
    size_t h = 1;
    while (i + h < pixels.size() && h < 255 && pixels[i + h] == pixels[i]) ++h;
    EmitRun(out, pixels[i], static_cast<int>(h));
    i += h;
  }
  if (out.size() >= budget) {
    Flags = static_cast<uint8_t>(Flags | kSegRawRows);
    return pixels;
  }
  Flags = static_cast<uint8_t>(Flags | kSegRunsOnly);
  return out;
}

void TKV8ImageSegment::Compress(TStream& source, uint16_t width, uint16_t height) {
  if (Flags & kSegCompressed) return;
  try {
    const int64_t pos = static_cast<int64_t>(TKV8Image::SegmentBytes(width, height, 0)) * Index;
    const uint16_t rows = TKV8Image::SegmentRows(width, height, Index);
    FreeBuffer();
    ChooseEscapes(source, pos, rows, width, Escape1, Escape2);
    Flags = static_cast<uint8_t>(Flags & ~(kSegRawRows | kSegRunsOnly));
    const uint16_t stride = TKV8Image::LineStride(width);
    const size_t budget = static_cast<size_t>(width) * rows;
    source.Seek(pos);
    std::vector<uint8_t> out;
    out.reserve(budget);
    std::vector<uint8_t> current(stride);
    std::vector<uint8_t> previous(stride);
    for (uint16_t i = 0; i < rows; ++i) {
      ReadSourceLine(source, current.data(), stride);
      const std::vector<uint8_t> coded = EncodeLine(current.data(), i == 0, width, previous.data());
      if (out.size() + coded.size() >= budget) {
        out = EncodeRunsOnly(source, pos, width, rows);
        break;
      }
      out.insert(out.end(), coded.begin(), coded.end());
      std::swap(current, previous);
    }
    Allocate(static_cast<uint32_t>(out.size()), TBlockAttributes::Movable);
    uint8_t* data = Lock();
    if (!out.empty()) std::memcpy(data, out.data(), out.size());
    Flags = static_cast<uint8_t>(Flags | kSegCompressed);
    Unlock();
  } catch (...) {
    Flags = 0;
    Escape1 = Escape2 = 0;
    FreeBuffer();
    throw;
  }
}

}  // namespace orv
