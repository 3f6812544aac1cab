// The KV8 decoder: a segment's stored bytes into its decoded lines.
//
// A picture codes a few dozen operations a line, so the cost is per operation, not per pixel.
// While at least three stored bytes are left (the longest escape operation), an operation reads
// them unchecked; only the last few operations of a segment check every byte, so that a damaged
// segment fails with the same text at the same byte either way. The most frequent operation, a
// plain pixel value, is tested first. Runs and copies are written in whole blocks of 64 bytes
// that may run past their span: over pixels of the line (or the next lines) that are written
// later, and past the last line into the segment block's spare bytes.
#include <algorithm>
#include <cstring>

#include "foundation/Exceptions.h"
#include "images/KV8Codes.h"
#include "images/KV8Image.h"

namespace orv {

namespace {

const char kSourceOverflow[] = "Decode: source buffer overflow";
const char kInvalidCode[] = "Decode: invalid line code";
const char kLineOverflow[] = "Decode: output line overflow";

// E1, n, v is the longest operation of the escape language.
constexpr size_t kLongestOperation = 3;
// Spans up to this long (every run and copy of the escape language) are written in whole 64-byte
// blocks of words; longer ones by the library.
constexpr uint32_t kShortSpan = 256;
constexpr uint32_t kBlock = 64;

static_assert(TSegmentBytes::SpareBytes >= kBlock - 1,
              "a block written from a line's last pixel must fit the spare bytes");

[[noreturn, gnu::noinline]] void Fail(const char* text) { throw KV8Exception(text); }

struct TWord {
  uint64_t Low, High;
};
inline TWord LoadWord(const uint8_t* p) {
  TWord w;
  std::memcpy(&w, p, sizeof w);
  return w;
}
inline void StoreWord(uint8_t* p, TWord w) { std::memcpy(p, &w, sizeof w); }

// count pixels of value v at p; up to 63 bytes after them may change.
inline void FillSpan(uint8_t* p, uint8_t v, uint32_t count) {
  if (count > kShortSpan) {
    std::memset(p, v, count);
    return;
  }
  const uint64_t x = v * 0x0101010101010101ull;
  const TWord w{x, x};
  uint32_t i = 0;
  do {
    StoreWord(p + i, w);
    StoreWord(p + i + 16, w);
    StoreWord(p + i + 32, w);
    StoreWord(p + i + 48, w);
    i += kBlock;
  } while (i < count);
}

// count pixels from the line below (from lies a whole line before p, so every pixel read lies
// before every byte written); up to 63 bytes after them may change.
inline void CopySpan(uint8_t* p, const uint8_t* from, uint32_t count) {
  if (count > kShortSpan) {
    std::memcpy(p, from, count);
    return;
  }
  uint32_t i = 0;
  do {
    StoreWord(p + i, LoadWord(from + i));
    StoreWord(p + i + 16, LoadWord(from + i + 16));
    StoreWord(p + i + 32, LoadWord(from + i + 32));
    StoreWord(p + i + 48, LoadWord(from + i + 48));
    i += kBlock;
  } while (i < count);
}

// The padding after a line's last pixel: zero (a word of four, the rest lies in the next line
// or the spare bytes).
inline void ZeroPadding(uint8_t* end) { std::memset(end, 0, 4); }

class TSegmentDecoder {
 public:
  TSegmentDecoder(const uint8_t* src, size_t size, uint8_t* dst, uint16_t width, uint16_t rows, uint16_t stride,
                  uint8_t e1, uint8_t e2)
      : Src(src), End(size), Dst(dst), Width(width), Rows(rows), Stride(stride), E1(e1), E2(e2) {}

  void LineCoded(bool rawRows) {
    size_t in = 0;
    for (uint32_t j = 0; j < Rows; ++j) {
      uint8_t* const line = Dst + size_t{j} * Stride;
      const uint8_t* const prev = j > 0 ? line - Stride : nullptr;
      uint32_t b = 0;
      while (b < Width) {
        if (in >= End) Fail(kSourceOverflow);
        const uint32_t left = Width - b;
        if (rawRows) {
          if (End - in < left) Fail(kSourceOverflow);
          std::memcpy(line + b, Src + in, left);
          in += left;
          break;
        }
        const uint8_t code = Src[in++];
        if (!prev && (code == LineCodeByte(TKV8LineCode::XorRuns) || code >= LineCodeByte(TKV8LineCode::CopyRest)))
          Fail(kInvalidCode);
        switch (static_cast<TKV8LineCode>(code)) {
          case TKV8LineCode::Runs:
          case TKV8LineCode::RunsAlso3:
          case TKV8LineCode::RunsAlso4:
          case TKV8LineCode::RunsAlso5:
            EscapeRuns(line, prev, b, in);
            break;
          case TKV8LineCode::XorRuns:
            EscapeRuns(line, prev, b, in);
            for (uint32_t x = 0; x < Width; x += 16) {
              const TWord a = LoadWord(line + x), c = LoadWord(prev + x);
              StoreWord(line + x, TWord{a.Low ^ c.Low, a.High ^ c.High});
            }
            break;
          case TKV8LineCode::Raw:
            if (End - in < left) Fail(kSourceOverflow);
            std::memcpy(line + b, Src + in, left);
            in += left;
            b = Width;
            break;
          case TKV8LineCode::Fill:
            if (in >= End) Fail(kSourceOverflow);
            FillSpan(line + b, Src[in++], left);
            b = Width;
            break;
          case TKV8LineCode::CopyRest:
            CopySpan(line + b, prev + b, left);
            b = Width;
            break;
          default:  // TKV8LineCode::FirstCopy and above: a leading copy
            if (code > left) Fail(kLineOverflow);
            CopySpan(line + b, prev + b, code);
            b += code;
            break;
        }
      }
      ZeroPadding(line + Width);
    }
  }

