// The main window: its layout, the cursors, the country names file, the tick with Caps Lock,
// the period accounting and the activation, and the world shown in the view.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "AppTestSupport.h"
#include "app/Countries.h"
#include "app/DlgAbout.h"
#include "app/DlgHelp.h"
#include "app/FormMain.h"
#include "app/Globals.h"
#include "app/Widgets.h"
#include "engine/World.h"
#include "images/KV8Library.h"
#include "platform/FakeAppServices.h"
#include "platform/FakeDialogs.h"
#include "platform/qt/QtCursors.h"
#include "platform/qt/QtView.h"
#include "surface/KV8ImageData.h"

namespace orv::test {
namespace {

using TKind = TFakeAppBoxes::TKind;

// A main window over a program folder, as start-up makes it, with a clock and a Caps Lock key
// the test sets.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    Name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  }
  void TearDown() override {
    Form.reset();
    ClearRegisteredCursors();
    ResetGlobals();
  }
  void Make(const std::string& folder) {
    HomeFolder = folder;
    DataFolder = folder + "dat/";
    TFormMain::TServices services;
    services.Boxes = &Boxes;
    services.CapsLock = [this] { return CapsLock; };
    services.TickClock = [this] { return Clock; };
    Form = std::make_unique<TFormMain>(services);
  }
  void ShowActive() {
    Form->show();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  }

