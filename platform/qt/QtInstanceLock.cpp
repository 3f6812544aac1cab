#include "platform/qt/QtInstanceLock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace orv {

namespace {

// The login name, in characters that are safe in a file name.
QString LoginName() {
  QString user;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_name)
    user = QString::fromLocal8Bit(entry->pw_name);
  if (user.isEmpty()) user = qEnvironmentVariable("USER");
  if (user.isEmpty()) user = QString::number(::getuid());
  QString safe;
  for (QChar c : user) safe += (c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.') ? c : QChar(u'_');
  return safe;
}

// Empty when the folder is private to this user; else what is wrong with it.
QString PrivacyProblem(const QString& folder) {
  struct stat info {};
  if (::lstat(QFile::encodeName(folder).constData(), &info) != 0)
    return QString::fromLocal8Bit(std::strerror(errno));
  if (S_ISLNK(info.st_mode)) return QStringLiteral("a symbolic link, not a folder");
  if (!S_ISDIR(info.st_mode)) return QStringLiteral("not a folder");
  if (info.st_uid != ::geteuid()) return QStringLiteral("the folder belongs to another account");
  if ((info.st_mode & 077) != 0)
    return QStringLiteral("other accounts have access to the folder (mode %1, not 700)")
        .arg(info.st_mode & 0777, 3, 8, QChar(u'0'));
  return QString();
}

// The address of the socket file at path; false when the path is too long for one.
bool SocketAddressOf(const QByteArray& path, sockaddr_un& address) {
  address = sockaddr_un{};
  address.sun_family = AF_UNIX;
  if (path.isEmpty() || static_cast<size_t>(path.size()) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
  return true;
}

QString ErrorText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Lines longer than this are no notice: their sender is not listened to any further.
constexpr qsizetype kLongestNotice = 256;

}  // namespace

// One later copy's connection: its notice lines are handed on as they arrive.
class TQtInstanceLock::TSender : public QObject {
 public:
  TSender(int handle, TQtInstanceLock* lock) : QObject(lock), Handle(handle), Lock(lock),
                                               Readable(handle, QSocketNotifier::Read) {
    connect(&Readable, &QSocketNotifier::activated, this, [this] { Read(); });
  }
  ~TSender() override { Close(); }

 private:
  void Read() {
    char chunk[512];
    while (Handle >= 0) {
      const ssize_t got = ::read(Handle, chunk, sizeof chunk);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
      if (got <= 0) return Finish();
      Pending.append(chunk, got);
      qsizetype end;
      while ((end = Pending.indexOf('\n')) >= 0) {
        QByteArray line = Pending.left(end);
        Pending.remove(0, end + 1);
        if (line.size() > kLongestNotice) return Finish();
        if (line.endsWith('\r')) line.chop(1);
        if (Lock->OnNotice) Lock->OnNotice(line);
      }
      if (Pending.size() > kLongestNotice) return Finish();
    }
  }
  void Finish() {
    Close();
    deleteLater();
  }
  void Close() {
    Readable.setEnabled(false);
    if (Handle >= 0) ::close(Handle);
    Handle = -1;
  }

  int Handle;
  TQtInstanceLock* Lock;
  QSocketNotifier Readable;
  QByteArray Pending;
};

QString InstanceNameForUser(const QString& base) { return base + u'-' + LoginName(); }

QString InstanceFolder(QString* problem) {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && PrivacyProblem(runtime).isEmpty()) return runtime;
  // Without a runtime folder of the user's own: one made for the user in the temporary folder.
  const QString own = QDir::tempPath() + QStringLiteral("/runtime-") + LoginName();
  ::mkdir(QFile::encodeName(own).constData(), 0700);
  const QString wrong = PrivacyProblem(own);
  if (wrong.isEmpty()) return own;
  if (problem) *problem = own + QStringLiteral(": ") + wrong;
  return QString();
}

TQtInstanceLock::TQtInstanceLock(QString name, QString folder) : Name_(std::move(name)), Folder(std::move(folder)) {
  if (Folder.isEmpty()) Folder = InstanceFolder(&Problem_);
}

QString TQtInstanceLock::LockFile() const {
  return Folder.isEmpty() ? QString() : Folder + u'/' + Name_ + QStringLiteral(".lock");
}

QString TQtInstanceLock::SocketPath() const { return Folder.isEmpty() ? QString() : Folder + u'/' + Name_; }

