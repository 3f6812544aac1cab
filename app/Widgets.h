#pragma once
// Small widgets the window layouts use besides Qt's own: a filled shape (rectangle or rounded
// rectangle with a one-pixel outline) and a bevel (an etched frame).
#include <QColor>
#include <QFrame>
#include <QWidget>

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

class TBevel final : public QFrame {
 public:
  explicit TBevel(QWidget* parent);
};

}  // namespace orv