  std::string Name;
  TFakeAppBoxes Boxes;
  TFakeDialogs EngineDialogs;
  TFakeAppServices EngineServices;
  bool CapsLock = false;
  uint32_t Clock = 100000;
  std::unique_ptr<TFormMain> Form;
};

TEST_F(WindowTest, LayoutHasEveryControlInItsPlace) {
  Make(MakeProgramFolder(Name));
  ASSERT_FALSE(StartupFailed);
  EXPECT_EQ(Form->windowTitle(), "Tollivar Orvanto");
  // The client area keeps its size; the menu bar is extra height above it.
  ASSERT_NE(Form->Teaching, nullptr);
  const int menuHeight = Form->Teaching->mnuMain->height();
  EXPECT_GT(menuHeight, 0);
  EXPECT_EQ(Form->Teaching->mnuMain->geometry(), QRect(0, 0, 579, menuHeight));
  EXPECT_EQ(Form->Teaching->pnlClient->geometry(), QRect(0, menuHeight, 579, 408));
  EXPECT_EQ(Form->size(), QSize(579, 408 + menuHeight));
  EXPECT_EQ(Form->minimumSize(), Form->maximumSize());
  EXPECT_FALSE(Form->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(Form->windowFlags() & Qt::WindowMinimizeButtonHint);

  struct TPlace {
    QWidget* Control;
    QRect Geometry;
  } places[] = {
      {Form->rectShadow, {24, 24, 402, 302}},  {Form->pnlFrame, {12, 12, 402, 302}},
      {Form->lbxCountries, {439, 0, 140, 408}}, {Form->rbExplore, {40, 332, 113, 17}},
      {Form->rbFind, {156, 332, 113, 17}},      {Form->rbIdentify, {272, 332, 113, 17}},
      {Form->lblScore, {12, 352, 381, 15}},     {Form->cmdHelp, {400, 343, 25, 25}},
      {Form->lblInstructions, {12, 372, 414, 30}},
  };
  for (const TPlace& p : places) {
    EXPECT_EQ(p.Control->geometry(), p.Geometry) << p.Control->objectName().toStdString();
    EXPECT_EQ(p.Control->parentWidget(), Form->Teaching->pnlClient) << p.Control->objectName().toStdString();
  }
  EXPECT_EQ(Form->lblVersion->parentWidget(), Form->Teaching->pnlClient);
  // Nothing is left under the menu bar: the window holds the menu bar, the client area and
  // the dialogs (windows of their own).
  for (QWidget* child : Form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    EXPECT_TRUE(child == Form->Teaching->mnuMain || child == Form->Teaching->pnlClient || child->isWindow())
        << child->objectName().toStdString();

  EXPECT_EQ(Form->rbExplore->text(), "Explore Europe");
  EXPECT_EQ(Form->rbFind->text(), "Find countries");
  EXPECT_EQ(Form->rbIdentify->text(), "Identify countries");
  EXPECT_TRUE(Form->rbExplore->isChecked());
  EXPECT_EQ(TFormMain::ModeOf(Form->rbExplore), 0);
  EXPECT_EQ(TFormMain::ModeOf(Form->rbFind), 1);
  EXPECT_EQ(TFormMain::ModeOf(Form->rbIdentify), 2);
  EXPECT_EQ(Form->cmdHelp->toolTip(), "Help & About");
  EXPECT_FALSE(Form->cmdHelp->icon().pixmap(19, 19, QIcon::Normal).toImage() ==
               Form->cmdHelp->icon().pixmap(19, 19, QIcon::Disabled).toImage());
  EXPECT_EQ(Form->tmrTick->interval(), 55);
  EXPECT_EQ(Form->lblScore->palette().color(QPalette::Window), QColor(255, 255, 0));
  EXPECT_EQ(Form->pnlFrame->palette().color(QPalette::Window), QColor(128, 128, 128));
  EXPECT_EQ(Form->rectShadow->palette().color(QPalette::Window), QColor(0, 0, 0));
  EXPECT_EQ(Form->lblVersion->palette().color(QPalette::WindowText), QColor(255, 255, 255));
  EXPECT_EQ(Form->lblVersion->text(), "V1.6.0 (1999-10-19)");
  EXPECT_EQ(Form->lblVersion->pos(), QPoint(27, 313));
  EXPECT_EQ(Form->lblVersion->height(), 14);
  EXPECT_TRUE(Form->lblVersion->isHidden());
  EXPECT_TRUE(Form->lblInstructions->wordWrap());
  EXPECT_EQ(Form->lblInstructions->text().toStdString(),
            "Explore the map with your mouse, or click country names in the list.\n"
            "Click \"Find countries\" or \"Identify countries\" to start a quiz.");

  // Arial and Times New Roman are shown in their Liberation twins at the layout's pixel sizes.
  struct TFontCase {
    QWidget* Control;
    const char* Family;
    int Pixels;
    bool Bold;
  } fonts[] = {
      {Form.get(), "Liberation Sans", 12, false},    {Form->pnlFrame, "Liberation Serif", 11, false},
      {Form->lbxCountries, "Liberation Sans", 11, false}, {Form->lblInstructions, "Liberation Sans", 12, true},
      {Form->lblVersion, "Liberation Sans", 11, false},
  };
  for (const TFontCase& f : fonts) {
    const QFontInfo info(f.Control->font());
    EXPECT_EQ(info.family(), f.Family) << f.Control->objectName().toStdString();
    EXPECT_EQ(info.pixelSize(), f.Pixels) << f.Control->objectName().toStdString();
    EXPECT_EQ(info.bold(), f.Bold) << f.Control->objectName().toStdString();
  }

  // Every text fits its label: the version, the Explore text, the widest score line and the
  // longest questions, and the captions of the mode buttons.
  const auto fitsOneLine = [](QLabel* label, const std::string& text) {
    return label->fontMetrics().horizontalAdvance(QString::fromStdString(text)) <= label->width();
  };
  EXPECT_TRUE(fitsOneLine(Form->lblVersion, Form->lblVersion->text().toStdString()));
  const QRect explore = Form->lblInstructions->fontMetrics().boundingRect(
      QRect(0, 0, Form->lblInstructions->width(), 1000), Qt::TextWordWrap, Form->lblInstructions->text());
  EXPECT_LE(explore.height(), Form->lblInstructions->height());
  for (int turn = 0; turn <= 39; ++turn)
    for (int right = 0; right <= turn; ++right)
      ASSERT_TRUE(fitsOneLine(Form->lblScore, std::to_string(right) + " right out of " + std::to_string(turn) + " turn" +
                                                  (turn == 1 ? "" : "s") + ", " + std::to_string(39 - turn) + " turn" +
                                                  (39 - turn == 1 ? "" : "s") + " to go"))
          << right << " of " << turn;
  for (int i = 0; i < 39; ++i)
    EXPECT_TRUE(fitsOneLine(Form->lblInstructions, "39. Click " + Form->CountryName(i) + " on the map."));
  EXPECT_TRUE(fitsOneLine(Form->lblInstructions, "39. Identify the highlighted country by clicking its name in the list."));
  for (QRadioButton* button : {Form->rbExplore, Form->rbFind, Form->rbIdentify}) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect caption = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), caption.width()) << button->text().toStdString();
  }

