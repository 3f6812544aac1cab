// The compressor: round trips through the decoder and the coding choices it makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Exceptions.h"
#include "images/KV8Coder.h"
#include "images/KV8Image.h"
#include "images/KV8Library.h"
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

// Compresses a top-down picture in the given coding and returns the built image.
void Build(TKV8Image& image, const std::vector<uint8_t>& px, uint16_t w, uint16_t h, TKV8Coding coding) {
  TMemoryStream source = SourceOf(px, w, h);
  image.Coding = coding;
  image.Build("pic", &source, w, h);
}

// Every pixel back, with zero padding, through the file format.
void ExpectRoundTrip(TKV8Image& image, const std::vector<uint8_t>& px) {
  const uint16_t w = image.Width(), h = image.Height();
  ASSERT_EQ(image.Header.Storage, kStorageCoded);
  for (const auto& seg : image.Segments) {
    ASSERT_TRUE(seg->Flags & kSegCompressed);
    // Never more than the raw pixels (the raw fallback is exactly that).
    ASSERT_LE(seg->Size, w * TKV8Image::SegmentRows(w, h, seg->Index));
  }
  TKV8Image loaded;
  TMemoryStream entry(SerializeKV8Entry(image));
  loaded.LoadFromStream(entry);
  EXPECT_EQ(ImagePixelsTopDown(loaded), px);
  const uint16_t stride = TKV8Image::LineStride(w);
  for (auto& seg : loaded.Segments) {
    const uint8_t* d = seg->Lock();
    for (int j = 0; j < TKV8Image::SegmentRows(w, h, seg->Index); ++j)
      for (int x = w; x < stride; ++x) ASSERT_EQ(d[j * stride + x], 0);
    seg->Unlock();
  }
}

const struct {
  TPattern Pattern;
  const char* Name;
} kPatterns[] = {{TPattern::Flat, "flat"},       {TPattern::Striped, "striped"},     {TPattern::Noisy, "noisy"},
                 {TPattern::MapLike, "map-like"}, {TPattern::Stepped, "stepped"}, {TPattern::Sparse, "sparse"}};
const struct {
  uint16_t W, H;
} kSizes[] = {{1, 1}, {2, 7}, {3, 5}, {4, 4}, {5, 9}, {17, 13}, {1, 300}, {300, 500}, {560, 674}, {1000, 3}, {600, 40}};
const struct {
  TKV8Coding Coding;
  const char* Name;
} kCodings[] = {{TKV8Coding::Shortest, "shortest"}, {TKV8Coding::Greedy, "greedy"}, {TKV8Coding::RunsOnly, "runs only"}};

TEST(KV8Compress, RoundTripRestoresEveryPixel) {
  std::set<uint8_t> schemes;
  for (const auto& coding : kCodings)
    for (const auto& p : kPatterns)
      for (const auto& s : kSizes) {
        SCOPED_TRACE(std::string(coding.Name) + " " + p.Name + " " + std::to_string(s.W) + "x" + std::to_string(s.H));
        const std::vector<uint8_t> px = MakePicture(p.Pattern, s.W, s.H, s.W * 31u + s.H);
        TKV8Image image;
        Build(image, px, s.W, s.H, coding.Coding);
        ExpectRoundTrip(image, px);
        for (const auto& seg : image.Segments) schemes.insert(seg->Flags & (kSegRawRows | kSegRunsOnly));
      }
  // The table reaches every scheme: line codes, runs only and raw lines.
  EXPECT_EQ(schemes, (std::set<uint8_t>{0, kSegRunsOnly, kSegRawRows}));
}

// The shortest coding picks the scheme that pays: raw lines for noise, runs only where runs go
// on from line to line, line codes for a map.
TEST(KV8Compress, ShortestCodingTakesTheSchemeThatPays) {
  const struct {
    TPattern Pattern;
    uint16_t W, H;
    uint8_t Scheme;
  } cases[] = {
      {TPattern::Noisy, 64, 64, kSegRawRows},
      {TPattern::Stepped, 1, 300, kSegRunsOnly},
      {TPattern::Flat, 6, 4, kSegRunsOnly},
      {TPattern::MapLike, 300, 200, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H));
    const std::vector<uint8_t> px = MakePicture(c.Pattern, c.W, c.H, 7);
    TKV8Image image;
    Build(image, px, c.W, c.H, TKV8Coding::Shortest);
    EXPECT_EQ(image.Segments[0]->Flags, kSegCompressed | c.Scheme);
    ExpectRoundTrip(image, px);
  }
}

