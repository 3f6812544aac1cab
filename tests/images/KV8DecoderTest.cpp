// Segment geometry, segment blocks and the decoder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "foundation/Exceptions.h"
#include "images/KV8Coder.h"
#include "images/KV8Image.h"
#include "tests/support/FailureOf.h"

namespace orv {
namespace {

using test::FailureOf;

// Each case pairs a width with its line stride, the width rounded up to a multiple of four: 1 to 4
// give 4, 5 gives 8 and 10 gives 12, while 640 and 65280 are already multiples and stay as they
// are.
TEST(KV8Geometry, LineStrideRoundsUpToFour) {
  const struct { uint16_t Width, Stride; } cases[] = {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 8}, {10, 12}, {640, 640}, {65280, 65280}};
  for (const auto& c : cases) EXPECT_EQ(TKV8Image::LineStride(c.Width), c.Stride) << c.Width;
}

// Rows0 is the row count of segment 0 and RowsLast that of the final segment. For 4x65281 the
// stride is 4 and segment 0 holds 13056 rows; five such segments cover 65280 lines, so a sixth
// segment of one row takes the line left over.
TEST(KV8Geometry, SegmentationOfKnownSizes) {
  const struct { uint16_t W, H; uint32_t Count; uint16_t Rows0, RowsLast; } cases[] = {
      {640, 480, 5, 96, 96},     {1600, 1200, 30, 40, 40}, {100, 100, 1, 100, 100},
      {560, 674, 6, 113, 109},   {65280, 3, 3, 1, 1},      {1, 1, 1, 1, 1},
      {400, 300, 2, 150, 150},
      // Shares rounded down leave lines over: one more, shorter segment takes them.
      {4, 65281, 6, 13056, 1},   {8, 65350, 10, 7261, 1},
  };
  // The same four checks run for every size, and the trace tags any failure with its WxH.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H));
    EXPECT_EQ(TKV8Image::SegmentCountFor(c.W, c.H), c.Count);
    EXPECT_EQ(TKV8Image::SegmentRows(c.W, c.H, 0), c.Rows0);
    EXPECT_EQ(TKV8Image::SegmentRows(c.W, c.H, c.Count - 1), c.RowsLast);
    // An index one past the last segment is out of range and must report zero rows.
    EXPECT_EQ(TKV8Image::SegmentRows(c.W, c.H, c.Count), 0);
  }
}

// Every segment but the last holds the rows of segment 0 (surfaces find line s in segment
// s div rows), the last holds the rest, and the count is the picture over segment 0's bytes.
void ExpectSegmentsCover(uint32_t w, uint32_t h) {
  // Callers pass uint32_t, but every size used here (widths up to 65280, heights up to 65535) fits
  // uint16_t.
  const auto W = static_cast<uint16_t>(w), H = static_cast<uint16_t>(h);
  const uint32_t n = TKV8Image::SegmentCountFor(W, H);
  const uint32_t rows0 = TKV8Image::SegmentRows(W, H, 0);
  const uint32_t bytes0 = TKV8Image::SegmentBytes(W, H, 0);
  ASSERT_GT(bytes0, 0u) << w << "x" << h;
  // The count is the whole picture in bytes (stride times height) divided by segment 0's bytes,
  // rounded up. For 640x480 that is 307200 over 61440 (640 times 96 rows), giving 5.
  ASSERT_EQ(n, (TKV8Image::LineStride(W) * h + bytes0 - 1) / bytes0) << w << "x" << h;
  uint32_t lines = 0;
  for (uint32_t k = 0; k < n; ++k) {
    const uint32_t rows = TKV8Image::SegmentRows(W, H, k);
    // Every segment's byte size stays within kMaxSegmentBytes, whatever its row count.
    ASSERT_LE(TKV8Image::SegmentBytes(W, H, k), kMaxSegmentBytes) << w << "x" << h;
    ASSERT_GT(rows, 0u) << w << "x" << h << " segment " << k;
    // The equal-rows rule lets line s be found in segment s div rows0; only the last segment may
    // be shorter.
    if (k + 1 < n)
      ASSERT_EQ(rows, rows0) << w << "x" << h << " segment " << k;
    else
      ASSERT_LE(rows, rows0) << w << "x" << h << " last segment";
    lines += rows;
  }
  // The row counts must add up to the height exactly, with no line lost or counted twice.
  ASSERT_EQ(lines, h) << w << "x" << h;
}

