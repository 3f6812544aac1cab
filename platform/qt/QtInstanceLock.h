#pragma once
// One running copy per user. The first copy holds a lock file and listens on a local socket of
// the same name; a later copy finds the lock taken, connects to the socket, sends a one-line
// notice and ends. (Plain Unix sockets: Qt's network module would cost every start its loading.)
// Both live in the user's own runtime folder, which no other account can
// enter, so that nobody else can stand in the way of the program or listen in on its notices.
#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace orv {

// "OVT32-" followed by the login name of the user running the program (the numeric user id
// when there is no name).
QString InstanceNameForUser(const QString& base = QStringLiteral("OVT32"));

// The folder of the lock and the socket: the user's runtime folder (XDG_RUNTIME_DIR) when it
// is private; else "runtime-<login>" in the temporary folder, made with mode 0700 when missing.
// A folder is private when it is a folder (no symbolic link) that the user owns and that gives
// no other account any access (mode 0700). Empty when neither is; problem then says why.
QString InstanceFolder(QString* problem = nullptr);

class TQtInstanceLock final : public QObject {
 public:
  enum class TResult {
    First,    // this copy holds the lock and listens for notices
    Running,  // another copy holds the lock
    Failed,   // no lock can be made (Problem says why)
  };

  // folder: where the lock and the socket go; empty: InstanceFolder().
  explicit TQtInstanceLock(QString name, QString folder = QString());
  ~TQtInstanceLock() override;
  TQtInstanceLock(const TQtInstanceLock&) = delete;
  TQtInstanceLock& operator=(const TQtInstanceLock&) = delete;

  TResult Acquire();
  // Sends the notice to the copy that holds the lock; false when it cannot be reached within
  // the time given. Used by the copy that found the lock taken.
  bool Notify(const QByteArray& notice, int timeoutMs = 2000);

  // Called with each notice line the first copy receives (from the event loop).
  std::function<void(const QByteArray&)> OnNotice;

  const QString& Name() const { return Name_; }
  // The lock file and the socket (empty when there is no folder for them).
  QString LockFile() const;
  QString SocketPath() const;
  // The path the socket is made and reached by: SocketPath(), or, when that is longer than a
  // socket's address may be (a deep runtime or temporary folder), the same file reached through
  // this process's handle of the folder (/proc/self/fd/N/name).
  QString SocketAddress();
  // After First: false when the copy could not listen for notices (ListenProblem says why).
  const QString& ListenProblem() const { return ListenProblem_; }
  // After Failed: the file or folder and what is wrong with it.
  const QString& Problem() const { return Problem_; }
  bool Listening() const { return ListenHandle >= 0; }

 private:
  class TSender;
  void AcceptSenders();
  void StopListening();

  QString Name_;
  QString Folder;
  QString Problem_;
  QString ListenProblem_;
  int FolderHandle = -1;
  std::unique_ptr<QLockFile> Lock;
  int ListenHandle = -1;
  std::unique_ptr<QSocketNotifier> Listener;
};

}  // namespace orv
