#include "platform/qt/QtWindowActivation.h"

#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>

#ifdef ORVANTO_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace orv {

namespace {
constexpr const char* kTokenVariable = "XDG_ACTIVATION_TOKEN";
constexpr const char* kStartupIdVariable = "DESKTOP_STARTUP_ID";

constexpr const char* kKeeperProperty = "orvKeepsFixedSize";
constexpr Qt::WindowStates kLargeStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// Watches one window's state and takes a maximised or full-screen state back.
//
// On Wayland that is not enough: the compositor answers a maximise request (the program's, or
// the one Qt's own title bar makes whatever the window's flags say) with the screen's size, and
// Qt commits the window at its fixed size before the program hears of the new state: the
// compositor then drops the program. So there the platform window takes any size the compositor
// gives it (the widget keeps its own fixed size, and so its layout), and the state taken back
// restores the window's normal size within a frame.
class TFixedSizeKeeper final : public QObject {
 public:
  explicit TFixedSizeKeeper(QWidget& window) : QObject(&window), Window(window) {
    window.installEventFilter(this);
    if (window.isVisible()) LetCompositorSizeWindow();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &Window) return false;
    if (event->type() == QEvent::Show) LetCompositorSizeWindow();
    if (event->type() == QEvent::WindowStateChange && (Window.windowState() & kLargeStates)) {
      if (!Handle) {
        TakeBack();
      } else {
        // The compositor takes the state back only once the window has shown itself in it:
        // after the next paint has gone out.
        TakeBackAfterPaint = true;
        Window.update();
      }
    }
    if (event->type() == QEvent::Paint && TakeBackAfterPaint) {
      TakeBackAfterPaint = false;
      QTimer::singleShot(0, this, [this] { TakeBack(); });
    }
    return false;
  }

 private:
  void TakeBack() {
    if (Window.windowState() & kLargeStates) Window.setWindowState(Window.windowState() & ~kLargeStates);
  }

  void LetCompositorSizeWindow() {
    QWindow* handle = Window.windowHandle();
    if (!handle || handle == Handle || !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) return;
    Handle = handle;
    const auto unbound = [handle] {
      if (handle->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
        handle->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    };
    // The widget sets its fixed size on its platform window again whenever it changes.
    connect(handle, &QWindow::maximumWidthChanged, this, unbound);
    connect(handle, &QWindow::maximumHeightChanged, this, unbound);
    unbound();
  }

  QWidget& Window;
  QWindow* Handle = nullptr;
  bool TakeBackAfterPaint = false;
};

// One word of printable characters; anything else is not passed on.
bool OneWord(const QByteArray& word) {
  for (const char c : word)
    if (c <= ' ' || c == '\x7f') return false;
  return true;
}

QByteArray RememberedStartupId;
bool StartupIdRemembered = false;
// The startup notification id of the notice being handled (see TRaiseStartupId).
QByteArray RaiseStartupId;

#ifdef ORVANTO_HAVE_XCB
xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

xcb_window_t RootWindow(xcb_connection_t* connection) {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  return screen ? screen->root : xcb_window_t{XCB_WINDOW_NONE};
}

// The launcher's time stamp in an id of the form "..._TIME<number>"; 0 (any time) when none.
uint32_t StartupIdTime(const QByteArray& id) {
  const qsizetype at = id.lastIndexOf("_TIME");
  if (at < 0) return 0;
  bool ok = false;
  const uint32_t time = id.mid(at + 5).toUInt(&ok);
  return ok ? time : 0;
}

// Tells the window manager that this window is the one started under the id, and asks for it
// to be activated as of the launcher's time, so that focus-stealing prevention lets it through.
void ActivateWithStartupId(QWidget& window, const QByteArray& id) {
  xcb_connection_t* connection = X11Connection();
  if (!connection || !window.windowHandle()) return;
  const auto handle = static_cast<xcb_window_t>(window.winId());
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, handle, Atom(connection, "_NET_STARTUP_ID"),
                      Atom(connection, "UTF8_STRING"), 8, static_cast<uint32_t>(id.size()), id.constData());
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = handle;
  event.type = Atom(connection, "_NET_ACTIVE_WINDOW");
  event.data.data32[0] = 1;  // a request of the application
  event.data.data32[1] = StartupIdTime(id);
  xcb_send_event(connection, 0, RootWindow(connection),
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&event));
  xcb_flush(connection);
}
#endif

