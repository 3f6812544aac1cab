#pragma once
// The small legend over the map while it shows what the learner knows: a title naming the quiz
// kind, then a swatch for "never asked" and one for each Leitner box, in the map's own colours.
// It lets the pointer through to the map.
#include <QColor>
#include <QString>
#include <QWidget>
#include <array>

namespace orv {

class TKnowledgeLegend final : public QWidget {
 public:
  // Swatches: "never asked", then boxes 1..5.
  static constexpr int kRows = 6;

  explicit TKnowledgeLegend(QWidget* parent);

  // The texts and colours to show; the legend takes the size they need, at the bottom-left of
  // its parent.
  void SetContent(const QString& title, const std::array<QString, kRows>& texts, const std::array<QColor, kRows>& colours);

  const QString& Title() const { return TitleText; }
  const std::array<QString, kRows>& Texts() const { return RowTexts; }
  const std::array<QColor, kRows>& Colours() const { return RowColours; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString TitleText;
  std::array<QString, kRows> RowTexts;
  std::array<QColor, kRows> RowColours;
};

}  // namespace orv
