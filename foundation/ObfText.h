#pragma once
// Scrambled text files: the room definition script is stored as length-prefixed line records,
// padded with zero bytes and scrambled by chaining its blocks together with exclusive-or.
//
//   record  = L (1 byte, 0..254) + L bytes of the line, no terminator; one per accepted line
//   padding = P >= 1 zero bytes, each read as an empty record
//
// Block count n(S): the smallest n >= kMinBlockCount with S div n <= kMaxBlockLength.
// The padded size S is always a multiple of n(S) (the writer picks the padding so that the
// same block count serves padding and scrambling), so every file the writer makes reads back.
//
// Scrambling S bytes, n = n(S), b = S div n, blocks B0..B(n-1) of b bytes:
//   for i = 0..n-2: Bi ^= B(i+1)          (B(i+1) still unchanged)
//   then B(n-1) ^= B0                     (the new B0)
// Unscrambling runs the same steps backwards; a buffer whose size is not a multiple of n(S)
// is used as it is. No key is involved: the block partition alone decides the result.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Stream.h"

namespace orv {

constexpr int32_t kMinBlockCount = 16;
constexpr int32_t kMaxBlockLength = 65535;
// Past this many record bytes no padded size is a multiple of its block count.
constexpr int64_t kMaxTextBytes = int64_t{kMaxBlockLength} * kMaxBlockLength;
constexpr int kMaxRecordLength = 254;

// The block count for a buffer of size bytes.
int32_t BlockCount(int64_t size);
// The number of zero bytes the writer appends after records of recordBytes bytes.
int32_t PaddingFor(int64_t recordBytes);
void ScrambleBytes(std::vector<uint8_t>& bytes);
void UnscrambleBytes(std::vector<uint8_t>& bytes);

// Receives each source line as read, may change it, returns whether it is written.
using TLineFilter = std::function<bool(std::string& line)>;

// Builds the whole scrambled file image from plain text bytes (read as ReadStreamLine reads
// them), each line made a record by RecordLine.
std::vector<uint8_t> MakeObfBytes(const std::vector<uint8_t>& plain, const TLineFilter& filter);
// Whether a line as read is written, and as what: the filter decides and may change it; without
// one the line is trimmed and kept when not empty.
bool FilterLine(std::string& line, const TLineFilter& filter);
// FilterLine, then a line longer than 254 bytes is cut to 254.
bool RecordLine(std::string& line, const TLineFilter& filter);

class TObfText {
 public:
  // Loads and unscrambles the whole file; a missing file reads as an empty text.
  explicit TObfText(const std::string& fileName);
  // Reads already loaded (scrambled) bytes.
  explicit TObfText(std::vector<uint8_t> scrambled);

  // The next record's text; "" at the end. A length byte of 255 is never written: meeting one
  // gives "" and moves to the end of the text, so readers that loop to the end stop.
  void ReadLine(std::string& text);
  bool EndOfText() const { return Stream.Position() >= Stream.Size(); }

  // Writes datName from the plain text file txtName. Throws FileException naming the file when
  // the source cannot be read or the destination cannot be written; nothing is written then.
  static void MakeObfFile(const std::string& txtName, const std::string& datName,
                          const TLineFilter& filter = nullptr);

 private:
  TMemoryStream Stream;
};

}  // namespace orv
