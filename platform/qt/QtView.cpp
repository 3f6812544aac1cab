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

namespace {

QRect ToQRect(const Rect& r) { return QRect(r.Left, r.Top, RectWidth(r), RectHeight(r)); }

}  // namespace

TQtPaintBox::TQtPaintBox(QWidget* parent) : QWidget(parent), TPictureScreenTarget(1, 1) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  Stale = QRegion(0, 0, 1, 1);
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
  const QRect before(0, 0, PictureWidth(), PictureHeight());
  ResizePicture(qMax(1, width()), qMax(1, height()));
  Stale += QRegion(0, 0, PictureWidth(), PictureHeight()) - before;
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

bool TQtPaintBox::PaintCovers(const QRect& rect) const {
  if (!Painting) return false;
  for (const QRect& part : PaintRegion)
    if (part.contains(rect)) return true;
  return false;
}

void TQtPaintBox::Changed(const Rect& changed) {
  const QRect r = ToQRect(changed);
  if (r.isEmpty()) return;
  if (!Stale.isEmpty()) Stale -= r;
  if (!PaintCovers(r)) update(r);
}

void TQtPaintBox::Scrolled(const Rect& area, int dx, int dy) {
  const QRect a = ToQRect(area);
  // What was stale moves along; the uncovered strips hold nothing yet.
  if (!Stale.isEmpty()) {
    const QRegion inside = Stale & a;
    Stale -= a;
    Stale += inside.translated(dx, dy) & a;
  }
  Stale += QRegion(a) - a.translated(dx, dy);
  // Qt moves what it shows in the same way and repaints the strips (from the backing picture,
  // which holds them once they are sent).
  scroll(dx, dy, a);
}

void TQtPaintBox::ColoursChanged() {
  // Every pixel shown was converted through the old colours.
  Stale = QRegion(rect());
  update();
}

void TQtPaintBox::FrameRect(const Rect& r) {
  FramePicture(r, qRgb(0, 0, 0));
  // The frame is drawn, not sent: it is never stale once drawn.
  if (!Stale.isEmpty() && !IsRectEmpty(r)) {
    const QRect frame = ToQRect(r);
    Stale -= QRegion(frame) - frame.adjusted(1, 1, -1, -1);
  }
}

void TQtPaintBox::DrawBacking(QPainter& painter, const QRect& rect) const {
  // The stored buffer as it lies, wrapped without a copy.
  const QImage stored(reinterpret_cast<const uchar*>(StoredPixels()), PictureWidth(), PictureHeight(),
                      static_cast<qsizetype>(PictureWidth()) * 4, QImage::Format_RGB32);
  TPiece pieces[4];
  const int n = PiecesOf(BoundsRect(rect.x(), rect.y(), rect.width(), rect.height()), pieces);
  for (int i = 0; i < n; ++i) {
    const QRect shown = ToQRect(pieces[i].Shown);
    painter.drawImage(shown, stored, QRect(QPoint(pieces[i].Stored.X, pieces[i].Stored.Y), shown.size()));
  }
  // The frame lies over the picture.
  Rect frame;
  uint32_t colour = 0;
  if (FrameOver(frame, colour)) {
    const QRect outer = ToQRect(frame);
    const QRegion sides = QRegion(outer) - outer.adjusted(1, 1, -1, -1);
    for (const QRect& side : sides & rect) painter.fillRect(side, QColor::fromRgb(colour));
  }
}

QImage TQtPaintBox::Backing() const {
  QImage copy(PictureWidth(), PictureHeight(), QImage::Format_RGB32);
  QPainter painter(&copy);
  DrawBacking(painter, copy.rect());
  return copy;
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
  const QRegion missing = Stale & event->region();
  if (!missing.isEmpty() && Events) {
    Painting = true;
    PaintRegion = event->region();
    PaintRect = missing.boundingRect();
    Guarded([this] { Events->ViewPaint(); }, true);
    Painting = false;
  }
  QPainter painter(this);
  for (const QRect& part : event->region()) {
    // Clipped to one rectangle, the picture is copied line by line; under the repaint's region
    // of several rectangles it would go pixel by pixel through the clip's spans instead.
    painter.setClipRect(part);
    DrawBacking(painter, part);
  }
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
  if (!Events) return;
  const uint8_t button = MouseButtonFrom(event->button());
  const uint8_t shift = ShiftStateFrom(event->modifiers(), event->buttons());
  Guarded([&] { Events->ViewMouseDown(button, shift, Pointer.x(), Pointer.y()); }, false);
}

void TQtPaintBox::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second click of a double-click comes as this event instead of a press. It is dropped:
  // a double-click is one press of the view, as a press answers a question in Find. (QWidget's
  // own handler would make it a second press.)
  PointerSeen(*event);
}

void TQtPaintBox::mouseMoveEvent(QMouseEvent* event) {
  PointerSeen(*event);
  if (!Events) return;
  const uint8_t shift = ShiftStateFrom(event->modifiers(), event->buttons());
  Guarded([&] { Events->ViewMouseMove(shift, Pointer.x(), Pointer.y()); }, false);
}

void TQtPaintBox::mouseReleaseEvent(QMouseEvent* event) {
  PointerSeen(*event);
  if (!Events) return;
  const uint8_t button = MouseButtonFrom(event->button());
  const uint8_t shift = ShiftStateFrom(event->modifiers(), event->buttons());
  Guarded([&] { Events->ViewMouseUp(button, shift, Pointer.x(), Pointer.y()); }, false);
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
