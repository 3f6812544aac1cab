// The image library file: opening, indexing, loading, sharing, surfaces, palette, and the
// reader's checks of damaged entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/Exceptions.h"
#include "images/KV8Library.h"
#include "images/KV8Writer.h"
#include "surface/KV8ImageData.h"
#include "tests/images/KV8TestUtil.h"
#include "tests/support/FailureOf.h"

namespace orv {
namespace {

using test::FailureOf;
using test::LibraryBytes;
using test::OpenBytes;
using test::TRawEntry;
using test::TRawSegment;

// Tests the picture library reader: opening from bytes or a stream, indexing entries by name
// without regard to case, loading shared reference-counted pictures, counted surface locks, the
// palette made while opening, and the refusal of damaged headers and entries. Libraries come from
// MakeKV8Library or from raw entries joined by LibraryBytes, and are opened through OpenBytes.
// Most tests then call LoadImage, LockSurface, UnlockSurface and ReleaseImage in that order, since
// a surface belongs to a loaded node and releasing the node frees both. Picture builds one writer
// entry whose pixels come from MakePicture with seed w + h, so a test can rebuild the expected
// pixels.
TKV8LibraryEntry Picture(const std::string& name, uint16_t w, uint16_t h, test::TPattern pattern, int transparent = -1) {
  TKV8LibraryEntry e;
  e.Name = name;
  e.Width = w;
  e.Height = h;
  e.Pixels = test::MakePicture(pattern, w, h, w + h);
  e.TransparentIndex = transparent;
  return e;
}

// "Map" is the first entry, so it starts at offset 1030; "nations" has transparent index 0, and
// "plain" keeps Picture's default of -1.
std::vector<uint8_t> StandardLibrary() {
  return MakeKV8Library(test::TestPalette(), {Picture("Map", 40, 30, test::TPattern::MapLike),
                                             Picture("nations", 20, 10, test::TPattern::Striped, 0),
                                             Picture("plain", 9, 5, test::TPattern::Noisy)});
}

// The state that every failed open and every Close must leave: no name, no directory, no colour
// table or palette, zero length and no loaded pictures.
void ExpectClosed(const TKV8Library& lib) {
  EXPECT_FALSE(lib.IsOpen());
  EXPECT_EQ(lib.FileName, "");
  EXPECT_TRUE(lib.Directory.empty());
  EXPECT_FALSE(lib.ColourTable.has_value());
  EXPECT_FALSE(lib.Palette.has_value());
  EXPECT_EQ(lib.FileLength, 0);
  EXPECT_TRUE(lib.Images.IsEmpty());
}

TEST(KV8Library, OpensAndIndexes) {
  TKV8Library lib;
  const std::vector<uint8_t> bytes = StandardLibrary();
  OpenBytes(lib, bytes, "lib.kv8");
  EXPECT_EQ(lib.FileName, "lib.kv8");
  EXPECT_EQ(lib.FileLength, static_cast<int64_t>(bytes.size()));
  ASSERT_EQ(lib.Directory.size(), 3u);
  // Lookup ignores case. The first entry starts at 1030, right after the header: 6 bytes, then 256
  // colours of 4 bytes each (1024), as the palette offsets in PaletteKeepsBlackAndWhiteEnds show.
  EXPECT_EQ(lib.ImageOffset("MAP"), 1030u);
  EXPECT_GT(lib.ImageOffset("Nations"), 1030u);
  // An absent name gives offset 0 rather than throwing, and a name must match whole, so "plai"
  // finds nothing.
  EXPECT_EQ(lib.ImageOffset("absent"), 0u);
  EXPECT_TRUE(lib.ImageExists("plain"));
  EXPECT_FALSE(lib.ImageExists("plai"));
  // The flag says whether the name must already exist (true) or must be free (false); either
  // mismatch throws, and the message names the name as it was given.
  lib.CheckImageName("map", true);
  lib.CheckImageName("other", false);
  EXPECT_EQ(FailureOf([&] { lib.CheckImageName("Map", false); }), "Image name \"Map\" is already in use");
  EXPECT_EQ(FailureOf([&] { lib.CheckImageName("Other", true); }), "Image \"Other\" does not exist");
  lib.Close();
  ExpectClosed(lib);
  // Once the library is closed, lookup and loading fail with the same ImageOffset message, so
  // LoadImage finds its entry through ImageOffset.
  EXPECT_EQ(FailureOf([&] { lib.ImageOffset("map"); }), "ImageOffset: no library loaded");
  EXPECT_EQ(FailureOf([&] { lib.LoadImage("map"); }), "ImageOffset: no library loaded");
}

TEST(KV8Library, BadFileHeadersLeaveItClosed) {
  struct TCase {
    const char* Name;
    std::vector<uint8_t> Bytes;
  };
  std::vector<uint8_t> good = StandardLibrary();
  auto with = [&](size_t at, uint8_t v) {
    std::vector<uint8_t> b = good;
    b[at] = v;
    return b;
  };
  // Each case changes one header byte of a good library or cuts it short. Bytes 0 and 1 hold the
  // magic letters, byte 2 the bits and bytes 4 and 5 the little-endian version (LibraryBytes
  // writes 2). 1029 bytes is one short of the header and palette.
  const TCase cases[] = {
      {"version 1", with(4, 1)},           {"magic", with(0, 'X')},
      {"magic second letter", with(1, 'X')}, {"bits", with(2, 4)},
      {"version high byte", with(5, 1)},   {"too short", std::vector<uint8_t>(good.begin(), good.begin() + 1029)},
      {"empty", {}},
  };
  for (const TCase& c : cases) {
    TKV8Library lib;
    // Every such file gives the same message and leaves the library exactly as closed as a fresh
    // one.
    EXPECT_EQ(FailureOf([&] { OpenBytes(lib, c.Bytes, "bad.kv8"); }), "ValidateKV8FileHeader: header invalid") << c.Name;
    ExpectClosed(lib);
  }
  // The reserved byte is ignored.
  TKV8Library lib;
  OpenBytes(lib, with(3, 99));
  EXPECT_TRUE(lib.IsOpen());
}

TEST(KV8Library, MissingFileIsAFileError) {
  TKV8Library lib;
  // A path that cannot be opened throws FileException rather than the header message, and the
  // library stays closed.
  EXPECT_THROW(lib.Open("/nonexistent/orvanto.kv8"), FileException);
  ExpectClosed(lib);
}

TEST(KV8Library, HeaderOnlyFileHasNoPictures) {
  TKV8Library lib;
  // The header and palette alone open with an empty directory; loading then fails on the name and
  // adds nothing to Images.
  OpenBytes(lib, LibraryBytes({}));
  EXPECT_TRUE(lib.Directory.empty());
  EXPECT_EQ(FailureOf([&] { lib.LoadImage("map"); }), "Image \"map\" does not exist");
  EXPECT_TRUE(lib.Images.IsEmpty());
}

TEST(KV8Library, LaterEntryWinsForNamesDifferingInCase) {
  // Two one-pixel, one-segment entries whose names differ only in case, told apart by their first
  // stored byte (1 against 2). The fields follow TRawEntry's order: name, width, height, segment
  // count, storage, transparent index and flag, version, segments, end table.
  TRawEntry a{"Map", 1, 1, -1, 2, 0, 0, 3, {TRawSegment{0, 0, 0, {1, 0, 0, 0}}}, {}};
  TRawEntry b = a;
  b.Name = "MAP";
  b.Segments[0].Stored = {2, 0, 0, 0};
  TKV8Library lib;
  OpenBytes(lib, LibraryBytes({a.Bytes(), b.Bytes()}));
  // The second entry begins right after the first, at 1030 plus the first entry's size. Both
  // spellings find it, so the later entry replaced the earlier one in the directory.
  const uint32_t second = static_cast<uint32_t>(1030 + a.Bytes().size());
  EXPECT_EQ(lib.ImageOffset("map"), second);
  EXPECT_EQ(lib.ImageOffset("Map"), second);
  TImageNode* node = lib.LoadImage("mAp");
  EXPECT_EQ(node->Image->Segments[0]->Lock()[0], 2);
}

TEST(KV8Library, LoadSharesOnePictureByName) {
  TKV8Library lib;
  OpenBytes(lib, StandardLibrary());
  // Loading the same name twice, in any case, returns one node with a reference count of 2, and
  // the node keeps its name in lower case.
  TImageNode* a = lib.LoadImage("Map");
  TImageNode* b = lib.LoadImage("map");
  ASSERT_EQ(a, b);
  EXPECT_EQ(a->RefCount, 2);
  EXPECT_EQ(a->Name, "map");
  EXPECT_EQ(a->Image->Header.Storage, kStoragePlain) << "decoded on load";
  EXPECT_EQ(lib.Images.Count(), 1);
  // Each release drops one reference; the node stays in Images until the last one goes, and
  // releasing null does nothing.
  lib.ReleaseImage(a);
  EXPECT_EQ(lib.Images.Count(), 1);
  EXPECT_EQ(a->RefCount, 1);
  lib.ReleaseImage(b);
  EXPECT_TRUE(lib.Images.IsEmpty());
  lib.ReleaseImage(nullptr);
}

TEST(KV8Library, BlankPicturesAreFoundByNameAndFreedByOneRelease) {
  TKV8Library lib;
  OpenBytes(lib, StandardLibrary());
  // A blank picture starts with no references and plain storage; 400 by 300 is held in two
  // segments.
  TImageNode* work = lib.CreateBlankImage("WORK", 400, 300);
  EXPECT_EQ(work->RefCount, 0);
  EXPECT_EQ(work->Image->Header.Storage, kStoragePlain);
  EXPECT_EQ(work->Image->Segments.size(), 2u);
  // LoadImage finds the blank picture by name in either case and takes a reference, so a single
  // release (count 1 to 0) frees it.
  TImageNode* found = lib.LoadImage("work");
  EXPECT_EQ(found, work);
  EXPECT_EQ(work->RefCount, 1);
  lib.ReleaseImage(work);
  EXPECT_TRUE(lib.Images.IsEmpty());

  // A blank picture may take a name of the file; neither list is searched.
  TImageNode* shadow = lib.CreateBlankImage("map", 2, 2);
  // The blank node shadows the file's entry of the same name: LoadImage returns it and never loads
  // "map" from the file.
  EXPECT_EQ(lib.LoadImage("map"), shadow);
  lib.ReleaseImage(shadow);
  EXPECT_TRUE(lib.Images.IsEmpty());
}

TEST(KV8Library, SurfacesAreCountedLocks) {
  TKV8Library lib;
  OpenBytes(lib, StandardLibrary());
  TImageNode* node = lib.LoadImage("nations");
  // Unlocking a node that has no surface is allowed and changes nothing.
  lib.UnlockSurface(node);  // nothing without a surface
  // The first lock makes the surface: 20 wide, transparent colour 0 taken from the entry, and
  // pointing at the one shared bitmap info.
  TKV8ImageData* s1 = lib.LockSurface(node);
  ASSERT_NE(s1, nullptr);
  EXPECT_EQ(s1->Width, 20);
  EXPECT_EQ(s1->TransparentColor(), 0);
  EXPECT_EQ(s1->PBMInfo, SharedBitmapInfo());
  // Later locks return the same surface and raise LockCount; the surface lives until the count
  // falls back to 0.
  EXPECT_EQ(lib.LockSurface(node), s1);
  EXPECT_EQ(node->LockCount, 2);
  lib.UnlockSurface(node);
  EXPECT_EQ(node->Surface, s1);
  lib.UnlockSurface(node);
  EXPECT_EQ(node->Surface, nullptr);
  TKV8ImageData* s2 = lib.LockSurface(node);
  ASSERT_NE(s2, nullptr);
  EXPECT_EQ(s2->GetPixel(Point{3, 2}), test::MakePicture(test::TPattern::Striped, 20, 10, 30)[2 * 20 + 3]);
  lib.ReleaseImage(node);  // frees the surface with the node
  EXPECT_TRUE(lib.Images.IsEmpty());
}

TEST(KV8Library, SharedBitmapInfoDescribesPaletteIndexes) {
  const TBitmapInfo* info = SharedBitmapInfo();
  // The shared header describes an 8-bit, one-plane, uncompressed bitmap with a 40-byte header.
  // Colour entry i holds the number i, so each pixel value is used as a palette index.
  EXPECT_EQ(info->bmiHeader.biSize, 40u);
  EXPECT_EQ(info->bmiHeader.biPlanes, 1);
  EXPECT_EQ(info->bmiHeader.biBitCount, 8);
  EXPECT_EQ(info->bmiHeader.biCompression, 0u);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(info->bmiColors[static_cast<size_t>(i)], i);
}

TEST(KV8Library, PaletteKeepsBlackAndWhiteEnds) {
  TKV8Library lib;
  // With no library open there is no palette to give.
  EXPECT_EQ(FailureOf([&] { lib.GetHPal(); }), "GetHPal: global palette unavailable");
  std::vector<uint8_t> bytes = StandardLibrary();
  // Entries 0 and 255 get other colours in the file (4 bytes per entry from byte 6), which shows
  // that the palette replaces them.
  bytes[6 + 0] = bytes[6 + 1] = bytes[6 + 2] = 77;                  // entry 0
  bytes[6 + 1020] = bytes[6 + 1021] = bytes[6 + 1022] = 12;         // entry 255
  OpenBytes(lib, bytes);
  ASSERT_TRUE(lib.Palette.has_value()) << "made while opening";
  const TPalette& pal = lib.GetHPal();
  EXPECT_EQ(&pal, &lib.GetHPal()) << "made once";
  // Whatever the file holds, entry 0 becomes black and entry 255 white with no flags; the entries
  // between keep the file's colours and get PC_NOCOLLAPSE.
  EXPECT_EQ(pal.Entries[0], (TPaletteEntry{0, 0, 0, 0}));
  EXPECT_EQ(pal.Entries[255], (TPaletteEntry{255, 255, 255, 0}));
  const TKV8ColourTable colours = test::TestPalette();
  for (size_t i : {1u, 10u, 128u, 245u, 254u})
    EXPECT_EQ(pal.Entries[i], (TPaletteEntry{colours[i].Red, colours[i].Green, colours[i].Blue, PC_NOCOLLAPSE})) << i;
  lib.Close();
  EXPECT_EQ(FailureOf([&] { lib.GetHPal(); }), "GetHPal: global palette unavailable");
}

// Reads counted, to see when segment bytes are fetched.
class TCountingStream : public TMemoryStream {
 public:
  using TMemoryStream::TMemoryStream;
  // Counts the bytes asked for rather than the bytes returned, which still gives an upper bound on
  // what was fetched.
  size_t Read(void* buffer, size_t count) override {
    BytesRead += count;
    return TMemoryStream::Read(buffer, count);
  }
  size_t BytesRead = 0;
};

TEST(KV8Library, PlainPictureSegmentsAreReadWhenFirstLocked) {
  TKV8LibraryEntry big = Picture("big", 640, 480, test::TPattern::Striped);
  // Left uncompressed, the segments need no decoding, so loading leaves their bytes in the file
  // until a lock needs them.
  big.Compress = false;
  // The raw pointer is taken before ownership moves into the library, so the count can be read
  // later; it stays valid only while lib holds the stream.
  auto stream = std::make_unique<TCountingStream>(MakeKV8Library(test::TestPalette(), {big}));
  TCountingStream* counter = stream.get();
  TKV8Library lib;
  lib.OpenStream(std::move(stream), "plain.kv8");
  TImageNode* node = lib.LoadImage("big");
  // Loading reads little beyond the 1030 bytes of header and palette plus the entry's own header,
  // so it stays under 2000 bytes.
  EXPECT_LT(counter->BytesRead, 2000u) << "no segment read on load";
  for (const auto& seg : node->Image->Segments) EXPECT_TRUE(seg->IsAbsent());
  TKV8ImageData* surface = lib.LockSurface(node);
  ASSERT_NE(surface, nullptr);
  const std::vector<uint8_t> px = test::MakePicture(test::TPattern::Striped, 640, 480, 1120);
  // Reading one pixel of the bottom line fetches only the first segment, so the bottom lines are
  // stored first. The other four stay absent, and the bytes read grow by about one segment (640 *
  // 96 bytes).
  EXPECT_EQ(surface->GetPixel(Point{5, 479}), px[479 * 640 + 5]);
  EXPECT_FALSE(node->Image->Segments[0]->IsAbsent());
  for (size_t k = 1; k < 5; ++k) EXPECT_TRUE(node->Image->Segments[k]->IsAbsent()) << k;
  EXPECT_LT(counter->BytesRead, 2000u + 640 * 96 + 10);
}

// Damaged entries: the picture is refused, the library stays usable.
TEST(KV8Library, DamagedEntriesAreRefused) {
  // A compressed 4 by 2 entry with one segment that decodes; each case changes one field of it.
  // AtOpen cases are caught while the directory is built, and the rest only when the picture is
  // loaded.
  const TRawEntry good{"pic", 4, 2, -1, 1, 0, 0, 3, {TRawSegment{200, 201, kSegCompressed, {6, 1, 7}}}, {}};
  struct TCase {
    const char* Name;
    TRawEntry Entry;
    bool AtOpen;  // refused while indexing
    const char* Failure = "Invalid KV8 image header";
  };
  auto mod = [&](auto f) {
    TRawEntry e = good;
    f(e);
    return e;
  };
  // Faults in the entry header, such as storage, version, size, segment count or an end table at
  // odds with the entry or the file, show at open. Faults in a segment's bytes or in decoding show
  // only at load.
  const TCase cases[] = {
      {"storage 0", mod([](TRawEntry& e) { e.Storage = 0; }), true},
      {"storage 3", mod([](TRawEntry& e) { e.Storage = 3; }), true},
      {"version 2", mod([](TRawEntry& e) { e.Version = 2; }), true},
      {"zero width", mod([](TRawEntry& e) { e.Width = 0; }), true},
      {"zero height", mod([](TRawEntry& e) { e.Height = 0; }), true},
      {"segment count too high", mod([](TRawEntry& e) { e.Segments.push_back(e.Segments[0]); }), true},
      {"width beyond the format", mod([](TRawEntry& e) { e.Width = 65535; }), true},
      {"entry size below its table", mod([](TRawEntry& e) { e.EndTable = {20}; }), true},
      {"entry past the file", mod([](TRawEntry& e) { e.EndTable = {5000}; }), true},
      {"segment shorter than its header", mod([](TRawEntry& e) { e.EndTable = {23}; e.Length = 23; }), false},
      {"plain segment shorter than its lines", mod([](TRawEntry& e) { e.Storage = 2; }), false},
      {"uncompressed segment shorter than its lines", mod([](TRawEntry& e) { e.Segments[0].Flags = 0; }), false},
      {"decoder failure", mod([](TRawEntry& e) { e.Segments[0].Stored = {7}; }), false, "Decode: invalid line code"},
      {"segment storing nothing", mod([](TRawEntry& e) { e.Segments[0].Stored = {}; }), false,
       "Decode: source buffer overflow"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TKV8Library lib;
    // A good entry follows, so that the damaged one lies inside the file, not at its end.
    TRawEntry after = good;
    after.Name = "after";
    const std::vector<uint8_t> bytes = LibraryBytes({c.Entry.Bytes(), after.Bytes()});
    if (c.AtOpen) {
      // An AtOpen case always gives the header message, so c.Failure is not compared; the whole
      // library is refused, not just the one entry.
      EXPECT_EQ(FailureOf([&] { OpenBytes(lib, bytes); }), "Invalid KV8 image header");
      ExpectClosed(lib);
      continue;
    }
    OpenBytes(lib, bytes);
    // A failed load adds no node and leaves the library open for its other pictures.
    const std::string failure = FailureOf([&] { lib.LoadImage("pic"); });
    EXPECT_EQ(failure, c.Failure);
    EXPECT_TRUE(lib.Images.IsEmpty());
    EXPECT_TRUE(lib.IsOpen());
  }
  TKV8Library lib;
  OpenBytes(lib, LibraryBytes({good.Bytes()}));
  TKV8ImageData* s = lib.LockSurface(lib.LoadImage("PIC"));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GetPixel(Point{3, 0}), 1);
}

// A library file of more than 4 GiB without the memory: the given regions hold bytes, every
// other byte reads as zero.
class TSparseStream : public TStream {
 public:
  // Regions maps each starting offset to its bytes; Length is the size reported, which may far
  // exceed the memory used.
  TSparseStream(std::map<int64_t, std::vector<uint8_t>> regions, int64_t length)
      : Regions(std::move(regions)), Length(length) {}
  size_t Read(void* buffer, size_t count) override {
    // A read at or past the end gives 0. Otherwise the read is clipped to the bytes left,
    // zero-filled, and overlaid with every region byte inside it; where regions overlap, the one
    // with the later start wins, since the map is walked in key order.
    if (Pos >= Length || count == 0) return 0;
    count = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(count), Length - Pos));
    auto* out = static_cast<uint8_t*>(buffer);
    std::fill(out, out + count, uint8_t{0});
    for (const auto& [at, bytes] : Regions)
      for (size_t k = 0; k < bytes.size(); ++k) {
        const int64_t p = at + static_cast<int64_t>(k);
        if (p >= Pos && p < Pos + static_cast<int64_t>(count)) out[p - Pos] = bytes[k];
      }
    Pos += static_cast<int64_t>(count);
    return count;
  }
  int64_t Size() const override { return Length; }
  int64_t Position() const override { return Pos; }
  // A negative seek clamps to 0; a seek past Length is kept and makes Read return 0.
  void Seek(int64_t position) override { Pos = std::max<int64_t>(position, 0); }

