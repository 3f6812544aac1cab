#pragma once
// KV8 pictures: 8-bit palette-indexed pictures cut into segments of whole lines, each segment
// compressed on its own, and decoded into the layout the drawing surface draws on (see
// surface/SegmentLines.h: LineStride bytes a line, bottom line first, SegmentRows lines a
// segment, each at most 65280 bytes).
//
// Image entry as stored in a library file (little-endian, offsets from the entry's first byte):
//   0 Name[8]  8 Width u16  10 Height u16  12 SegmentCount u8  13 Storage u8 (1 coded, 2 plain)
//   14 TransparentIndex u8  15 TransparentFlag u8  16 Version u16 (3)
//   18 segment end table: SegmentCount x u32, entry i = offset just past segment i
//   then the segments: Escape1 u8, Escape2 u8, Flags u8, stored bytes.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/Stream.h"
#include "surface/SegmentLines.h"

namespace orv {

class TKV8Image;
class TKV8ImageData;
struct TBitmapInfo;

// Segment flags.
enum : uint8_t { kSegRawRows = 1, kSegRunsOnly = 2, kSegCompressed = 8 };
// Image storage kinds (0 only in memory: no segments).
enum : uint8_t { kStorageNone = 0, kStorageCoded = 1, kStoragePlain = 2 };

constexpr uint16_t kKV8ImageVersion = 3;
constexpr size_t kKV8EntryHeaderSize = 18;

// The 18 header bytes of an image entry.
struct TKV8ImageHeader {
  char Name[8] = {};
  uint16_t Width = 0;
  uint16_t Height = 0;
  uint8_t SegmentCount = 0;
  uint8_t Storage = 0;
  uint8_t TransparentIndex = 0;
  uint8_t TransparentFlag = 0;
  uint16_t Version = 0;

  // Little-endian conversion from and to the 18 stored bytes.
  static TKV8ImageHeader FromBytes(const uint8_t* bytes);
  void ToBytes(uint8_t* bytes) const;
  // The name up to the first zero byte, at most 8 characters.
  std::string NameText() const;
};

// How the compressor codes a segment: the greedy coding the format's compressor is described
// with (the default); the shortest coding the format allows, which the tools ask for; or the
// runs-only scheme whenever it stays under the raw size (to measure that scheme).
enum class TKV8Coding : uint8_t { Shortest, Greedy, RunsOnly };

// Memory block attributes (hints only).
enum class TBlockAttributes { Movable, MovableDiscardable };

// The contents of a segment block: size() bytes, not cleared when allocated, followed by
// SpareBytes more that belong to no pixel, so that the decoder may write runs and copies in whole
// 64-byte blocks past their end without checking where the segment ends.
class TSegmentBytes {
 public:
  static constexpr uint32_t SpareBytes = 64;

  TSegmentBytes() = default;
  // Throws std::bad_alloc when the memory cannot be had.
  explicit TSegmentBytes(uint32_t size);
  TSegmentBytes(TSegmentBytes&& other) noexcept
      : Store(std::move(other.Store)), Count(std::exchange(other.Count, 0)) {}
  TSegmentBytes& operator=(TSegmentBytes&& other) noexcept {
    Store = std::move(other.Store);
    Count = std::exchange(other.Count, 0);
    return *this;
  }

  uint8_t* data() { return Store.get(); }
  const uint8_t* data() const { return Store.get(); }
  uint32_t size() const { return Count; }
  bool empty() const { return Count == 0; }
  // A new block of size bytes holding the first min(size, size()) bytes of this one.
  void Resize(uint32_t size);

 private:
  std::unique_ptr<uint8_t[]> Store;
  uint32_t Count = 0;
};

// One memory block of a segment: absent (size known, contents not fetched yet) or present,
// unlocked or locked. An unlocked block keeps its address; locking is bookkeeping only.
struct TSegmentBlock {
  TSegmentBytes Bytes;  // empty while absent
  uint32_t AbsentSize = 0;
  bool Absent = false;
  bool Locked = false;
};

class TKV8ImageSegment final : public TSurfaceSegment {
 public:
  TKV8ImageSegment(TKV8Image* owner, uint16_t index);
  ~TKV8ImageSegment();
  TKV8ImageSegment(const TKV8ImageSegment&) = delete;
  TKV8ImageSegment& operator=(const TKV8ImageSegment&) = delete;

  // Reads Escape1, Escape2 and Flags (3 bytes); a short read fails with
  // "Invalid KV8 image header".
  void ReadSegmentHeader(TStream& stream);
  // Frees any block and makes an absent one of that size.
  void AllocateAbsent(uint32_t size);
  // Frees any block and makes a present one (contents not cleared). "Allocate: out of memory".
  void Allocate(uint32_t size, TBlockAttributes attributes = TBlockAttributes::Movable);
  // Resizes the present block keeping its contents; relocks it if it was locked.
  // "Reallocate: segment buffer not allocated", "Reallocate: out of memory".
  void Reallocate(uint32_t size);
  // The contents' address, fetching absent contents first (through the owner's ReloadSegment).
  // Locks are not counted. "Segment Lock: segment buffer not allocated".
  uint8_t* Lock() override;
  // Releases the pointer; nothing if not locked.
  void Unlock() override;
  // Hands the block's contents to the caller (fetching absent contents first); afterwards there
  // is no block, Size 0 and Compressed cleared.
  std::vector<uint8_t> Detach();
  // Unlocks and frees the block; Size 0, Compressed cleared.
  void FreeBuffer();
  // Decodes the stored bytes into SegmentBytes(width, height, Index) bytes of lines.
  void Decode(uint16_t width, uint16_t height);
  // Fills this segment with the coded form of its lines from source (the decoded layout): line
  // codes, the runs-only scheme or raw lines, whichever is shortest for the coding asked for.
  void Compress(TStream& source, uint16_t width, uint16_t height, TKV8Coding coding = TKV8Coding::Greedy);

