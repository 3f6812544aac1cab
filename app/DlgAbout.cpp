#include "app/DlgAbout.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QPainter>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "app/Fonts.h"
#include "app/Globals.h"
#include "app/Random.h"
#include "app/Resources.h"
#include "app/Widgets.h"
#include "platform/AppServices.h"
#include "platform/PaintBox.h"
#include "platform/qt/QtCursors.h"

namespace orv {

namespace {

// The About picture, drawn when the box is first painted, for the scale of its screen: most
// starts never show the box.
class TAboutPictureLabel final : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override {
    const int scale = qMax(1, qRound(devicePixelRatioF()));
    if (Picture.isNull() || qRound(Picture.devicePixelRatio()) != scale) Picture = AboutPicture(scale);
    QPainter(this).drawPixmap(0, 0, Picture);
  }

 private:
  QPixmap Picture;
};

}  // namespace


std::function<bool(const QUrl&)> TDlgAbout::OpenUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };

namespace {

QLabel* MakeLabel(QWidget* parent, int left, int top, int width, int height, const char* text, const QFont& font,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) {
  // Texts marked for translation come in the learner's language; names stay as they are.
  auto* label = new QLabel(QCoreApplication::translate("AboutBox", text), parent);
  label->setGeometry(left, top, width, height);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  label->setAlignment(alignment);
  label->setMargin(0);
  label->setIndent(0);
  return label;
}

}  // namespace

const std::array<QColor, 6>& TDlgAbout::HomeOfColours() {
  static const std::array<QColor, 6> colours = {QColor(0, 0, 0),   ClMaroon(),        ClNavy(),
                                                QColor(255, 0, 0), QColor(0, 0, 255), ClGreen()};
  return colours;
}

TDlgAbout::TDlgAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("DlgAbout"));
  setWindowTitle(QStringLiteral("About"));
  setFixedSize(427, 279);
  setFont(ArialFont(12));
  UseWindowPalette(this);
  setMouseTracking(true);

  Bevel1 = new TBevel(this);
  Bevel1->setGeometry(7, 8, 413, 233);

  Image1 = new TAboutPictureLabel(this);
  Image1->setGeometry(17, 20, 64, 64);

  Label7 = MakeLabel(this, 97, 24, 140, 19, "The Tollivar", ArialFont(16, true));
  Label1 = MakeLabel(this, 112, 43, 286, 26, "Orvanto", TimesFont(24, true), Qt::AlignHCenter | Qt::AlignTop);
  lblVersion = MakeLabel(this, 381, 38, 30, 14, "", ArialFont(11));
  Label2 = MakeLabel(this, 42, 95, 342, 19, QT_TRANSLATE_NOOP("AboutBox", "Freeware from the Tollivar Web Center"),
                     ArialFont(16, true),
                     Qt::AlignHCenter | Qt::AlignTop);
  SetTextColour(Label2, QColor(255, 0, 0));

  Shape1 = new TShape(this, TShape::TKind::RoundRect, ClYellow(), Qt::black);
  Shape1->setGeometry(19, 123, 76, 37);
  Label3 = MakeLabel(this, 31, 126, 52, 30, QT_TRANSLATE_NOOP("AboutBox", "Come by for a visit!"), font(),
                     Qt::AlignHCenter | Qt::AlignTop);
  Label3->setWordWrap(true);
  Shape2 = new TShape(this, TShape::TKind::RoundRect, ClYellow(), Qt::black);
  Shape2->setGeometry(332, 123, 76, 37);
  Label8 = MakeLabel(this, 338, 126, 64, 30, QT_TRANSLATE_NOOP("AboutBox", "Lots to see and do!"), font(),
                     Qt::AlignHCenter | Qt::AlignTop);
  Label8->setWordWrap(true);

  Shape3 = new TShape(this, TShape::TKind::RoundRect, Qt::white, Qt::black);
  Shape3->setGeometry(97, 129, 233, 25);
  lblURL = MakeLabel(this, 101, 132, 224, 19, kMakerAddress, ArialFont(17, true), Qt::AlignHCenter | Qt::AlignTop);

  lblHomeOf = MakeLabel(this, 16, 172, 397, 19, "", ArialFont(16, true), Qt::AlignHCenter | Qt::AlignTop);
  Label6 = MakeLabel(this, 154, 204, 118, 14, QT_TRANSLATE_NOOP("AboutBox", "by the Orvanto crew"), ArialFont(11),
                     Qt::AlignHCenter | Qt::AlignTop);
  Label5 = MakeLabel(this, 64, 220, 303, 14,
                     QT_TRANSLATE_NOOP("AboutBox", "Free to copy and give away. Please share it with friends!"),
                     ArialFont(11));

  chkShowScreen = new QCheckBox(QCoreApplication::translate("AboutBox", "Show this screen on start-up"), this);
  chkShowScreen->setGeometry(4, 260, 181, 17);
  connect(chkShowScreen, &QCheckBox::clicked, this, [this] { chkShowScreenClick(); });

  cmdOK = new QPushButton(QCoreApplication::translate("AboutBox", "OK"), this);
  cmdOK->setGeometry(340, 250, 75, 25);
  cmdOK->setDefault(true);
  cmdOK->setAutoDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, [this] { accept(); });

  tmrFlash = new QTimer(this);
  tmrFlash->setInterval(4000);
  tmrFlash->setProperty("tag", 0);
  connect(tmrFlash, &QTimer::timeout, this, [this] { tmrFlashTimer(); });

  // Pointer moves: over the web address and its frame the address lights up, over the window
  // and the other pictured parts it goes plain again. The remaining labels, the check box and
  // the button keep their moves to themselves.
  for (QWidget* w : std::initializer_list<QWidget*>{Image1, Label7, Label1, lblVersion, Label2, Shape1, Label3, Shape2,
                                                    Label8, Shape3, lblURL, lblHomeOf, Label6, Label5, chkShowScreen,
                                                    cmdOK}) {
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
  lblURL->installEventFilter(this);
  // Moves the check box and the button do not use would otherwise travel on to the window and
  // make the web address plain.
  chkShowScreen->setAttribute(Qt::WA_NoMousePropagation);
  cmdOK->setAttribute(Qt::WA_NoMousePropagation);

  FormCreate();
  tmrFlash->start();
}