 private:
  std::map<int64_t, std::vector<uint8_t>> Regions;
  int64_t Length;
  int64_t Pos = 0;
};

// Entry offsets are 32 bits: the reader refuses an entry that starts past them rather than
// index it at a wrong place, and the writer refuses to make such a library.
TEST(KV8Library, EntriesPastFourGiBAreRefusedOnBothSides) {
  // Entries that claim sizes, to place the next entry far into the file.
  const auto entry = [](const std::string& name, uint32_t size) {
    // The end table holds one value, size, which is the entry's last end, so the reader takes it
    // as the entry size and looks for the next entry that far on.
    return TRawEntry{name, 4, 1, -1, 1, 0, 0, 3, {TRawSegment{200, 201, kSegCompressed, {6, 1}}}, {size}}.Bytes();
  };
  std::vector<uint8_t> header = LibraryBytes({});
  header.resize(kKV8FirstEntry);
  // The first entry claims 0xF0000000 bytes, so the second starts that far past the first.
  const int64_t second = kKV8FirstEntry + int64_t{0xF0000000};
  // SecondSize places the third entry at second + SecondSize. UINT32_MAX - second puts it at
  // offset 0xFFFFFFFF, the largest a 32-bit offset holds; one more puts it at 2^32, and 0x20000000
  // puts it well beyond.
  const struct {
    const char* Name;
    uint32_t SecondSize;
    bool Opens;
  } kCases[] = {
      {"the last entry starts at 4 GiB less one", uint32_t(UINT32_MAX - second), true},
      {"the last entry starts at 4 GiB", uint32_t(UINT32_MAX - second + 1), false},
      {"the last entry starts far past 4 GiB", 0x20000000, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    const int64_t third = second + c.SecondSize;
    // The third entry states its real size, so the stream ends exactly where it does.
    const std::vector<uint8_t> last = entry("three", static_cast<uint32_t>(entry("three", 0).size()));
    // Only the header and the three entries are stored, each at its offset; every byte between
    // them reads as zero.
    auto stream = std::make_unique<TSparseStream>(
        std::map<int64_t, std::vector<uint8_t>>{{0, header},
                                                {kKV8FirstEntry, entry("one", 0xF0000000)},
                                                {second, entry("two", c.SecondSize)},
                                                {third, last}},
        third + static_cast<int64_t>(last.size()));
    TKV8Library lib;
    if (c.Opens) {
      lib.OpenStream(std::move(stream), "big.kv8");
      // Only in the opening case does the offset fit in 32 bits, so the cast is exact.
      EXPECT_EQ(lib.ImageOffset("three"), static_cast<uint32_t>(third));
    } else {
      // An entry starting at 2^32 or later refuses the whole open and leaves the library closed.
      EXPECT_EQ(FailureOf<KV8Exception>([&] { lib.OpenStream(std::move(stream), "big.kv8"); }),
                "Invalid KV8 image header");
      ExpectClosed(lib);
    }
  }

  // The writer works the offsets out from the entries' sizes before it makes any file.
  EXPECT_EQ(KV8EntryOffsets({10, 20, 30}), (std::vector<uint64_t>{1030, 1040, 1060}));
  // Offsets are 1030, 1030 + 10 and 1040 + 20. The second argument caps the last offset: 1060 is
  // allowed and 1059 throws. Without it the cap is UINT32_MAX, as the next two cases show, one at
  // it and one a byte over.
  EXPECT_EQ(KV8EntryOffsets({10, 20, 30}, 1060), (std::vector<uint64_t>{1030, 1040, 1060}));
  EXPECT_EQ(FailureOf<KV8Exception>([] { KV8EntryOffsets({10, 20, 30}, 1059); }),
            "WriteKV8Library: the library is larger than 4 GiB");
  EXPECT_EQ(KV8EntryOffsets({UINT32_MAX - 1030, 7}).back(), uint64_t{UINT32_MAX});
  EXPECT_EQ(FailureOf<KV8Exception>([] { KV8EntryOffsets({UINT32_MAX - 1029, 7}); }),
            "WriteKV8Library: the library is larger than 4 GiB");
  // Each size is 3 * 2^31. Their sum would wrap in 32 bits, yet in 64 bits it is still seen as too
  // large.
  EXPECT_EQ(FailureOf<KV8Exception>([] { KV8EntryOffsets({uint64_t{3} << 31, uint64_t{3} << 31, 1}); }),
            "WriteKV8Library: the library is larger than 4 GiB");
}

TEST(KV8Library, DecreasingEndTableIsRefused) {
  // Two segments (65280 x 2): the first end lies past the second.
  TRawEntry e{"two", 65280, 2, -1, 1, 0, 0, 3,
              {TRawSegment{200, 201, kSegCompressed, {6, 1}}, TRawSegment{200, 201, kSegCompressed, {6, 2}}}, {}};
  // Both end tables break increasing order: equal ends, or a first end past the second. Length
  // cuts the entry at the second end so that it agrees with the file, and the fault is caught only
  // at load.
  std::vector<uint8_t> bytes = e.Bytes();
  const uint32_t last = static_cast<uint32_t>(bytes.size());
  TKV8Library lib;
  for (const std::vector<uint32_t>& table : {std::vector<uint32_t>{last, last}, std::vector<uint32_t>{last - 1, last - 3}}) {
    e.EndTable = table;
    e.Length = table[1];
    OpenBytes(lib, LibraryBytes({e.Bytes()}));
    EXPECT_EQ(FailureOf([&] { lib.LoadImage("two"); }), "Invalid KV8 image header");
  }
  e.Length = 0;
  e.EndTable = {};
  OpenBytes(lib, LibraryBytes({e.Bytes()}));
  TKV8ImageData* s = lib.LockSurface(lib.LoadImage("two"));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GetPixel(Point{100, 0}), 2);
  EXPECT_EQ(s->GetPixel(Point{100, 1}), 1);
}

