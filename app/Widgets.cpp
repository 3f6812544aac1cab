/*
 * Paints the filled shape and the etched frame, builds the fixed light palette the windows use,
 * and changes single palette roles or a widget's parent. UseWindowPalette, SetBackground and
 * SetTextColour all work by writing a QPalette into the widget, and a background colour shows only
 * because autoFillBackground is set. MoveChildWidgets re-parents controls while keeping their
 * place and visibility.
 */
#include "app/Widgets.h"

#include <QPainter>
#include <algorithm>

namespace orv {

TShape::TShape(QWidget* parent, TKind kind, QColor fill, QColor outline, bool hasOutline)
    : QWidget(parent), Kind(kind), Fill(fill), Outline(outline), HasOutline(hasOutline) {}

void TShape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Antialiasing is used only for the rounded corners; straight edges on whole pixels stay sharp
  // without it.
  p.setRenderHint(QPainter::Antialiasing, Kind == TKind::RoundRect);
  p.setBrush(Fill);
  if (HasOutline)
    p.setPen(QPen(Outline, 1));
  else
    p.setPen(Qt::NoPen);
  // Inset by half a pixel so that the one-pixel pen is centred on pixels inside the widget rather
  // than half outside it.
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
  // Below two pixels, the frames drawn next would have a negative size.
  if (w < 2 || h < 2) return;
  p.setPen(QColor(255, 255, 255));
  p.drawRect(1, 1, w - 2, h - 2);
  // The grey frame is drawn last, so where it crosses the white one, offset one pixel right and
  // down, grey covers white.
  p.setPen(QColor(128, 128, 128));
  p.drawRect(0, 0, w - 2, h - 2);
}

QPalette WindowPalette() {
  // Qt's standard light colours: the active and inactive states alike, then the disabled one.
  struct TRole {
    QPalette::ColorRole Role;
    QRgb Normal;
    QRgb Disabled;
  };
  static const TRole kRoles[] = {
      {QPalette::WindowText, 0xff000000, 0xffbebebe},  {QPalette::Button, 0xffefefef, 0xffefefef},
      {QPalette::Light, 0xffffffff, 0xffffffff},       {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
      {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},        {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
      {QPalette::Text, 0xff000000, 0xffbebebe},        {QPalette::BrightText, 0xffffffff, 0xffffffff},
      {QPalette::ButtonText, 0xff000000, 0xffbebebe},  {QPalette::Base, 0xffffffff, 0xffefefef},
      {QPalette::Window, 0xffefefef, 0xffefefef},      {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
      {QPalette::Highlight, 0xff308cc6, 0xff919191},   {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
      {QPalette::Link, 0xff0000ff, 0xff0000ff},        {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
      {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7}, {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
      {QPalette::ToolTipText, 0xff000000, 0xff000000}, {QPalette::PlaceholderText, 0x80000000, 0x80000000},
  };
  QPalette palette;
  for (const TRole& r : kRoles) {
    // Active and Inactive get the same colour, so a window that loses focus keeps its look.
    palette.setColor(QPalette::Active, r.Role, QColor::fromRgba(r.Normal));
    palette.setColor(QPalette::Inactive, r.Role, QColor::fromRgba(r.Normal));
    palette.setColor(QPalette::Disabled, r.Role, QColor::fromRgba(r.Disabled));
  }
  return palette;
}

void UseWindowPalette(QWidget* window) {
  window->setPalette(WindowPalette());
  window->setAutoFillBackground(true);
}

void SetBackground(QWidget* widget, const QColor& colour) {
  // Starts from the widget's current palette, so every other role is kept.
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

void MoveChildWidgets(QWidget& from, QWidget& to, std::initializer_list<const QWidget*> kept) {
  // Each move takes the widget out of from's list of children: walk a copy of the list.
  const QObjectList children = from.children();
  for (QObject* child : children) {
    auto* control = qobject_cast<QWidget*>(child);
    if (!control || control == &to || control->isWindow() || std::find(kept.begin(), kept.end(), control) != kept.end())
      continue;
    // Read before setParent, which makes a widget invisible. The geometry is saved as well, and
    // both are put back after the move.
    const bool hidden = control->isHidden();
    const QRect place = control->geometry();
    control->setParent(&to);
    control->setGeometry(place);
    control->setVisible(!hidden);
  }
}

}  // namespace orv
