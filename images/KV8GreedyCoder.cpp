// The earlier greedy coding of the compressor, unchanged: the yardstick the shortest coding is
// measured against (it must never be shorter).
#include <algorithm>

#include "images/KV8Codes.h"
#include "images/KV8Coder.h"

namespace orv {

// Codes the line as an optional leading copy count, the Runs code, then runs of at most 255 equal
// pixels and vertical copies up to end; with a previous line, the last trail columns are left to
// one closing copy.
std::vector<uint8_t> TKV8GreedyCoder::Runs(const uint8_t* line, int lead, int trail, const uint8_t* previous) const {
  std::vector<uint8_t> out;
  const bool hasPrevious = previous != nullptr;
  int start = 0;
  if (hasPrevious && lead >= LineCodeByte(TKV8LineCode::FirstCopy)) {
    out.push_back(static_cast<uint8_t>(lead));
    start = lead;
  }
  out.push_back(LineCodeByte(TKV8LineCode::Runs));
  const int end = hasPrevious ? Width - trail : Width;
  int i = start;
  while (i < end) {
    const uint8_t v = line[i];
    int h = 1;
    while (i + h < end && h < 255 && line[i + h] == v) ++h;
    if (hasPrevious) {
      // A vertical stretch longer than the run at hand becomes copy codes.
      int stretch = 0;
      while (i + stretch < end && line[i + stretch] == previous[i + stretch]) ++stretch;
      // A vertical stretch replaces the run only when it is at least 4 long and longer than the
      // run; it is split into copies of at most 255 (600 gives 255, 255, 90), so no chunk is 0,
      // which would copy the rest of the line.
      if (stretch >= 4 && stretch > h) {
        for (int left = stretch; left > 0;) {
          const int n = std::min(left, 255);
          out.push_back(Escapes.E1);
          out.push_back(kEscapeCopy);
          out.push_back(static_cast<uint8_t>(n));
          left -= n;
        }
        i += stretch;
        continue;
      }
    }
    EmitRun(out, Escapes, v, h);
    i += h;
  }
  // Count 0 copies from the current column to the line's end, covering the trail columns left
  // uncoded.
  if (hasPrevious && trail >= 4) {
    out.push_back(Escapes.E1);
    out.push_back(kEscapeCopy);
    out.push_back(0);
  }
  return out;
}

std::vector<uint8_t> TKV8GreedyCoder::Line(const uint8_t* line, const uint8_t* previous) const {
  int lead = 0;
  int trail = 0;
  if (previous) {
    while (lead < Width && line[lead] == previous[lead]) ++lead;
    // A line equal to the previous one costs 1 byte here, before the 2-byte Fill test runs.
    if (lead == Width) return {LineCodeByte(TKV8LineCode::CopyRest)};
    while (trail < Width && line[Width - 1 - trail] == previous[Width - 1 - trail]) ++trail;
    lead = std::min(lead, 255);
    trail = std::min(trail, 255);
    // Leads below the first copy code are dropped because those bytes are other line codes; trails
    // under 4 are left to runs.
    if (lead < LineCodeByte(TKV8LineCode::FirstCopy)) lead = 0;
    if (trail < 4) trail = 0;
  }
  if (std::all_of(line, line + Width, [&](uint8_t v) { return v == line[0]; })) return {LineCodeByte(TKV8LineCode::Fill), line[0]};
  std::vector<uint8_t> chosen = Runs(line, lead, trail, previous);
  if (previous) {
    std::vector<uint8_t> x(Width);
    for (uint16_t i = 0; i < Width; ++i) x[i] = static_cast<uint8_t>(line[i] ^ previous[i]);
    std::vector<uint8_t> coded = Runs(x.data(), 0, 0, nullptr);
    coded[0] = LineCodeByte(TKV8LineCode::XorRuns);
    // Only a strictly shorter XOR coding wins; on a tie the direct runs are kept.
    if (coded.size() < chosen.size()) chosen = std::move(coded);
  }
  if (chosen.size() > Width) {
    chosen.assign(1, LineCodeByte(TKV8LineCode::Raw));
    chosen.insert(chosen.end(), line, line + Width);
  }
  return chosen;
}

std::vector<uint8_t> TKV8GreedyCoder::RunsOnly(const uint8_t* pixels, size_t count, size_t budget) const {
  std::vector<uint8_t> out;
  // The budget is checked before each run, so coding stops once the output reaches it, possibly a
  // run's bytes over it with pixels left uncoded.
  for (size_t i = 0; i < count && out.size() < budget;) {
    size_t h = 1;
    while (i + h < count && h < 255 && pixels[i + h] == pixels[i]) ++h;
    EmitRun(out, Escapes, pixels[i], static_cast<int>(h));
    i += h;
  }
  return out;
}

}  // namespace orv
