#include "foundation/Stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "foundation/Exceptions.h"

namespace orv {

namespace {
std::string FileProblem(const std::string& what, const std::string& fileName) {
  return what + " \"" + fileName + "\": " + std::strerror(errno);
}
}  // namespace

size_t TMemoryStream::Read(void* buffer, size_t count) {
  if (Pos >= Size() || count == 0) return 0;  // an empty read may come with no buffer at all
  const size_t n = std::min(count, static_cast<size_t>(Size() - Pos));
  std::memcpy(buffer, Bytes.data() + Pos, n);
  Pos += static_cast<int64_t>(n);
  return n;
}

void TMemoryStream::Write(const void* buffer, size_t count) {
  const size_t end = static_cast<size_t>(Pos) + count;
  if (end > Bytes.size()) Bytes.resize(end);
  if (count) std::memcpy(Bytes.data() + Pos, buffer, count);
  Pos = static_cast<int64_t>(end);
}

TFileStream::TFileStream(const std::string& fileName) : Name(fileName) {
  std::error_code ec;
  if (std::filesystem::is_directory(fileName, ec)) {
    errno = EISDIR;
    throw FileException(FileProblem("Cannot open file", fileName));
  }
  File = std::fopen(fileName.c_str(), "rb");
  if (!File) throw FileException(FileProblem("Cannot open file", fileName));
  if (std::fseek(File, 0, SEEK_END) != 0 || (FileSize = std::ftell(File)) < 0 ||
      std::fseek(File, 0, SEEK_SET) != 0) {
    std::fclose(File);
    File = nullptr;
    throw FileException(FileProblem("Cannot read file", fileName));
  }
}

TFileStream::~TFileStream() {
  if (File) std::fclose(File);
}

size_t TFileStream::Read(void* buffer, size_t count) {
  if (Pos >= FileSize || count == 0) return 0;
  count = std::min(count, static_cast<size_t>(FileSize - Pos));
  if (std::fseek(File, static_cast<long>(Pos), SEEK_SET) != 0) return 0;
  const size_t n = std::fread(buffer, 1, count, File);
  Pos += static_cast<int64_t>(n);
  return n;
}

void TFileStream::Seek(int64_t position) { Pos = position < 0 ? 0 : position; }

bool FileExists(const std::string& fileName) {
  std::error_code ec;
  return std::filesystem::is_regular_file(fileName, ec);
}

std::vector<uint8_t> ReadWholeFile(const std::string& fileName) {
  TFileStream in(fileName);
  std::vector<uint8_t> bytes(static_cast<size_t>(in.Size()));
  if (in.Read(bytes.data(), bytes.size()) != bytes.size())
    throw FileException(FileProblem("Cannot read file", fileName));
  return bytes;
}

void WriteWholeFile(const std::string& fileName, const std::vector<uint8_t>& bytes) {
  const std::string temp = fileName + ".tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) throw FileException(FileProblem("Cannot create file", fileName));
  const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  const bool closed = std::fclose(f) == 0;
  if (!written || !closed) {
    std::remove(temp.c_str());
    throw FileException(FileProblem("Cannot write file", fileName));
  }
  if (std::rename(temp.c_str(), fileName.c_str()) != 0) {
    const int saved = errno;
    std::remove(temp.c_str());
    errno = saved;
    throw FileException(FileProblem("Cannot create file", fileName));
  }
}

}  // namespace orv
