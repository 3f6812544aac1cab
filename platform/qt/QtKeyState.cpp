#include "platform/qt/QtKeyState.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QSocketNotifier>

#ifdef ORVANTO_HAVE_X11
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace {
_XDisplay* OpenDisplay() { return XOpenDisplay(nullptr); }
void CloseDisplay(_XDisplay* display) { XCloseDisplay(display); }
// Asks for the keyboard's lock changes as events; their type, or 0 without the extension.
int WatchLocks(_XDisplay* display) {
  int opcode = 0, eventBase = 0, errorBase = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
  if (!XkbQueryExtension(display, &opcode, &eventBase, &errorBase, &major, &minor)) return 0;
  if (!XkbSelectEventDetails(display, XkbUseCoreKbd, XkbStateNotify, XkbModifierLockMask, XkbModifierLockMask))
    return 0;
  return eventBase;
}
bool XkbCapsLock(_XDisplay* display) {
  XkbStateRec state{};
  if (XkbGetState(display, XkbUseCoreKbd, &state) != Success) return false;
  return (state.locked_mods & LockMask) != 0;
}
int ConnectionOf(_XDisplay* display) { return ConnectionNumber(display); }
// The Caps Lock state an event tells of; false when it tells of nothing else.
bool CapsLockEvent(const XEvent& event, int xkbEventType, bool& on) {
  if (event.type != xkbEventType) return false;
  const auto& xkb = reinterpret_cast<const XkbEvent&>(event);
  if (xkb.any.xkb_type != XkbStateNotify) return false;
  on = (xkb.state.locked_mods & LockMask) != 0;
  return true;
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
  if (Display) {
    XkbEventType = WatchLocks(Display);
    // Read after the events are asked for, so that no change falls between.
    Tracked = XkbCapsLock(Display);
    if (XkbEventType) {
      XEvents = new QSocketNotifier(static_cast<qintptr>(ConnectionOf(Display)), QSocketNotifier::Read, this);
      connect(XEvents, &QSocketNotifier::activated, this, [this] { ReadXEvents(); });
    }
  }
#endif
  if (!Display && QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

TQtKeyState::~TQtKeyState() {
  delete XEvents;
#ifdef ORVANTO_HAVE_X11
  if (Display) CloseDisplay(Display);
#endif
}

void TQtKeyState::ReadXEvents() {
#ifdef ORVANTO_HAVE_X11
  while (XPending(Display) > 0) {
    XEvent event;
    XNextEvent(Display, &event);
    CapsLockEvent(event, XkbEventType, Tracked);
  }
#endif
}

bool TQtKeyState::CapsLockOn() {
#ifdef ORVANTO_HAVE_X11
  if (Display) {
    // Without the extension's events, the server is asked every time.
    if (!XkbEventType) return XkbCapsLock(Display);
    // Events Xlib read while waiting for a reply wake no notifier: they are taken in here.
    if (XEventsQueued(Display, QueuedAlready) > 0) ReadXEvents();
  }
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
