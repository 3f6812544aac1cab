#include "platform/qt/QtInstanceLock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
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

}  // namespace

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
  if (Server) Server->close();
  Server.reset();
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
  const QString address = SocketAddress();
  QLocalServer::removeServer(address);
  Server = std::make_unique<QLocalServer>();
  Server->setSocketOptions(QLocalServer::UserAccessOption);
  connect(Server.get(), &QLocalServer::newConnection, this, [this] { NewConnection(); });
  // Without the socket the copy still runs; it only cannot be told about later copies.
  if (!Server->listen(address)) ListenProblem_ = SocketPath() + QStringLiteral(": ") + Server->errorString();
  return TResult::First;
}

void TQtInstanceLock::NewConnection() {
  while (QLocalSocket* socket = Server->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      while (socket->canReadLine()) {
        QByteArray line = socket->readLine(256);
        while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
        if (OnNotice) OnNotice(line);
      }
      // A sender that never ends its line is not waited for beyond a short line.
      if (socket->bytesAvailable() > 256) socket->abort();
    });
  }
}

bool TQtInstanceLock::Notify(const QByteArray& notice, int timeoutMs) {
  if (Folder.isEmpty()) return false;
  // The first copy may still be starting: it takes the lock before it listens.
  QDeadlineTimer deadline(timeoutMs);
  while (true) {
    QLocalSocket socket;
    socket.connectToServer(SocketAddress());
    if (socket.waitForConnected(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())))) {
      socket.write(notice + '\n');
      bool written = true;
      while (written && socket.bytesToWrite() > 0)
        written = socket.waitForBytesWritten(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
      socket.disconnectFromServer();
      if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(100);
      return written;
    }
    if (deadline.hasExpired()) return false;
    QThread::msleep(50);
  }
}

}  // namespace orv