TEST(KV8Image, LoadFailureLeavesNoSegmentsAndNoStream) {
  // Storage 3 is refused. The failed load leaves the image unloaded: no stream, no segments and
  // storage none.
  TRawEntry bad{"x", 4, 1, -1, 3, 0, 0, 3, {TRawSegment{1, 2, 8, {6, 1}}}, {}};
  TMemoryStream s(bad.Bytes());
  TKV8Image image;
  EXPECT_EQ(FailureOf([&] { image.LoadFromStream(s); }), "Invalid KV8 image header");
  EXPECT_EQ(image.Stream, nullptr);
  EXPECT_TRUE(image.Segments.empty());
  EXPECT_EQ(image.Header.Storage, kStorageNone);
}

TEST(KV8Image, EntryReaders) {
  TRawEntry e{"LongName9", 4, 1, -1, 1, 0, 0, 3, {TRawSegment{1, 2, 8, {6, 1}}}, {}};
  TMemoryStream s(e.Bytes());
  // The name field is 8 bytes, so a longer name is cut to 8, and the stream is left after the
  // 18-byte fixed header. The size is the 4-byte end that follows, the single segment's end.
  EXPECT_EQ(TKV8Image::ReadEntryName(s), "LongName");
  EXPECT_EQ(s.Position(), 18);
  s.Seek(0);
  EXPECT_EQ(TKV8Image::ReadEntrySize(s), e.Bytes().size());
  EXPECT_EQ(s.Position(), 22);
}

