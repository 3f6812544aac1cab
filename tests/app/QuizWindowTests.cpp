// The quiz played in the main window with the real map library and room script: the pointer
// over the view, presses on the map, clicks and arrow keys in the country list, and what the
// list, the score line and the instruction line show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <set>
#include <string>

#include "../maproom/MapRoomKnownPoints.h"
#include "AppTestSupport.h"
#include "MainWindowDriver.h"
#include "app/FormMain.h"
#include "app/Globals.h"
#include "app/QuizController.h"
#include "engine/World.h"
#include "maproom/MapRoom.h"
#include "maproom/MapTables.h"
#include "platform/FakeAppServices.h"
#include "platform/FakeDialogs.h"
#include "platform/qt/QtCursors.h"
#include "platform/qt/QtView.h"

namespace orv::test {
namespace {

class QuizWindow : public ::testing::Test, protected TMainWindowDriver {
 protected:
  void SetUp() override {
    ResetGlobals();
    MakeMapFolder();
    TFormMain::TServices services;
    services.Boxes = &Boxes;
    services.CapsLock = [] { return false; };
    services.TickClock = [] { return uint32_t{100000}; };
    OpenWindow(services);
  }
  void TearDown() override {
    Form.reset();
    ClearRegisteredCursors();
    ResetGlobals();
  }

  void PressKey(Qt::Key key) {
    QTest::keyClick(List, key);
    QCoreApplication::processEvents();
  }

  // The dark pixels the owner draw leaves for an item.
  int Ink(int row) {
    QImage image(140, 14, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Form->lbxCountriesDrawItem(painter, row, QRect(0, 0, 140, 14), false);
    painter.end();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 128) ++ink;
    return ink;
  }
  // Marked items are drawn bold, the others not.
  void ExpectBoldMarks(const std::set<int>& marked) {
    for (int row = 0; row < List->count(); ++row) {
      QListWidgetItem* item = List->item(row);
      const bool mark = item->data(kCountryMarkRole).toBool();
      EXPECT_EQ(mark, marked.count(row) > 0) << Name(row);
      item->setData(kCountryMarkRole, false);
      const int regular = Ink(row);
      item->setData(kCountryMarkRole, true);
      const int bold = Ink(row);
      item->setData(kCountryMarkRole, mark);
      EXPECT_GT(bold, regular) << Name(row);
      EXPECT_EQ(Ink(row), mark ? bold : regular) << Name(row);
    }
  }