// The steps w*3+7 and h*5+3 grow roughly geometrically, so a few dozen sizes span the whole range
// from 1 to the width and height limits.
TEST(KV8Geometry, SegmentsCoverThePictureWithinTheLimit) {
  // The second loop checks every height from 65000 to 65535 for widths up to 12, where shares are
  // largest and a rounded-down share can leave lines for one extra segment.
  for (uint32_t w = 1; w <= 65280; w = w * 3 + 7)
    for (uint32_t h = 1; h <= 20000; h = h * 5 + 3) ExpectSegmentsCover(w, h);
  // The tallest pictures, where a share rounded down can leave lines over.
  for (uint32_t w = 1; w <= 12; ++w)
    for (uint32_t h = 65000; h <= 65535; ++h) ExpectSegmentsCover(w, h);
}

// A zero width or height gives no segments, and so does any width above 65280, whether 65281 or
// 65535.
TEST(KV8Geometry, ZeroAndOverwideSizesHaveNoSegments) {
  EXPECT_EQ(TKV8Image::SegmentCountFor(0, 10), 0u);
  EXPECT_EQ(TKV8Image::SegmentCountFor(10, 0), 0u);
  EXPECT_EQ(TKV8Image::SegmentCountFor(65281, 1), 0u);
  EXPECT_EQ(TKV8Image::SegmentCountFor(65535, 1), 0u);
}

// ---------------------------------------------------------------------------------------------

constexpr uint8_t E1 = 200;
// E1 and E2 are the escape bytes given to the segment for every table case; the randomized test
// picks other pairs.
constexpr uint8_t E2 = 201;

// Names one decoder table case: a segment's size and flags, its stored bytes, and either the
// pixels it must yield or the failure text it must raise.
struct TDecodeCase {
  const char* Name;
  uint16_t Width;
  uint16_t Rows;
  // Every table case includes kSegCompressed, alone or with kSegRawRows or kSegRunsOnly.
  uint8_t Flags;
  std::vector<uint8_t> Stored;
  std::vector<uint8_t> Expected;  // stored lines bottom first, Width bytes each
  // For a failing case Expected must stay empty, as the parameterized test asserts.
  const char* Error;              // nullptr: success
};

// Values past 255 wrap through the uint8_t cast, so Seq(250, 10) runs 250..255 and then 0..3.
std::vector<uint8_t> Seq(int from, int count) {
  std::vector<uint8_t> v;
  for (int i = 0; i < count; ++i) v.push_back(static_cast<uint8_t>(from + i));
  return v;
}
// The first argument is taken by value, so the result is a new vector and both inputs are
// unchanged.
std::vector<uint8_t> Cat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const uint8_t C = kSegCompressed;

