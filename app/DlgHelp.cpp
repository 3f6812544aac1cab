/*
 * Builds the fixed-size Instructions dialog: a bevel framing seven word-wrapped bold labels placed
 * from one table, an OK button that accepts, and an About button that runs the About box given to
 * the constructor. The About box is kept as a plain pointer, is never deleted here, and may be
 * null, in which case About does nothing. Each time the dialog is shown it recentres itself on the
 * primary screen.
 */
#include "app/DlgHelp.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "app/DlgAbout.h"
#include "app/Fonts.h"
#include "app/Widgets.h"

namespace orv {

// The flags give a title bar with system menu, minimise and close buttons but no maximise button,
// and the fixed-size hint keeps the frame from offering a resize.
TDlgHelp::TDlgHelp(TDlgAbout* about, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      AboutBox(about) {
  setObjectName(QStringLiteral("DlgHelp"));
  setWindowTitle(QCoreApplication::translate("InstructionsBox", "Instructions"));
  // The size holds the bevel (8 + 405 = 413 wide, 9 + 313 = 322 high) and the buttons below it
  // (331 + 25 = 356 high).
  setFixedSize(422, 363);
  setFont(ArialFont(12));
  UseWindowPalette(this);

  Bevel1 = new TBevel(this);
  Bevel1->setGeometry(8, 9, 405, 313);

  // Field points at the member that receives the label, so a single loop creates every label and
  // still fills the named members.
  struct TText {
    QLabel** Field;
    int Left, Top, Width, Height;
    const char* Text;
  };
  // The label tops run from 21 to 299 inside the bevel, which ends at 322, so a label made taller
  // must push the later tops down to stay clear of it.
  const TText texts[] = {
      {&Label1, 20, 21, 372, 30,
       QT_TRANSLATE_NOOP("InstructionsBox",
                         "The Tollivar Orvanto is a simple utility to help you learn the locations and names of the "
                         "countries in Europe.")},
      {&Label2, 20, 61, 377, 45,
       QT_TRANSLATE_NOOP("InstructionsBox",
                         "In \"Explore Europe\" mode, you can move around the scrolling map by pointing with your "
                         "mouse. To find a country on the map, you can click its name in the country list on the "
                         "right.")},
      // Five lines high (the layout's 60 pixels hold four): the Liberation twin of the font
      // wraps this text onto a fifth line. The labels below move down to keep the gaps
      // between the paragraphs, and the signature moves a little closer to the last one.
      {&Label3, 20, 117, 378, 70,
       QT_TRANSLATE_NOOP("InstructionsBox",
                         "The \"Find Countries\" quiz gives you the names of countries and asks you to locate them "
                         "on the map. All 39 countries are presented in random order. Any you identify incorrectly "
                         "are highlighted in the country list so that you can review them after the quiz.")},
      {&Label4, 20, 199, 369, 45,
       QT_TRANSLATE_NOOP("InstructionsBox",
                         "The \"Identify Countries\" quiz highlights countries on the map and asks you to pick them "
                         "on the country list. Again, any wrong guesses are highlighted for later review.")},
      {&Label5, 20, 255, 296, 15,
       QT_TRANSLATE_NOOP("InstructionsBox", "We hope you enjoy using this Tutor and find it useful.")},
      {&Label6, 20, 283, 72, 15, "Tam Orvel"},
      {&Label7, 20, 299, 173, 17, "The Tollivar Web Center"},
  };
  for (const TText& t : texts) {
    // Texts marked for translation come in the learner's language; names stay as they are.
    auto* label = new QLabel(QCoreApplication::translate("InstructionsBox", t.Text), this);
    label->setGeometry(t.Left, t.Top, t.Width, t.Height);
    // Plain text: quotes and other characters in a translation are shown as written, never read as
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(ArialFont(12, true));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setMargin(0);
    label->setIndent(0);
    *t.Field = label;
  }

  cmdOK = new QPushButton(QCoreApplication::translate("InstructionsBox", "OK"), this);
  cmdOK->setGeometry(298, 331, 89, 25);
  // As the default button, OK is what Enter presses.
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, [this] { accept(); });

  cmdAbout = new QPushButton(QCoreApplication::translate("InstructionsBox", "About"), this);
  cmdAbout->setGeometry(32, 332, 89, 25);
  // Without auto-default, About does not become the default when it has the focus, so Enter still
  // goes to OK.
  cmdAbout->setAutoDefault(false);
  connect(cmdAbout, &QPushButton::clicked, this, [this] { cmdAboutClick(); });
}

void TDlgHelp::cmdAboutClick() {
  // exec runs the About box modally over this dialog and returns once it closes.
  if (AboutBox) AboutBox->exec();
}

// Runs after the base class so the size is final; for an available area of 1920 × 1040 at the
// origin, the centre (959, 519) less half the size (211, 181) puts the box at (748, 338). With no
// primary screen the position is left alone.
void TDlgHelp::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

}  // namespace orv