  bool HasBlock() const { return Handle != nullptr; }
  bool IsAbsent() const { return Handle && Handle->Absent; }
  bool IsLocked() const { return Handle && Handle->Locked; }

  uint8_t Escape1 = 0;
  uint8_t Escape2 = 0;
  uint8_t Flags = 0;
  std::unique_ptr<TSegmentBlock> Handle;
  uint8_t* Data = nullptr;  // while locked
  uint16_t Index = 0;
  uint16_t Size = 0;  // bytes held by (or to be fetched into) the block
  TKV8Image* Owner = nullptr;

  // The two least frequent values of 1..255 among the segment's pixels (public for tests).
  static void ChooseEscapes(const std::vector<uint8_t>& pixels, uint8_t& e1, uint8_t& e2);

 private:
  // Frees the block without touching Flags (Allocate and AllocateAbsent start with it).
  void ReleaseBlock();
  // Detach without the copy: the block's contents, fetched first when absent.
  TSegmentBytes TakeBytes();
};

using TSegmentArray = std::vector<std::unique_ptr<TKV8ImageSegment>>;

class TKV8Image : public TSegmentSource {
 public:
  TKV8Image();
  virtual ~TKV8Image();
  TKV8Image(const TKV8Image&) = delete;
  TKV8Image& operator=(const TKV8Image&) = delete;

  // A new image of the given size. With a source (decoded layout, bottom line first) every
  // segment is compressed from it (in Coding) and Storage is 1; without one every segment gets
  // an uncleared block and Storage is 2. A size wider than 65280 or needing more than 255
  // segments fails with "Build: picture too large".
  virtual void Build(std::string_view name, TStream* source, uint16_t width, uint16_t height);
  // Fetches the stored bytes of segment k from Stream (reads, never decodes).
  virtual void ReloadSegment(uint16_t k);

  // Reads the entry at the stream's position (headers and end table only; pixel data is
  // fetched when first needed). The stream must outlive the image.
  void LoadFromStream(TStream& stream);
  // Decodes every segment if Storage is 1; Storage becomes 2.
  void DecodeAll();
  // A drawing surface over the decoded segments, or nullptr when that fails.
  TKV8ImageData* CreateSurface(TBitmapInfo* bitmapInfo);
  // Unlocks every segment and frees the surface.
  void ReleaseSurface(TKV8ImageData* surface);
  void FreeSegments();

  static void MakeHeader(TKV8ImageHeader& header, std::string_view name, uint16_t width, uint16_t height);
  // "Invalid KV8 image header" unless Width, Height, SegmentCount are nonzero, Storage is 1 or
  // 2, Version is 3, Width is at most 65280 and SegmentCount equals SegmentCountFor.
  static void ValidateHeader(const TKV8ImageHeader& header);

  // Geometry, from width and height alone (widths up to 65280): the surface's layout.
  static uint16_t LineStride(uint16_t width) { return TSegmentLayout::LineStride(width); }
  static uint16_t SegmentRows(uint16_t width, uint16_t height, uint32_t k) {
    return TSegmentLayout::SegmentRows(width, height, k);
  }
  static uint16_t SegmentBytes(uint16_t width, uint16_t height, uint32_t k) {
    return TSegmentLayout::SegmentBytes(width, height, k);
  }
  // 0 for a zero size and for widths above 65280 (such lines cannot be segmented).
  static uint32_t SegmentCountFor(uint16_t width, uint16_t height) {
    return TSegmentLayout::SegmentCountFor(width, height);
  }

  // The segments as a surface reaches them.
  size_t SegmentsHeld() const override { return Segments.size(); }
  TSurfaceSegment* SegmentAt(size_t k) const override { return k < Segments.size() ? Segments[k].get() : nullptr; }

  // Entry readers at the stream's position; both leave the stream after what they read.
  static std::string ReadEntryName(TStream& stream);
  static uint32_t ReadEntrySize(TStream& stream);

  uint16_t Width() const { return Header.Width; }
  uint16_t Height() const { return Header.Height; }

  TKV8ImageHeader Header;
  TKV8Coding Coding = TKV8Coding::Greedy;  // how Build compresses
  TSegmentArray Segments;
  TStream* Stream = nullptr;  // not owned
  int64_t StreamPos = 0;
  // The end table as read by LoadFromStream (checked against the stream).
  std::vector<uint32_t> SegmentEnds;
};

}  // namespace orv