// A value of a startup notification message, quoted when it holds a space, a quote or a
// backslash.
QByteArray StartupValue(const QByteArray& value) {
  if (!value.contains(' ') && !value.contains('"') && !value.contains('\\')) return value;
  QByteArray quoted = "\"";
  for (const char c : value) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace

QByteArray ComposeInstanceNotice(const QByteArray& message, const QByteArray& activationToken,
                                 const QByteArray& startupId) {
  const QByteArray token = OneWord(activationToken) ? activationToken : QByteArray();
  const QByteArray id = OneWord(startupId) ? startupId : QByteArray();
  if (!id.isEmpty()) return message + '\t' + token + '\t' + id;
  return token.isEmpty() ? message : message + '\t' + token;
}

void SplitInstanceNotice(const QByteArray& line, QByteArray& message, QByteArray& activationToken) {
  QByteArray startupId;
  SplitInstanceNotice(line, message, activationToken, startupId);
}

void SplitInstanceNotice(const QByteArray& line, QByteArray& message, QByteArray& activationToken,
                         QByteArray& startupId) {
  const QList<QByteArray> fields = line.split('\t');
  message = fields.value(0);
  activationToken = fields.value(1);
  startupId = fields.value(2);
}

QByteArray StartupActivationToken() { return qgetenv(kTokenVariable); }

void RememberStartupNotificationId() {
  if (StartupIdRemembered) return;
  StartupIdRemembered = true;
  RememberedStartupId = qgetenv(kStartupIdVariable);
}

QByteArray StartupNotificationId() {
  return StartupIdRemembered ? RememberedStartupId : qgetenv(kStartupIdVariable);
}

QByteArray StartupRemoveMessage(const QByteArray& id) { return "remove: ID=" + StartupValue(id); }

bool CompleteStartupNotification(const QByteArray& id) {
  if (id.isEmpty()) return false;
#ifdef ORVANTO_HAVE_XCB
  xcb_connection_t* connection = X11Connection();
  if (!connection) return false;
  const xcb_window_t root = RootWindow(connection);
  const xcb_atom_t begin = Atom(connection, "_NET_STARTUP_INFO_BEGIN");
  const xcb_atom_t more = Atom(connection, "_NET_STARTUP_INFO");
  // The message goes in pieces of 20 bytes, the first of its own type, ended by a zero byte.
  QByteArray message = StartupRemoveMessage(id);
  message.append('\0');
  for (qsizetype sent = 0; sent < message.size(); sent += 20) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 8;
    event.window = root;
    event.type = sent == 0 ? begin : more;
    std::memcpy(event.data.data8, message.constData() + sent, static_cast<size_t>(qMin<qsizetype>(20, message.size() - sent)));
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&event));
  }
  // A round trip: the server has the message before this process ends.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  return true;
#else
  return false;
#endif
}

TRaiseStartupId::TRaiseStartupId(const QByteArray& id) : Previous(RaiseStartupId) { RaiseStartupId = id; }
TRaiseStartupId::~TRaiseStartupId() { RaiseStartupId = Previous; }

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
#ifdef ORVANTO_HAVE_XCB
  if (!RaiseStartupId.isEmpty()) ActivateWithStartupId(window, RaiseStartupId);
#endif
}

void KeepFixedSize(QWidget& window) {
  Qt::WindowFlags flags = window.windowFlags();
  // Without CustomizeWindowHint the window system picks the buttons itself, maximise included.
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if ((flags & Qt::WindowType_Mask) == Qt::Window) flags |= Qt::WindowMinimizeButtonHint;
  flags &= ~(Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint);
  if (flags != window.windowFlags()) {
    // Changing the flags hides a shown window; it comes back as it was.
    const bool shown = window.isVisible();
    window.setWindowFlags(flags);
    if (shown) window.show();
  }
  if (!window.property(kKeeperProperty).toBool()) {
    window.setProperty(kKeeperProperty, true);
    new TFixedSizeKeeper(window);
  }
  if (window.windowState() & kLargeStates) window.setWindowState(window.windowState() & ~kLargeStates);
}

}  // namespace orv