  void RunsOnly() {
    uint8_t* line = Dst;
    uint32_t x = 0;
    size_t left = size_t{Width} * Rows;  // pixels still to come
    size_t in = 0;
    auto nextLine = [&] {
      ZeroPadding(line + Width);
      line += Stride;
      x = 0;
    };
    // A run, one fill for each line it touches.
    auto run = [&](uint8_t v, uint32_t count) {
      if (count > left) Fail(kLineOverflow);
      left -= count;
      for (;;) {
        const uint32_t n = std::min(count, Width - x);
        FillSpan(line + x, v, n);
        x += n;
        count -= n;
        if (x < Width) return;
        nextLine();
        if (count == 0) return;
      }
    };
    auto runOfTwo = [&](uint8_t v) { run(v, 2); };  // E1, 2, v has no copy to make here
    auto take = [&] { return Take(in); };
    const size_t fastEnd = FastEnd();
    while (left > 0) {
      const bool fast = in < fastEnd;
      const uint8_t v = fast ? Src[in++] : take();
      if (v != E1 && v != E2) {
        --left;
        line[x] = v;
        if (++x == Width) nextLine();
      } else if (fast) {
        Escape(v, [&] { return Src[in++]; }, run, runOfTwo);
      } else {
        Escape(v, take, run, runOfTwo);
      }
    }
  }

 private:
  // Where reading unchecked ends: from there on an operation may not have all its bytes.
  size_t FastEnd() const { return End >= kLongestOperation ? End - (kLongestOperation - 1) : 0; }

  uint8_t Take(size_t& in) const {
    if (in >= End) Fail(kSourceOverflow);
    return Src[in++];
  }

  // The operation an escape byte e (E1 or E2) begins; next() reads each further byte, fill(v, n)
  // writes a run and copy(n) copies from the line below (in a runs-only stream: a run of two).
  template <typename TNext, typename TFill, typename TCopy>
  void Escape(uint8_t e, TNext next, TFill fill, TCopy copy) const {
    const uint8_t c = next();
    if (e != E1)
      fill(c == E1 || c == E2 ? E2 : c, c == E1 ? 1u : c == E2 ? 2u : 3u);
    else if (c >= kEscapeFirstRun)
      fill(next(), c);
    else if (c == kEscapeCopy)
      copy(next());
    else  // kEscapeOneE1, kEscapeTwoE1
      fill(E1, c + 1u);
  }

  // An escape-run stream from column b to the line's end.
  void EscapeRuns(uint8_t* line, const uint8_t* prev, uint32_t& column, size_t& position) {
    uint32_t b = column;
    size_t in = position;
    auto copy = [&](uint8_t n) {
      if (!prev) Fail(kInvalidCode);
      const uint32_t count = n == 0 ? Width - b : n;
      if (count > Width - b) Fail(kLineOverflow);
      CopySpan(line + b, prev + b, count);
      b += count;
    };
    auto fill = [&](uint8_t v, uint32_t count) {
      if (count > Width - b) Fail(kLineOverflow);
      FillSpan(line + b, v, count);
      b += count;
    };
    auto take = [&] { return Take(in); };
    const size_t fastEnd = FastEnd();
    while (b < Width) {
      const bool fast = in < fastEnd;
      const uint8_t v = fast ? Src[in++] : take();
      if (v != E1 && v != E2)
        line[b++] = v;
      else if (fast)
        Escape(v, [&] { return Src[in++]; }, fill, copy);
      else
        Escape(v, take, fill, copy);
    }
    column = b;
    position = in;
  }

  const uint8_t* Src;
  size_t End;
  uint8_t* Dst;
  uint32_t Width;
  uint32_t Rows;
  uint32_t Stride;
  uint8_t E1;
  uint8_t E2;
};

}  // namespace

void TKV8ImageSegment::Decode(uint16_t width, uint16_t height) {
  if (!(Flags & kSegCompressed)) return;
  try {
    const TSegmentBytes stored = TakeBytes();
    Allocate(TKV8Image::SegmentBytes(width, height, Index), TBlockAttributes::MovableDiscardable);
    uint8_t* dst = Lock();
    TSegmentDecoder decoder(stored.data(), stored.size(), dst, width, TKV8Image::SegmentRows(width, height, Index),
                            TKV8Image::LineStride(width), Escape1, Escape2);
    if (Flags & kSegRunsOnly)
      decoder.RunsOnly();
    else
      decoder.LineCoded((Flags & kSegRawRows) != 0);
    Flags = static_cast<uint8_t>(Flags & ~kSegCompressed);
    Unlock();
  } catch (...) {
    FreeBuffer();
    throw;
  }
}

}  // namespace orv