// The stored size of each segment of an entry, from its end table.
std::vector<uint32_t> SegmentSizes(const std::vector<uint8_t>& entry) {
  const size_t count = entry[12];
  std::vector<uint32_t> sizes;
  uint32_t start = static_cast<uint32_t>(18 + 4 * count);
  for (size_t i = 0; i < count; ++i) {
    uint32_t end = 0;
    for (int b = 3; b >= 0; --b) end = end << 8 | entry[18 + 4 * i + static_cast<size_t>(b)];
    sizes.push_back(end - start);
    start = end;
  }
  return sizes;
}

// The pictures the shortest coding is measured on: synthetic ones and, when the committed
// library is at hand, its own.
std::vector<std::pair<std::string, TKV8LibraryEntry>> YardstickPictures() {
  std::vector<std::pair<std::string, TKV8LibraryEntry>> out;
  for (const auto& p : kPatterns)
    for (const auto& s : kSizes) {
      TKV8LibraryEntry e;
      e.Name = "pic";
      e.Width = s.W;
      e.Height = s.H;
      e.Pixels = MakePicture(p.Pattern, s.W, s.H, s.W * 7u + s.H);
      out.emplace_back(std::string(p.Name) + " " + std::to_string(s.W) + "x" + std::to_string(s.H), std::move(e));
    }
  TKV8Library library;
  library.Open(std::string(ORVANTO_SOURCE_DIR) + "/data/orvanto.kv8");
  for (const auto& [name, offset] : library.Directory) {
    TImageNode* node = library.LoadImage(name);
    TKV8LibraryEntry e;
    e.Name = name;
    e.Width = node->Image->Width();
    e.Height = node->Image->Height();
    e.Pixels = ImagePixelsTopDown(*node->Image);
    library.ReleaseImage(node);
    out.emplace_back("library picture " + name, std::move(e));
  }
  return out;
}

TEST(KV8Compress, ShortestIsNeverLongerThanGreedy) {
  size_t shorter = 0;
  for (auto& [name, entry] : YardstickPictures()) {
    SCOPED_TRACE(name);
    entry.Coding = TKV8Coding::Greedy;
    const std::vector<uint8_t> greedy = MakeKV8Entry(entry);
    entry.Coding = TKV8Coding::Shortest;
    const std::vector<uint8_t> shortest = MakeKV8Entry(entry);
    // Segment by segment: every segment's end moves no further than greedy's.
    ASSERT_EQ(shortest[12], greedy[12]);
    const std::vector<uint32_t> greedySizes = SegmentSizes(greedy), shortestSizes = SegmentSizes(shortest);
    for (size_t i = 0; i < greedySizes.size(); ++i) EXPECT_LE(shortestSizes[i], greedySizes[i]) << "segment " << i;
    EXPECT_LE(shortest.size(), greedy.size());
    shorter += shortest.size() < greedy.size();
  }
  EXPECT_GT(shorter, 0u);
}
// Decodes a segment of lines stored bottom first (width pixels each, no padding).
std::vector<uint8_t> DecodeSegment(TKV8Escapes escapes, uint8_t flags, const std::vector<uint8_t>& stored,
                                   uint16_t width, uint16_t rows) {
  TKV8ImageSegment seg(nullptr, 0);
  seg.Allocate(static_cast<uint32_t>(stored.size()));
  if (!stored.empty()) std::memcpy(seg.Lock(), stored.data(), stored.size());
  seg.Unlock();
  seg.Escape1 = escapes.E1;
  seg.Escape2 = escapes.E2;
  seg.Flags = kSegCompressed | flags;
  seg.Decode(width, rows);
  const uint16_t stride = TKV8Image::LineStride(width);
  std::vector<uint8_t> lines;
  for (size_t j = 0; j < rows; ++j) lines.insert(lines.end(), seg.Lock() + j * stride, seg.Lock() + j * stride + width);
  return lines;
}

