/*
 * Builds library files in memory. MakeKV8Entry turns a top-down picture into the bottom-first
 * padded layout, builds a TKV8Image from it (compressed or stored plain), and SerializeKV8Entry
 * lays out the header, end table and segments. MakeKV8LibraryFromEntries puts the 6-byte file
 * header and the colour table in front and appends the entries back to back. ImagePixelsTopDown
 * works the other way, turning a decoded image back into top-down rows.
 */
#include "images/KV8Writer.h"

#include <cstring>

#include "foundation/Exceptions.h"
#include "foundation/Stream.h"
#include "images/KV8Library.h"

namespace orv {

namespace {
// Writes little-endian over four bytes that must already exist, so at + 4 may not pass out.size().
void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> (8 * i));
}
}  // namespace

// The end table is reserved as zeros just after the header and filled as each segment is appended.
// Slot i receives the entry's length after segment i, which is where that segment ends, counted
// from the entry's start. Example: with a header of H bytes and 2 segments, segment 0 starts at H
// + 8, and with data of S bytes slot 0 becomes H + 8 + 3 + S. A mismatch between the segment list
// and the header's count is reported as having no pixels.
std::vector<uint8_t> SerializeKV8Entry(TKV8Image& image) {
  const size_t count = image.Segments.size();
  if (count == 0 || count != image.Header.SegmentCount)
    throw KV8Exception("WriteKV8Library: picture \"" + image.Header.NameText() + "\" has no pixels");
  std::vector<uint8_t> out(kKV8EntryHeaderSize + 4 * count);
  image.Header.ToBytes(out.data());
  for (size_t i = 0; i < count; ++i) {
    TKV8ImageSegment& seg = *image.Segments[i];
    const uint8_t* data = seg.Lock();
    out.push_back(seg.Escape1);
    out.push_back(seg.Escape2);
    out.push_back(seg.Flags);
    out.insert(out.end(), data, data + seg.Size);
    seg.Unlock();
    Put32(out, kKV8EntryHeaderSize + 4 * i, static_cast<uint32_t>(out.size()));
  }
  return out;
}

// Every check runs before any work is done. The size limits are a width above kMaxImageWidth or
// more than 255 segments.
std::vector<uint8_t> MakeKV8Entry(const TKV8LibraryEntry& entry) {
  const std::string what = "WriteKV8Library: picture \"" + entry.Name + "\" ";
  if (entry.Width == 0 || entry.Height == 0) throw KV8Exception(what + "has no pixels");
  if (entry.Width > kMaxImageWidth || TKV8Image::SegmentCountFor(entry.Width, entry.Height) > 255)
    throw KV8Exception(what + "is too large");
  if (entry.Pixels.size() != static_cast<size_t>(entry.Width) * entry.Height)
    throw KV8Exception(what + "has the wrong number of pixels");
  if (entry.TransparentIndex > 255) throw KV8Exception(what + "has an invalid transparent index");
  // The source in the decoded layout: bottom line first, padded lines.
  const uint16_t stride = TKV8Image::LineStride(entry.Width);
  TMemoryStream source;
  source.Data().assign(static_cast<size_t>(stride) * entry.Height, 0);
  for (uint32_t y = 0; y < entry.Height; ++y)
    std::memcpy(source.Data().data() + static_cast<size_t>(entry.Height - 1 - y) * stride,
                entry.Pixels.data() + static_cast<size_t>(y) * entry.Width, entry.Width);
  TKV8Image image;
  image.Coding = entry.Coding;
  if (entry.Compress) {
    image.Build(entry.Name, &source, entry.Width, entry.Height);
  } else {
    image.Build(entry.Name, nullptr, entry.Width, entry.Height);
    for (size_t k = 0; k < image.Segments.size(); ++k) {
      TKV8ImageSegment& seg = *image.Segments[k];
      uint8_t* data = seg.Lock();
      std::memcpy(data, source.Data().data() + static_cast<size_t>(TKV8Image::SegmentBytes(entry.Width, entry.Height, 0)) * k,
                  seg.Size);
      seg.Unlock();
    }
  }
  // Any negative index, not only -1, leaves the transparency as Build set it.
  if (entry.TransparentIndex >= 0) {
    image.Header.TransparentIndex = static_cast<uint8_t>(entry.TransparentIndex);
    image.Header.TransparentFlag = 1;
  }
  return SerializeKV8Entry(image);
}

