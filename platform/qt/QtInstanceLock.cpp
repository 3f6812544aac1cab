#include "platform/qt/QtInstanceLock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QThread>
#include <pwd.h>
#include <unistd.h>

namespace orv {

QString InstanceNameForUser(const QString& base) {
  QString user;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_name) user = QString::fromLocal8Bit(entry->pw_name);
  if (user.isEmpty()) user = qEnvironmentVariable("USER");
  if (user.isEmpty()) user = QString::number(::getuid());
  // Only characters that are safe in a file name.
  QString safe;
  for (QChar c : user) safe += (c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u'.') ? c : QChar(u'_');
  return base + u'-' + safe;
}

TQtInstanceLock::TQtInstanceLock(QString name) : Name_(std::move(name)) {}

TQtInstanceLock::~TQtInstanceLock() {
  if (Server) Server->close();
  Server.reset();
  if (Lock) Lock->unlock();
}

TQtInstanceLock::TResult TQtInstanceLock::Acquire() {
  if (Lock && Lock->isLocked()) return TResult::First;
  Lock = std::make_unique<QLockFile>(QDir::temp().filePath(Name_ + QStringLiteral(".lock")));
  // A lock is only stale when the copy that made it has died, however old it is.
  Lock->setStaleLockTime(0);
  if (!Lock->tryLock(0)) {
    const auto error = Lock->error();
    Lock.reset();
    return error == QLockFile::LockFailedError ? TResult::Running : TResult::Failed;
  }
  // The lock is ours, so a socket file of that name is a leftover of a copy that died.
  QLocalServer::removeServer(Name_);
  Server = std::make_unique<QLocalServer>();
  Server->setSocketOptions(QLocalServer::UserAccessOption);
  connect(Server.get(), &QLocalServer::newConnection, this, [this] { NewConnection(); });
  // Without the socket the copy still runs; it only cannot be told about later copies.
  Server->listen(Name_);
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
  // The first copy may still be starting: it takes the lock before it listens.
  QDeadlineTimer deadline(timeoutMs);
  while (true) {
    QLocalSocket socket;
    socket.connectToServer(Name_);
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