// One line over the line below it: the bytes each coding gives, which must decode to the line.
TEST(KV8Compress, LineCodings) {
  const TKV8Escapes escapes{1, 2};
  struct TCase {
    const char* Name;
    std::vector<uint8_t> Previous, Line, Shortest, Greedy;
  };
  std::vector<TCase> cases;
  {
    TCase c{"a change in the middle: leading copy, runs, copy of the rest", {}, {}, {10, 1, 99, 98, 1, 2, 0}, {}};
    for (int i = 0; i < 20; ++i) c.Previous.push_back(static_cast<uint8_t>(10 + i));
    c.Line = c.Previous;
    c.Line[10] = 99;
    c.Line[11] = 98;
    c.Greedy = c.Shortest;
    cases.push_back(c);
  }
  {
    // Greedy caps the leading copy at 255 and copies the rest inside the escape runs.
    TCase c{"a leading copy longer than 255", std::vector<uint8_t>(600, 5), {}, {255, 255, 89, 6, 77},
            {255, 1, 1, 2, 255, 1, 2, 89, 77}};
    c.Line = c.Previous;
    c.Line[599] = 77;
    cases.push_back(c);
  }
  {
    // Zeros over a line that differs: copied, then XORed to zero by code 2.
    TCase c{"code 2 after a leading copy of zeros", {}, {}, {16, 2, 1, 24, 3}, {2, 1, 16, 9, 1, 24, 3}};
    for (int x = 0; x < 40; ++x) {
      c.Previous.push_back(x < 16 ? 9 : static_cast<uint8_t>(100 + x));
      c.Line.push_back(x < 16 ? 0 : static_cast<uint8_t>((100 + x) ^ 3));
    }
    cases.push_back(c);
  }
  {
    TCase c{"the same line: code 7", {4, 5, 6, 7, 8}, {4, 5, 6, 7, 8}, {7}, {7}};
    cases.push_back(c);
  }
  {
    TCase c{"escape values in a line",
            std::vector<uint8_t>(16, 3),
            {1, 1, 2, 2, 2, 1, 2, 7, 7, 7, 7, 7, 7, 7, 7, 7},
            {1, 1, 1, 1, 3, 2, 1, 0, 2, 1, 1, 9, 7},
            {}};
    c.Greedy = c.Shortest;
    cases.push_back(c);
  }
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto width = static_cast<uint16_t>(c.Line.size());
    TKV8ShortestCoder shortest(escapes, width);
    std::vector<uint8_t> coded;
    shortest.Line(c.Line.data(), c.Previous.data(), coded);
    EXPECT_EQ(coded, c.Shortest);
    const TKV8GreedyCoder greedy(escapes, width);
    EXPECT_EQ(greedy.Line(c.Line.data(), c.Previous.data()), c.Greedy);
    for (const std::vector<uint8_t>& line : {c.Shortest, c.Greedy}) {
      std::vector<uint8_t> stored{0};
      stored.insert(stored.end(), c.Previous.begin(), c.Previous.end());
      stored.insert(stored.end(), line.begin(), line.end());
      std::vector<uint8_t> both = c.Previous;
      both.insert(both.end(), c.Line.begin(), c.Line.end());
      EXPECT_EQ(DecodeSegment(escapes, 0, stored, width, 2), both);
    }
  }
}

// Without a coding asked for, the compressor codes as the format describes it: greedy line codes,
// raw lines when they do not pay; a one-colour picture is a fill and copies of the line below.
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

TEST(KV8Compress, RandomSegmentFallsBackToRawRows) {
  const std::vector<uint8_t> px = MakePicture(TPattern::Noisy, 64, 64, 7);
  TMemoryStream source = SourceOf(px, 64, 64);
  TKV8Image image;
  image.Build("", &source, 64, 64);
  EXPECT_EQ(image.Segments[0]->Flags, kSegCompressed | kSegRawRows);
  EXPECT_EQ(image.Segments[0]->Size, 64 * 64);
}

// The library writer codes as the compressor does unless the entry asks for another coding.
TEST(KV8Compress, LibraryEntriesTakeTheCompressorsCodingUnlessTheyAsk) {
  TKV8LibraryEntry entry;
  entry.Name = "flat";
  entry.Width = 6;
  entry.Height = 4;
  entry.Pixels = MakePicture(TPattern::Flat, 6, 4);
  EXPECT_EQ(entry.Coding, TKV8Coding::Greedy);
  const std::vector<uint8_t> greedy = MakeKV8Entry(entry);
  EXPECT_EQ(greedy[18 + 4 + 2], kSegCompressed);
  entry.Coding = TKV8Coding::Shortest;
  const std::vector<uint8_t> shortest = MakeKV8Entry(entry);
  EXPECT_EQ(shortest[18 + 4 + 2], kSegCompressed | kSegRunsOnly);
  EXPECT_LT(shortest.size(), greedy.size());
}

// The fewest bytes any coding of the format gives, found by trying every operation the format
// has at every place (the best coding of each rest of the line is remembered, nothing is left
// out): what the shortest coder must reach. pixels[k] must be made, same[k] says whether a copy
// from below makes it; copies exist only where there is a line below.
class TExhaustiveCoding {
 public:
  TExhaustiveCoding(TKV8Escapes escapes, std::vector<uint8_t> pixels, std::vector<bool> same, bool runsOnly)
      : E(escapes), Pixels(std::move(pixels)), Same(std::move(same)), RunsOnly(runsOnly) {}

