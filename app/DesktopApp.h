#pragma once
// The program as a desktop application: the id its desktop entry, metadata and icon are
// installed under, and how it scales on screens of high resolution.
#include <QApplication>
#include <QByteArray>
#include <QIcon>
#include <optional>

namespace orv {

// The reverse-DNS application id (the build's ORVANTO_APP_ID): the desktop entry is this id
// followed by ".desktop", and the metadata and the icon carry the same name.
inline constexpr const char* DesktopAppId = ORVANTO_APP_ID;

// Screens are scaled by whole factors only (a factor of 1.75 becomes 2), so that every map
// pixel is a square block and the window keeps its layout. Made before the QApplication, ended
// once it exists: Qt rounds the factor the screen reports by itself, but takes the factors a
// desktop sets in QT_SCREEN_SCALE_FACTORS and QT_SCALE_FACTOR as they are, so those are
// rounded for Qt while it starts and given back unchanged afterwards, so that the programs
// this one starts (the web browser) see the desktop's own values.
class TWholeFactorScaling {
 public:
  TWholeFactorScaling();
  ~TWholeFactorScaling() { Restore(); }
  TWholeFactorScaling(const TWholeFactorScaling&) = delete;
  TWholeFactorScaling& operator=(const TWholeFactorScaling&) = delete;
  // Gives the environment its own values back.
  void Restore();

 private:
  std::optional<QByteArray> ScreenFactors;
  std::optional<QByteArray> ScaleFactor;
};

// A list of scale factors as QT_SCREEN_SCALE_FACTORS holds them ("1.75", "2;1",
// "DP-1=1.5;HDMI-1=1") with every factor rounded to the nearest whole number, at least 1.
// What is not a number is kept as it is.
QByteArray WholeScaleFactors(const QByteArray& factors);

// Once the QApplication exists: names the desktop entry, which the shell matches to the
// window (Wayland's application id) to show its name and icon.
void IdentifyDesktopApplication();

// The program's icon: the icon theme's (the installed icon), else the pictures built into the
// program, drawn from the same picture. Empty when neither is there.
QIcon ProgramIcon();

// Made before the QApplication, ended once it exists: when Qt cannot open the display it ends
// the program with an abort and a screenful of advice about platform plugins; instead the
// program says in one line on standard error that it cannot open the display, and why, and
// exits with kNoDisplayExitCode. Qt's other messages meanwhile are held back and passed on when
// the guard ends.
class TNoDisplayGuard {
 public:
  TNoDisplayGuard();
  ~TNoDisplayGuard() { Release(); }
  TNoDisplayGuard(const TNoDisplayGuard&) = delete;
  TNoDisplayGuard& operator=(const TNoDisplayGuard&) = delete;
  void Release();

 private:
  bool Active = false;
};

// The line the program prints when it cannot open the display: Qt's reason (its first warning
// of the platform, "could not connect to display :5"), else the display it could not reach, or
// that neither variable is set (display and waylandDisplay: their values, empty when unset).
QByteArray NoDisplayLine(const QByteArray& qtReason, const QByteArray& display, const QByteArray& waylandDisplay);

namespace detail {
// Comes first among the bases of TDesktopApplication, so that the factors are whole before
// QApplication reads them, and a display that cannot be opened is reported as such.
struct TScalingBeforeApplication {
  TScalingBeforeApplication();
  TNoDisplayGuard NoDisplay;
  TWholeFactorScaling Scaling;
};
}  // namespace detail

// The program's QApplication: whole-factor scaling, one line and exit code 1 when there is no
// display, the launcher's startup notification id kept, the desktop entry's name, the window
// icon (window managers that do not match the window to the desktop entry show it), the font
// substitutes the windows are laid out for.
class TDesktopApplication : private detail::TScalingBeforeApplication, public QApplication {
 public:
  TDesktopApplication(int& argc, char** argv);
};

}  // namespace orv