  // The world's view sits in the frame panel: the panel is the view plus its frame.
  auto* view = Form->pnlFrame->PaintBox();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->geometry(), QRect(0, 0, 402, 302));
  EXPECT_EQ(ViewWidth, 400);
  EXPECT_EQ(ViewHeight, 300);
}

TEST_F(WindowTest, ListShowsTheBuiltInNamesFourteenPixelsApart) {
  Make(MakeProgramFolder(Name));
  ASSERT_EQ(Form->lbxCountries->count(), 39);
  for (int i = 0; i < 39; ++i) EXPECT_EQ(Form->CountryName(i), CountryNames[i]);
  EXPECT_EQ(Form->CountryName(0), "Albania");
  EXPECT_EQ(Form->CountryName(38), "United Kingdom");
  EXPECT_EQ(Form->CountryName(39), "");
  Form->show();
  EXPECT_EQ(Form->lbxCountries->visualItemRect(Form->lbxCountries->item(1)).top() -
                Form->lbxCountries->visualItemRect(Form->lbxCountries->item(0)).top(),
            14);
}

TEST_F(WindowTest, CountryNamesFileReplacesTheListOnlyWithThirtyNineLines) {
  struct TCase {
    const char* What;
    int Lines;
    const char* Ending;
    bool FinalEnding;
    const char* After;  // after the last line
    bool Replaced;
  } cases[] = {
      {"39 lines", 39, "\n", true, "", true},
      {"39 lines, CR LF, last line open", 39, "\r\n", false, "", true},
      {"39 lines and empty lines at the end", 39, "\n", true, "\n\n", true},
      {"39 lines, CR LF, and an empty line at the end", 39, "\r\n", true, "\r\n", true},
      {"38 lines", 38, "\n", true, "", false},
      {"38 lines and an empty line at the end", 38, "\n", true, "\n", false},
      {"40 lines", 40, "\n", true, "", false},
  };
  for (const TCase& c : cases) {
    Boxes.Boxes.clear();
    const std::string folder = MakeProgramFolder(Name + std::to_string(&c - cases));
    std::string text;
    for (int i = 0; i < c.Lines; ++i) {
      text += "Land " + std::to_string(i);
      if (i + 1 < c.Lines || c.FinalEnding) text += c.Ending;
    }
    text += c.After;
    WriteText(folder + "countries.txt", text);
    Make(folder);
    EXPECT_FALSE(StartupFailed) << c.What;
    ASSERT_EQ(Form->lbxCountries->count(), 39) << c.What;
    EXPECT_EQ(Form->CountryName(5), c.Replaced ? "Land 5" : "Bulgaria") << c.What;
    EXPECT_EQ(Form->CountryName(38), c.Replaced ? "Land 38" : "United Kingdom") << c.What;
    if (c.Replaced) {
      EXPECT_TRUE(Boxes.Boxes.empty()) << c.What;
    } else {
      ASSERT_EQ(Boxes.Boxes.size(), 1u) << c.What;
      EXPECT_EQ(Boxes.Boxes[0].Kind, TKind::Plain);
      EXPECT_EQ(Boxes.Boxes[0].Text, "The country names file \"" + folder + "countries.txt\" holds " +
                                         std::to_string(c.Lines) +
                                         " lines, but the list needs exactly 39 names in the built-in order. "
                                         "The built-in country names are used instead.")
          << c.What;
    }
    Form.reset();
  }
}

