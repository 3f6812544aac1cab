// The shortest coding of a line (or of a runs-only stream) within the format's own codes.
//
// An escape-run stream is planned from its end backwards: Cost[b] is the cheapest coding of the
// pixels from b to the end. That cost never grows as b moves right (dropping a stream's first
// pixel never makes the rest dearer), so of the runs and copies of 3 bytes starting at b only the
// longest needs trying, and each position has a handful of steps to weigh. A line then takes
// the cheapest of its whole-line codes and of a stream (plain or XOR) after any leading copy.
#include <algorithm>
#include <array>
#include <limits>

#include "images/KV8Codes.h"
#include "images/KV8Coder.h"

namespace orv {

namespace {

// Costs count bytes in the high bits and operations in the low 16, so that the fewest
// operations decide between codings of equal length.
constexpr uint64_t Bytes(uint64_t n) { return n << 16; }
constexpr uint64_t kOperation = 1;
constexpr uint64_t kNever = std::numeric_limits<uint64_t>::max();

enum TStep : uint8_t {
  kLiteral,    // v
  kTriple,     // E2, v: three v
  kEscapeRun,  // E1, 0 / E1, 1 / E2, E1 / E2, E2: one or two escape values
  kRun,        // E1, n, v
  kCopy,       // E1, 2, n
  kCopyRest,   // E1, 2, 0
};

constexpr int kMaxRun = 255;
constexpr int kFirstLeadCopy = LineCodeByte(TKV8LineCode::FirstCopy);

// A step as planned: its kind in the high byte, the pixels it covers in the low byte (0 for the
// rest of the line).
constexpr uint16_t Choice(TStep step, size_t length) { return static_cast<uint16_t>(step << 8 | (length & 0xFF)); }

// Plans the stream over values[0..count) from its end; same[b], when given, is how many pixels
// from b on may be copied from the line below. cost(b) gives the slot of Cost[b]: the whole
// array, or a ring of 256 when only the choices are wanted (no step looks further ahead).
template <typename TCostSlot>
void PlanStream(const uint8_t* values, const uint32_t* same, size_t count, TKV8Escapes escapes, TCostSlot cost,
                uint16_t* choices) {
  cost(count) = 0;
  uint32_t run = 0;
  for (size_t b = count; b-- > 0;) {
    const uint8_t v = values[b];
    run = b + 1 < count && values[b + 1] == v ? run + 1 : 1;
    uint64_t best = kNever;
    uint16_t choice = 0;
    auto weigh = [&](uint64_t c, TStep step, size_t length) {
      if (c < best) {
        best = c;
        choice = Choice(step, length);
      }
    };
    // Longest steps first, so that equal costs keep the step that covers most.
    if (same && same[b] > 0) {
      if (same[b] >= count - b) {
        weigh(Bytes(3) + kOperation, kCopyRest, 0);
      } else {
        const size_t n = std::min<size_t>(same[b], kMaxRun);
        weigh(Bytes(3) + kOperation + cost(b + n), kCopy, n);
      }
    }
    if (run >= 3) {
      const size_t n = std::min<size_t>(run, kMaxRun);
      weigh(Bytes(3) + kOperation + cost(b + n), kRun, n);
    }
    if (v != escapes.E1 && v != escapes.E2) {
      if (run >= 3) weigh(Bytes(2) + kOperation + cost(b + 3), kTriple, 3);
      weigh(Bytes(1) + kOperation + cost(b + 1), kLiteral, 1);
    } else {
      const size_t n = run >= 2 ? 2 : 1;
      weigh(Bytes(2) + kOperation + cost(b + n), kEscapeRun, n);
    }
    cost(b) = best;
    choices[b] = choice;
  }
}

}  // namespace

TKV8ShortestCoder::TKV8ShortestCoder(TKV8Escapes escapes, uint16_t width) : Escapes(escapes), Width(width) {}

void TKV8ShortestCoder::Plan(const uint8_t* values, const uint32_t* same, size_t count, TStreamPlan& plan) {
  plan.Cost.resize(count + 1);
  plan.Choices.resize(count + 1);
  uint64_t* cost = plan.Cost.data();
  PlanStream(
      values, same, count, Escapes, [cost](size_t b) -> uint64_t& { return cost[b]; }, plan.Choices.data());
}

void TKV8ShortestCoder::EmitStream(const uint8_t* values, const std::vector<uint16_t>& choices, size_t b, size_t count,
                                   std::vector<uint8_t>& out) const {
  const uint8_t e1 = Escapes.E1;
  while (b < count) {
    const uint8_t v = values[b];
    const auto step = static_cast<TStep>(choices[b] >> 8);
    const size_t n = step == kCopyRest ? count - b : choices[b] & 0xFF;
    switch (step) {
      case kLiteral:
        out.push_back(v);
        break;
      case kTriple:
      case kEscapeRun:  // the short forms EmitRun writes
        EmitRun(out, Escapes, v, static_cast<int>(n));
        break;
      case kRun:
        out.insert(out.end(), {e1, static_cast<uint8_t>(n), v});
        break;
      case kCopy:
        out.insert(out.end(), {e1, kEscapeCopy, static_cast<uint8_t>(n)});
        break;
      case kCopyRest:
        out.insert(out.end(), {e1, kEscapeCopy, 0});
        break;
    }
    b += n;
  }
}

void TKV8ShortestCoder::Line(const uint8_t* line, const uint8_t* previous, std::vector<uint8_t>& out) {
  const size_t w = Width;
  if (w == 0) return;
  const uint32_t* same = nullptr;
  if (previous) {
    Same.resize(w + 1);
    Same[w] = 0;
    for (size_t b = w; b-- > 0;) Same[b] = line[b] == previous[b] ? Same[b + 1] + 1 : 0;
    same = Same.data();
    if (Same[0] == w) {  // the whole line as below it
      out.push_back(LineCodeByte(TKV8LineCode::CopyRest));
      return;
    }
  }
  Plan(line, same, w, Plain);
  // Code 2 codes the line XOR the line below, and XORs every pixel of the line with the line
  // below at the end, so a pixel copied from below (by the stream or a leading copy code) comes
  // out as zero: copies are allowed where the line is zero.
  size_t zeros = 0;
  if (previous) {
    Xor.resize(w);
    Zeros.resize(w + 1);
    Zeros[w] = 0;
    for (size_t b = w; b-- > 0;) {
      Xor[b] = static_cast<uint8_t>(line[b] ^ previous[b]);
      Zeros[b] = line[b] == 0 ? Zeros[b + 1] + 1 : 0;
    }
    Plan(Xor.data(), Zeros.data(), w, Delta);
    zeros = Zeros[0];
  }
  // Where the line's last value starts to repeat to the end.
  size_t uniform = w - 1;
  while (uniform > 0 && line[uniform - 1] == line[w - 1]) --uniform;

  // Line codes start at column 0 or after a leading copy of 8 pixels or more (codes 8..255,
  // as many as the copy needs): the line's own codes where it equals the line below, code 2
  // where it is zero.
  const size_t lead = previous ? Same[0] : 0;
  enum TEnding : uint8_t { kRaw, kFill, kPlain, kDelta };
  uint64_t best = kNever;
  size_t bestStart = 0;
  TEnding bestEnding = kRaw;
  const size_t lastStart = std::min(std::max(lead, zeros), w - 1);  // a code needs a pixel left
  for (size_t b = 0; b <= lastStart; b = b == 0 ? kFirstLeadCopy : b + 1) {
    const uint64_t copies = (b + kMaxRun - 1) / kMaxRun;
    const uint64_t before = Bytes(copies) + copies * kOperation;
    auto weigh = [&](uint64_t cost, TEnding ending) {
      if (before + cost < best) {
        best = before + cost;
        bestStart = b;
        bestEnding = ending;
      }
    };
    if (b <= lead) {
      if (b >= uniform) weigh(Bytes(2) + kOperation, kFill);
      weigh(Bytes(1) + kOperation + Plain.Cost[b], kPlain);
      weigh(Bytes(1 + w - b) + kOperation, kRaw);
    }
    if (previous && b <= zeros) weigh(Bytes(1) + kOperation + Delta.Cost[b], kDelta);
  }

  for (size_t left = bestStart; left > 0;) {
    // Pieces of at most 255, none below 8.
    const size_t piece = left <= kMaxRun ? left : left - kMaxRun >= kFirstLeadCopy ? kMaxRun : left - kFirstLeadCopy;
    out.push_back(static_cast<uint8_t>(piece));
    left -= piece;
  }
  switch (bestEnding) {
    case kRaw:
      out.push_back(LineCodeByte(TKV8LineCode::Raw));
      out.insert(out.end(), line + bestStart, line + w);
      break;
    case kFill:
      out.insert(out.end(), {LineCodeByte(TKV8LineCode::Fill), line[w - 1]});
      break;
    case kPlain:
      out.push_back(LineCodeByte(TKV8LineCode::Runs));
      EmitStream(line, Plain.Choices, bestStart, w, out);
      break;
    case kDelta:
      out.push_back(LineCodeByte(TKV8LineCode::XorRuns));
      EmitStream(Xor.data(), Delta.Choices, bestStart, w, out);
      break;
  }
}

void TKV8ShortestCoder::RunsOnly(const uint8_t* pixels, size_t count, std::vector<uint8_t>& out) {
  std::array<uint64_t, 256> ring;
  Choices.resize(count + 1);
  PlanStream(
      pixels, nullptr, count, Escapes, [&ring](size_t b) -> uint64_t& { return ring[b & 0xFF]; }, Choices.data());
  EmitStream(pixels, Choices, 0, count, out);
}

}  // namespace orv
