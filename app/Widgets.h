#pragma once
// Small widgets the window layouts use besides Qt's own: a filled shape (rectangle or rounded
// rectangle with a one-pixel outline) and a bevel (an etched frame).
#include <QColor>
#include <QFrame>
#include <QPalette>
#include <QWidget>
#include <initializer_list>

namespace orv {

class TShape final : public QWidget {
 public:
  enum class TKind { Rectangle, RoundRect };
  TShape(QWidget* parent, TKind kind, QColor fill, QColor outline, bool hasOutline = true);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TKind Kind;
  QColor Fill;
  QColor Outline;
  bool HasOutline;
};

// An etched frame: a grey line with a white line one pixel inside it to the right and below.
class TBevel final : public QWidget {
 public:
  explicit TBevel(QWidget* parent) : QWidget(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The colours the windows were laid out with, for every role in every state: a light button
// face, black text, a white list.
QPalette WindowPalette();
// Gives a window WindowPalette whole, for it and its controls, and fills its background: no
// desktop theme (a dark one above all) changes how the window looks.
void UseWindowPalette(QWidget* window);

// Fills the widget's background with the colour.
void SetBackground(QWidget* widget, const QColor& colour);
// Sets the colour of the widget's texts (labels, edits and buttons).
void SetTextColour(QWidget* widget, const QColor& colour);

// Moves every child widget of from into to, each at its place and shown or hidden as it was;
// windows, to itself and the widgets kept stay where they are, and so do other objects.
void MoveChildWidgets(QWidget& from, QWidget& to, std::initializer_list<const QWidget*> kept = {});

}  // namespace orv