// The cases follow the model below. A line code of 0 copies the rest of the line raw, 1 to 5 read
// escape-coded pixels, 2 then XORs the line with the previous one, 6 fills the rest with the next
// byte, 7 copies the rest of the previous line, and 8 or more copies that many pixels of it.
std::vector<TDecodeCase> DecodeCases() {
  const std::vector<uint8_t> line12 = Seq(1, 12);
  std::vector<uint8_t> middle = line12;
  // The second line of the code-8 case: code 8 copies pixels 1..8, code 1 gives 50 and 51, then E1
  // 2 0 copies the rest (0 means to the line end), 11 and 12.
  middle[8] = 50;
  middle[9] = 51;
  // Traced examples: in the E2 forms, E2 E1 gives one E2, E2 E2 gives two, and E2 7 gives three
  // 7s. In the zero-run XOR case, E1 4 0 fills four zeros and the XOR with 1,2,3,4 restores that
  // line. In the code-8-then-2 case, 1..8 copied plus 0,0, XORed with 1..10, give eight zeros then
  // 9 and 10.
  return {
      {"raw code 0", 3, 1, C, {0, 5, 6, 7}, {5, 6, 7}, nullptr},
      {"fill code 6", 3, 1, C, {6, 9}, {9, 9, 9}, nullptr},
      {"code 7 copies the previous line", 3, 2, C, {0, 1, 2, 3, 7}, {1, 2, 3, 1, 2, 3}, nullptr},
      {"code 8, code 1 and the rest copied", 12, 2, C,
       Cat(Cat({0}, line12), {8, 1, 50, 51, E1, 2, 0}), Cat(line12, middle), nullptr},
      {"code 2 with zero runs repeats the previous line", 4, 2, C, {0, 1, 2, 3, 4, 2, E1, 4, 0},
       {1, 2, 3, 4, 1, 2, 3, 4}, nullptr},
      {"code 2 also XORs pixels copied by code 8", 10, 2, C, Cat(Cat({0}, Seq(1, 10)), {8, 2, 0, 0}),
       Cat(Seq(1, 10), {0, 0, 0, 0, 0, 0, 0, 0, 9, 10}), nullptr},
      {"E2 forms", 6, 1, C, {1, E2, E1, E2, E2, E2, 7}, {E2, E2, E2, 7, 7, 7}, nullptr},
      {"E1 forms", 6, 1, C, {1, E1, 0, E1, 1, E1, 3, 9}, {E1, E1, E1, 9, 9, 9}, nullptr},
      {"codes 3, 4 and 5 decode as code 1", 2, 3, C, {3, 4, 5, 4, 6, 7, 5, 8, 9}, {4, 5, 6, 7, 8, 9}, nullptr},
      {"copy n from the previous line", 5, 2, C, {0, 1, 2, 3, 4, 5, 1, 9, E1, 2, 3, 9}, {1, 2, 3, 4, 5, 9, 2, 3, 4, 9},
       nullptr},
      {"E1 run of 255 reaching the line end", 255, 1, C, {1, E1, 255, 4}, std::vector<uint8_t>(255, 4), nullptr},
      {"E1 run one pixel too long", 254, 1, C, {1, E1, 255, 4}, {}, "Decode: output line overflow"},
      {"raw rows hold width bytes a line", 5, 2, C | kSegRawRows, Seq(1, 10), Seq(1, 10), nullptr},
      {"runs only, across lines", 3, 2, C | kSegRunsOnly, {E1, 2, 7, E1, 4, 8}, {7, 7, 8, 8, 8, 8}, nullptr},
      {"runs only, E1 and E2 forms", 3, 3, C | kSegRunsOnly, {E1, 0, E1, 1, E2, E1, E2, E2, E2, 5},
       {E1, E1, E1, E2, E2, E2, 5, 5, 5}, nullptr},
      {"runs only, triple past the end", 3, 2, C | kSegRunsOnly, {E1, 0, E1, 1, E2, E1, E2, 5}, {}, "Decode: output line overflow"},
      {"runs only, exact", 3, 2, C | kSegRunsOnly, {E1, 0, E1, 1, E2, E1, 5, 6}, {E1, E1, E1, E2, 5, 6}, nullptr},
      {"runs only, short stream", 3, 2, C | kSegRunsOnly, {E1, 4, 8}, {}, "Decode: source buffer overflow"},
      {"runs only, escape cut off", 3, 1, C | kSegRunsOnly, {E1, 3}, {}, "Decode: source buffer overflow"},
      {"code 7 on line 0", 3, 1, C, {7}, {}, "Decode: invalid line code"},
      {"code 2 on line 0", 3, 1, C, {2, 1, 1, 1}, {}, "Decode: invalid line code"},
      {"code 8 on line 0", 9, 1, C, {8, 6, 1}, {}, "Decode: invalid line code"},
      {"copy escape on line 0", 5, 1, C, {1, E1, 2, 3}, {}, "Decode: invalid line code"},
      {"copy rest on line 0", 5, 1, C, {1, 1, E1, 2, 0}, {}, "Decode: invalid line code"},
      {"raw line cut short", 3, 1, C, {0, 1, 2}, {}, "Decode: source buffer overflow"},
      {"fill value missing", 3, 1, C, {6}, {}, "Decode: source buffer overflow"},
      {"escape value missing", 4, 1, C, {1, E1, 4}, {}, "Decode: source buffer overflow"},
      {"copy count missing", 4, 2, C, {6, 1, 1, E1, 2}, {}, "Decode: source buffer overflow"},
      {"second line missing", 3, 2, C, {6, 1}, {}, "Decode: source buffer overflow"},
      {"nothing stored", 3, 1, C, {}, {}, "Decode: source buffer overflow"},
      {"raw rows cut short", 5, 2, C | kSegRawRows, Seq(1, 9), {}, "Decode: source buffer overflow"},
      {"code 9 with 8 pixels left", 8, 2, C, {6, 1, 9}, {}, "Decode: output line overflow"},
      {"run longer than the rest", 4, 1, C, {1, 5, E1, 4, 2}, {}, "Decode: output line overflow"},
      {"copy longer than the rest", 4, 2, C, {6, 1, 1, 5, E1, 2, 4}, {}, "Decode: output line overflow"},
      {"E2 triple past the end", 2, 1, C, {1, E2, 9}, {}, "Decode: output line overflow"},
      // Two orders the format leaves open, fixed here: a byte an operation needs is read before the
      // operation is judged, so its absence is the failure.
      {"E1 run past the line end with its value missing", 4, 1, C, {1, E1, 9}, {}, "Decode: source buffer overflow"},
      {"E1 run past the segment end with its value missing", 2, 2, C | kSegRunsOnly, {E1, 9}, {},
       "Decode: source buffer overflow"},
      {"copy escape on line 0 with its count missing", 5, 1, C, {1, E1, 2}, {}, "Decode: source buffer overflow"},
  };
}