void TDlgAbout::FormCreate() {
  // The bevel takes no pointer events, so moves over it reach the window.
  Bevel1->setEnabled(false);
  Bevel1->setAttribute(Qt::WA_TransparentForMouseEvents);
  lblURL->setCursor(CursorFromNumber(crURL));
  lblVersion->setText(QString::fromLatin1(ProgramVersion));
  chkShowScreen->setChecked(ShowAboutAtStart);
  setWindowTitle(QCoreApplication::translate("AboutBox", "%1: About").arg(QString::fromLatin1(ApplicationTitle)));
  SeedRandomFromClock();
  ShowNextHomeOf();
}

int TDlgAbout::HomeOfIndex() const { return tmrFlash->property("tag").toInt(); }

void TDlgAbout::ShowNextHomeOf() {
  const int index = (HomeOfIndex() + 1) % 3;
  lblHomeOf->setText(QCoreApplication::translate("AboutBox", kHomeOfCaptions[static_cast<size_t>(index)]));
  SetTextColour(lblHomeOf, HomeOfColours()[static_cast<size_t>(RandomInt(6))]);
  tmrFlash->setProperty("tag", index);
}

void TDlgAbout::tmrFlashTimer() { ShowNextHomeOf(); }

void TDlgAbout::SetLinkHot(bool hot) {
  if (hot == LinkHot) return;
  LinkHot = hot;
  QFont font = lblURL->font();
  font.setBold(true);
  font.setUnderline(hot);
  lblURL->setFont(font);
  SetTextColour(lblURL, hot ? QColor(0, 0, 255) : QColor(0, 0, 0));
}

void TDlgAbout::lblURLMove() { SetLinkHot(true); }

void TDlgAbout::FormMouseMove() { SetLinkHot(false); }

void TDlgAbout::lblURLClick() {
  AppServices().SetScreenCursor(TScreenCursor::HourGlass);
  try {
    if (OpenUrl) OpenUrl(QUrl::fromUserInput(lblURL->text()));
  } catch (...) {
    // A failing browser start shows nothing.
  }
  AppServices().SetScreenCursor(TScreenCursor::Default);
}

void TDlgAbout::chkShowScreenClick() { ShowAboutAtStart = chkShowScreen->isChecked(); }

bool TDlgAbout::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    if (watched == lblURL || watched == Shape3) {
      lblURLMove();
      return true;
    }
    if (watched == Image1 || watched == Label7 || watched == Label1 || watched == lblVersion || watched == Label2 ||
        watched == Shape1 || watched == Shape2 || watched == Label5) {
      FormMouseMove();
      return true;
    }
    // The labels on the yellow shapes, the caption, the credit line, the check box and the
    // button have no pointer-move handling of their own.
    return watched != chkShowScreen && watched != cmdOK;
  }
  if (watched == lblURL && event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && lblURL->rect().contains(mouse->position().toPoint())) {
      lblURLClick();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TDlgAbout::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The keyboard starts on OK wherever it was left: Space closes the box, never unticks the
  // start-up check box.
  cmdOK->setFocus(Qt::OtherFocusReason);
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

}  // namespace orv

namespace orv {

void TDlgAbout::mouseMoveEvent(QMouseEvent* event) {
  QDialog::mouseMoveEvent(event);
  FormMouseMove();
}

}  // namespace orv
