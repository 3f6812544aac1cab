#pragma once
// Byte streams with a read/write position: a memory stream that owns its bytes and a file
// stream over a std::FILE. Reads return how many bytes they delivered; nothing reads past
// the end.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace orv {

class TStream {
 public:
  virtual ~TStream() = default;
  // Reads up to count bytes at the position; returns how many were read.
  virtual size_t Read(void* buffer, size_t count) = 0;
  virtual int64_t Size() const = 0;
  virtual int64_t Position() const = 0;
  // Positions past the end are allowed; reads there deliver nothing.
  virtual void Seek(int64_t position) = 0;

  bool ReadByte(uint8_t& byte) { return Read(&byte, 1) == 1; }
};

class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::vector<uint8_t> bytes) : Bytes(std::move(bytes)) {}

  size_t Read(void* buffer, size_t count) override;
  int64_t Size() const override { return static_cast<int64_t>(Bytes.size()); }
  int64_t Position() const override { return Pos; }
  void Seek(int64_t position) override { Pos = position < 0 ? 0 : position; }
  void Write(const void* buffer, size_t count);

  std::vector<uint8_t>& Data() { return Bytes; }
  const std::vector<uint8_t>& Data() const { return Bytes; }

 private:
  std::vector<uint8_t> Bytes;
  int64_t Pos = 0;
};

class TFileStream : public TStream {
 public:
  // Opens an existing file for reading; throws FileException naming the file when it cannot.
  explicit TFileStream(const std::string& fileName);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  size_t Read(void* buffer, size_t count) override;
  int64_t Size() const override { return FileSize; }
  int64_t Position() const override { return Pos; }
  void Seek(int64_t position) override;
  const std::string& FileName() const { return Name; }

 private:
  std::string Name;
  std::FILE* File = nullptr;
  int64_t FileSize = 0;
  int64_t Pos = 0;
};

bool FileExists(const std::string& fileName);
// Whole-file helpers; both throw FileException naming the file and the problem.
// Reads to the end, so pipes and devices read as well as files.
std::vector<uint8_t> ReadWholeFile(const std::string& fileName);
// The one way anything is written. A regular file (or a new one) is replaced whole: the bytes
// go to a unique temporary file in the same folder (".name.unfinished-" and six letters), are
// synced, and the temporary file is renamed over the old one, which keeps its mode, owner and
// group; a failure leaves the old file as it was and no temporary file behind, and a write
// killed part way leaves one that the next write of the file removes. An existing file the
// caller may not write (by the effective ids), or whose owner or group the replacement could
// not keep, is refused; one in a folder that takes no new file is written in place. A symbolic
// link is followed and its target written; a device, pipe or socket is written in place.
void WriteWholeFile(const std::string& fileName, const std::vector<uint8_t>& bytes);

}  // namespace orv
