#pragma once
// Bringing the running copy's window to the front when a later copy starts. A desktop that
// starts a program hands it an activation token (XDG_ACTIVATION_TOKEN) with which the program
// may take the focus on Wayland, where a program cannot simply take it. The later copy does
// not open a window, so it passes its token on with its notice, and the running copy raises
// its window with it.
#include <QByteArray>

class QWidget;

namespace orv {

// The notice line a later copy sends: the message, then a tab and the activation token when
// there is one, then a tab and the X11 startup notification id when there is one. Token and id
// are single words of printable characters; anything else is left out.
QByteArray ComposeInstanceNotice(const QByteArray& message, const QByteArray& activationToken,
                                 const QByteArray& startupId = QByteArray());
// The message, the activation token and the startup notification id (empty when none) of a
// notice line.
void SplitInstanceNotice(const QByteArray& line, QByteArray& message, QByteArray& activationToken);
void SplitInstanceNotice(const QByteArray& line, QByteArray& message, QByteArray& activationToken,
                         QByteArray& startupId);

// The activation token this process was started with (empty when none).
QByteArray StartupActivationToken();

// X11 startup notification: a launcher that starts the program with DESKTOP_STARTUP_ID shows a
// busy pointer until the program says the start is complete ("remove: ID=..."). Qt says it when
// the first window shows, and takes the id out of the environment when the QApplication starts;
// a later copy shows no window, so it remembers the id before that and says it itself.
void RememberStartupNotificationId();
// The id remembered (or, before that, the environment's); empty when none.
QByteArray StartupNotificationId();
// The message that completes the start of that id.
QByteArray StartupRemoveMessage(const QByteArray& id);
// Sends StartupRemoveMessage(id) to the X server's root window; false when there is no id or
// the program does not run on X11.
bool CompleteStartupNotification(const QByteArray& id);

// While it lives, BringWindowToFront raises the window for the start of that id: on X11 the
// window is marked as the one started (_NET_STARTUP_ID) and activated as of the launcher's time.
class TRaiseStartupId {
 public:
  explicit TRaiseStartupId(const QByteArray& id);
  ~TRaiseStartupId();
  TRaiseStartupId(const TRaiseStartupId&) = delete;
  TRaiseStartupId& operator=(const TRaiseStartupId&) = delete;

 private:
  QByteArray Previous;
};

// Shows the window normally if it is minimised, raises it and asks for the focus, with the
// activation token when there is one. Qt's Wayland plugin takes the token from the environment
// when the window asks to be activated; it is there only for that moment, so that programs
// started later do not inherit it.
void BringWindowToFront(QWidget& window, const QByteArray& activationToken);

// For a top-level window of a fixed size: takes the maximise button out of its title bar, and
// turns any request to maximise it or fill the screen (the program's own, or the window
// system's) back to its normal state at once. A Wayland compositor that maximises a window
// expects it to take the screen's size, and drops a program whose fixed-size window does not;
// taken back before the program answers, the request never reaches that point.
void KeepFixedSize(QWidget& window);

}  // namespace orv