// The client area is filled by moving the window's controls into it, one at a time; every
// control arrives, also past other objects among the window's children (a timer), each at its
// place and shown or hidden as it was. Windows, the kept widget and the other objects stay.
TEST(MoveChildWidgets, EveryControlArrivesPastOtherChildren) {
  QWidget form;
  auto* first = new QWidget(&form);
  auto* timer = new QTimer(&form);
  auto* second = new QWidget(&form);
  auto* third = new QWidget(&form);
  auto* menu = new QWidget(&form);
  auto* hidden = new QWidget(&form);
  auto* dialog = new QWidget(&form, Qt::Dialog);
  auto* fourth = new QWidget(&form);
  auto* client = new QWidget(&form);
  QWidget* const moved[] = {first, second, third, hidden, fourth};
  const auto placeOf = [](int i) { return QRect(10 * i, 5 * i, 20 + i, 30 + i); };
  for (int i = 0; i < 5; ++i) moved[i]->setGeometry(placeOf(i));
  hidden->hide();
  form.show();
  MoveChildWidgets(form, *client, {menu});
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(moved[i]->parentWidget(), client) << i;
    EXPECT_EQ(moved[i]->geometry(), placeOf(i)) << i;
    EXPECT_EQ(moved[i]->isHidden(), moved[i] == hidden) << i;
  }
  EXPECT_EQ(menu->parentWidget(), &form);
  EXPECT_EQ(dialog->parentWidget(), &form);
  EXPECT_EQ(client->parentWidget(), &form);
  EXPECT_EQ(timer->parent(), &form);
}

// Every control the keyboard reaches has a name a screen reader can say.
TEST_F(WindowTest, EveryControlTheKeyboardReachesHasAnAccessibleName) {
  Make(MakeProgramFolder(Name));
  ASSERT_FALSE(StartupFailed);
  ShowActive();
  const std::pair<QWidget*, const char*> named[] = {
      {Form->cmdHelp, "Help & About"},         {Form->lbxCountries, "Countries"},
      {Form->rbExplore, "Explore Europe"},     {Form->rbFind, "Find countries"},
      {Form->rbIdentify, "Identify countries"}, {Form->pnlFrame->PaintBox(), "Map of Europe"},
  };
  for (const auto& [control, text] : named) {
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(accessible, nullptr) << text;
    EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), text);
  }
  int reached = 0;
  for (QWidget* control : Form->findChildren<QWidget*>()) {
    if (!control->isVisibleTo(Form.get()) || !(control->focusPolicy() & Qt::TabFocus) || control->focusProxy()) continue;
    ++reached;
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(accessible, nullptr) << control->objectName().toStdString();
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << control->objectName().toStdString();
  }
  EXPECT_GE(reached, 6);
}

// The help button takes the focus like the other controls, so the keyboard reaches it: Tab
// from the mode buttons, then Space opens the Instructions box.
TEST_F(WindowTest, HelpButtonIsReachedWithTheKeyboard) {
  Make(MakeProgramFolder(Name));
  ShowActive();
  Form->rbExplore->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Form->rbExplore, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Form->cmdHelp);
  QSignalSpy clicks(Form->cmdHelp, &QToolButton::clicked);
  QTest::keyClick(Form->cmdHelp, Qt::Key_Space);
  EXPECT_EQ(clicks.count(), 1);
}

