/*
 * Builds the dialog shown when a round ends, with every widget at a fixed position, and refills it
 * for each round. ShowRound fills in the labels and the list of missed names. It then makes the
 * list only as tall as those names need, moves the row of buttons below it, shrinks the dialog to
 * fit and opens it without waiting. Each button first closes the dialog and then runs its
 * callback, if one is set.
 */
#include "app/RoundSummary.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "app/Fonts.h"
#include "app/RoundTexts.h"
#include "app/TeachTexts.h"
#include "app/TextArgs.h"
#include "app/Widgets.h"
#include "foundation/Text.h"
#include "platform/qt/QtDialogs.h"

namespace orv {

namespace {

// Plain text keeps a name from being read as markup, and with no margin or indent the text starts
// exactly at the given position.
QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, int width, int height, const QFont& font) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(left, top, width, height);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setMargin(0);
  label->setIndent(0);
  label->setFont(font);
  return label;
}

// Every button starts at top 0 and is 25 high, the height that kMaxHeight and ShowRound count on;
// ShowRound moves the row down. With auto-default off, focus on another button does not take Enter
// away from cmdClose.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int left, int width) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(left, 0, width, 25);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TRoundSummary::TRoundSummary(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("RoundSummary"));
  setWindowTitle(RoundQText(TRoundText::SummaryTitle));
  // kMaxHeight is 114 + 8*17 + 4 + 12 + 25 + 13 = 304, the height for a full list; ShowRound
  // shrinks the dialog to the round.
  setFixedSize(380, kMaxHeight);
  setFont(ArialFont(12));
  UseWindowPalette(this);

  lblHeading = MakeLabel(this, "lblHeading", 16, 12, 348, 20, ArialFont(16, true));
  lblScore = MakeLabel(this, "lblScore", 16, 42, 348, 18, ArialFont(14, true));
  lblTime = MakeLabel(this, "lblTime", 16, 66, 348, 16, ArialFont(12));
  lblMissed = MakeLabel(this, "lblMissed", 16, 94, 348, 16, ArialFont(12, true));

  lstMissed = new QListWidget(this);
  lstMissed->setObjectName(QStringLiteral("lstMissed"));
  lstMissed->setGeometry(16, kListTop, 348, kMaxListRows * kCellHeight + kListFrame);
  lstMissed->setFont(ArialFont(12));
  // Two names a line, read across; more lines than fit scroll.
  lstMissed->setViewMode(QListView::ListMode);
  // Two cells of 164 fit across the 348-pixel list but a third does not, so the flow wraps after
  // every second name.
  lstMissed->setFlow(QListView::LeftToRight);
  lstMissed->setWrapping(true);
  lstMissed->setResizeMode(QListView::Adjust);
  lstMissed->setGridSize(QSize(kCellWidth, kCellHeight));
  lstMissed->setUniformItemSizes(true);
  lstMissed->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lstMissed->setSelectionMode(QAbstractItemView::NoSelection);
  lstMissed->setAccessibleName(RoundQText(TRoundText::SummaryMissed));

  cmdPlayAgain = MakeButton(this, "cmdPlayAgain", RoundQText(TRoundText::SummaryPlayAgain), 16, 120);
  // Left empty here because ShowRound sets the text together with the count of missed names.
  cmdPractise = MakeButton(this, "cmdPractise", QString(), 144, 130);
  cmdClose = MakeButton(this, "cmdClose", RoundQText(TRoundText::SummaryClose), 282, 82);
  // Enter closes the summary, wherever the focus is; Esc does too (QDialog's reject).
  cmdClose->setDefault(true);
  connect(cmdClose, &QPushButton::clicked, this, [this] { accept(); });
  connect(cmdPlayAgain, &QPushButton::clicked, this, [this] {
    // The dialog closes before the callback runs, so whatever the callback starts does not find it
    // still open.
    accept();
    if (PlayAgain) PlayAgain();
  });
  connect(cmdPractise, &QPushButton::clicked, this, [this] {
    accept();
    if (PractiseMissed) PractiseMissed();
  });
}

void TRoundSummary::ShowRound(const TRoundReport& report) {
  const std::string kind = QuizKindName(QuizKindOfMode(report.Mode));
  lblHeading->setText(report.Practice ? FillQText(TeachQText(TTeachText::QuizPractice), kind) : ToQString(kind));
  lblScore->setText(ToQString(RoundScoreText(report.Right, report.Asked)));
  lblTime->setText(RoundQText(TRoundText::SummaryTime).arg(ToQString(DurationText(report.Taken))));
  const bool missed = !report.Missed.empty();
  lblMissed->setText(RoundQText(missed ? TRoundText::SummaryMissed : TRoundText::SummaryNoneMissed));
  lstMissed->clear();
  for (const std::string& name : report.Missed) lstMissed->addItem(ToQString(name));
  lstMissed->setVisible(missed);
  cmdPractise->setText(RoundQText(TRoundText::SummaryPractise).arg(report.Missed.size()));
  cmdPractise->setVisible(missed);
  // The list as high as its names need, up to kMaxListRows lines (more scroll); the buttons
  // below it.
  const int lines = std::clamp((static_cast<int>(report.Missed.size()) + 1) / 2, 1, kMaxListRows);
  lstMissed->resize(lstMissed->width(), lines * kCellHeight + kListFrame);
  // For 3 lines the list is 3*17+4 = 55 high from 114, so bottom() is 168 (QRect counts the last
  // pixel) and the buttons go to 169+12 = 181. With none missed they go to 114+12 = 126.
  const int buttons = (missed ? lstMissed->geometry().bottom() + 1 : kListTop) + 12;
  for (QPushButton* button : {cmdPlayAgain, cmdPractise, cmdClose}) button->move(button->x(), buttons);
  // 25 for the buttons and 13 below them. With 8 lines this gives 266+38 = 304, the full height.
  setFixedSize(width(), buttons + 25 + 13);
  cmdClose->setFocus(Qt::OtherFocusReason);
  // open() shows the dialog window-modal and returns at once; the callbacks run later from the
  // buttons.
  open();
}

}  // namespace orv
