// The About and Instructions boxes: their controls, the rotating caption, the web address and
// its pointed-at look, the start-up check box, and the About box opened over the Instructions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <iterator>
#include <set>
#include <stdexcept>
#include <vector>

#include "AppTestSupport.h"
#include "app/DlgAbout.h"
#include "app/DlgHelp.h"
#include "app/Globals.h"
#include "app/Widgets.h"
#include "platform/FakeAppServices.h"
#include "platform/qt/QtCursors.h"

namespace orv::test {
namespace {

// Test fixture for the About and Instructions boxes. It swaps TDlgAbout::OpenUrl for a recorder so
// that clicking the address opens no browser, and it holds a fake service object whose
// screen-cursor history the click test reads.
class DialogTest : public ::testing::Test {
 protected:
  // The global state is reset first, and the real OpenUrl is saved before the replacement goes in,
  // so TearDown can put it back.
  void SetUp() override {
    ResetGlobals();
    SavedOpenUrl = TDlgAbout::OpenUrl;
    TDlgAbout::OpenUrl = [this](const QUrl& url) {
      Opened.push_back(url);
      // Opening fails by throwing, after the address has been recorded. The click test needs this
      // to check the hourglass is cleared even when opening fails.
      if (OpenFails) throw std::runtime_error("no browser");
      return true;
    };
  }
  // TearDown undoes SetUp in reverse order: the real OpenUrl comes back, then the cursors a test
  // registered are cleared, then globals such as ShowAboutAtStart are reset for the next test.
  void TearDown() override {
    TDlgAbout::OpenUrl = SavedOpenUrl;
    ClearRegisteredCursors();
    ResetGlobals();
  }
  // Sends one button-less move at the widget's local (2, 2), with the matching global point,
  // straight to that widget. The real pointer never moves, and only the widget named gets the
  // event.
  void Move(QWidget* over) {
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), over->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(over, &move);
  }

