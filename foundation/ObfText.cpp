#include "foundation/ObfText.h"

#include "foundation/Exceptions.h"
#include "foundation/Text.h"

namespace orv {

int32_t BlockCount(int64_t size) {
  // size div n <= max holds exactly from n = size div (max + 1) + 1 on.
  const int64_t n = (size < 0 ? 0 : size) / (kMaxBlockLength + 1) + 1;
  return static_cast<int32_t>(n < kMinBlockCount ? kMinBlockCount : n);
}

int32_t PaddingFor(int64_t recordBytes) {
  // The smallest padding that makes the padded size a multiple of its own block count, so that
  // padding, scrambling and unscrambling all use one block count. Every block count up to
  // kMaxBlockLength + 1 has such a size within its range of sizes.
  for (int64_t padded = recordBytes + 1;; ++padded)
    if (padded % BlockCount(padded) == 0) return static_cast<int32_t>(padded - recordBytes);
}

namespace {
void XorBlock(std::vector<uint8_t>& bytes, size_t into, size_t from, size_t length) {
  for (size_t j = 0; j < length; ++j) bytes[into + j] ^= bytes[from + j];
}
}  // namespace

void ScrambleBytes(std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return;
  const size_t n = static_cast<size_t>(BlockCount(static_cast<int64_t>(bytes.size())));
  const size_t b = bytes.size() / n;
  if (b == 0) return;
  for (size_t i = 0; i + 1 < n; ++i) XorBlock(bytes, i * b, (i + 1) * b, b);
  XorBlock(bytes, (n - 1) * b, 0, b);
}

void UnscrambleBytes(std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return;
  const size_t n = static_cast<size_t>(BlockCount(static_cast<int64_t>(bytes.size())));
  if (bytes.size() % n != 0) return;
  const size_t b = bytes.size() / n;
  XorBlock(bytes, (n - 1) * b, 0, b);
  for (size_t i = n - 1; i-- > 0;) XorBlock(bytes, i * b, (i + 1) * b, b);
}

std::vector<uint8_t> MakeObfBytes(const std::vector<uint8_t>& plain, const TLineFilter& filter) {
  TMemoryStream source(plain);
  std::vector<uint8_t> out;
  std::string line;
  // The end of the source shows as the abort; any other failure ends the input the same way.
  try {
    for (;;) {
      ReadStreamLine(source, line);
      if (!RecordLine(line, filter)) continue;
      out.push_back(static_cast<uint8_t>(line.size()));
      out.insert(out.end(), line.begin(), line.end());
    }
  } catch (const AbortException&) {
  } catch (const std::exception&) {
  }
  if (static_cast<int64_t>(out.size()) > kMaxTextBytes) throw FileException("Text too long to scramble");
  out.resize(out.size() + static_cast<size_t>(PaddingFor(static_cast<int64_t>(out.size()))), 0);
  ScrambleBytes(out);
  return out;
}

bool FilterLine(std::string& line, const TLineFilter& filter) {
  if (filter) return filter(line);
  line = Trim(line);
  return !line.empty();
}

bool RecordLine(std::string& line, const TLineFilter& filter) {
  if (!FilterLine(line, filter)) return false;
  if (line.size() > kMaxRecordLength) line.resize(kMaxRecordLength);
  return true;
}

TObfText::TObfText(const std::string& fileName) {
  if (!FileExists(fileName)) return;
  std::vector<uint8_t> bytes = ReadWholeFile(fileName);
  UnscrambleBytes(bytes);
  Stream = TMemoryStream(std::move(bytes));
}

TObfText::TObfText(std::vector<uint8_t> scrambled) {
  UnscrambleBytes(scrambled);
  Stream = TMemoryStream(std::move(scrambled));
}

void TObfText::ReadLine(std::string& text) {
  text.clear();
  uint8_t length = 0;
  if (!Stream.ReadByte(length)) return;
  if (length == 255) {
    Stream.Seek(Stream.Size());
    return;
  }
  text.resize(length);
  const size_t got = Stream.Read(text.data(), length);
  text.resize(got);  // a record cut off by the end of the file keeps what is there
}

void TObfText::MakeObfFile(const std::string& txtName, const std::string& datName,
                           const TLineFilter& filter) {
  const std::vector<uint8_t> plain = ReadWholeFile(txtName);
  WriteWholeFile(datName, MakeObfBytes(plain, filter));
}

}  // namespace orv
