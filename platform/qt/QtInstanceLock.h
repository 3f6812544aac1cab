#pragma once
// One running copy per user. The first copy holds a lock file and listens on a local socket of
// the same name; a later copy finds the lock taken, connects to the socket, sends a one-line
// notice and ends. The name carries the user's login name, so that two users of one machine
// never block each other. Both the lock file and the socket live in the temporary folder.
#include <QByteArray>
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace orv {

// "OVT32-" followed by the login name of the user running the program (the numeric user id
// when there is no name).
QString InstanceNameForUser(const QString& base = QStringLiteral("OVT32"));

class TQtInstanceLock final : public QObject {
 public:
  enum class TResult {
    First,    // this copy holds the lock and listens for notices
    Running,  // another copy holds the lock
    Failed,   // the lock could not be made (the temporary folder is not usable)
  };

  explicit TQtInstanceLock(QString name);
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
  bool Listening() const { return Server && Server->isListening(); }

 private:
  void NewConnection();

  QString Name_;
  std::unique_ptr<QLockFile> Lock;
  std::unique_ptr<QLocalServer> Server;
};

}  // namespace orv