// What decoding a segment gives: its lines (width bytes each, bottom first) or a failure text.
struct TOutcome {
  // Only the width bytes of each line are kept, never the stride padding, so results compare
  // directly with the model.
  std::vector<uint8_t> Lines;
  // An empty text means the decode succeeded.
  std::string Error;
  // The defaulted equality compares both pixels and failure text, so a wrong error message fails a
  // test just as wrong pixels do.
  friend bool operator==(const TOutcome&, const TOutcome&) = default;
  // gtest uses this to print either outcome when an expectation fails.
  friend std::ostream& operator<<(std::ostream& out, const TOutcome& o) {
    if (!o.Error.empty()) return out << o.Error;
    out << o.Lines.size() << " pixels:";
    for (uint8_t v : o.Lines) out << ' ' << int(v);
    return out;
  }
};

// Decodes stored bytes with the segment's decoder; checks the state it leaves either way.
TOutcome DecodeStored(uint16_t width, uint16_t rows, uint8_t flags, const std::vector<uint8_t>& stored,
                      uint8_t e1 = E1, uint8_t e2 = E2) {
  TKV8ImageSegment seg(nullptr, 0);
  seg.Allocate(static_cast<uint32_t>(stored.size()));
  // The copy is skipped for an empty stream (the "nothing stored" case), leaving the allocated
  // block as it is.
  if (!stored.empty()) std::memcpy(seg.Lock(), stored.data(), stored.size());
  seg.Unlock();
  seg.Escape1 = e1;
  seg.Escape2 = e2;
  seg.Flags = flags;
  TOutcome outcome;
  try {
    // Decode either replaces the block with padded lines or throws KV8Exception; both paths check
    // the segment state it leaves.
    seg.Decode(width, rows);
  } catch (const KV8Exception& e) {
    // After a failure the segment must hold no block, have size zero and have its compressed bit
    // cleared.
    EXPECT_FALSE(seg.HasBlock());
    EXPECT_EQ(seg.Size, 0);
    EXPECT_EQ(seg.Flags & kSegCompressed, 0);
    outcome.Error = e.what();
    return outcome;
  }
  const uint16_t stride = TKV8Image::LineStride(width);
  // After success the block is exactly stride times rows bytes and no longer marked compressed.
  EXPECT_EQ(seg.Size, stride * rows);
  EXPECT_EQ(seg.Flags & kSegCompressed, 0);
  const uint8_t* data = seg.Lock();
  for (int j = 0; j < rows; ++j) {
    outcome.Lines.insert(outcome.Lines.end(), data + j * stride, data + j * stride + width);
    // Each line's bytes between width and stride must be zero.
    for (int p = width; p < stride; ++p) EXPECT_EQ(data[j * stride + p], 0) << "padding of line " << j;
  }
  return outcome;
}