// Under a dark desktop theme the windows keep the colours they were laid out with: a light
// button face, black text and a white list, as the user sees them drawn.
TEST_F(WindowTest, ADarkThemeLeavesTheWindowsInTheirOwnColours) {
  struct TRestorePalette {
    QPalette Saved = QApplication::palette();
    ~TRestorePalette() { QApplication::setPalette(Saved); }
  } restore;
  QPalette dark(QColor(53, 53, 53), QColor(35, 35, 35));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    dark.setColor(role, QColor(230, 230, 230));
  dark.setColor(QPalette::Base, QColor(25, 25, 25));
  QApplication::setPalette(dark);
  Make(MakeProgramFolder(Name));
  TDlgAbout about(Form.get());
  TDlgHelp help(&about, Form.get());
  Form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));

  const QColor face(0xef, 0xef, 0xef);
  const QColor black(0, 0, 0);
  const QColor white(255, 255, 255);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    for (QWidget* w : std::initializer_list<QWidget*>{Form.get(), Form->rbFind, Form->lblInstructions, Form->lbxCountries,
                                                     &about, about.chkShowScreen, about.cmdOK, about.Label6, &help,
                                                     help.Label4, help.cmdAbout}) {
      std::string name = w->metaObject()->className();
      name += ' ';
      name += w->objectName().toStdString();
      EXPECT_EQ(w->palette().color(group, QPalette::Window), face) << name;
      EXPECT_EQ(w->palette().color(group, QPalette::Button), face) << name;
      EXPECT_EQ(w->palette().color(group, QPalette::WindowText), black) << name;
      EXPECT_EQ(w->palette().color(group, QPalette::ButtonText), black) << name;
      EXPECT_EQ(w->palette().color(group, QPalette::Text), black) << name;
      EXPECT_EQ(w->palette().color(group, QPalette::Base), white) << name;
    }
  }

  // Drawn: the window's face, and a name of the list in dark ink on white.
  const QImage window = Form->grab().toImage();
  EXPECT_EQ(QColor(window.pixel(4, 404)), face);
  const QRect row = Form->lbxCountries->visualItemRect(Form->lbxCountries->item(0));
  const QImage list = Form->lbxCountries->viewport()->grab(row).toImage();
  int ink = 0;
  for (int y = 0; y < list.height(); ++y)
    for (int x = 0; x < list.width(); ++x) ink += qGray(list.pixel(x, y)) < 100;
  EXPECT_GT(ink, 20);
  EXPECT_EQ(QColor(list.pixel(list.width() - 3, list.height() / 2)), white);
  const QImage box = help.grab().toImage();
  EXPECT_EQ(QColor(box.pixel(3, 3)), face);
}

TEST_F(WindowTest, CursorsAreOurHandsWithTheirHotSpots) {
  Make(MakeProgramFolder(Name));
  struct TCase {
    int Number;
    QPoint HotSpot;
  } cases[] = {{1, {12, 5}}, {2, {13, 7}}};
  for (const TCase& c : cases) {
    ASSERT_TRUE(IsCursorRegistered(c.Number)) << c.Number;
    const QCursor cursor = CursorFromNumber(c.Number);
    EXPECT_EQ(cursor.hotSpot(), c.HotSpot) << c.Number;
    const QBitmap bitmap = cursor.bitmap();
    const QBitmap mask = cursor.mask();
    EXPECT_EQ(bitmap.size(), QSize(32, 32)) << c.Number;
    // The hot spot is the black tip of the pointing finger.
    const QImage bits = bitmap.toImage();
    const QImage shape = mask.toImage();
    EXPECT_EQ(qGray(shape.pixel(c.HotSpot)), 0) << "part of the cursor";
    EXPECT_EQ(qGray(bits.pixel(c.HotSpot)), 0) << "black";
    EXPECT_EQ(qGray(shape.pixel(0, 0)), 255) << "transparent corner";
  }
  EXPECT_EQ(CursorFromNumber(0).shape(), Qt::ArrowCursor);
  EXPECT_EQ(CursorFromNumber(-1).shape(), Qt::BlankCursor);
  EXPECT_EQ(CursorFromNumber(7).shape(), Qt::ArrowCursor);
}

