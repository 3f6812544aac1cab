#include "app/DesktopApp.h"

#include <QEvent>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QWindow>
#include <QGuiApplication>
#include <QSize>
#include <QList>
#include <QString>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Fonts.h"
#include "platform/qt/QtWindowActivation.h"

namespace orv {

namespace {

constexpr const char* kScreenFactorsVariable = "QT_SCREEN_SCALE_FACTORS";
constexpr const char* kScaleFactorVariable = "QT_SCALE_FACTOR";

QByteArray WholeFactor(const QByteArray& factor) {
  bool ok = false;
  const double value = factor.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) return factor;
  return QByteArray::number(std::max(1.0, std::floor(value + 0.5)));
}

// Replaces the variable's value by its whole factors; returns the value it had.
std::optional<QByteArray> RoundVariable(const char* name) {
  if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
  const QByteArray value = qgetenv(name);
  qputenv(name, WholeScaleFactors(value));
  return value;
}

// What the display guard holds while the QApplication is made (there is one at a time).
struct THeldMessage {
  QtMsgType Type;
  std::string Category;
  std::string File;
  int Line;
  std::string Function;
  QString Text;
};
QtMessageHandler PreviousHandler = nullptr;
std::vector<THeldMessage> HeldMessages;
QByteArray PlatformReason;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const std::string category = context.category ? context.category : "";
  if (type == QtFatalMsg) {
    // Qt gives up on the platform: nothing is shown and nothing was written yet.
    const QByteArray line = NoDisplayLine(PlatformReason, qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"));
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(kNoDisplayExitCode);
  }
  // The platform's own first complaint names the cause; the plugin loader's follow-ups do not.
  if (PlatformReason.isEmpty() && type != QtDebugMsg && category.starts_with("qt.qpa") && category != "qt.qpa.plugin")
    PlatformReason = text.toLocal8Bit().trimmed();
  HeldMessages.push_back({type, category, context.file ? context.file : "", context.line,
                          context.function ? context.function : "", text});
}

// Sets the program's icon once a first window is on the screen (a failed start's message box
// counts too).
class TIconAfterFirstWindow : public QObject {
 public:
  explicit TIconAfterFirstWindow(QCoreApplication* application) : QObject(application) {
    application->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && watched->isWindowType() && static_cast<QWindow*>(watched)->isExposed()) {
      QCoreApplication::instance()->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        QApplication::setWindowIcon(ProgramIcon());
        deleteLater();
      });
    }
    return false;
  }
};

// An icon read only when it is first drawn or measured.
class TDeferredIconEngine : public QIconEngine {
 public:
  explicit TDeferredIconEngine(std::function<QIcon()> read) : Read(std::move(read)) {}
  QIconEngine* clone() const override { return new TDeferredIconEngine(*this); }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }

 private:
  const QIcon& Icon() {
    if (!Real) Real = Read();
    return *Real;
  }
  std::function<QIcon()> Read;
  std::optional<QIcon> Real;
};

// The desktop's style, except that the menu bar's overflow button (which a window of fixed size
// never shows) reads its picture only when drawn: reading it would load every image plugin
// before the first window.
class TProgramStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
      return QProxyStyle::standardIcon(icon, option, widget);
    return QIcon(new TDeferredIconEngine([base = QPointer<QStyle>(baseStyle()), icon] {
      return base ? base->standardIcon(icon) : QIcon();
    }));
  }
};

}  // namespace

QByteArray NoDisplayLine(const QByteArray& qtReason, const QByteArray& display, const QByteArray& waylandDisplay) {
  QByteArray reason = qtReason;
  if (display.isEmpty() && waylandDisplay.isEmpty())
    reason = "neither DISPLAY nor WAYLAND_DISPLAY is set";
  else if (reason.isEmpty() && !waylandDisplay.isEmpty())
    reason = "could not connect to Wayland display " + waylandDisplay;
  else if (reason.isEmpty())
    reason = "could not connect to display " + display;
  return "orvanto: cannot open the display (" + reason + ")\n";
}

TNoDisplayGuard::TNoDisplayGuard() : Active(true) {
  HeldMessages.clear();
  PlatformReason.clear();
  PreviousHandler = qInstallMessageHandler(HoldMessage);
}

void TNoDisplayGuard::Release() {
  if (!Active) return;
  Active = false;
  qInstallMessageHandler(PreviousHandler);
  std::vector<THeldMessage> held;
  held.swap(HeldMessages);
  for (const THeldMessage& message : held) {
    const QMessageLogContext context(message.File.c_str(), message.Line, message.Function.c_str(),
                                     message.Category.c_str());
    qt_message_output(message.Type, context, message.Text);
  }
}

QByteArray WholeScaleFactors(const QByteArray& factors) {
  QList<QByteArray> entries = factors.split(';');
  for (QByteArray& entry : entries) {
    const qsizetype equals = entry.indexOf('=');
    entry = equals < 0 ? WholeFactor(entry) : entry.left(equals + 1) + WholeFactor(entry.mid(equals + 1));
  }
  return entries.join(';');
}

TWholeFactorScaling::TWholeFactorScaling() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  ScreenFactors = RoundVariable(kScreenFactorsVariable);
  ScaleFactor = RoundVariable(kScaleFactorVariable);
}

void TWholeFactorScaling::Restore() {
  if (ScreenFactors) qputenv(kScreenFactorsVariable, *ScreenFactors);
  if (ScaleFactor) qputenv(kScaleFactorVariable, *ScaleFactor);
  ScreenFactors.reset();
  ScaleFactor.reset();
}

QIcon ProgramIcon() {
  QIcon built;
  for (const int size : {16, 22, 24, 32, 48, 64, 128}) {
    const QString file = QStringLiteral(":/orvanto/icons/%1.png").arg(size);
    if (QFile::exists(file)) built.addFile(file, QSize(size, size));
  }
  return QIcon::fromTheme(QString::fromLatin1(DesktopAppId), built);
}

void IdentifyDesktopApplication() { QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopAppId)); }

namespace detail {
// Qt takes the launcher's id out of the environment as it starts.
TScalingBeforeApplication::TScalingBeforeApplication() { RememberStartupNotificationId(); }
}  // namespace detail

TDesktopApplication::TDesktopApplication(int& argc, char** argv) : QApplication(argc, argv) {
  NoDisplay.Release();
  Scaling.Restore();
  IdentifyDesktopApplication();
  // Reading the icon's pictures looks through Qt's image plugins and the icon theme, a tenth of
  // the start: the windows take the icon once the first of them is on the screen.
  new TIconAfterFirstWindow(this);
  setStyle(new TProgramStyle);
  InstallFontSubstitutes();
}

}  // namespace orv
