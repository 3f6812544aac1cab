#include "foundation/Stream.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <string_view>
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
  std::error_code ec;
  if (std::filesystem::is_directory(fileName, ec)) {
    errno = EISDIR;
    throw FileException(FileProblem("Cannot open file", fileName));
  }
  // Read to the end rather than by the size, so that pipes and devices read too.
  std::FILE* file = std::fopen(fileName.c_str(), "rb");
  if (!file) throw FileException(FileProblem("Cannot open file", fileName));
  std::vector<uint8_t> bytes;
  if (std::fseek(file, 0, SEEK_END) == 0) {
    const long size = std::ftell(file);
    if (size > 0) bytes.reserve(static_cast<size_t>(size));
    std::rewind(file);
  }
  clearerr(file);
  uint8_t buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
  const bool failed = std::ferror(file) != 0;
  const int saved = errno;
  std::fclose(file);
  if (failed) {
    errno = saved;
    throw FileException(FileProblem("Cannot read file", fileName));
  }
  return bytes;
}

namespace {

constexpr int kMaxLinkHops = 40;

// The path a write to fileName lands on: symbolic links followed to the file they name, which
// need not exist yet.
std::string LinkTarget(const std::string& fileName) {
  std::string path = fileName;
  for (int hops = 0;; ++hops) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    if (hops == kMaxLinkHops) {
      errno = ELOOP;
      return {};
    }
    std::string target(static_cast<size_t>(info.st_size > 0 ? info.st_size : PATH_MAX) + 1, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    if (length < 0) return {};
    target.resize(static_cast<size_t>(length));
    if (target.empty() || target[0] != '/') {
      const size_t slash = path.rfind('/');
      target = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + target;
    }
    path = std::move(target);
  }
}

// The mode a newly created file gets: everyone may read and write, less the umask.
mode_t NewFileMode() {
  // /proc gives the umask without changing it (changing it races with other threads).
  if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    unsigned mask = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, status)) found = std::sscanf(line, "Umask: %o", &mask) == 1;
    std::fclose(status);
    if (found) return 0666 & ~static_cast<mode_t>(mask);
  }
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Devices, pipes and sockets are written as they are: there is no file to replace. A regular
// file written in place is cut to the new length and synced.
void WriteInPlace(const std::string& fileName, const std::vector<uint8_t>& bytes, bool regular = false) {
  const int fd = ::open(fileName.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) throw FileException(FileProblem("Cannot open file", fileName));
  const bool written = WriteAll(fd, bytes) &&
                       (!regular || (::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0));
  const int problem = errno;
  if (!written) {
    ::close(fd);
    errno = problem;
    throw FileException(FileProblem("Cannot write file", fileName));
  }
  if (::close(fd) != 0) throw FileException(FileProblem("Cannot write file", fileName));
}

// Makes the rename itself durable; a folder that cannot be synced is no failure of the write.
void SyncFolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The folder of path and the start of the names of the temporary files that writes of path
// make beside it: ".name.unfinished-" and six letters, so that anyone who finds one knows what
// it is, and a later write knows its own leftovers. The file's name is cut short so that the
// temporary name stays within the longest name a folder entry may have.
struct TTemporaryName {
  std::string Folder;  // as the path gives it, with its last '/'; empty for the current folder
  std::string Prefix;
  std::string Pattern() const { return Folder + Prefix + "XXXXXX"; }
};

TTemporaryName TemporaryNameBeside(const std::string& path) {
  constexpr size_t kKeptNameBytes = 200;
  const size_t slash = path.rfind('/');
  const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  return TTemporaryName{path.substr(0, nameStart), "." + path.substr(nameStart, kKeptNameBytes) + ".unfinished-"};
}

// Removes the temporary files that writes of the same file left when they were killed part way:
// ours, and held by no writer (each writer locks its temporary file as soon as it has made it).
void RemoveLeftovers(const TTemporaryName& name) {
  DIR* dir = ::opendir(name.Folder.empty() ? "." : name.Folder.c_str());
  if (!dir) return;
  const int dirFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view entryName = entry->d_name;
    if (entryName.size() != name.Prefix.size() + 6 || !entryName.starts_with(name.Prefix)) continue;
    const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      ::unlinkat(dirFd, entry->d_name, 0);
    ::close(fd);
  }
  ::closedir(dir);
}

}  // namespace

void WriteWholeFile(const std::string& fileName, const std::vector<uint8_t>& bytes) {
  // The system follows every link, those of /proc/self/fd (as /dev/stdout) that name a pipe too.
  struct stat existing;
  const bool exists = ::stat(fileName.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) {
    errno = EISDIR;
    throw FileException(FileProblem("Cannot create file", fileName));
  }
  if (exists && !S_ISREG(existing.st_mode)) return WriteInPlace(fileName, bytes);
  const std::string path = LinkTarget(fileName);
  if (path.empty()) throw FileException(FileProblem("Cannot create file", fileName));

  // Replacing by rename needs only the folder's permission, so the file's own is asked here.
  if (exists && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
    throw FileException(FileProblem("Cannot write file", fileName));

  // A regular file is replaced whole: a unique temporary file beside it, then a rename.
  const TTemporaryName tempName = TemporaryNameBeside(path);
  RemoveLeftovers(tempName);
  std::string temp = tempName.Pattern();
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    // A folder that takes no new file still lets a file we may write be written where it is.
    if (exists && (errno == EACCES || errno == EPERM)) return WriteInPlace(fileName, bytes, true);
    throw FileException(FileProblem("Cannot create file", fileName));
  }
  ::flock(fd, LOCK_EX);  // this file is in use, not a leftover
  bool ok = true;
  if (exists) {
    // The replacement keeps the owner and group, or there is none: under another owner the file
    // would change who may read and write it.
    struct stat made;
    if (::fstat(fd, &made) != 0 ||
        ((made.st_uid != existing.st_uid || made.st_gid != existing.st_gid) &&
         ::fchown(fd, existing.st_uid, existing.st_gid) != 0))
      ok = false;
    ok = ok && ::fchmod(fd, existing.st_mode & 07777) == 0;
  } else {
    ok = ::fchmod(fd, NewFileMode()) == 0;
  }
  ok = ok && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int problem = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    problem = errno;
  }
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    problem = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    errno = problem;
    throw FileException(FileProblem("Cannot write file", fileName));
  }
  SyncFolderOf(path);
}

}  // namespace orv