class KV8Decode : public ::testing::TestWithParam<TDecodeCase> {};

TEST_P(KV8Decode, Case) {
  const TDecodeCase& c = GetParam();
  // A failing case's outcome carries no pixels, so listing any would make the comparison always
  // fail.
  if (c.Error) {
    ASSERT_TRUE(c.Expected.empty()) << "a failing case has no pixels to compare";
  }
  EXPECT_EQ(DecodeStored(c.Width, c.Rows, c.Flags, c.Stored), (TOutcome{c.Expected, c.Error ? c.Error : ""}));
}

// gtest test names allow only letters, digits and underscores, so every other character of a case
// name becomes an underscore.
INSTANTIATE_TEST_SUITE_P(Cases, KV8Decode, ::testing::ValuesIn(DecodeCases()),
                         [](const ::testing::TestParamInfo<TDecodeCase>& param) {
                           std::string n;
                           for (const char* p = param.param.Name; *p; ++p)
                             n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return n;
                         });

// The decoder reads an operation unchecked when enough bytes are left, and checked near the
// end: a case that does not run out of bytes decodes (or fails) the same with bytes to spare.
TEST(KV8DecodeWhole, BytesAfterTheLastOperationChangeNothing) {
  // The spare bytes include line codes and both escapes, so any read past the last needed
  // operation would likely change the outcome.
  const std::vector<uint8_t> spares[] = {{0, 0, 0, 0}, {E1, E1, E1, E1, E1}, {E2, E2, E2}, {6, 9, 7, 1, E1, 2, 0}};
  for (const TDecodeCase& c : DecodeCases()) {
    // Cases that fail by running out of bytes are skipped, since the spares would supply the bytes
    // they lacked.
    if (c.Error && std::string(c.Error) == "Decode: source buffer overflow") continue;
    for (const std::vector<uint8_t>& spare : spares) {
      std::vector<uint8_t> stored = c.Stored;
      stored.insert(stored.end(), spare.begin(), spare.end());
      EXPECT_EQ(DecodeStored(c.Width, c.Rows, c.Flags, stored), (TOutcome{c.Expected, c.Error ? c.Error : ""}))
          << c.Name;
    }
  }
}