  std::function<bool(const QUrl&)> SavedOpenUrl;
  // Every address the replacement OpenUrl was given, in call order. The click test clears it on
  // each pass.
  std::vector<QUrl> Opened;
  // When true, the replacement records the address and then throws instead of returning true.
  bool OpenFails = false;
  TFakeAppServices Services;
};

TEST_F(DialogTest, AboutBoxHasEveryControlAndTheApplicationInItsCaption) {
  TDlgAbout about;
  EXPECT_EQ(about.windowTitle(), "Orvanto: About");
  EXPECT_EQ(about.size(), QSize(427, 279));
  // Equal minimum and maximum sizes mean the box cannot be resized.
  EXPECT_EQ(about.minimumSize(), about.maximumSize());
  struct TPlace {
    QWidget* Control;
    QRect Geometry;
    const char* Text;  // nullptr: no text to check
  } places[] = {
      {about.Bevel1, {7, 8, 413, 233}, nullptr},
      {about.Image1, {17, 20, 64, 64}, nullptr},
      {about.Label7, {97, 24, 140, 19}, "The Tollivar"},
      {about.Label1, {112, 43, 286, 26}, "Orvanto"},
      {about.lblVersion, {381, 38, 30, 14}, "1.6.0"},
      {about.Label2, {42, 95, 342, 19}, "Freeware from the Tollivar Web Center"},
      {about.Shape1, {19, 123, 76, 37}, nullptr},
      {about.Label3, {31, 126, 52, 30}, "Come by for a visit!"},
      {about.Shape2, {332, 123, 76, 37}, nullptr},
      {about.Label8, {338, 126, 64, 30}, "Lots to see and do!"},
      {about.Shape3, {97, 129, 233, 25}, nullptr},
      {about.lblURL, {101, 132, 224, 19}, "https://www.example.org/"},
      {about.lblHomeOf, {16, 172, 397, 19}, nullptr},
      {about.Label6, {154, 204, 118, 14}, nullptr},
      {about.Label5, {64, 220, 303, 14}, nullptr},
      {about.chkShowScreen, {4, 260, 181, 17}, "Show this screen on start-up"},
      {about.cmdOK, {340, 250, 75, 25}, "OK"},
  };
  // Every control's geometry is checked. Text is checked only where the table gives some, and the
  // qobject_cast picks whichever of label or button the control is.
  for (const TPlace& p : places) {
    EXPECT_EQ(p.Control->geometry(), p.Geometry) << p.Geometry.x() << "," << p.Geometry.y();
    if (!p.Text) continue;
    if (auto* label = qobject_cast<QLabel*>(p.Control)) {
      EXPECT_EQ(label->text(), p.Text);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(p.Control)) {
      EXPECT_EQ(button->text(), p.Text);
    }
  }
  EXPECT_FALSE(about.Bevel1->isEnabled());
  EXPECT_TRUE(about.cmdOK->isDefault());
  // The caption timer runs from construction with a 4000 ms period. The rotation test calls its
  // handler directly instead of waiting.
  EXPECT_EQ(about.tmrFlash->interval(), 4000);
  EXPECT_TRUE(about.tmrFlash->isActive());
  EXPECT_FALSE(about.Label6->text().isEmpty());
  EXPECT_FALSE(about.Label5->text().isEmpty());
  // The free texts fit their labels.
  for (QLabel* label : {about.Label7, about.Label2, about.lblURL, about.Label6, about.Label5, about.lblHomeOf})
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
  // lblHomeOf shows each caption in turn, so every caption, not just the current one, must fit its
  // width.
  for (const char* caption : TDlgAbout::kHomeOfCaptions)
    EXPECT_LE(about.lblHomeOf->fontMetrics().horizontalAdvance(caption), about.lblHomeOf->width()) << caption;
  // QFontInfo reports the font actually resolved, so this fails if the wanted family is not
  // installed and a substitute is used.
  const QFontInfo title(about.Label1->font());
  EXPECT_EQ(title.family(), "Liberation Serif");
  EXPECT_EQ(title.pixelSize(), 24);
  EXPECT_TRUE(title.bold());
}

TEST_F(DialogTest, CheckBoxFollowsAndEditsTheStartUpSetting) {
  // For each starting value, the box must reflect the global on construction. Each click must flip
  // the global at once, without waiting for OK, and the second click restores it.
  for (bool show : {true, false}) {
    ShowAboutAtStart = show;
    TDlgAbout about;
    EXPECT_EQ(about.chkShowScreen->isChecked(), show);
    QTest::mouseClick(about.chkShowScreen, Qt::LeftButton);
    EXPECT_EQ(ShowAboutAtStart, !show);
    QTest::mouseClick(about.chkShowScreen, Qt::LeftButton);
    EXPECT_EQ(ShowAboutAtStart, show);
  }
}

// The About box opens with the keyboard on OK, also after the check box had it: Space closes
// the box and leaves "Show this screen on start-up" as it was.
TEST_F(DialogTest, AboutBoxOpensOnOKSoSpaceClosesItAndKeepsTheStartUpSetting) {
  ShowAboutAtStart = true;
  TDlgAbout about;
  std::vector<QWidget*> focused;
  // One driver step, polled while exec runs. It waits until the box is visible and active, asking
  // for activation if not. It then records the focused widget, presses Space, and rejects the box
  // if it is still open so exec cannot hang.
  const auto opened = [&] {
    if (!about.isVisible()) return false;
    if (QApplication::activeWindow() != &about) {
      about.activateWindow();
      return false;
    }
    focused.push_back(QApplication::focusWidget());
    QTest::keyClick(about.windowHandle(), Qt::Key_Space);
    // A key that did not close the box must not leave the test waiting.
    if (about.isVisible()) about.reject();
    return true;
  };
  // Two openings of the same box. Before the second, focus is left on the check box, so Space
  // would toggle it unless opening moves focus back to OK.
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    TStepDriver driver({opened});
    // Space on OK accepts the box. A rejection from the fallback in the step would make this fail.
    EXPECT_EQ(about.exec(), QDialog::Accepted);
    EXPECT_TRUE(driver.Done());
    EXPECT_TRUE(about.chkShowScreen->isChecked());
    EXPECT_TRUE(ShowAboutAtStart);
    // The learner left the keyboard on the check box last time.
    about.chkShowScreen->setFocus(Qt::TabFocusReason);
  }
  EXPECT_EQ(focused, (std::vector<QWidget*>{about.cmdOK, about.cmdOK}));
}

TEST_F(DialogTest, CaptionRotatesEveryFourSecondsInOneOfTheSixColours) {
  TDlgAbout about;
  // Creation shows caption 1; then each timer event the next one.
  const int expected[] = {1, 2, 0, 1, 2, 0, 1};
  std::set<QRgb> colours;
  for (int step = 0; step < 7; ++step) {
    if (step > 0) about.tmrFlashTimer();
    EXPECT_EQ(about.HomeOfIndex(), expected[step]);
    EXPECT_EQ(about.lblHomeOf->text(), TDlgAbout::kHomeOfCaptions[static_cast<size_t>(expected[step])]);
    const QColor colour = about.lblHomeOf->palette().color(QPalette::WindowText);
    bool known = false;
    for (const QColor& c : TDlgAbout::HomeOfColours()) known = known || c == colour;
    EXPECT_TRUE(known) << colour.name().toStdString();
  }
  // Two hundred calls to ShowNextHomeOf must together show exactly the six listed colours and no
  // others.
  for (int i = 0; i < 200; ++i) {
    about.ShowNextHomeOf();
    colours.insert(about.lblHomeOf->palette().color(QPalette::WindowText).rgb());
  }
  EXPECT_EQ(colours.size(), 6u);
  const std::set<QRgb> six = {qRgb(0, 0, 0), qRgb(128, 0, 0), qRgb(0, 0, 128), qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 128, 0)};
  EXPECT_EQ(colours, six);
}

