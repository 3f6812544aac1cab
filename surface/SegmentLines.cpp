#include "surface/SegmentLines.h"

namespace orv {

namespace {

// Rows per segment for a stride and total size (steps 1-3 of the segmentation rule).
uint32_t RowsFor(uint32_t stride, uint32_t height, uint32_t& count) {
  const uint32_t total = stride * height;
  uint32_t n = (total + kMaxSegmentBytes - 1) / kMaxSegmentBytes;
  auto rowsOf = [&](uint32_t segments) -> uint32_t {
    if (segments == 0) return 0;
    const uint32_t share = total / segments;
    return (share + stride - 1) / stride;
  };
  uint32_t r = rowsOf(n);
  while (static_cast<uint64_t>(r) * stride > kMaxSegmentBytes) {
    ++n;
    r = rowsOf(n);
  }
  // The truncating share can leave n segments of r lines short of the height (a few heights
  // above 65136 lines). The count is then the whole picture over r-line segments, so that every
  // segment but the last holds r lines and line s always lies in segment s div r.
  if (r != 0 && static_cast<uint64_t>(n) * r < height) n = (height + r - 1) / r;
  count = n;
  return r;
}

}  // namespace

uint16_t TSegmentLayout::LineStride(uint16_t width) { return static_cast<uint16_t>((width + 3u) & ~3u); }

uint32_t TSegmentLayout::SegmentCountFor(uint16_t width, uint16_t height) {
  if (width == 0 || height == 0 || width > kMaxImageWidth) return 0;
  uint32_t n = 0;
  RowsFor(LineStride(width), height, n);
  return n;
}

uint16_t TSegmentLayout::SegmentRows(uint16_t width, uint16_t height, uint32_t k) {
  if (width == 0 || height == 0 || width > kMaxImageWidth) return 0;
  uint32_t n = 0;
  const uint32_t r = RowsFor(LineStride(width), height, n);
  if (k + 1 < n) return static_cast<uint16_t>(r);
  if (k + 1 == n) return static_cast<uint16_t>(height - (n - 1) * r);
  return 0;
}

uint16_t TSegmentLayout::SegmentBytes(uint16_t width, uint16_t height, uint32_t k) {
  return static_cast<uint16_t>(SegmentRows(width, height, k) * LineStride(width));
}

}  // namespace orv