QString TQtInstanceLock::SocketAddress() {
  const QString path = SocketPath();
  if (path.isEmpty() || static_cast<size_t>(QFile::encodeName(path).size()) < sizeof(sockaddr_un::sun_path))
    return path;
  if (FolderHandle < 0) FolderHandle = ::open(QFile::encodeName(Folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (FolderHandle < 0) return path;
  return QStringLiteral("/proc/self/fd/%1/").arg(FolderHandle) + Name_;
}

TQtInstanceLock::~TQtInstanceLock() {
  StopListening();
  if (Lock) Lock->unlock();
  if (FolderHandle >= 0) ::close(FolderHandle);
}

TQtInstanceLock::TResult TQtInstanceLock::Acquire() {
  if (Lock && Lock->isLocked()) return TResult::First;
  if (Folder.isEmpty()) return TResult::Failed;  // Problem_ says why
  Lock = std::make_unique<QLockFile>(LockFile());
  // A lock is only stale when the copy that made it has died, however old it is.
  Lock->setStaleLockTime(0);
  if (!Lock->tryLock(0)) {
    const auto error = Lock->error();
    Lock.reset();
    if (error == QLockFile::LockFailedError) return TResult::Running;
    Problem_ = LockFile() + QStringLiteral(": ") +
               (error == QLockFile::PermissionError ? QStringLiteral("the lock file cannot be made there (permission denied)")
                                                    : QStringLiteral("the lock file cannot be made"));
    return TResult::Failed;
  }
  // The lock is ours, so a socket file of that name is a leftover of a copy that died.
  // Without the socket the copy still runs; it only cannot be told about later copies.
  const QByteArray path = QFile::encodeName(SocketAddress());
  sockaddr_un address;
  if (!SocketAddressOf(path, address)) {
    ListenProblem_ = SocketPath() + QStringLiteral(": the socket's name is too long");
    return TResult::First;
  }
  ::unlink(path.constData());
  const int handle = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (handle < 0 || ::bind(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::chmod(path.constData(), 0600) != 0 || ::listen(handle, 16) != 0) {
    ListenProblem_ = SocketPath() + QStringLiteral(": ") + ErrorText(errno);
    if (handle >= 0) ::close(handle);
    return TResult::First;
  }
  ListenHandle = handle;
  Listener = std::make_unique<QSocketNotifier>(handle, QSocketNotifier::Read);
  connect(Listener.get(), &QSocketNotifier::activated, this, [this] { AcceptSenders(); });
  return TResult::First;
}

void TQtInstanceLock::AcceptSenders() {
  while (ListenHandle >= 0) {
    const int sender = ::accept4(ListenHandle, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (sender < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;  // none waiting (or none that can be taken now: the notifier calls again)
    }
    new TSender(sender, this);
  }
}

void TQtInstanceLock::StopListening() {
  Listener.reset();
  if (ListenHandle < 0) return;
  ::close(ListenHandle);
  ListenHandle = -1;
  // The socket file goes with the copy that made it while the lock is still ours.
  ::unlink(QFile::encodeName(SocketAddress()).constData());
}

bool TQtInstanceLock::Notify(const QByteArray& notice, int timeoutMs) {
  if (Folder.isEmpty()) return false;
  // The first copy may still be starting: it takes the lock before it listens.
  QDeadlineTimer deadline(timeoutMs);
  sockaddr_un address;
  if (!SocketAddressOf(QFile::encodeName(SocketAddress()), address)) return false;
  const QByteArray line = notice + '\n';
  while (true) {
    const int handle = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (handle < 0) return false;
    // A full queue of waiting senders (EAGAIN) is tried again like a copy not yet listening.
    if (::connect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
      qsizetype sent = 0;
      while (sent < line.size()) {
        const ssize_t n = ::send(handle, line.constData() + sent, static_cast<size_t>(line.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
          sent += n;
          continue;
        }
        if (n < 0 && errno == EINTR) continue;
        pollfd writable{handle, POLLOUT, 0};
        if (n < 0 && errno == EAGAIN && !deadline.hasExpired() &&
            ::poll(&writable, 1, static_cast<int>(qMax<qint64>(1, deadline.remainingTime()))) > 0)
          continue;
        break;
      }
      ::close(handle);
      return sent == line.size();
    }
    ::close(handle);
    if (deadline.hasExpired()) return false;
    QThread::msleep(50);
  }
}

}  // namespace orv