// The format as it is written down, read one checked byte at a time: the model the decoder must
// match in every outcome, the failure texts and where they arise included.
TOutcome ModelDecode(uint16_t width, uint16_t rows, uint8_t flags, const std::vector<uint8_t>& stored, uint8_t e1,
                     uint8_t e2) {
  // Carries a failure text out of the nested lambdas to the single catch below.
  struct TFailure {
    const char* Text;
  };
  const char* const overflow = "Decode: source buffer overflow";
  const char* const lineOverflow = "Decode: output line overflow";
  const char* const invalid = "Decode: invalid line code";
  // The model's output has no stride padding: width times rows bytes, bottom line first.
  std::vector<uint8_t> out(size_t{width} * rows);
  size_t in = 0;
  // Every byte is read through this check, so a stream cut anywhere fails as a source overflow at
  // that exact read.
  auto next = [&] {
    if (in >= stored.size()) throw TFailure{overflow};
    return stored[in++];
  };
  try {
    // In runs-only mode the whole segment is one escape-coded stream with no line codes, and runs
    // may cross line boundaries.
    if (flags & kSegRunsOnly) {
      size_t done = 0;
      auto put = [&](uint8_t v, size_t n) {
        // Since done never exceeds out.size(), the subtraction cannot wrap; a run longer than what
        // is left fails before anything is written.
        if (n > out.size() - done) throw TFailure{lineOverflow};
        while (n--) out[done++] = v;
      };
      while (done < out.size()) {
        const uint8_t b = next();
        if (b == e1) {
          const uint8_t c = next();
          if (c == 0) put(e1, 1);
          else if (c == 1) put(e1, 2);
          else put(next(), c);
        } else if (b == e2) {
          const uint8_t c = next();
          if (c == e1) put(e2, 1);
          else if (c == e2) put(e2, 2);
          else put(c, 3);
        } else {
          put(b, 1);
        }
      }
      return TOutcome{out, ""};
    }
    // In line mode each line is decoded separately, and a line may take several codes until its
    // width is filled.
    for (size_t j = 0; j < rows; ++j) {
      uint8_t* line = out.data() + j * width;
      const uint8_t* prev = j > 0 ? line - width : nullptr;
      size_t b = 0;
      auto fill = [&](uint8_t v, size_t n) {
        // The length is checked against the remaining width before writing, so an overlong run
        // fails with the line untouched past b.
        if (n > width - b) throw TFailure{lineOverflow};
        std::fill_n(line + b, n, v);
        b += n;
      };
      auto copy = [&](size_t n) {
        // Copying with no previous line is judged invalid before its length is weighed.
        if (!prev) throw TFailure{invalid};
        if (n > width - b) throw TFailure{lineOverflow};
        std::copy_n(prev + b, n, line + b);
        b += n;
      };
      auto runs = [&] {
        while (b < width) {
          const uint8_t v = next();
          if (v == e1) {
            const uint8_t c = next();
            if (c == 0) fill(e1, 1);
            else if (c == 1) fill(e1, 2);
            else if (c == 2) {
              const uint8_t n = next();
              if (!prev) throw TFailure{invalid};
              // A count of 0 means copy to the end of the line.
              copy(n == 0 ? width - b : n);
            } else fill(next(), c);
          } else if (v == e2) {
            const uint8_t c = next();
            if (c == e1) fill(e2, 1);
            else if (c == e2) fill(e2, 2);
            else fill(c, 3);
          } else {
            fill(v, 1);
          }
        }
      };
      while (b < width) {
        // At least one byte must remain before a code is read; in raw-rows mode no code byte is
        // consumed and the rest of the line is read raw.
        if (in >= stored.size()) throw TFailure{overflow};
        const uint8_t code = (flags & kSegRawRows) ? 0 : stored[in++];
        if (!prev && (code == 2 || code >= 7)) throw TFailure{invalid};
        const size_t rest = width - b;
        if (code == 0) {
          // A raw copy needs the whole rest of the line present, or it fails without consuming
          // anything.
          if (stored.size() - in < rest) throw TFailure{overflow};
          std::copy_n(stored.data() + in, rest, line + b);
          in += rest;
          b = width;
        } else if (code <= 5) {
          runs();
          // The XOR covers the whole line, including pixels written by earlier codes on it, as the
          // code-8-then-2 case shows.
          if (code == 2)
            for (size_t x = 0; x < width; ++x) line[x] = static_cast<uint8_t>(line[x] ^ prev[x]);
        } else if (code == 6) {
          fill(next(), rest);
        } else {
          // A count above the remaining width fails, as code 9 does with only 8 pixels left.
          copy(code == 7 ? rest : code);
        }
      }
    }
  } catch (const TFailure& f) {
    return TOutcome{{}, f.Text};
  }
  return TOutcome{out, ""};
}

