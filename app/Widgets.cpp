#include "app/Widgets.h"

#include <QPainter>

namespace orv {

TShape::TShape(QWidget* parent, TKind kind, QColor fill, QColor outline, bool hasOutline)
    : QWidget(parent), Kind(kind), Fill(fill), Outline(outline), HasOutline(hasOutline) {}

void TShape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, Kind == TKind::RoundRect);
  p.setBrush(Fill);
  if (HasOutline)
    p.setPen(QPen(Outline, 1));
  else
    p.setPen(Qt::NoPen);
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  // The corners' radius is a quarter of the shorter side, as a rounded rectangle shape has.
  const double radius = qMin(width(), height()) / 4.0;
  if (Kind == TKind::RoundRect)
    p.drawRoundedRect(box, radius, radius);
  else
    p.drawRect(box);
}

TBevel::TBevel(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::Box);
  setFrameShadow(QFrame::Sunken);
  setLineWidth(1);
  setMidLineWidth(0);
}

}  // namespace orv
