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
// there is one.
QByteArray ComposeInstanceNotice(const QByteArray& message, const QByteArray& activationToken);
// The message and the activation token (empty when none) of a notice line.
void SplitInstanceNotice(const QByteArray& line, QByteArray& message, QByteArray& activationToken);

// The activation token this process was started with (empty when none).
QByteArray StartupActivationToken();

// Shows the window normally if it is minimised, raises it and asks for the focus, with the
// activation token when there is one. Qt's Wayland plugin takes the token from the environment
// when the window asks to be activated; it is there only for that moment, so that programs
// started later do not inherit it.
void BringWindowToFront(QWidget& window, const QByteArray& activationToken);

}  // namespace orv