  TFakeAppBoxes Boxes;
  TFakeDialogs EngineDialogs;
  TFakeAppServices EngineServices;
};

TEST_F(QuizWindow, ExploringTheMapSelectsTheCountryUnderThePointerInTheList) {
  EXPECT_TRUE(Form->rbExplore->isChecked());
  for (const TKnownPoint& known : kKnownPoints) {
    HoverMap(known.At);
    const int row = NationListIndex[known.Nation];
    EXPECT_EQ(List->currentRow(), row) << "nation " << known.Nation;
    ASSERT_NE(List->currentItem(), nullptr);
    EXPECT_TRUE(List->currentItem()->isSelected());
    EXPECT_EQ(Name(row), CountryNames[row]);
    EXPECT_EQ(Room->Highlighted, known.Nation);
  }
  HoverMap(kSea);
  EXPECT_EQ(List->currentRow(), -1);
  EXPECT_TRUE(List->selectedItems().isEmpty());
  EXPECT_FALSE(Room->HasHighlight);

  // A click on a name shows that country on the map, scrolled into view.
  ClickListItem(12);  // Germany
  EXPECT_EQ(List->currentRow(), 12);
  EXPECT_TRUE(Room->HasHighlight);
  EXPECT_EQ(Room->Highlighted, 14);
  Rect inView;
  IntersectRect(inView, NationMapRect(14), Rect{Room->ScrollX, Room->ScrollY, Room->ScrollX + 400, Room->ScrollY + 300});
  EXPECT_EQ(inView, NationMapRect(14)) << "Germany is wholly in view";
  // The arrow keys move on to the next name, which the map shows as well.
  List->setFocus();
  PressKey(Qt::Key_Down);
  EXPECT_EQ(List->currentRow(), 13);
  EXPECT_EQ(Room->Highlighted, 15);
}

TEST_F(QuizWindow, AFindQuizPlayedWithClicksOnTheMap) {
  // Without the right country shown after each miss: the next question follows at once.
  Form->Teaching->actShowMe->setChecked(false);
  Form->rbFind->click();
  EXPECT_EQ(Room->Mode, MapModeFind);
  EXPECT_FALSE(Room->ShowNames);
  EXPECT_EQ(Score(), "0 right out of 0 turns, 39 turns to go");
  TQuizController& quiz = *Form->Quiz;
  EXPECT_EQ(Instructions(), "1. Click " + Name(quiz.AskedIndex()) + " on the map.");

  std::set<int> wrong;
  int right = 0;
  for (int turn = 0; turn < 39; ++turn) {
    const int asked = quiz.AskedIndex();
    ASSERT_EQ(List->currentRow(), asked) << "the asked name is selected";
    // A click in the list does not answer: the asked name comes back.
    if (turn == 5) {
      ClickListItem((asked + 1) % 39);
      EXPECT_EQ(List->currentRow(), asked);
      EXPECT_EQ(quiz.Turn, turn);
    }
    const bool answerRight = turn % 5 != 2;
    const int clicked = answerRight ? asked : (asked + 7) % 39;
    ClickMap(CountryPoint(clicked), turn == 10 ? Qt::RightButton : Qt::LeftButton);
    ASSERT_EQ(quiz.Turn, turn + 1);
    std::string feedback;
    if (answerRight) {
      ++right;
      feedback = "Yes! You identified " + Name(asked) + " correctly.";
    } else {
      wrong.insert(asked);
      feedback = "Sorry - you clicked " + Name(clicked) + " instead of " + Name(asked) + ".";
    }
    if (turn + 1 < 39)
      EXPECT_EQ(Instructions(), Shown(feedback, std::to_string(turn + 2) + ". Click " + Name(quiz.AskedIndex()) + " on the map."));
    else
      EXPECT_EQ(Instructions(), Shown(feedback, "You have finished the Find Countries quiz. Blue: right, orange: wrong."));
    EXPECT_EQ(Marked(), wrong);
  }
  EXPECT_EQ(right, 31);
  EXPECT_EQ(Score(), "31 right out of 39 turns, 0 turns to go");
  EXPECT_EQ(List->currentRow(), -1);
  ExpectBoldMarks(wrong);

  // Over: the map and the list are for exploring again; presses answer nothing. (From the sea,
  // so that Belgium is newly pointed at even when the last answer was Belgium.)
  HoverMap(kSea);
  ClickMap(CountryPoint(3));
  EXPECT_EQ(List->currentRow(), 3);
  EXPECT_EQ(Score(), "31 right out of 39 turns, 0 turns to go");
  // The marks stay in Explore and go when the next quiz starts.
  Form->rbExplore->click();
  EXPECT_EQ(Score(), "");
  EXPECT_TRUE(Room->ShowNames);
  EXPECT_EQ(Marked(), wrong);
  Form->rbFind->click();
  EXPECT_TRUE(Marked().empty());
  EXPECT_EQ(quiz.Turn, 0);
}

TEST_F(QuizWindow, AnIdentifyQuizPlayedWithTheListByMouseAndArrowKeys) {
  Form->rbIdentify->click();
  EXPECT_EQ(Room->Mode, MapModeIdentify);
  EXPECT_EQ(Score(), "0 right out of 0 turns, 39 turns to go");
  EXPECT_EQ(Instructions(), "1. Identify the highlighted country by clicking its name in the list.");
  TQuizController& quiz = *Form->Quiz;
  List->setFocus();

  std::set<int> wrong;
  int right = 0;
  for (int turn = 0; turn < 39; ++turn) {
    const int asked = quiz.AskedIndex();
    const int nation = TWorld::NationFromListIndex(asked);
    // The asked country is highlighted on the map and in view; the list has no selection.
    ASSERT_TRUE(Room->HasHighlight);
    ASSERT_EQ(Room->Highlighted, nation);
    Rect shown;
    EXPECT_TRUE(IntersectRect(shown, NationMapRect(nation), Rect{Room->ScrollX, Room->ScrollY, Room->ScrollX + 400,
                                                                 Room->ScrollY + 300}));
    EXPECT_EQ(List->currentRow(), -1);
    // Hovering over the map changes nothing while the quiz runs.
    HoverMap(kSea);
    ASSERT_EQ(Room->Highlighted, nation);
    EXPECT_TRUE(Room->HasHighlight);

    int picked;
    if (turn % 4 == 3) {
      // The arrow key moves the selection from nothing to the first name: that is the answer.
      PressKey(Qt::Key_Down);
      picked = 0;
    } else {
      picked = turn % 4 == 1 ? (asked + 3) % 39 : asked;
      ClickListItem(picked);
    }
    ASSERT_EQ(quiz.Turn, turn + 1);
    std::string feedback;
    if (picked == asked) {
      ++right;
      feedback = "Yes! The country was " + Name(asked) + ".";
    } else {
      wrong.insert(asked);
      feedback = "Sorry - the country was " + Name(asked) + ", not " + Name(picked) + ".";
    }
    EXPECT_EQ(List->currentRow(), -1) << "the pick is cleared";
    EXPECT_TRUE(List->selectedItems().isEmpty());
    EXPECT_EQ(Marked(), wrong) << "the country asked is marked, not the one picked";
    if (turn + 1 < 39)
      EXPECT_EQ(Instructions(),
                Shown(feedback, std::to_string(turn + 2) + ". Identify the highlighted country by clicking its name in the list."));
    else
      EXPECT_EQ(Instructions(), Shown(feedback, "You have finished the Identify Countries quiz. Blue: right, orange: wrong."));
  }
  EXPECT_EQ(Score(), std::to_string(right) + " right out of 39 turns, 0 turns to go");
  ExpectBoldMarks(wrong);

  // Over: the pointer highlights and selects again.
  HoverMap(CountryPoint(25));
  EXPECT_EQ(List->currentRow(), 25);
  EXPECT_EQ(Room->Highlighted, TWorld::NationFromListIndex(25));
}

// What the quiz hears is the list's selection, not its current row: the keyboard focus makes
// the first row current without selecting it, and a press on that row then answers; a
// Control+press that takes the selection away from the asked name during Find gives it back.
TEST_F(QuizWindow, TheQuizHearsSelectionChangesNotCurrentRowMoves) {
  TQuizController& quiz = *Form->Quiz;
  Form->rbIdentify->click();
  Form->rbIdentify->setFocus(Qt::TabFocusReason);
  List->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  ASSERT_EQ(List->currentRow(), 0) << "the focus makes a row current";
  EXPECT_TRUE(List->selectedItems().isEmpty());
  EXPECT_EQ(quiz.Turn, 0) << "no answer without a selection";
  const int asked = quiz.AskedIndex();
  ClickListItem(0);
  ASSERT_EQ(quiz.Turn, 1) << "the press on the current row selected it";
  EXPECT_EQ(Instructions().rfind(asked == 0 ? "Yes! The country was " + Name(0) + "."
                                            : "Sorry - the country was " + Name(asked) + ", not " + Name(0) + ".",
                                 0),
            0u)
      << Instructions();
  EXPECT_TRUE(List->selectedItems().isEmpty());

  Form->rbFind->click();
  const int findAsked = quiz.AskedIndex();
  QTest::mouseClick(List->viewport(), Qt::LeftButton, Qt::ControlModifier,
                    List->visualItemRect(List->item(findAsked)).center());
  QCoreApplication::processEvents();
  EXPECT_EQ(List->currentRow(), findAsked);
  ASSERT_EQ(List->selectedItems().size(), 1);
  EXPECT_EQ(List->row(List->selectedItems().first()), findAsked) << "the asked name is selected again";
  EXPECT_EQ(quiz.Turn, 0);
}

// A press whose pointer slides over other names before the button comes up is one answer: the
// name under the pointer at the release.
TEST_F(QuizWindow, APressDraggedOverTheListAnswersOnceWhenReleased) {
  TQuizController& quiz = *Form->Quiz;
  Form->rbIdentify->click();
  for (int turn = 0; turn < 3; ++turn) {
    const int asked = quiz.AskedIndex();
    const int from = (asked + 1) % 30;
    const int to = turn == 1 ? from : turn == 2 ? asked : from + 2;
    List->scrollToItem(List->item(from));
    const QPoint start = List->visualItemRect(List->item(from)).center();
    const QPoint end = List->visualItemRect(List->item(to)).center();
    QTest::mousePress(List->viewport(), Qt::LeftButton, Qt::NoModifier, start);
    QCoreApplication::processEvents();
    EXPECT_EQ(quiz.Turn, turn) << "no answer while the button is held";
    QTest::mouseMove(List->viewport(), QPoint(start.x(), (start.y() + end.y()) / 2));
    QCoreApplication::processEvents();
    QTest::mouseMove(List->viewport(), end);
    QCoreApplication::processEvents();
    EXPECT_EQ(quiz.Turn, turn);
    QTest::mouseRelease(List->viewport(), Qt::LeftButton, Qt::NoModifier, end);
    QCoreApplication::processEvents();
    ASSERT_EQ(quiz.Turn, turn + 1);
    const std::string feedback = to == asked ? "Yes! The country was " + Name(asked) + "."
                                             : "Sorry - the country was " + Name(asked) + ", not " + Name(to) + ".";
    EXPECT_EQ(Instructions().rfind(feedback, 0), 0u) << Instructions();
    EXPECT_TRUE(List->selectedItems().isEmpty());
  }
  EXPECT_EQ(quiz.RightCount, 1);
}

// A room script without the map room: the list's command to the map fails, and the failure is
// shown in the default error box instead of leaving through the toolkit.
TEST(QuizWindowWithoutMap, ACommandTheRoomDoesNotKnowGivesAnErrorBox) {
  ResetGlobals();
  const std::string folder = MakeProgramFolder("QuizWindowWithoutMap");
  HomeFolder = folder;
  DataFolder = folder + "dat/";
  TFakeAppBoxes boxes;
  TFakeDialogs dialogs;
  TFakeAppServices services;
  TFormMain::TServices formServices;
  formServices.Boxes = &boxes;
  {
    TFormMain form(formServices);
    ASSERT_FALSE(StartupFailed);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QListWidgetItem* item = form.lbxCountries->item(3);
    QTest::mouseClick(form.lbxCountries->viewport(), Qt::LeftButton, Qt::NoModifier,
                      form.lbxCountries->visualItemRect(item).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.Texts(),
              (std::vector<std::string>{"Caught an attempt to run an unknown script called \"SELECT_COUNTRY\" (sender = \"3\")"}));
  }
  ClearRegisteredCursors();
  ResetGlobals();
}

}  // namespace
}  // namespace orv::test
