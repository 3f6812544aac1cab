#pragma once
// The bytes of a KV8 segment, as the decoder reads them and the coders write them.
//
// A segment's Flags choose one of three schemes; E1 and E2 are its Escape1 and Escape2 (never 0,
// never equal). R is what is left of the current line, "below" the line before it in the
// segment (the line under it in the picture), which line 0 of a segment does not have.
//
// Raw lines (kSegRawRows): every line is its width in bytes, nothing else.
//   .- line 0 -------------.- line 1 -------------.
//   | p0 p1 p2 ... p(w-1)  | p0 p1 p2 ... p(w-1)  | ...
//   `----------------------`----------------------`
//
// Line codes (neither flag): each line is one or more operations, each led by a line code byte,
// until the line has its width in pixels.
//   .------.-----------.
//   |  0   | R bytes   |  Raw: the rest of the line as it is
//   `------`-----------`
//   .------.-----------------.
//   |  1   | escape runs ... |  Runs: an escape-run stream to the line's end (3, 4 and 5 too)
//   `------`-----------------`
//   .------.-----------------.
//   |  2   | escape runs ... |  XorRuns: as 1, then every pixel of the line XOR the one below
//   `------`-----------------`
//   .------.------.
//   |  6   |  v   |  Fill: R pixels of v
//   `------`------`
//   .------.
//   |  7   |  CopyRest: R pixels from the line below
//   `------`
//   .------.------------------.
//   |  n   | next line code   |  n = 8..255: n pixels from the line below, then more codes
//   `------`------------------`
//   Codes 2, 7 and 8..255 need the line below: on line 0 they are "Decode: invalid line code".
//
// The escape-run stream: single bytes are pixels; E1 and E2 start the longer forms.
//   .------.                          .------.------.
//   |  v   |  one pixel v             |  E1  |  0   |  one E1
//   `------`                          `------`------`
//   .------.------.                   .------.------.------.
//   |  E1  |  1   |  two E1           |  E1  |  2   |  n   |  n pixels from the line below
//   `------`------`                   `------`------`------`  (n = 0: R of them)
//   .------.------.------.            .------.------.
//   |  E1  |  n   |  v   |  n of v    |  E2  |  v   |  three v (v neither E1 nor E2)
//   `------`------`------`  n = 3..   `------`------`
//   .------.------.                   .------.------.
//   |  E2  |  E1  |  one E2           |  E2  |  E2  |  two E2
//   `------`------`                   `------`------`
//
// Runs only (kSegRunsOnly): the whole segment is one escape-run stream without line codes, its
// runs going on from one line into the next; it has no line below, so E1, 2, v is a run of two
// v (E1, n, v for n = 2..255).
#include <cstdint>

namespace orv {

// The line codes of the line-coded scheme.
enum class TKV8LineCode : uint8_t {
  Raw = 0,
  Runs = 1,
  XorRuns = 2,
  // The format gives 3, 4 and 5 the meaning of 1 (spare names for it, never written by our
  // coders): a file using them must decode all the same.
  RunsAlso3 = 3,
  RunsAlso4 = 4,
  RunsAlso5 = 5,
  Fill = 6,
  CopyRest = 7,
  FirstCopy = 8,  // 8..255: a leading copy of that many pixels
};

constexpr uint8_t LineCodeByte(TKV8LineCode code) { return static_cast<uint8_t>(code); }

// The byte after E1 in the escape-run stream: one or two E1, the copy from below (a run of two
// in the runs-only scheme), or from kEscapeFirstRun on the length of a run whose value follows.
enum : uint8_t { kEscapeOneE1 = 0, kEscapeTwoE1 = 1, kEscapeCopy = 2, kEscapeFirstRun = 3 };

}  // namespace orv