TEST_F(DialogTest, WebAddressLightsUpUnderThePointerAndGoesPlainOverTheWindow) {
  // The pointing-hand cursor is registered under number 2 before the box is built. The last check
  // expects lblURL to carry that shape.
  RegisterCursor(2, QCursor(Qt::PointingHandCursor));
  TDlgAbout about;
  about.show();
  EXPECT_FALSE(about.LinkHot);
  struct TStep {
    QWidget* Over;
    bool Hot;
  } steps[] = {
      {about.lblURL, true},  {about.Label7, false}, {about.Shape3, true}, {about.Label3, true},  // no handler: stays
      {&about, false},       {about.lblURL, true},  {about.Image1, false}, {about.Shape1, false},
      // The controls without a handler of their own leave the look as it was, also the check
      // box and the button (their moves do not reach the window).
      {about.lblURL, true},  {about.chkShowScreen, true}, {about.cmdOK, true}, {about.lblHomeOf, true},
      {about.Label6, true},  {about.Label8, true},  {about.Label5, false}, {about.cmdOK, false},
  };
  for (const TStep& s : steps) {
    Move(s.Over);
    // The pointer difference gives the step's index in the failure message.
    EXPECT_EQ(about.LinkHot, s.Hot) << s.Over->metaObject()->className() << " " << (&s - steps);
    const QFont font = about.lblURL->font();
    EXPECT_EQ(font.underline(), s.Hot);
    EXPECT_TRUE(font.bold());
    // The hot look is underlined blue (0, 0, 255) and the plain look is black. Both are bold.
    EXPECT_EQ(about.lblURL->palette().color(QPalette::WindowText), s.Hot ? QColor(0, 0, 255) : QColor(0, 0, 0));
  }
  EXPECT_EQ(about.lblURL->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(DialogTest, ClickOnTheAddressOpensItWithTheHourglassMeanwhile) {
  TDlgAbout about;
  about.show();
  // Run once with opening succeeding and once with it throwing. Records are cleared each pass so
  // each click is judged alone.
  for (bool fails : {false, true}) {
    OpenFails = fails;
    Opened.clear();
    Services.ScreenCursorHistory.clear();
    QTest::mouseClick(about.lblURL, Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
    ASSERT_EQ(Opened.size(), 1u) << fails;
    EXPECT_EQ(Opened[0], QUrl("https://www.example.org/"));
    // Exactly hourglass then default, ending on default, in both passes. The cursor is therefore
    // restored even when OpenUrl throws.
    EXPECT_EQ(Services.ScreenCursorHistory,
              (std::vector<TScreenCursor>{TScreenCursor::HourGlass, TScreenCursor::Default}))
        << fails;
    EXPECT_EQ(Services.ScreenCursor, TScreenCursor::Default);
  }
}

TEST_F(DialogTest, InstructionsBoxHasTheHelpText) {
  TDlgAbout about;
  TDlgHelp help(&about);
  EXPECT_EQ(help.windowTitle(), "Instructions");
  EXPECT_EQ(help.size(), QSize(422, 363));
  EXPECT_TRUE(help.windowFlags() & Qt::WindowMinimizeButtonHint);
  struct TText {
    QLabel* Label;
    QRect Geometry;
    const char* Text;  // nullptr: the signature, free text
  } texts[] = {
      {help.Label1, {20, 21, 372, 30},
       "The Tollivar Orvanto is a simple utility to help you learn the locations and names of the countries in "
       "Europe."},
      {help.Label2, {20, 61, 377, 45},
       "In \"Explore Europe\" mode, you can move around the scrolling map by pointing with your mouse. To find a "
       "country on the map, you can click its name in the country list on the right."},
      // One line higher than the layout's 60 pixels: the font's metric twin wraps it onto five.
      {help.Label3, {20, 117, 378, 70},
       "The \"Find Countries\" quiz gives you the names of countries and asks you to locate them on the map. All "
       "39 countries are presented in random order. Any you identify incorrectly are highlighted in the country "
       "list so that you can review them after the quiz."},
      {help.Label4, {20, 199, 369, 45},
       "The \"Identify Countries\" quiz highlights countries on the map and asks you to pick them on the country "
       "list. Again, any wrong guesses are highlighted for later review."},
      {help.Label5, {20, 255, 296, 15}, "We hope you enjoy using this Tutor and find it useful."},
      {help.Label6, {20, 283, 72, 15}, nullptr},
      {help.Label7, {20, 299, 173, 17}, "The Tollivar Web Center"},
  };
  for (const TText& t : texts) {
    EXPECT_EQ(t.Label->geometry(), t.Geometry) << t.Label->text().toStdString();
    if (t.Text) {
      EXPECT_EQ(t.Label->text(), t.Text);
    }
  }
  EXPECT_FALSE(help.Label6->text().isEmpty());
  EXPECT_EQ(help.Bevel1->geometry(), QRect(8, 9, 405, 313));
  EXPECT_EQ(help.cmdOK->geometry(), QRect(298, 331, 89, 25));
  EXPECT_EQ(help.cmdAbout->geometry(), QRect(32, 332, 89, 25));
  EXPECT_EQ(help.cmdAbout->text(), "About");
  EXPECT_TRUE(help.cmdOK->isDefault());
  // Every text is shown whole: its wrapped lines fit the label.
  for (QLabel* label : {help.Label1, help.Label2, help.Label3, help.Label4, help.Label5, help.Label6, help.Label7}) {
    // Laying the text out at the label's width with 1000 pixels of room gives the wrapped height
    // it needs. That height must fit the label's own height.
    const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 1000),
                                                           Qt::TextWordWrap | Qt::AlignLeft, label->text());
    EXPECT_LE(needed.height(), label->height()) << label->text().toStdString();
    EXPECT_EQ(QFontInfo(label->font()).family(), "Liberation Sans");
    EXPECT_TRUE(label->font().bold());
    // Each label must lie inside the bevel shrunk by one pixel on the left and top and two on the
    // right and bottom.
    EXPECT_TRUE(help.Bevel1->geometry().adjusted(1, 1, -2, -2).contains(label->geometry())) << label->text().toStdString();
  }
  // The paragraphs are kept apart by the usual gap, the lines they need included; the
  // signature's two lines stay together.
  QLabel* const paragraphs[] = {help.Label1, help.Label2, help.Label3, help.Label4, help.Label5, help.Label6};
  // The gap is the next label's top minus the bottom of this label's wrapped text, not the label's
  // own bottom. It must be at least 10 pixels. Label7 is left out because it follows Label6
  // directly.
  for (size_t i = 0; i + 1 < std::size(paragraphs); ++i) {
    const QRect needed = paragraphs[i]->fontMetrics().boundingRect(QRect(0, 0, paragraphs[i]->width(), 1000),
                                                                   Qt::TextWordWrap | Qt::AlignLeft, paragraphs[i]->text());
    EXPECT_GE(paragraphs[i + 1]->y() - (paragraphs[i]->y() + needed.height()), 10) << paragraphs[i]->text().toStdString();
  }
  // The signature's second line starts one pixel below the first label's bottom edge.
  EXPECT_EQ(help.Label7->y(), help.Label6->y() + help.Label6->height() + 1);
}

TEST_F(DialogTest, AboutOpensOverTheInstructionsAndClosingItReturnsThere) {
  TDlgAbout about;
  TDlgHelp help(&about);
  bool aboutOverHelp = false;
  bool backToHelp = false;
  // Steps run in order while help.exec runs. Wait for Instructions to be the active modal, click
  // About, and wait for About to be the active modal. Then note whether Instructions is still
  // shown and click OK. Finally, once About is hidden, check Instructions is active modal again
  // and accept it so exec returns.
  TStepDriver driver({
      [&] { return help.isVisible() && QApplication::activeModalWidget() == &help; },
      OpenModal([&] { QTest::mouseClick(help.cmdAbout, Qt::LeftButton); }),
      [&] { return about.isVisible() && QApplication::activeModalWidget() == &about; },
      [&] {
        aboutOverHelp = help.isVisible();
        QTest::mouseClick(about.cmdOK, Qt::LeftButton);
        return true;
      },
      [&] {
        if (about.isVisible()) return false;
        backToHelp = help.isVisible() && QApplication::activeModalWidget() == &help;
        help.accept();
        return true;
      },
  });
  help.exec();
  // Done confirms every step ran before exec returned.
  EXPECT_TRUE(driver.Done());
  EXPECT_TRUE(aboutOverHelp);
  EXPECT_TRUE(backToHelp);
  EXPECT_FALSE(help.isVisible());
  EXPECT_FALSE(about.isVisible());
}

}  // namespace
}  // namespace orv::test
