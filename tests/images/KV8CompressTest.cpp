// The compressor: round trips through the decoder and the coding choices it makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Exceptions.h"
#include "images/KV8Image.h"
#include "images/KV8Writer.h"
#include "tests/images/KV8TestUtil.h"
#include "tests/support/FailureOf.h"

namespace orv {
namespace {

using test::FailureOf;
using test::MakePicture;
using test::TPattern;

// The decoded layout (bottom line first, padded) of a top-down picture.
TMemoryStream SourceOf(const std::vector<uint8_t>& px, uint16_t w, uint16_t h) {
  const uint16_t stride = TKV8Image::LineStride(w);
  TMemoryStream s;
  s.Data().assign(static_cast<size_t>(stride) * h, 0xEE);  // padding must not leak into pictures
  for (int y = 0; y < h; ++y)
    std::memcpy(s.Data().data() + static_cast<size_t>(h - 1 - y) * stride, px.data() + static_cast<size_t>(y) * w, w);
  return s;
}

struct TRoundTrip {
  TPattern Pattern;
  const char* Name;
};

TEST(KV8Compress, RoundTripRestoresEveryPixel) {
  const TRoundTrip patterns[] = {{TPattern::Flat, "flat"},
                                 {TPattern::Striped, "striped"},
                                 {TPattern::Noisy, "noisy"},
                                 {TPattern::MapLike, "map-like"}};
  const struct { uint16_t W, H; } sizes[] = {{1, 1}, {2, 7}, {3, 5}, {4, 4}, {5, 9}, {17, 13}, {300, 500}, {560, 674}, {1000, 3}};
  for (const auto& p : patterns)
    for (const auto& s : sizes) {
      SCOPED_TRACE(std::string(p.Name) + " " + std::to_string(s.W) + "x" + std::to_string(s.H));
      const std::vector<uint8_t> px = MakePicture(p.Pattern, s.W, s.H, s.W * 31u + s.H);
      TMemoryStream source = SourceOf(px, s.W, s.H);
      TKV8Image image;
      image.Build("pic", &source, s.W, s.H);
      ASSERT_EQ(image.Header.Storage, kStorageCoded);
      for (const auto& seg : image.Segments) {
        ASSERT_TRUE(seg->Flags & kSegCompressed);
        ASSERT_LT(seg->Size, s.W * TKV8Image::SegmentRows(s.W, s.H, seg->Index) + 1u);
      }
      // Through the file format and back.
      TKV8Image loaded;
      TMemoryStream entry(SerializeKV8Entry(image));
      loaded.LoadFromStream(entry);
      EXPECT_EQ(ImagePixelsTopDown(loaded), px);
      const uint16_t stride = TKV8Image::LineStride(s.W);
      for (auto& seg : loaded.Segments) {
        const uint8_t* d = seg->Lock();
        for (int j = 0; j < TKV8Image::SegmentRows(s.W, s.H, seg->Index); ++j)
          for (int x = s.W; x < stride; ++x) ASSERT_EQ(d[j * stride + x], 0);
        seg->Unlock();
      }
    }
}

TEST(KV8Compress, FlatPictureCodesFillThenCopies) {
  const std::vector<uint8_t> px = MakePicture(TPattern::Flat, 6, 4);
  TMemoryStream source = SourceOf(px, 6, 4);
  TKV8Image image;
  image.Build("", &source, 6, 4);
  TKV8ImageSegment& seg = *image.Segments[0];
  std::vector<uint8_t> stored(seg.Lock(), seg.Lock() + seg.Size);
  EXPECT_EQ(stored, (std::vector<uint8_t>{6, 37, 7, 7, 7}));
  EXPECT_EQ(seg.Flags, kSegCompressed);
}

TEST(KV8Compress, MiddleChangeCodesLeadRunsAndRestCopy) {
  TKV8ImageSegment seg(nullptr, 0);
  seg.Escape1 = 1;
  seg.Escape2 = 2;
  std::vector<uint8_t> prev(20), line(20);
  for (int i = 0; i < 20; ++i) prev[i] = line[i] = static_cast<uint8_t>(10 + i);
  line[10] = 99;
  line[11] = 98;
  const std::vector<uint8_t> coded = seg.EncodeLine(line.data(), false, 20, prev.data());
  EXPECT_EQ(coded, (std::vector<uint8_t>{10, 1, 99, 98, 1, 2, 0}));
}

TEST(KV8Compress, RandomSegmentFallsBackToRawRows) {
  const std::vector<uint8_t> px = MakePicture(TPattern::Noisy, 64, 64, 7);
  TMemoryStream source = SourceOf(px, 64, 64);
  TKV8Image image;
  image.Build("", &source, 64, 64);
  EXPECT_EQ(image.Segments[0]->Flags, kSegCompressed | kSegRawRows);
  EXPECT_EQ(image.Segments[0]->Size, 64 * 64);
}

TEST(KV8Compress, EscapesAreTheRarestValues) {
  uint8_t e1 = 0, e2 = 0;
  std::vector<uint8_t> all(256 * 4);
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<uint8_t>(i);
  TMemoryStream equal(all);
  TKV8ImageSegment::ChooseEscapes(equal, 0, 4, 256, e1, e2);
  EXPECT_EQ(e1, 1);
  EXPECT_EQ(e2, 2);

  // Every value twice except 200 and 100 once: ties go to the smaller value; 0 never counts.
  std::vector<uint8_t> some;
  for (int v = 0; v < 256; ++v)
    for (int k = 0; k < (v == 100 || v == 200 ? 1 : 2); ++k) some.push_back(static_cast<uint8_t>(v));
  some.resize(2 * 256, 0);
  TMemoryStream fewer(some);
  TKV8ImageSegment::ChooseEscapes(fewer, 0, 2, 256, e1, e2);
  EXPECT_EQ(e1, 100);
  EXPECT_EQ(e2, 200);
  TKV8ImageSegment::ChooseEscapes(fewer, 0, 0, 256, e1, e2);
  EXPECT_EQ(e1, 0);
  EXPECT_EQ(e2, 0);
}

TEST(KV8Compress, EmitRunForms) {
  TKV8ImageSegment seg(nullptr, 0);
  seg.Escape1 = 1;
  seg.Escape2 = 2;
  const struct { uint8_t V; int Count; std::vector<uint8_t> Bytes; } cases[] = {
      {9, 3, {2, 9}},    {9, 4, {1, 4, 9}}, {1, 3, {1, 3, 1}}, {2, 3, {1, 3, 2}},  {1, 1, {1, 0}},
      {1, 2, {1, 1}},    {2, 1, {2, 1}},    {2, 2, {2, 2}},    {9, 1, {9}},        {9, 2, {9, 9}},
      {0, 255, {1, 255, 0}},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> out;
    seg.EmitRun(out, c.V, c.Count);
    EXPECT_EQ(out, c.Bytes) << int(c.V) << " x" << c.Count;
  }
}

TEST(KV8Compress, BlankBuildAndFailures) {
  TKV8Image image;
  image.Build("ignored", nullptr, 640, 480);
  EXPECT_EQ(image.Header.Storage, kStoragePlain);
  ASSERT_EQ(image.Segments.size(), 5u);
  for (const auto& seg : image.Segments) EXPECT_EQ(seg->Size, 640 * 96);
  EXPECT_EQ(image.Header.NameText(), "ignored");

  TMemoryStream shortSource(std::vector<uint8_t>(10, 1));
  EXPECT_EQ(FailureOf<KV8Exception>([&] { image.Build("x", &shortSource, 8, 8); }),
            "Compress: source stream ends early");
  EXPECT_TRUE(image.Segments.empty());
  EXPECT_EQ(image.Header.Storage, kStorageNone);

  EXPECT_EQ(FailureOf<KV8Exception>([&] { image.Build("x", nullptr, 65280, 300); }),  // 300 segments
            "Build: picture too large");
  EXPECT_TRUE(image.Segments.empty());
}

}  // namespace
}  // namespace orv
