#include "platform/qt/QtKeyState.h"

#include <QGuiApplication>
#include <QKeyEvent>

#ifdef ORVANTO_HAVE_X11
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace {
_XDisplay* OpenDisplay() { return XOpenDisplay(nullptr); }
void CloseDisplay(_XDisplay* display) { XCloseDisplay(display); }
bool XkbCapsLock(_XDisplay* display) {
  XkbStateRec state{};
  if (XkbGetState(display, XkbUseCoreKbd, &state) != Success) return false;
  return (state.locked_mods & LockMask) != 0;
}
}  // namespace

// Xlib's macros would clash with Qt's names below.
#undef KeyPress
#undef KeyRelease
#undef None
#undef Bool
#undef Status
#undef Success
#endif

namespace orv {

TQtKeyState::TQtKeyState() {
#ifdef ORVANTO_HAVE_X11
  if (QGuiApplication::platformName() == QLatin1String("xcb")) Display = OpenDisplay();
#endif
  if (!Display && QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

TQtKeyState::~TQtKeyState() {
#ifdef ORVANTO_HAVE_X11
  if (Display) CloseDisplay(Display);
#endif
}

bool TQtKeyState::CapsLockOn() {
#ifdef ORVANTO_HAVE_X11
  if (Display) return XkbCapsLock(Display);
#endif
  return Tracked;
}

bool TQtKeyState::eventFilter(QObject* watched, QEvent* event) {
  // A key press that no widget accepts travels up to the parents and passes this filter once
  // for each of them: count one press once.
  (void)watched;
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_CapsLock && !key->isAutoRepeat() &&
        (key != LastPress || key->timestamp() != LastStamp)) {
      Tracked = !Tracked;
      LastPress = key;
      LastStamp = key->timestamp();
    }
  }
  return false;
}

}  // namespace orv