  // The fewest bytes of an escape-run stream that makes pixels from b to the end.
  size_t Stream(size_t b) {
    const size_t w = Pixels.size();
    if (b == w) return 0;
    if (const auto known = Known.find(b); known != Known.end()) return known->second;
    size_t best = kNone;
    const auto take = [&](size_t bytes, size_t n) {
      if (b + n <= w) {
        const size_t rest = Stream(b + n);
        if (rest != kNone) best = std::min(best, bytes + rest);
      }
    };
    const uint8_t v = Pixels[b];
    size_t run = 1;
    while (b + run < w && Pixels[b + run] == v) ++run;
    if (v != E.E1 && v != E.E2) {
      take(1, 1);                  // v
      if (run >= 3) take(2, 3);    // E2, v
    } else {
      take(2, 1);                  // E1, 0 or E2, E1
      if (run >= 2) take(2, 2);    // E1, 1 or E2, E2
    }
    for (size_t n = RunsOnly ? 2 : 3; n <= std::min<size_t>(run, 255); ++n) take(3, n);  // E1, n, v
    if (!RunsOnly)
      for (size_t n = 1; n <= std::min<size_t>(w - b, 255) && Same[b + n - 1]; ++n) take(3, n);  // E1, 2, n
    if (!RunsOnly && std::all_of(Same.begin() + static_cast<std::ptrdiff_t>(b), Same.end(), [](bool s) { return s; }))
      best = std::min<size_t>(best, 3);  // E1, 2, 0
    return Known[b] = best;
  }

  static constexpr size_t kNone = SIZE_MAX;

 private:
  TKV8Escapes E;
  std::vector<uint8_t> Pixels;
  std::vector<bool> Same;
  bool RunsOnly;
  std::map<size_t, size_t> Known;
};

// The fewest bytes of any line coding: leading copies (codes 8..255) up to some column, then a
// line code for the rest, or copies to the end.
size_t ExhaustiveLine(TKV8Escapes escapes, const std::vector<uint8_t>& line, const std::vector<uint8_t>* previous) {
  const size_t w = line.size();
  // Plain codes keep the pixels as made; code 2 XORs them all with the line below afterwards.
  std::vector<bool> same(w), zero(w);
  std::vector<uint8_t> x(w);
  for (size_t k = 0; k < w; ++k) {
    same[k] = previous && (*previous)[k] == line[k];
    zero[k] = line[k] == 0;
    x[k] = previous ? static_cast<uint8_t>(line[k] ^ (*previous)[k]) : 0;
  }
  TExhaustiveCoding plain(escapes, line, same, false), delta(escapes, x, zero, false);
  const auto all = [](const std::vector<bool>& v, size_t from, size_t to) {
    return std::all_of(v.begin() + static_cast<std::ptrdiff_t>(from), v.begin() + static_cast<std::ptrdiff_t>(to),
                       [](bool b) { return b; });
  };
  size_t best = TExhaustiveCoding::kNone;
  for (size_t b = 0; b <= w; ++b) {
    if (b > 0 && (!previous || b < 8)) continue;
    // The fewest codes of 8..255 that copy b pixels.
    const size_t codes = b == 0 ? 0 : (b + 254) / 255;
    const auto take = [&](size_t bytes) {
      if (bytes != TExhaustiveCoding::kNone) best = std::min(best, codes + bytes);
    };
    if (all(same, 0, b)) {
      if (b == w) take(0);
      if (b < w) {
        take(1 + (w - b));                                                        // 0, pixels
        if (const size_t s = plain.Stream(b); s != TExhaustiveCoding::kNone) take(1 + s);  // 1, stream
        if (std::all_of(line.begin() + static_cast<std::ptrdiff_t>(b), line.end(), [&](uint8_t v) { return v == line[b]; }))
          take(2);                                                                // 6, v
        if (previous && all(same, b, w)) take(1);                                 // 7
      }
    }
    if (previous && b < w && all(zero, 0, b))
      if (const size_t s = delta.Stream(b); s != TExhaustiveCoding::kNone) take(1 + s);  // 2, stream
  }
  return best;
}

