#pragma once
// The world's view on Qt. TQtViewPanel is the panel of the main window that holds the view;
// TQtPaintBox is the view itself: a widget with a 32-bit backing picture. Segment transfers
// convert 8-bit lines through the selected 256-entry palette into the backing picture and ask
// Qt to repaint just the rectangles that changed; a repaint shows the backing picture.
#include <QFrame>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <array>
#include <functional>
#include <string>

#include "platform/PaintBox.h"
#include "platform/ScreenTarget.h"

namespace orv {

class TQtPaintBox final : public QWidget, public TPaintBox, public TScreenTarget {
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

  // TScreenTarget
  const TPalette* SelectPalette(const TPalette* palette) override;
  void TransferSegment(const TSegmentTransfer& transfer) override;

  // The backing picture: what the view shows.
  const QImage& Backing() const { return Image; }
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

 private:
  template <class F>
  void Guarded(F&& call, bool deferMessage);
  // Marks a changed rectangle of the backing picture for repainting (unless a repaint that
  // covers it is running now).
  void Changed(const QRect& rect);
  // Gives the backing picture the widget's size, keeping what it shows.
  void FitBacking();
  // Remembers where a mouse event saw the pointer, and the buttons and keys held.
  void PointerSeen(const QSinglePointEvent& event);

  TPaintBoxEvents* Events = nullptr;
  int16_t CursorNumber = 0;
  QImage Image;
  const TPalette* Selected = nullptr;
  std::array<QRgb, 256> Colours{};
  bool Painting = false;
  QRect PaintRect;
  // The pointer as the last mouse event saw it, and whether it is over the widget.
  QPoint Pointer;
  Qt::MouseButtons PointerButtons;
  Qt::KeyboardModifiers PointerModifiers;
  bool PointerOver = false;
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