// Segments coded by the compressor's coders, as they are and damaged (bytes changed, added,
// taken away, cut short), over widths that cross the decoder's word sizes.
TEST(KV8DecodeWhole, AgreesWithTheFormatOnValidAndDamagedSegments) {
  // The fixed seed makes every run produce the same segments, so a failure can be replayed by its
  // round and damage numbers.
  std::mt19937 rng(2024);
  auto pick = [&](uint32_t n) { return static_cast<uint32_t>(rng() % n); };
  int decoded = 0, failed = 0, longRuns = 0;
  // Short segments first; then tall, narrow ones whose runs go on over many lines, so that the
  // whole blocks a run or copy writes reach far into later lines and, at the segment's end, into
  // its spare bytes.
  constexpr int kShortRounds = 3000, kTallRounds = 600;
  for (int round = 0; round < kShortRounds + kTallRounds; ++round) {
    const bool tall = round >= kShortRounds;
    // Tall rounds use widths 1 to 40; in short rounds every tenth is up to 300 wide and the rest
    // up to 70.
    const auto width = static_cast<uint16_t>(1 + pick(tall ? 40 : round % 10 == 0 ? 300 : 70));
    const auto rows = static_cast<uint16_t>(tall ? 20 + pick(380) : 1 + pick(5));
    // Escapes are drawn from 1 to 255, never 0.
    const auto e1 = static_cast<uint8_t>(1 + pick(255));
    auto e2 = static_cast<uint8_t>(1 + pick(255));
    // e1 % 255 + 1 maps 255 to 1 and anything else to e1 + 1; equal escapes are left in every
    // fiftieth round.
    if (e2 == e1 && round % 50 != 0) e2 = static_cast<uint8_t>(e1 % 255 + 1);  // now and then equal
    // Pixels from a few values, the escapes among them, in runs and repeated lines.
    const uint8_t values[] = {e1, e2, 0, static_cast<uint8_t>(pick(256)), static_cast<uint8_t>(pick(256))};
    std::vector<uint8_t> px(size_t{width} * rows);
    // Out of a hundred, keep is the chance of repeating the previous pixel, and the next 30 the
    // chance of repeating the pixel above.
    const uint32_t keep = tall ? 90 + pick(10) : 50;  // in a hundred: the pixel before goes on
    for (size_t i = 0; i < px.size(); ++i) {
      const uint32_t r = pick(100);
      px[i] = i > 0 && r < keep ? px[i - 1] : i >= width && r < keep + 30 ? px[i - width] : values[pick(5)];
    }
    size_t longest = 0;
    // Measures the longest run of equal pixels across the flat buffer, which crosses line
    // boundaries.
    for (size_t i = 0, run = 0; i < px.size(); ++i) longest = std::max(longest, run = i > 0 && px[i] == px[i - 1] ? run + 1 : 1);
    // Counts the tall rounds whose longest run spans ten lines or more.
    longRuns += tall && longest >= 10u * width;
    std::vector<uint8_t> stored;
    uint8_t flags = kSegCompressed;
    // Half the rounds use line coding, a quarter runs-only, and a quarter raw rows with the pixels
    // stored unchanged.
    switch (round % 4) {
      case 0:
      case 1: {
        TKV8ShortestCoder coder({e1, e2}, width);
        // Each line is coded with the line before it, or null for the first, appending to the same
        // stored stream.
        for (size_t j = 0; j < rows; ++j) coder.Line(px.data() + j * width, j ? px.data() + (j - 1) * width : nullptr, stored);
        break;
      }
      case 2: {
        TKV8ShortestCoder coder({e1, e2}, width);
        coder.RunsOnly(px.data(), px.size(), stored);
        flags |= kSegRunsOnly;
        break;
      }
      default:
        stored = px;
        flags |= kSegRawRows;
        break;
    }
    // Damage builds up: each pass after the first changes the already damaged stream once more.
    for (int damage = 0; damage < 4; ++damage) {
      if (damage > 0 && !stored.empty()) {
        const size_t at = pick(static_cast<uint32_t>(stored.size()));
        switch (pick(4)) {
          // A changed byte becomes either a pixel value, escapes included, or 0 to 11, which
          // covers every line code and a few copy counts.
          case 0: stored[at] = static_cast<uint8_t>(pick(2) ? values[pick(5)] : pick(12)); break;
          case 1: stored.insert(stored.begin() + static_cast<std::ptrdiff_t>(at), static_cast<uint8_t>(pick(256))); break;
          case 2: stored.erase(stored.begin() + static_cast<std::ptrdiff_t>(at)); break;
          default: stored.resize(at); break;
        }
      }
      const TOutcome expected = ModelDecode(width, rows, flags, stored, e1, e2);
      // Only undamaged segments with distinct escapes must decode back to the original pixels.
      if (damage == 0 && e1 != e2) {
        ASSERT_EQ(expected.Lines, px) << "the coders' output is valid";
      }
      ASSERT_EQ(DecodeStored(width, rows, flags, stored, e1, e2), expected)
          << "round " << round << ", damage " << damage << ", width " << width << ", rows " << rows;
      // Both outcome tallies are checked after the loop.
      ++(expected.Error.empty() ? decoded : failed);
    }
  }
  // Both outcomes are well represented, and so are runs over ten lines or more.
  EXPECT_GT(decoded, 3000);
  EXPECT_GT(failed, 3000);
  EXPECT_GT(longRuns, kTallRounds / 4);
}

