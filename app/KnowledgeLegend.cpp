/*
 * A translucent legend that lets the mouse through to the widgets beneath it and stays hidden
 * until shown. SetContent stores a title and kRows texts with their colours, sizes the widget to
 * fit its widest line, and pins it to the parent's bottom-left corner. paintEvent then draws the
 * title and, under it, one swatch-and-text row per entry, with the same row height that SetContent
 * measured.
 */
#include "app/KnowledgeLegend.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "app/Fonts.h"

namespace orv {

namespace {
// Padding, swatch side and swatch-to-text gap, shared by sizing and painting so that both lay out
// the same rows.
constexpr int kMargin = 4;
constexpr int kSwatch = 10;
constexpr int kGap = 4;
}  // namespace

TKnowledgeLegend::TKnowledgeLegend(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pnlKnowledgeLegend"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFont(ArialFont(11));
  hide();
}

void TKnowledgeLegend::SetContent(const QString& title, const std::array<QString, kRows>& texts,
                                  const std::array<QColor, kRows>& colours) {
  TitleText = title;
  RowTexts = texts;
  RowColours = colours;
  const QFontMetrics metrics(font());
  int width = metrics.horizontalAdvance(title);
  for (const QString& text : texts) width = std::max(width, kSwatch + kGap + metrics.horizontalAdvance(text));
  // A row is never shorter than a swatch plus two pixels: with a 14-pixel font, line = max(14, 12)
  // = 14, and height = 8 + 14 + 6 * 14 = 106.
  const int line = std::max(metrics.height(), kSwatch + 2);
  const int height = kMargin * 2 + metrics.height() + kRows * line;
  resize(width + kMargin * 2, height);
  // One pixel in from the parent's left and bottom edges; a legend with no parent keeps its
  // position.
  if (parentWidget()) move(1, parentWidget()->height() - height - 1);
  update();
}

void TKnowledgeLegend::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(255, 255, 255, 224));
  painter.setPen(QColor(96, 96, 96));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  const QFontMetrics metrics(font());
  const int line = std::max(metrics.height(), kSwatch + 2);
  painter.setPen(Qt::black);
  int y = kMargin;
  painter.drawText(QRect(kMargin, y, width() - 2 * kMargin, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter, TitleText);
  y += metrics.height();
  for (int row = 0; row < kRows; ++row, y += line) {
    // The swatch is centred in its row: for a 14-pixel line it starts (14 - 10) / 2 = 2 pixels
    // down.
    const QRect swatch(kMargin, y + (line - kSwatch) / 2, kSwatch, kSwatch);
    painter.fillRect(swatch, RowColours[static_cast<size_t>(row)]);
    painter.setPen(QColor(64, 64, 64));
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    painter.setPen(Qt::black);
    painter.drawText(QRect(kMargin + kSwatch + kGap, y, width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                     RowTexts[static_cast<size_t>(row)]);
  }
}

}  // namespace orv
