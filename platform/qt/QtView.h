#pragma once
// The world's view on Qt. TQtViewPanel is the panel of the main window that holds the view;
// TQtPaintBox is the view itself: a widget with a 32-bit backing picture (a picture screen
// target). Segment transfers convert 8-bit lines through the selected palette into the backing
// picture once and ask Qt to repaint just the rectangles that changed; a scroll moves the
// backing picture's origin and scrolls the widget, so that Qt moves what it shows and repaints
// only the uncovered strips. A repaint draws from the backing picture; only where the backing
// picture does not hold what the world shows (before the first transfer there, after a resize
// or a change of palette) does it ask the world to send it (ViewPaint).
//
// The backing picture is kept in the widget's own pixels and drawn without smoothing, so that
// on a screen scaled by a whole factor every pixel becomes an exact square block.
#include <QFrame>
#include <QImage>
#include <QMouseEvent>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/PaintBox.h"
#include "platform/PictureScreenTarget.h"

class QPainter;

namespace orv {

class TQtPaintBox final : public QWidget, public TPaintBox, public TPictureScreenTarget {
 public:
  explicit TQtPaintBox(QWidget* parent);
  ~TQtPaintBox() override;

  // TPaintBox
  void SetBounds(int left, int top, int width, int height) override;
  void SetCursor(int16_t cursor) override;
  int16_t GetCursor() const override { return CursorNumber; }
  Point ClientOrigin() const override;
  void SetEvents(TPaintBoxEvents* events) override { Events = events; }
  Rect ClipRect() const override;
  TScreenTarget& Screen() override { return *this; }
  void FrameRect(const Rect& rect) override;
  // Sends the widget a mouse move as the pointer was last seen over it: setting the pointer
  // where it already is moves nothing on Qt, and is not possible at all on Wayland.
  void RefreshPointer() override;

  // A copy of the backing picture: what the view shows.
  QImage Backing() const;
  // The parts of the view whose pixels the world must send again before they can be shown.
  const QRegion& StaleRegion() const { return Stale; }
  TPaintBoxEvents* ConnectedEvents() const { return Events; }

  // Shows a failure that escaped an event handler (not an engine failure, which the world
  // reports itself). Default: the engine's error box with the message.
  static std::function<void(const std::string&)> ShowFailure;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

  // TPictureScreenTarget
  void Changed(const Rect& rect) override;
  void Scrolled(const Rect& area, int dx, int dy) override;
  void ColoursChanged() override;

 private:
  template <class F>
  void Guarded(F&& call, bool deferMessage);
  // Gives the backing picture the widget's size, keeping what it shows.
  void FitBacking();
  // Remembers where a mouse event saw the pointer, and the buttons and keys held.
  void PointerSeen(const QSinglePointEvent& event);
  // Draws the part rect of the backing picture at its place.
  void DrawBacking(QPainter& painter, const QRect& rect) const;
  // True while a repaint that will draw all of rect runs.
  bool PaintCovers(const QRect& rect) const;

  TPaintBoxEvents* Events = nullptr;
  int16_t CursorNumber = 0;
  QRegion Stale;
  bool Painting = false;
  // The pointer as the last mouse event saw it, and whether it is over the widget.
  QPoint Pointer;
  Qt::MouseButtons PointerButtons;
  Qt::KeyboardModifiers PointerModifiers;
  bool PointerOver = false;
  QRegion PaintRegion;
  QRect PaintRect;  // the part the world is asked to send during a repaint
};

class TQtViewPanel final : public QFrame, public TViewPanel {
 public:
  explicit TQtViewPanel(QWidget* parent);

  TPaintBox* CreatePaintBox() override;
  void SetClientSize(int width, int height) override;

  // The paint box made last, or nullptr.
  TQtPaintBox* PaintBox() const { return Box; }

 private:
  TQtPaintBox* Box = nullptr;
};

// The shift-state bits of a mouse event.
uint8_t ShiftStateFrom(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
// The mouse button (mbLeft, mbRight, mbMiddle) of a press or release.
uint8_t MouseButtonFrom(Qt::MouseButton button);

}  // namespace orv
