#include "platform/qt/QtView.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QTimer>
#include <exception>

#include "foundation/Exceptions.h"
#include "platform/Dialogs.h"
#include "platform/qt/QtCursors.h"

namespace orv {

std::function<void(const std::string&)> TQtPaintBox::ShowFailure = [](const std::string& message) {
  Dialogs().ErrorOk(message);
};

uint8_t ShiftStateFrom(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  uint8_t shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ssShift;
  if (modifiers & Qt::AltModifier) shift |= ssAlt;
  if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
  if (buttons & Qt::LeftButton) shift |= ssLeft;
  if (buttons & Qt::RightButton) shift |= ssRight;
  if (buttons & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}

uint8_t MouseButtonFrom(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton:
      return mbRight;
    case Qt::MiddleButton:
      return mbMiddle;
    default:
      return mbLeft;
  }
}

TQtPaintBox::TQtPaintBox(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  Image = QImage(1, 1, QImage::Format_RGB32);
  Image.fill(Qt::black);
  for (int i = 0; i < 256; ++i) Colours[static_cast<size_t>(i)] = qRgb(i, i, i);
}

TQtPaintBox::~TQtPaintBox() = default;

void TQtPaintBox::SetBounds(int left, int top, int width, int height) {
  setGeometry(left, top, width < 0 ? 0 : width, height < 0 ? 0 : height);
  // A hidden widget hears of its new size only when it is shown; the picture follows now.
  FitBacking();
}

void TQtPaintBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitBacking();
}

void TQtPaintBox::FitBacking() {
  const QSize size(qMax(1, width()), qMax(1, height()));
  if (Image.size() == size) return;
  QImage grown(size, QImage::Format_RGB32);
  grown.fill(Qt::black);
  QPainter p(&grown);
  p.drawImage(0, 0, Image);
  p.end();
  Image = grown;
}

void TQtPaintBox::SetCursor(int16_t cursor) {
  if (cursor == CursorNumber && testAttribute(Qt::WA_SetCursor)) return;
  CursorNumber = cursor;
  setCursor(CursorFromNumber(cursor));
}

Point TQtPaintBox::ClientOrigin() const {
  const QPoint p = mapToGlobal(QPoint(0, 0));
  return Point{p.x(), p.y()};
}

Rect TQtPaintBox::ClipRect() const {
  const QRect r = Painting ? PaintRect : rect();
  return BoundsRect(r.x(), r.y(), r.width(), r.height());
}

void TQtPaintBox::Changed(const QRect& changed) {
  if (changed.isEmpty()) return;
  if (Painting && PaintRect.contains(changed)) return;
  update(changed);
}