std::vector<uint8_t> MakeKV8Library(const TKV8ColourTable& palette, const std::vector<TKV8LibraryEntry>& entries) {
  std::vector<std::vector<uint8_t>> bytes;
  for (const TKV8LibraryEntry& entry : entries) bytes.push_back(MakeKV8Entry(entry));
  return MakeKV8LibraryFromEntries(palette, bytes);
}

// The limit is checked before each offset is recorded, so only an entry's start must fit and the
// last entry may end past lastOffset. Example: with lastOffset 2000 and sizes 500 and 600, the
// offsets are 1030 and 1530; a third entry would start at 2130 and throw.
std::vector<uint64_t> KV8EntryOffsets(const std::vector<uint64_t>& entrySizes, uint64_t lastOffset) {
  std::vector<uint64_t> offsets;
  uint64_t at = kKV8FirstEntry;
  for (const uint64_t size : entrySizes) {
    if (at > lastOffset) throw KV8Exception("WriteKV8Library: the library is larger than 4 GiB");
    offsets.push_back(at);
    at += size;
  }
  return offsets;
}

std::vector<uint8_t> MakeKV8LibraryFromEntries(const TKV8ColourTable& palette,
                                               const std::vector<std::vector<uint8_t>>& entryBytes) {
  std::vector<uint64_t> sizes;
  for (const std::vector<uint8_t>& bytes : entryBytes) sizes.push_back(bytes.size());
  // Called only for its check, because entries are stored back to back and need no offsets.
  KV8EntryOffsets(sizes);
  std::vector<uint8_t> out(kKV8FirstEntry, 0);
  out[0] = 0x4B;
  out[1] = 0x56;
  out[2] = 8;
  out[3] = 0;
  out[4] = static_cast<uint8_t>(kKV8LibraryVersion & 0xFF);
  out[5] = static_cast<uint8_t>(kKV8LibraryVersion >> 8);
  // Each slot is blue, green, red; the fourth byte keeps the zero it was given when the buffer was
  // made.
  for (size_t i = 0; i < 256; ++i) {
    out[kKV8FileHeaderSize + 4 * i + 0] = palette[i].Blue;
    out[kKV8FileHeaderSize + 4 * i + 1] = palette[i].Green;
    out[kKV8FileHeaderSize + 4 * i + 2] = palette[i].Red;
  }
  for (const std::vector<uint8_t>& bytes : entryBytes) out.insert(out.end(), bytes.begin(), bytes.end());
  return out;
}

void WriteKV8Library(const std::string& path, const TKV8ColourTable& palette,
                     const std::vector<TKV8LibraryEntry>& entries) {
  WriteWholeFile(path, MakeKV8Library(palette, entries));
}

// Stored line s lies in segment s / r at row s % r, and it lands at output row h - 1 - s to undo
// the bottom-first order. Example: with r = 4, s = 9 is segment 2, row 1.
std::vector<uint8_t> ImagePixelsTopDown(TKV8Image& image) {
  image.DecodeAll();
  const uint16_t w = image.Header.Width;
  const uint16_t h = image.Header.Height;
  const uint16_t stride = TKV8Image::LineStride(w);
  const uint16_t r = TKV8Image::SegmentRows(w, h, 0);
  std::vector<uint8_t> out(static_cast<size_t>(w) * h);
  for (uint32_t s = 0; s < h; ++s) {
    TKV8ImageSegment& seg = *image.Segments[s / r];
    const uint8_t* data = seg.Lock();
    std::memcpy(out.data() + static_cast<size_t>(h - 1 - s) * w, data + static_cast<size_t>(s % r) * stride, w);
  }
  for (auto& seg : image.Segments) seg->Unlock();
  return out;
}

}  // namespace orv
