#include "platform/qt/QtWindowActivation.h"

#include <QWidget>

namespace orv {

namespace {
constexpr const char* kTokenVariable = "XDG_ACTIVATION_TOKEN";
}  // namespace

QByteArray ComposeInstanceNotice(const QByteArray& message, const QByteArray& activationToken) {
  // A token is one word of printable characters; anything else is not passed on.
  for (const char c : activationToken)
    if (c <= ' ' || c == '\x7f') return message;
  return activationToken.isEmpty() ? message : message + '\t' + activationToken;
}

void SplitInstanceNotice(const QByteArray& line, QByteArray& message, QByteArray& activationToken) {
  const qsizetype tab = line.indexOf('\t');
  message = tab < 0 ? line : line.left(tab);
  activationToken = tab < 0 ? QByteArray() : line.mid(tab + 1);
}

QByteArray StartupActivationToken() { return qgetenv(kTokenVariable); }

void BringWindowToFront(QWidget& window, const QByteArray& activationToken) {
  if (window.isMinimized()) window.showNormal();
  window.raise();
  const bool hadToken = qEnvironmentVariableIsSet(kTokenVariable);
  const QByteArray ownToken = qgetenv(kTokenVariable);
  if (!activationToken.isEmpty()) qputenv(kTokenVariable, activationToken);
  window.activateWindow();
  if (hadToken)
    qputenv(kTokenVariable, ownToken);
  else
    qunsetenv(kTokenVariable);
}

}  // namespace orv