TEST_F(WindowTest, CapsLockShowsTheVersionFromTheNextTickOn) {
  Make(MakeProgramFolder(Name));
  ASSERT_NE(World, nullptr);
  CapsLock = true;
  EXPECT_TRUE(Form->lblVersion->isHidden());
  Form->tmrTickTimer();
  EXPECT_FALSE(Form->lblVersion->isHidden());
  // As wide as its text.
  EXPECT_EQ(Form->lblVersion->width(), Form->lblVersion->sizeHint().width());
  EXPECT_EQ(Form->lblVersion->text(), QStringLiteral("V%1 (%2)").arg(QString::fromLatin1(ProgramVersion), QString::fromLatin1(ProgramDate)));
  Form->tmrTickTimer();
  EXPECT_FALSE(Form->lblVersion->isHidden());
  CapsLock = false;
  Form->tmrTickTimer();
  EXPECT_TRUE(Form->lblVersion->isHidden());
  // Shown over the shadow, below the lower left corner of the map frame.
  EXPECT_GE(Form->lblVersion->geometry().top(), Form->pnlFrame->geometry().bottom());
  EXPECT_TRUE(Form->rectShadow->geometry().contains(Form->lblVersion->geometry().topLeft()));
}

TEST_F(WindowTest, TickPassesWholePeriodsToTheWorldWhileActive) {
  Make(MakeProgramFolder(Name));
  ASSERT_NE(World, nullptr);
  ShowActive();
  Form->tmrTick->stop();  // the test is the timer
  Form->LastTickTime = 0;
  Clock = 200000;
  Form->tmrTickTimer();  // the first tick starts the accounting
  EXPECT_TRUE(World->Active());
  EXPECT_EQ(World->TickCount, 0);
  EXPECT_EQ(Form->LastTickTime, 200000u);
  Clock += 30;  // 30 ms: one period
  Form->tmrTickTimer();
  EXPECT_EQ(World->TickCount, 1);
  EXPECT_EQ(Form->LastTickTime, 200055u);
  Clock = 200055 + 20;  // 20 ms: nothing, the accounted time stays
  Form->tmrTickTimer();
  EXPECT_EQ(World->TickCount, 1);
  EXPECT_EQ(Form->LastTickTime, 200055u);
  Clock = 200055 + 55 * 3 + 10;
  Form->tmrTickTimer();
  EXPECT_EQ(World->TickCount, 4);
}

TEST_F(WindowTest, ModalDialogMakesTheWorldInactiveAndDropsItsPeriods) {
  const std::string folder = MakeProgramFolder(Name);
  Make(folder);
  ASSERT_NE(World, nullptr);
  ShowActive();
  // The About box at start has had its chance (there was none to show yet).
  for (int i = 0; i < 100 && Form->FormShowRuns == 0; ++i) QTest::qWait(5);
  ASSERT_EQ(Form->FormShowRuns, 1);
  TDlgAbout about(Form.get());
  TDlgHelp help(&about, Form.get());
  Form->AboutBox = &about;
  Form->HelpBox = &help;
  Form->tmrTick->stop();
  Form->tmrTickTimer();
  ASSERT_TRUE(World->Active());
  const int32_t before = World->TickCount;

  bool inactiveSeen = false;
  int32_t countWhileOpen = -1;
  TStepDriver driver({
      [&] { return about.isVisible() && QApplication::activeModalWidget() == &about && !Form->isActiveWindow(); },
      [&] {
        Clock += 55 * 5;
        Form->tmrTickTimer();
        inactiveSeen = !World->Active();
        countWhileOpen = World->TickCount;
        about.accept();
        return true;
      },
  });
  Form->FormShow();  // ShowAboutAtStart is on: the About box opens and this returns when it closes
  EXPECT_TRUE(driver.Done());
  EXPECT_TRUE(inactiveSeen);
  EXPECT_EQ(countWhileOpen, before);

  // Back in front: active again, and only the periods since then count.
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  Clock += 55;
  Form->tmrTickTimer();
  EXPECT_TRUE(World->Active());
  EXPECT_EQ(World->TickCount, before + 1);
  EXPECT_EQ(static_cast<TFocusRoom*>(World->CurrentRoom)->FocusNews, "TFT");
}

