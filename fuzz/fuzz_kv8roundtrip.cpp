// Compresses arbitrary pixels in each coding and decodes them again: every pixel must come back
// with zero padding, no segment may store more than its raw pixels, and no segment of the
// shortest coding may be longer than the greedy coding's. The first three bytes choose the width
// and whether the runs-only coding is tried too; the rest are the pixels, line after line (the
// last line filled up from the first pixels). Pictures of several segments are left to the
// tests: they take too long to code for a fuzzer's pace.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "foundation/Stream.h"
#include "images/KV8Image.h"
#include "images/KV8Writer.h"

namespace {

void Check(bool holds) {
  if (!holds) std::abort();
}

// The stored bytes of each segment of an entry.
std::vector<uint32_t> SegmentSizes(orv::TKV8Image& image) {
  std::vector<uint32_t> sizes;
  for (const auto& seg : image.Segments) sizes.push_back(seg->Size);
  return sizes;
}

// Codes the picture, checks it decodes back, and returns its segments' stored sizes.
std::vector<uint32_t> RoundTrip(const orv::TKV8LibraryEntry& entry) {
  const std::vector<uint8_t> bytes = orv::MakeKV8Entry(entry);
  orv::TMemoryStream stream(bytes);
  orv::TKV8Image image;
  image.LoadFromStream(stream);
  const std::vector<uint32_t> sizes = SegmentSizes(image);
  for (size_t k = 0; k < sizes.size(); ++k)
    Check(sizes[k] <=
          size_t{entry.Width} * orv::TKV8Image::SegmentRows(entry.Width, entry.Height, static_cast<uint32_t>(k)));
  Check(orv::ImagePixelsTopDown(image) == entry.Pixels);
  const uint16_t stride = orv::TKV8Image::LineStride(entry.Width);
  for (auto& seg : image.Segments) {
    const uint8_t* lines = seg->Lock();
    for (size_t j = 0; j < orv::TKV8Image::SegmentRows(entry.Width, entry.Height, seg->Index); ++j)
      for (size_t x = entry.Width; x < stride; ++x) Check(lines[j * stride + x] == 0);
    seg->Unlock();
  }
  return sizes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const auto width = static_cast<uint16_t>(1 + (data[0] | data[1] << 8) % 1024);
  const bool runsOnly = data[2] & 1;
  const uint8_t* values = data + 3;
  const size_t count = size - 3;
  const size_t height = (count + width - 1) / width;
  orv::TKV8LibraryEntry entry;
  entry.Name = "fuzz";
  entry.Width = width;
  entry.Height = static_cast<uint16_t>(height);
  entry.Pixels.resize(size_t{width} * height);
  for (size_t i = 0; i < entry.Pixels.size(); ++i) entry.Pixels[i] = values[i % count];

  entry.Coding = orv::TKV8Coding::Shortest;
  const std::vector<uint32_t> shortest = RoundTrip(entry);
  entry.Coding = orv::TKV8Coding::Greedy;
  const std::vector<uint32_t> greedy = RoundTrip(entry);
  for (size_t k = 0; k < shortest.size(); ++k) Check(shortest[k] <= greedy[k]);
  if (runsOnly) {
    entry.Coding = orv::TKV8Coding::RunsOnly;
    RoundTrip(entry);
  }
  return 0;
}