// Flags are never set here, so Decode must leave the block's size and bytes as they were.
TEST(KV8DecodeWhole, NotCompressedIsLeftAlone) {
  TKV8ImageSegment seg(nullptr, 0);
  seg.Allocate(4);
  std::memcpy(seg.Lock(), "\x01\x02\x03\x04", 4);
  seg.Unlock();
  seg.Decode(1, 1);
  EXPECT_EQ(seg.Size, 4);
  EXPECT_EQ(seg.Lock()[3], 4);
}

// Stream 6 77 fills the line with 77; with stride 4, widths 1 to 3 leave one to three padding
// bytes, which must come out zero.
TEST(KV8DecodeWhole, FillsPaddingForWidthsOneToThree) {
  for (uint16_t w = 1; w <= 3; ++w) {
    TKV8ImageSegment seg(nullptr, 0);
    seg.Allocate(2);
    seg.Lock()[0] = 6;
    seg.Data[1] = 77;
    seg.Unlock();
    seg.Flags = kSegCompressed;
    seg.Escape1 = 1;
    seg.Escape2 = 2;
    seg.Decode(w, 1);
    ASSERT_EQ(seg.Size, 4);
    const uint8_t* d = seg.Lock();
    for (int x = 0; x < 4; ++x) EXPECT_EQ(d[x], x < w ? 77 : 0) << "width " << w << " byte " << x;
  }
}

// ---------------------------------------------------------------------------------------------

TEST(KV8Segment, BlockStates) {
  // Without a block, Lock and Reallocate throw and the segment stays blockless.
  TKV8ImageSegment seg(nullptr, 3);
  EXPECT_FALSE(seg.HasBlock());
  EXPECT_EQ(FailureOf<KV8Exception>([&] { seg.Lock(); }), "Segment Lock: segment buffer not allocated");
  EXPECT_EQ(FailureOf<KV8Exception>([&] { seg.Reallocate(4); }), "Reallocate: segment buffer not allocated");
  EXPECT_FALSE(seg.HasBlock());

  seg.Allocate(8);
  uint8_t* p = seg.Lock();
  // Locking twice returns the same pointer, and one Unlock releases it; Data is null while
  // unlocked, and an extra Unlock does nothing.
  EXPECT_EQ(seg.Lock(), p) << "locks are not counted";
  EXPECT_TRUE(seg.IsLocked());
  seg.Unlock();
  EXPECT_FALSE(seg.IsLocked());
  EXPECT_EQ(seg.Data, nullptr);
  seg.Unlock();  // nothing when not locked

  std::memcpy(seg.Lock(), "abcdefgh", 8);
  // Shrinking keeps the leading bytes and leaves the segment locked.
  seg.Reallocate(3);
  EXPECT_TRUE(seg.IsLocked()) << "relocked after resizing";
  EXPECT_EQ(std::string(reinterpret_cast<char*>(seg.Data), 3), "abc");
  EXPECT_EQ(seg.Size, 3);

  // Detach hands back the bytes and clears only the compressed bit, keeping kSegRunsOnly.
  seg.Flags = kSegCompressed | kSegRunsOnly;
  const std::vector<uint8_t> taken = seg.Detach();
  EXPECT_EQ(taken, (std::vector<uint8_t>{'a', 'b', 'c'}));
  EXPECT_FALSE(seg.HasBlock());
  EXPECT_EQ(seg.Size, 0);
  EXPECT_EQ(seg.Flags, kSegRunsOnly);

  // An absent segment still reports its size.
  seg.AllocateAbsent(10);
  EXPECT_TRUE(seg.IsAbsent());
  EXPECT_EQ(seg.Size, 10);
  seg.Flags = kSegCompressed;
  // Unlike Detach, FreeBuffer clears every flag.
  seg.FreeBuffer();
  EXPECT_FALSE(seg.HasBlock());
  EXPECT_EQ(seg.Size, 0);
  EXPECT_EQ(seg.Flags, 0);
}

}  // namespace
}  // namespace orv