TEST_F(WindowTest, ViewShowsTheRoomThroughThePaletteInsideABlackFrame) {
  Make(MakeProgramFolder(Name));
  ASSERT_NE(World, nullptr);
  ShowActive();
  Form->tmrTick->stop();
  Form->tmrTickTimer();
  Clock += 55;
  Form->tmrTickTimer();  // shows the damage of the first room
  const QImage& shown = Form->pnlFrame->PaintBox()->Backing();
  ASSERT_EQ(shown.size(), QSize(402, 302));
  const struct {
    int X, Y;
  } points[] = {{0, 0}, {17, 33}, {399, 299}, {200, 150}, {1, 298}, {3, 1}};
  for (const auto& p : points) {
    // The room starts at the top-left of its picture; "WORK" sits one pixel in from the corner.
    const uint8_t index = World->Work->GetPixel(Point{p.X, p.Y});
    EXPECT_EQ(index, HallPixel(p.X, p.Y)) << p.X << "," << p.Y;
    // The library's palette: entry 0 black, 255 white, the others the file's colours.
    const TKV8Colour c = index == 0 ? TKV8Colour{0, 0, 0} : TestColour(index);
    EXPECT_EQ(shown.pixel(p.X + 1, p.Y + 1), qRgb(c.Red, c.Green, c.Blue)) << p.X << "," << p.Y;
  }
  for (const QPoint& frame : {QPoint(0, 0), QPoint(401, 0), QPoint(0, 301), QPoint(401, 301), QPoint(200, 0)})
    EXPECT_EQ(shown.pixel(frame), qRgb(0, 0, 0)) << frame.x() << "," << frame.y();
}

TEST_F(WindowTest, QuitRequestedClosesTheWindowAtTheNextTick) {
  Make(MakeProgramFolder(Name));
  ASSERT_NE(World, nullptr);
  ShowActive();
  Form->tmrTick->stop();
  Form->tmrTickTimer();
  EXPECT_TRUE(Form->isVisible());
  EngineDialogs.Answers = {true};
  World->ReportError("Something broke");
  ASSERT_TRUE(World->QuitRequested());
  Form->tmrTickTimer();
  EXPECT_FALSE(Form->isVisible());
}

TEST_F(WindowTest, FailingScriptStopsTheSetUpWithOneMessage) {
  const std::string folder = MakeProgramFolder(Name);
  WriteText(folder + "dat/ovt_init.txt", "BEGIN nowhere\n");
  Make(folder);
  // The start room does not exist: the world reports it itself and asks whether to quit.
  EXPECT_FALSE(StartupFailed);
  ASSERT_EQ(EngineDialogs.Boxes.size(), 1u);
  EXPECT_EQ(EngineDialogs.Boxes[0].Text, "NIL pointer detected\r\n\r\nQuit game?");

  const std::string bad = MakeProgramFolder(Name + "-bad", {true, false});
  Form.reset();
  Make(bad);  // no library at all: opening it fails inside the set-up
  EXPECT_TRUE(StartupFailed);
  ASSERT_EQ(Boxes.Boxes.size(), 1u);
  EXPECT_EQ(Boxes.Boxes[0].Kind, TKind::Plain);
  EXPECT_EQ(Boxes.Boxes[0].Text.rfind("Orvanto encountered a problem on start-up: ", 0), 0u) << Boxes.Boxes[0].Text;
  EXPECT_NE(Boxes.Boxes[0].Text.find(bad + "orvanto.kv8"), std::string::npos) << Boxes.Boxes[0].Text;
  EXPECT_EQ(World, nullptr);
}

}  // namespace
}  // namespace orv::test
