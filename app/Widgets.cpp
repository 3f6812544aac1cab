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

void TBevel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int w = width();
  const int h = height();
  if (w < 2 || h < 2) return;
  p.setPen(QColor(255, 255, 255));
  p.drawRect(1, 1, w - 2, h - 2);
  p.setPen(QColor(128, 128, 128));
  p.drawRect(0, 0, w - 2, h - 2);
}

void SetBackground(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::Text, colour);
  palette.setColor(QPalette::ButtonText, colour);
  widget->setPalette(palette);
}

}  // namespace orv