TEST(KV8Image, CreateSurfaceGivesNilOnDecodeFailure) {
  // Stored byte 7 makes decoding fail ("Decode: invalid line code" in the damaged cases). Here the
  // load succeeds, and the failure shows as a null surface rather than an exception.
  TRawEntry bad{"x", 4, 1, -1, 1, 0, 0, 3, {TRawSegment{1, 2, 8, {7}}}, {}};
  TMemoryStream s(bad.Bytes());
  TKV8Image image;
  image.LoadFromStream(s);
  EXPECT_EQ(image.CreateSurface(SharedBitmapInfo()), nullptr);
  EXPECT_TRUE(image.Segments.empty()) << "DecodeAll frees every segment on failure";
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

TEST(KV8Image, UncompressedSegmentOfACodedImageIsUsedAsItIs) {
  TRawEntry e{"asis", 4, 2, -1, 1, 0, 0, 3, {TRawSegment{0, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8}}}, {}};
  TMemoryStream s(e.Bytes());
  TKV8Image image;
  image.LoadFromStream(s);
  std::unique_ptr<TKV8ImageData> surface(image.CreateSurface(SharedBitmapInfo()));
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->GetPixel(Point{0, 1}), 1);
  EXPECT_EQ(surface->GetPixel(Point{3, 0}), 8);
  // The surface goes back through ReleaseSurface rather than through the unique_ptr's delete.
  image.ReleaseSurface(surface.release());
}