void TQtPaintBox::FrameRect(const Rect& r) {
  if (RectWidth(r) <= 0 || RectHeight(r) <= 0) return;
  const QRect frame(r.Left, r.Top, RectWidth(r), RectHeight(r));
  // Four one-pixel strips just inside the rectangle. Only strips that were not black already
  // are repainted, so that drawing the frame from a repaint never asks for another one.
  const QRect strips[] = {
      QRect(frame.left(), frame.top(), frame.width(), 1),
      QRect(frame.left(), frame.bottom(), frame.width(), 1),
      QRect(frame.left(), frame.top(), 1, frame.height()),
      QRect(frame.right(), frame.top(), 1, frame.height()),
  };
  const QRgb black = qRgb(0, 0, 0);
  for (const QRect& whole : strips) {
    const QRect strip = whole.intersected(Image.rect());
    if (strip.isEmpty()) continue;
    bool changed = false;
    for (int y = strip.top(); y <= strip.bottom(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(Image.scanLine(y));
      for (int x = strip.left(); x <= strip.right(); ++x)
        if (line[x] != black) {
          line[x] = black;
          changed = true;
        }
    }
    if (changed) Changed(strip);
  }
}

const TPalette* TQtPaintBox::SelectPalette(const TPalette* palette) {
  const TPalette* previous = Selected;
  Selected = palette;
  if (palette) {
    for (size_t i = 0; i < 256; ++i) {
      const TPaletteEntry& e = palette->Entries[i];
      Colours[i] = qRgb(e.Red, e.Green, e.Blue);
    }
  }
  return previous;
}

void TQtPaintBox::TransferSegment(const TSegmentTransfer& t) {
  if (!t.Bits || !t.Info || t.Width <= 0 || t.Height <= 0) return;
  const TBitmapInfoHeader& h = t.Info->bmiHeader;
  if (h.biWidth <= 0 || h.biHeight == 0 || h.biBitCount != 8) return;
  const int64_t stride = (static_cast<int64_t>(h.biWidth) + 3) & ~int64_t{3};
  const int64_t lines = h.biHeight < 0 ? -static_cast<int64_t>(h.biHeight) : h.biHeight;
  // Never read past the buffer the header describes.
  const int64_t available = h.biSizeImage ? static_cast<int64_t>(h.biSizeImage) : stride * lines;
  const int64_t usableLines = qMin<int64_t>(lines, available / stride);

  // The source rectangle within the segment, then the part that lands inside the picture
  // (in 64 bits, so that no sum of outside numbers can overflow).
  int64_t x0 = 0;
  int64_t x1 = t.Width;
  const int64_t sourceX = t.SourceX;
  const int64_t destX = t.DestX;
  if (sourceX < 0) x0 = -sourceX;
  if (sourceX + x1 > h.biWidth) x1 = h.biWidth - sourceX;
  if (destX + x0 < 0) x0 = -destX;
  if (destX + x1 > Image.width()) x1 = Image.width() - destX;
  if (x1 <= x0) return;

  const uint8_t* bits = t.Bits;
  int changedTop = -1;
  int changedBottom = -1;
  for (int row = 0; row < t.Height; ++row) {
    const int64_t destY = static_cast<int64_t>(t.DestY) + row;
    if (destY < 0 || destY >= Image.height()) continue;
    // Row 0 is the top line of the rectangle: stored line SourceY + Height - 1.
    const int64_t stored = static_cast<int64_t>(t.SourceY) + (t.Height - 1 - row);
    if (stored < 0 || stored >= usableLines) continue;
    const uint8_t* line = bits + stored * stride;
    auto* dst = reinterpret_cast<QRgb*>(Image.scanLine(static_cast<int>(destY)));
    for (int64_t x = x0; x < x1; ++x) dst[destX + x] = Colours[line[sourceX + x]];
    if (changedTop < 0) changedTop = static_cast<int>(destY);
    changedBottom = static_cast<int>(destY);
  }
  if (changedTop >= 0)
    Changed(QRect(static_cast<int>(destX + x0), changedTop, static_cast<int>(x1 - x0), changedBottom - changedTop + 1));
}

template <class F>
void TQtPaintBox::Guarded(F&& call, bool deferMessage) {
  // Nothing may leave a Qt event handler by exception. The world reports engine failures
  // itself; what still gets here is shown the way the toolkit shows an unhandled failure.
  std::string message;
  try {
    call();
    return;
  } catch (const AbortException&) {
    return;
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "Unknown failure";
  }
  if (!ShowFailure) return;
  if (deferMessage)
    QTimer::singleShot(0, [message] { if (ShowFailure) ShowFailure(message); });
  else
    ShowFailure(message);
}

void TQtPaintBox::paintEvent(QPaintEvent* event) {
  Painting = true;
  PaintRect = event->rect();
  if (Events) Guarded([this] { Events->ViewPaint(); }, true);
  Painting = false;
  QPainter p(this);
  p.drawImage(event->rect(), Image, event->rect());
}

void TQtPaintBox::PointerSeen(const QSinglePointEvent& event) {
  Pointer = event.position().toPoint();
  PointerButtons = event.buttons();
  PointerModifiers = event.modifiers();
  PointerOver = rect().contains(Pointer);
}

void TQtPaintBox::RefreshPointer() {
  if (!Events || !PointerOver) return;
  QMouseEvent move(QEvent::MouseMove, QPointF(Pointer), QPointF(mapToGlobal(Pointer)), Qt::NoButton, PointerButtons,
                   PointerModifiers);
  QCoreApplication::sendEvent(this, &move);
}

void TQtPaintBox::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  PointerSeen(*event);
}

void TQtPaintBox::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  PointerOver = false;
}

void TQtPaintBox::mousePressEvent(QMouseEvent* event) {
  PointerSeen(*event);
  const QPoint at = event->position().toPoint();
  if (!Events) return;
  const uint8_t button = MouseButtonFrom(event->button());
  const uint8_t shift = ShiftStateFrom(event->modifiers(), event->buttons());
  Guarded([&] { Events->ViewMouseDown(button, shift, at.x(), at.y()); }, false);
}

void TQtPaintBox::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second click of a double-click comes as this event instead of a press. It is dropped:
  // a double-click is one press of the view, as a press answers a question in Find. (QWidget's
  // own handler would make it a second press.)
  PointerSeen(*event);
}

void TQtPaintBox::mouseMoveEvent(QMouseEvent* event) {
  PointerSeen(*event);
  const QPoint at = event->position().toPoint();
  if (!Events) return;
  const uint8_t shift = ShiftStateFrom(event->modifiers(), event->buttons());
  Guarded([&] { Events->ViewMouseMove(shift, at.x(), at.y()); }, false);
}

void TQtPaintBox::mouseReleaseEvent(QMouseEvent* event) {
  PointerSeen(*event);
  const QPoint at = event->position().toPoint();
  if (!Events) return;
  const uint8_t button = MouseButtonFrom(event->button());
  const uint8_t shift = ShiftStateFrom(event->modifiers(), event->buttons());
  Guarded([&] { Events->ViewMouseUp(button, shift, at.x(), at.y()); }, false);
}

TQtViewPanel::TQtViewPanel(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(true);
}

TPaintBox* TQtViewPanel::CreatePaintBox() {
  Box = new TQtPaintBox(this);
  Box->setGeometry(0, 0, 1, 1);
  Box->setFont(font());
  Box->show();
  return Box;
}

void TQtViewPanel::SetClientSize(int width, int height) { resize(qMax(0, width), qMax(0, height)); }

}  // namespace orv
