/*
 * Reads and writes the 18-byte entry header and manages each segment's memory block, which can be
 * absent (only its size known), present, or locked. LoadFromStream checks the header and the end
 * table, makes every segment absent with its stored size and reads each segment's 3 header bytes.
 * The pixel bytes are read later: Lock on an absent block calls the owner's ReloadSegment, which
 * reads them from Stream at StreamPos plus the table's offsets, so that stream must stay open and
 * unmoved while the image is in use. DecodeAll decodes every segment. Build makes new segments,
 * compressed or blank. CreateSurface puts a drawing surface over the decoded segments.
 */
#include "images/KV8Image.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "foundation/Exceptions.h"
#include "surface/KV8ImageData.h"

namespace orv {

namespace {

const char kInvalidHeader[] = "Invalid KV8 image header";

// Little-endian: bytes 0x34, 0x12 give 0x1234.
uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Get32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
void Put16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

// Reads exactly count bytes or fails with the invalid-header text.
void ReadExact(TStream& stream, void* buffer, size_t count) {
  if (stream.Read(buffer, count) != count) throw KV8Exception(kInvalidHeader);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Header

TKV8ImageHeader TKV8ImageHeader::FromBytes(const uint8_t* bytes) {
  // Reads 18 bytes at the offsets of the stored layout with no length check, so the caller must
  // supply all 18; Name is copied raw and need not end in a zero.
  TKV8ImageHeader h;
  std::memcpy(h.Name, bytes, 8);
  h.Width = Get16(bytes + 8);
  h.Height = Get16(bytes + 10);
  h.SegmentCount = bytes[12];
  h.Storage = bytes[13];
  h.TransparentIndex = bytes[14];
  h.TransparentFlag = bytes[15];
  h.Version = Get16(bytes + 16);
  return h;
}

void TKV8ImageHeader::ToBytes(uint8_t* bytes) const {
  std::memcpy(bytes, Name, 8);
  Put16(bytes + 8, Width);
  Put16(bytes + 10, Height);
  bytes[12] = SegmentCount;
  bytes[13] = Storage;
  bytes[14] = TransparentIndex;
  bytes[15] = TransparentFlag;
  Put16(bytes + 16, Version);
}

std::string TKV8ImageHeader::NameText() const {
  size_t n = 0;
  while (n < 8 && Name[n] != 0) ++n;
  return std::string(Name, n);
}

// ---------------------------------------------------------------------------------------------
// Segment blocks

TSegmentBytes::TSegmentBytes(uint32_t size)
    : Store(std::make_unique_for_overwrite<uint8_t[]>(size_t{size} + SpareBytes)), Count(size) {}

// The new block is made before anything changes, so a std::bad_alloc leaves this block as it was;
// a size of 0 skips the copy, and bytes beyond the old size are not cleared.
void TSegmentBytes::Resize(uint32_t size) {
  TSegmentBytes resized(size);
  if (Count) std::memcpy(resized.data(), data(), std::min(size, Count));
  *this = std::move(resized);
}

TKV8ImageSegment::TKV8ImageSegment(TKV8Image* owner, uint16_t index) : Index(index), Owner(owner) {}

TKV8ImageSegment::~TKV8ImageSegment() { FreeBuffer(); }

// The order Escape1, Escape2, Flags is the order of the stored segment header.
void TKV8ImageSegment::ReadSegmentHeader(TStream& stream) {
  uint8_t bytes[3];
  ReadExact(stream, bytes, 3);
  Escape1 = bytes[0];
  Escape2 = bytes[1];
  Flags = bytes[2];
}

// Leaves Flags alone, so the Compressed bit read from the segment header survives the allocation
// that follows.
void TKV8ImageSegment::ReleaseBlock() {
  Handle.reset();
  Data = nullptr;
  Size = 0;
}

// Size is narrowed to 16 bits; LoadFromStream only passes stored sizes of at most 65535, so they
// fit.
void TKV8ImageSegment::AllocateAbsent(uint32_t size) {
  ReleaseBlock();
  auto block = std::make_unique<TSegmentBlock>();
  block->Absent = true;
  block->AbsentSize = size;
  Handle = std::move(block);
  Size = static_cast<uint16_t>(size);
}

// Only std::bad_alloc is turned into a KV8Exception; the attributes are ignored.
void TKV8ImageSegment::Allocate(uint32_t size, TBlockAttributes) {
  ReleaseBlock();
  try {
    auto block = std::make_unique<TSegmentBlock>();
    block->Bytes = TSegmentBytes(size);
    Handle = std::move(block);
  } catch (const std::bad_alloc&) {
    throw KV8Exception("Allocate: out of memory");
  }
  Size = static_cast<uint16_t>(size);
}

// Resize moves the contents to new storage, so a locked Data pointer is refreshed; if the memory
// is lacking, the whole block is freed and Compressed cleared, leaving the segment with no block.
void TKV8ImageSegment::Reallocate(uint32_t size) {
  if (!Handle || Handle->Absent) throw KV8Exception("Reallocate: segment buffer not allocated");
  const bool locked = Handle->Locked;
  try {
    Handle->Bytes.Resize(size);
  } catch (const std::bad_alloc&) {
    FreeBuffer();
    throw KV8Exception("Reallocate: out of memory");
  }
  Size = static_cast<uint16_t>(size);
  if (locked) Data = Handle->Bytes.data();
}

// ReloadSegment is virtual, so the block is checked again after it returns; a second Lock only
// returns the same Data.
uint8_t* TKV8ImageSegment::Lock() {
  if (!Handle) throw KV8Exception("Segment Lock: segment buffer not allocated");
  if (!Handle->Locked) {
    if (Handle->Absent) {
      if (!Owner) throw KV8Exception("Segment Lock: segment buffer not allocated");
      Owner->ReloadSegment(Index);
      if (!Handle || Handle->Absent) throw KV8Exception("Segment Lock: segment buffer not allocated");
    }
    Handle->Locked = true;
    Data = Handle->Bytes.data();
  }
  return Data;
}

// One Unlock undoes any number of Locks.
void TKV8ImageSegment::Unlock() {
  if (Handle) Handle->Locked = false;
  Data = nullptr;
}

// Absent contents are fetched through a Lock and Unlock pair; with no block the result is empty
// and Flags is left as it was.
TSegmentBytes TKV8ImageSegment::TakeBytes() {
  if (!Handle) return {};
  if (Handle->Absent) {
    Lock();
    Unlock();
  }
  TSegmentBytes bytes = std::move(Handle->Bytes);
  Handle.reset();
  Data = nullptr;
  Size = 0;
  Flags = static_cast<uint8_t>(Flags & ~kSegCompressed);
  return bytes;
}

// Only size() bytes are copied; the spare bytes are left out.
std::vector<uint8_t> TKV8ImageSegment::Detach() {
  const TSegmentBytes bytes = TakeBytes();
  return std::vector<uint8_t>(bytes.data(), bytes.data() + bytes.size());
}

void TKV8ImageSegment::FreeBuffer() {
  Unlock();
  Handle.reset();
  Data = nullptr;
  Size = 0;
  Flags = static_cast<uint8_t>(Flags & ~kSegCompressed);
}

// ---------------------------------------------------------------------------------------------
// Image

TKV8Image::TKV8Image() = default;

TKV8Image::~TKV8Image() { FreeSegments(); }

// Destroying the segments frees their blocks; kStorageNone marks an image with no segments.
void TKV8Image::FreeSegments() {
  Segments.clear();
  SegmentEnds.clear();
  Header.Storage = kStorageNone;
}

// A shorter name is padded with zeros by the reset header and a longer one is cut to 8;
// SegmentCount is narrowed to 8 bits, which Build checks beforehand.
void TKV8Image::MakeHeader(TKV8ImageHeader& header, std::string_view name, uint16_t width, uint16_t height) {
  header = TKV8ImageHeader{};
  std::memcpy(header.Name, name.data(), std::min<size_t>(name.size(), 8));
  header.Width = width;
  header.Height = height;
  header.SegmentCount = static_cast<uint8_t>(SegmentCountFor(width, height));
  header.Storage = kStorageNone;
  header.Version = kKV8ImageVersion;
}

// Height has no limit of its own; it is bounded only through the SegmentCount match.
void TKV8Image::ValidateHeader(const TKV8ImageHeader& h) {
  if (h.Width == 0 || h.Height == 0 || h.SegmentCount == 0 || (h.Storage != 1 && h.Storage != 2) ||
      h.Version != kKV8ImageVersion || h.Width > kMaxImageWidth || h.SegmentCount != SegmentCountFor(h.Width, h.Height))
    throw KV8Exception(kInvalidHeader);
}

std::string TKV8Image::ReadEntryName(TStream& stream) {
  // Zeroed, so a short read gives the name from the bytes that arrived and zeros after them.
  uint8_t bytes[kKV8EntryHeaderSize] = {};
  const size_t got = stream.Read(bytes, sizeof bytes);
  (void)got;  // a short header gives the name it holds; ReadEntrySize rejects it
  return TKV8ImageHeader::FromBytes(bytes).NameText();
}

uint32_t TKV8Image::ReadEntrySize(TStream& stream) {
  uint8_t bytes[kKV8EntryHeaderSize];
  ReadExact(stream, bytes, sizeof bytes);
  const TKV8ImageHeader h = TKV8ImageHeader::FromBytes(bytes);
  ValidateHeader(h);
  // Skips to the last table entry (count 3 skips 8 bytes and reads entry 2); because offsets count
  // from the entry's first byte, that entry is the whole entry size. ValidateHeader guarantees
  // count is at least 1.
  stream.Seek(stream.Position() + 4 * (static_cast<int64_t>(h.SegmentCount) - 1));
  uint8_t last[4];
  ReadExact(stream, last, 4);
  return Get32(last);
}

void TKV8Image::LoadFromStream(TStream& stream) {
  try {
    FreeSegments();
    // Every offset in the end table is relative to this position.
    StreamPos = stream.Position();
    Stream = &stream;
    uint8_t bytes[kKV8EntryHeaderSize];
    ReadExact(stream, bytes, sizeof bytes);
    TKV8ImageHeader h = TKV8ImageHeader::FromBytes(bytes);
    ValidateHeader(h);
    Header = h;
    const uint32_t count = h.SegmentCount;
    std::vector<uint8_t> table(4 * count);
    ReadExact(stream, table.data(), table.size());
    // Every segment must hold its 3 header bytes and at most 65535 stored bytes, the ends must
    // not decrease, and the entry must lie within the stream.
    const int64_t available = stream.Size() - StreamPos;
    // Segment 0 starts just past the table; for 2 segments that is 18 + 8 = 26.
    uint32_t prev = static_cast<uint32_t>(kKV8EntryHeaderSize + 4 * count);
    Segments.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
      const uint32_t end = Get32(table.data() + 4 * i);
      // Testing end < prev first keeps end - prev from wrapping; with prev 26, end 29 gives 0
      // stored bytes and end 28 fails.
      if (end < prev || end - prev < 3 || end - prev - 3 > 65535 || static_cast<int64_t>(end) > available)
        throw KV8Exception(kInvalidHeader);
      const uint32_t stored = end - prev - 3;
      Segments.push_back(std::make_unique<TKV8ImageSegment>(this, static_cast<uint16_t>(i)));
      Segments.back()->AllocateAbsent(stored);
      SegmentEnds.push_back(end);
      prev = end;
    }
    for (uint32_t i = 0; i < count; ++i) {
      TKV8ImageSegment& seg = *Segments[i];
      // Each segment's header starts at the previous segment's end.
      const uint32_t start = i == 0 ? static_cast<uint32_t>(kKV8EntryHeaderSize + 4 * count) : SegmentEnds[i - 1];
      stream.Seek(StreamPos + start);
      seg.ReadSegmentHeader(stream);
      // Lines used as they are must fill the whole segment.
      if ((h.Storage == kStoragePlain || !(seg.Flags & kSegCompressed)) &&
          seg.Size < SegmentBytes(h.Width, h.Height, i))
        throw KV8Exception(kInvalidHeader);
    }
    // Leaves the stream just past the whole entry.
    stream.Seek(StreamPos + SegmentEnds.back());
  } catch (...) {
    // Cleared so that no later reload reads from a stream the load gave up on.
    Stream = nullptr;
    FreeSegments();
    throw;
  }
}

void TKV8Image::ReloadSegment(uint16_t k) {
  if (k >= Segments.size() || k >= SegmentEnds.size() || !Stream)
    throw KV8Exception("ReloadSegment: segment not in the library file");
  // The + 3 skips the segment's Escape1, Escape2 and Flags bytes.
  const uint32_t start =
      (k == 0 ? static_cast<uint32_t>(kKV8EntryHeaderSize + 4 * SegmentEnds.size()) : SegmentEnds[k - 1]) + 3;
  const uint32_t end = SegmentEnds[k];
  TKV8ImageSegment& seg = *Segments[k];
  try {
    Stream->Seek(StreamPos + start);
    // Replaces the absent block with a present one, which is filled directly without locking it.
    seg.Allocate(end - start, TBlockAttributes::Movable);
    if (Stream->Read(seg.Handle->Bytes.data(), end - start) != end - start)
      throw KV8Exception("ReloadSegment: library file ends early");
  } catch (...) {
    // Still absent with its size, so that a later lock fetches it again.
    seg.AllocateAbsent(end - start);
    throw;
  }
}

void TKV8Image::DecodeAll() {
  // Only coded storage is decoded; segments whose Compressed bit is clear return at once from
  // Decode.
  if (Header.Storage != kStorageCoded) return;
  try {
    for (auto& seg : Segments) seg->Decode(Header.Width, Header.Height);
    Header.Storage = kStoragePlain;
  } catch (...) {
    // One failing segment frees all of them, so no partly decoded image is left.
    FreeSegments();
    throw;
  }
}

void TKV8Image::Build(std::string_view name, TStream* source, uint16_t width, uint16_t height) {
  try {
    FreeSegments();
    // Checked before MakeHeader narrows the segment count to 8 bits.
    if (width > kMaxImageWidth || SegmentCountFor(width, height) > 255) throw KV8Exception("Build: picture too large");
    MakeHeader(Header, name, width, height);
    for (uint32_t k = 0; k < Header.SegmentCount; ++k) {
      // Pushed before it is filled, so a failure partway is freed with the rest by FreeSegments.
      Segments.push_back(std::make_unique<TKV8ImageSegment>(this, static_cast<uint16_t>(k)));
      if (source)
        Segments.back()->Compress(*source, width, height, Coding);
      else
        Segments.back()->Allocate(SegmentBytes(width, height, k), TBlockAttributes::Movable);
    }
    // Storage is set only after every segment succeeded.
    Header.Storage = source ? kStorageCoded : kStoragePlain;
  } catch (...) {
    FreeSegments();
    throw;
  }
}

TKV8ImageData* TKV8Image::CreateSurface(TBitmapInfo* bitmapInfo) {
  TKV8ImageData* surface = nullptr;
  try {
    // A failed DecodeAll has already freed the segments; every failure here yields nullptr instead
    // of an exception.
    DecodeAll();
    surface = new TKV8ImageData();
    surface->Setup(Header.Width, Header.Height, Header.SegmentCount, this, Header.TransparentIndex,
                   Header.TransparentFlag != 0, bitmapInfo);
    return surface;
  } catch (...) {
    if (surface) ReleaseSurface(surface);
    return nullptr;
  }
}

// The segments keep their blocks; only their locks are dropped.
void TKV8Image::ReleaseSurface(TKV8ImageData* surface) {
  for (auto& seg : Segments)
    if (seg) seg->Unlock();
  delete surface;
}

}  // namespace orv
