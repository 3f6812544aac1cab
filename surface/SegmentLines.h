#pragma once
// The decoded layout a surface draws on, and the segments that hold it, as the surface reaches
// them. The pictures (images/) decode into this layout and hand their segments over through
// TSegmentSource, so that the surface needs nothing else of them.
//
// Layout: one byte per pixel; every line takes LineStride(width) bytes (width rounded up to a
// multiple of 4, the padding bytes 0); lines are stored bottom-up, so stored line 0 is the
// bottom line of the picture. A picture is cut into SegmentCountFor(width, height) segments of
// SegmentRows lines, each at most kMaxSegmentBytes bytes.
#include <cstddef>
#include <cstdint>

namespace orv {

constexpr uint32_t kMaxSegmentBytes = 65280;
constexpr uint16_t kMaxImageWidth = 65280;

struct TSegmentLayout {
  static uint16_t LineStride(uint16_t width);
  // Lines of segment k: every segment holds those of segment 0 but the last, which holds what
  // is left; 0 past the last, for a zero size and for widths above kMaxImageWidth.
  static uint16_t SegmentRows(uint16_t width, uint16_t height, uint32_t k);
  static uint16_t SegmentBytes(uint16_t width, uint16_t height, uint32_t k);
  static uint32_t SegmentCountFor(uint16_t width, uint16_t height);
};

// One segment's decoded lines: Lock gives their first byte (fetching them first where they are
// not in memory, failing with an exception when they cannot be had), Unlock gives them back.
class TSurfaceSegment {
 public:
  virtual uint8_t* Lock() = 0;
  virtual void Unlock() = 0;

 protected:
  ~TSurfaceSegment() = default;
};

// The segments of a picture, by index. They belong to the picture; a surface only uses them.
class TSegmentSource {
 public:
  virtual size_t SegmentsHeld() const = 0;
  // nullptr past the last.
  virtual TSurfaceSegment* SegmentAt(size_t k) const = 0;

 protected:
  ~TSegmentSource() = default;
};

}  // namespace orv
