#pragma once
// Coding a segment's pixels for the compressor: the escape-run forms, the shortest coding of a
// line or of a runs-only stream the format allows, and the earlier greedy coding, kept as the
// yardstick the shortest one is measured against.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orv {

// A segment's two escape values (never 0, never equal).
struct TKV8Escapes {
  uint8_t E1 = 0;
  uint8_t E2 = 0;
};

// Appends one horizontal run of 1..255 pixels of one value in its shortest escape form.
void EmitRun(std::vector<uint8_t>& out, TKV8Escapes escapes, uint8_t value, int count);

// The shortest coding within the format's own codes, by dynamic programming over the columns:
// every escape-run form, copies from the line below, XOR with it, the leading copy codes and the
// whole-line codes. Among codings of the same length it takes one of the fewest operations, which
// decodes fastest.
class TKV8ShortestCoder {
 public:
  TKV8ShortestCoder(TKV8Escapes escapes, uint16_t width);

  // Appends the coding of one line of width pixels; previous is the line below, nullptr on a
  // segment's first line.
  void Line(const uint8_t* line, const uint8_t* previous, std::vector<uint8_t>& out);
  // Appends the runs-only coding of count pixels (runs go on from one line into the next).
  void RunsOnly(const uint8_t* pixels, size_t count, std::vector<uint8_t>& out);

 private:
  // The shortest escape-run stream from each position to the end of its pixels: its cost and
  // its first step.
  struct TStreamPlan {
    std::vector<uint64_t> Cost;  // bytes in the high bits, operations in the low 16
    std::vector<uint16_t> Choices;
  };

  // Plans the stream over values[0..count); same[b], when given, is how many pixels from b on
  // may be copied from the line below.
  void Plan(const uint8_t* values, const uint32_t* same, size_t count, TStreamPlan& plan);
  // Appends the planned stream from position b to count.
  void EmitStream(const uint8_t* values, const std::vector<uint16_t>& choices, size_t b, size_t count,
                  std::vector<uint8_t>& out) const;

  TKV8Escapes Escapes;
  uint16_t Width;
  std::vector<uint32_t> Same;   // pixels from each column on that equal the line below
  std::vector<uint32_t> Zeros;  // zero pixels from each column on
  std::vector<uint8_t> Xor;
  TStreamPlan Plain;              // the line's own pixels
  TStreamPlan Delta;              // the line XOR the line below
  std::vector<uint16_t> Choices;  // of a runs-only stream
};

// The earlier greedy coding: it decides between a run and a copy from the line below only where
// a run starts, never starts a copy inside a run and caps the leading copy at 255 pixels.
class TKV8GreedyCoder {
 public:
  TKV8GreedyCoder(TKV8Escapes escapes, uint16_t width) : Escapes(escapes), Width(width) {}

  // The coding of one line (previous as above).
  std::vector<uint8_t> Line(const uint8_t* line, const uint8_t* previous) const;
  // The runs-only coding of count pixels, given up (and returned as it stands) once it reaches
  // budget bytes.
  std::vector<uint8_t> RunsOnly(const uint8_t* pixels, size_t count, size_t budget) const;

 private:
  std::vector<uint8_t> Runs(const uint8_t* line, int lead, int trail, const uint8_t* previous) const;

  TKV8Escapes Escapes;
  uint16_t Width;
};

}  // namespace orv