// On every small line (and its line below) the shortest coder's coding is as short as the best
// of all codings; so is its runs-only stream.
TEST(KV8Compress, ShortestCoderReachesTheBestOfEveryCodingOnSmallLines) {
  std::mt19937 random(4711);
  const auto pick = [&](uint32_t n) { return static_cast<uint32_t>(random() % n); };
  int withBelow = 0, leadingCopies = 0;
  for (int round = 0; round < 4000; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const TKV8Escapes escapes{static_cast<uint8_t>(1 + pick(4)), static_cast<uint8_t>(5 + pick(3))};
    const auto width = static_cast<uint16_t>(1 + pick(round % 4 == 0 || round % 5 == 1 ? 24 : 10));
    // A few values, the escapes and zero among them, in runs and in columns like the line below.
    const uint8_t values[] = {escapes.E1, escapes.E2, 0, 9, static_cast<uint8_t>(10 + pick(3))};
    std::vector<uint8_t> below(width), line(width);
    for (size_t k = 0; k < width; ++k) below[k] = k > 0 && pick(2) ? below[k - 1] : values[pick(5)];
    const uint32_t like = pick(4);
    for (size_t k = 0; k < width; ++k) {
      const uint32_t r = pick(8);
      line[k] = r < like * 2 ? below[k] : k > 0 && r < 6 ? line[k - 1] : r == 6 ? 0 : values[pick(5)];
    }
    // Now and then a line that starts as the line below it, for the leading copy codes.
    if (round % 5 == 1 && width > 8)
      for (size_t k = 0, n = 8 + pick(width - 8u); k < n; ++k) line[k] = below[k];
    const bool hasBelow = round % 3 != 0;
    withBelow += hasBelow;
    size_t lead = 0;
    while (hasBelow && lead < width && line[lead] == below[lead]) ++lead;
    leadingCopies += lead >= 8 && lead < width;

    TKV8ShortestCoder coder(escapes, width);
    std::vector<uint8_t> coded;
    coder.Line(line.data(), hasBelow ? below.data() : nullptr, coded);
    ASSERT_EQ(coded.size(), ExhaustiveLine(escapes, line, hasBelow ? &below : nullptr));
    // And it decodes to the line.
    std::vector<uint8_t> stored;
    if (hasBelow) {
      stored.push_back(0);
      stored.insert(stored.end(), below.begin(), below.end());
    }
    stored.insert(stored.end(), coded.begin(), coded.end());
    std::vector<uint8_t> lines = hasBelow ? below : std::vector<uint8_t>{};
    lines.insert(lines.end(), line.begin(), line.end());
    ASSERT_EQ(DecodeSegment(escapes, 0, stored, width, hasBelow ? 2 : 1), lines);

    std::vector<uint8_t> runs;
    coder.RunsOnly(line.data(), line.size(), runs);
    ASSERT_EQ(runs.size(), TExhaustiveCoding(escapes, line, std::vector<bool>(width), true).Stream(0));
  }
  EXPECT_GT(withBelow, 2000);
  EXPECT_GT(leadingCopies, 50);
}

TEST(KV8Compress, EscapesAreTheRarestValues) {
  uint8_t e1 = 0, e2 = 0;
  std::vector<uint8_t> all(256 * 4);
  for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<uint8_t>(i);
  TKV8ImageSegment::ChooseEscapes(all, e1, e2);
  EXPECT_EQ(e1, 1);
  EXPECT_EQ(e2, 2);

  // Every value twice except 200 and 100 once: ties go to the smaller value; 0 never counts.
  std::vector<uint8_t> some;
  for (int v = 0; v < 256; ++v)
    for (int k = 0; k < (v == 100 || v == 200 ? 1 : 2); ++k) some.push_back(static_cast<uint8_t>(v));
  some.resize(2 * 256, 0);
  TKV8ImageSegment::ChooseEscapes(some, e1, e2);
  EXPECT_EQ(e1, 100);
  EXPECT_EQ(e2, 200);
  TKV8ImageSegment::ChooseEscapes({}, e1, e2);
  EXPECT_EQ(e1, 0);
  EXPECT_EQ(e2, 0);
}

TEST(KV8Compress, EmitRunForms) {
  const struct { uint8_t V; int Count; std::vector<uint8_t> Bytes; } cases[] = {
      {9, 3, {2, 9}},    {9, 4, {1, 4, 9}}, {1, 3, {1, 3, 1}}, {2, 3, {1, 3, 2}},  {1, 1, {1, 0}},
      {1, 2, {1, 1}},    {2, 1, {2, 1}},    {2, 2, {2, 2}},    {9, 1, {9}},        {9, 2, {9, 9}},
      {0, 255, {1, 255, 0}},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> out;
    EmitRun(out, TKV8Escapes{1, 2}, c.V, c.Count);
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