// A fetch that fails leaves the segment absent with its size, so that a later lock tries again
// (and succeeds once the file holds the bytes).
TEST(KV8Image, FetchFromAShortenedFileFailsAndIsTriedAgain) {
  // Storage 2 leaves the segment unread at load, with its size (8) known; cutting 2 bytes off the
  // stream afterwards makes every fetch fail.
  TRawEntry e{"plain", 4, 2, -1, 2, 0, 0, 3, {TRawSegment{0, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8}}}, {}};
  const std::vector<uint8_t> whole = e.Bytes();
  TMemoryStream s(whole);
  TKV8Image image;
  image.LoadFromStream(s);
  s.Data().resize(whole.size() - 2);
  TKV8ImageSegment& seg = *image.Segments[0];
  // Two failures in a row show that a failure leaves the segment absent, unlocked and with its
  // size kept, ready to be tried again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(FailureOf([&] { seg.Lock(); }), "ReloadSegment: library file ends early");
    EXPECT_TRUE(seg.IsAbsent()) << "attempt " << attempt;
    EXPECT_FALSE(seg.IsLocked());
    EXPECT_EQ(seg.Size, 8);
  }
  std::unique_ptr<TKV8ImageData> surface(image.CreateSurface(SharedBitmapInfo()));
  ASSERT_NE(surface, nullptr);
  // A surface can still be made; the failed fetch shows only when a pixel is read.
  EXPECT_EQ(FailureOf([&] { surface->GetPixel(Point{0, 0}); }), "StartLine: Lock failed");

  s.Data() = whole;
  EXPECT_EQ(surface->GetPixel(Point{0, 0}), 5) << "the top line is stored last";
  EXPECT_EQ(surface->GetPixel(Point{3, 1}), 4);
  EXPECT_FALSE(seg.IsAbsent());
  image.ReleaseSurface(surface.release());
}

}  // namespace
}  // namespace orv
