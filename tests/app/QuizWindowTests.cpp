// The quiz played in the main window with the real map library and room script: the pointer
// over the view, presses on the map, clicks and arrow keys in the country list, and what the
// list, the score line and the instruction line show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "../maproom/MapRoomKnownPoints.h"
#include "AppTestSupport.h"
#include "MainWindowDriver.h"
#include "app/Fonts.h"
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
    MakeMapFolder("", CountriesFile);
    OpenWindow(StillServices(Boxes));
    // The tests tick the world themselves where they need it, so that every run is the same.
    Form->tmrTick->stop();
  }
  void TearDown() override { CloseWindow(); }

  void PressKey(Qt::Key key) {
    QTest::keyClick(List, key);
    QCoreApplication::processEvents();
  }
  // The feedback of an Identify answer.
  std::string IdentifyFeedback(int asked, int picked) const {
    return picked == asked ? "Yes! The country was " + Name(asked) + "."
                           : "Sorry - the country was " + Name(asked) + ", not " + Name(picked) + ".";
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

  // The names file written before the window opens; empty: none.
  std::string CountriesFile;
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
  EXPECT_EQ(Selected(), -1);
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
  Form->rbFind->click();
  EXPECT_EQ(Room->Mode, QuizModeFind);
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
      EXPECT_EQ(Instructions(), Shown(feedback, "You have finished the Find Countries quiz."));
    EXPECT_EQ(Marked(), wrong);
  }
  EXPECT_EQ(right, 31);
  EXPECT_EQ(Score(), "31 right out of 39 turns, 0 turns to go");
  // Unless the learner asks for it, the finished round leaves the map as it was.
  for (const uint8_t colour : Room->RoundColour) EXPECT_EQ(colour, 0);
  EXPECT_EQ(Selected(), -1);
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
  EXPECT_EQ(Room->Mode, QuizModeIdentify);
  EXPECT_EQ(Score(), "0 right out of 0 turns, 39 turns to go");
  EXPECT_EQ(Instructions(), "1. Identify the highlighted country by clicking its name in the list.");
  TQuizController& quiz = *Form->Quiz;
  List->setFocus();

  std::set<int> wrong;
  int right = 0;
  int previous = -1;
  for (int turn = 0; turn < 39; ++turn) {
    const int asked = quiz.AskedIndex();
    const int nation = TWorld::NationFromListIndex(asked);
    // The asked country is highlighted on the map and in view; the list has no selection.
    ASSERT_TRUE(Room->HasHighlight);
    ASSERT_EQ(Room->Highlighted, nation);
    Rect shown;
    EXPECT_TRUE(IntersectRect(shown, NationMapRect(nation), Rect{Room->ScrollX, Room->ScrollY, Room->ScrollX + 400,
                                                                 Room->ScrollY + 300}));
    EXPECT_TRUE(List->selectedItems().isEmpty());
    // Hovering over the map changes nothing while the quiz runs.
    HoverMap(kSea);
    ASSERT_EQ(Room->Highlighted, nation);
    EXPECT_TRUE(Room->HasHighlight);

    int picked;
    if (turn % 4 == 3) {
      // The arrow key moves on from the name picked last (the current row): that is the answer.
      ASSERT_EQ(List->currentRow(), previous);
      const bool down = previous < 38;
      PressKey(down ? Qt::Key_Down : Qt::Key_Up);
      picked = down ? previous + 1 : previous - 1;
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
    EXPECT_TRUE(List->selectedItems().isEmpty()) << "the pick is cleared";
    EXPECT_EQ(List->currentRow(), picked) << "the focus stays on the name picked";
    previous = picked;
    EXPECT_EQ(Marked(), wrong) << "the country asked is marked, not the one picked";
    if (turn + 1 < 39)
      EXPECT_EQ(Instructions(),
                Shown(feedback, std::to_string(turn + 2) + ". Identify the highlighted country by clicking its name in the list."));
    else
      EXPECT_EQ(Instructions(), Shown(feedback, "You have finished the Identify Countries quiz."));
  }
  EXPECT_EQ(Score(), std::to_string(right) + " right out of 39 turns, 0 turns to go");
  ExpectBoldMarks(wrong);

  // Over: the pointer highlights and selects again.
  HoverMap(CountryPoint(25));
  EXPECT_EQ(List->currentRow(), 25);
  EXPECT_EQ(Room->Highlighted, TWorld::NationFromListIndex(25));
}

// Qt delivers a double-click as press, release, double-click, release: one answer.
TEST_F(QuizWindow, ADoubleClickOnTheMapAnswersOneFindQuestion) {
  TQuizController& quiz = *Form->Quiz;
  Form->rbFind->click();
  const int asked = quiz.AskedIndex();
  HoverMap(CountryPoint(asked));
  const Point at = PointSub(CountryPoint(asked), Scroll());
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                            QEvent::MouseButtonRelease})
    SendMouse(type, at, Qt::LeftButton);
  EXPECT_EQ(quiz.Turn, 1);
  EXPECT_EQ(quiz.RightCount, 1);
  EXPECT_TRUE(Marked().empty());
  EXPECT_EQ(Instructions(), Shown("Yes! You identified " + Name(asked) + " correctly.",
                                  "2. Click " + Name(quiz.AskedIndex()) + " on the map."));
}

// The map scrolls after the pointer lands, so a jump tests the point before the scroll: the
// ticks that follow must test it again. After a jump and a rest, in every mode where hovering
// highlights, the highlighted country is the one under the pointer at the final scroll (and
// while browsing, the one selected in the list).
TEST_F(QuizWindow, AfterAJumpTheCountryUnderTheRestingPointerIsHighlighted) {
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  TQuizController& quiz = *Form->Quiz;
  struct TMode {
    const char* Name;
    QRadioButton* Button;
    bool PlayOut;  // answer every question first: hovering highlights once the quiz is over
  } modes[] = {{"Explore", Form->rbExplore, false}, {"Find", Form->rbFind, false}, {"Identify over", Form->rbIdentify, true}};
  for (const TMode& mode : modes) {
    mode.Button->click();
    if (mode.PlayOut)
      while (quiz.Turn < 39) ClickListItem(quiz.AskedIndex());
    int countries = 0;
    for (int y = 12; y < 300; y += 36)
      for (int x = 10; x < 400; x += 43) {
        const Point rest{x, y};
        SendMouse(QEvent::MouseMove, Point{399 - x, 299 - y});  // from the opposite side
        for (int tick = 0; tick < 3; ++tick) Form->tmrTickTimer();
        SendMouse(QEvent::MouseMove, rest);
        for (int tick = 0; tick < 3; ++tick) Form->tmrTickTimer();
        int nation = -1;
        const bool found = Room->NationAt(PointAdd(rest, Scroll()), nation);
        countries += found;
        ASSERT_EQ(Room->HasHighlight, found) << mode.Name << " at " << x << "," << y;
        if (found) {
          ASSERT_EQ(Room->Highlighted, nation) << mode.Name << " at " << x << "," << y;
        }
        if (quiz.IsBrowsing()) {
          EXPECT_EQ(Selected(), found ? NationListIndex[nation] : -1) << mode.Name << " at " << x << "," << y;
        }
      }
    EXPECT_GT(countries, 20) << mode.Name;  // the rests fall on countries as well as on the sea
  }
}

// A learner plays a whole Identify quiz with the keyboard alone: the mode chosen with the arrow
// keys of the mode buttons, Tab to the list, then every answer with a key: the arrows,
// Home and End go on from the name picked last, Space and Enter pick the name the focus is on,
// and a letter picks the next name that begins with it.
TEST_F(QuizWindow, AWholeIdentifyQuizPlayedWithTheKeyboardAlone) {
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  TQuizController& quiz = *Form->Quiz;
  Form->rbExplore->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Form->rbExplore, Qt::Key_Right);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  ASSERT_TRUE(Form->rbIdentify->isChecked());
  ASSERT_EQ(quiz.Mode, 2);
  for (int tab = 0; tab < 4 && QApplication::focusWidget() != List; ++tab)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), List);
  ASSERT_EQ(quiz.Turn, 0);

  std::set<int> wrong;
  int right = 0;
  for (int turn = 0; turn < 39; ++turn) {
    const int asked = quiz.AskedIndex();
    const int current = List->currentRow();
    ASSERT_TRUE(List->selectedItems().isEmpty());
    int expected = -1;  // -1: the row that begins with the letter typed
    QChar letter;
    switch (turn % 7) {
      case 0:
        QTest::keyClick(List, current < 38 ? Qt::Key_Down : Qt::Key_Up);
        expected = current < 0 ? 0 : current < 38 ? current + 1 : current - 1;
        break;
      case 1:
        QTest::keyClick(List, current > 0 ? Qt::Key_Up : Qt::Key_Down);
        expected = current > 0 ? current - 1 : current + 1;
        break;
      case 2:
        QTest::keyClick(List, Qt::Key_Space);
        expected = current;
        break;
      case 3:
        QTest::keyClick(List, Qt::Key_Return);
        expected = current;
        break;
      case 4:
        QTest::keyClick(List, current != 38 ? Qt::Key_End : Qt::Key_Home);
        expected = current != 38 ? 38 : 0;
        break;
      default:
        // A letter starts a new search once the last one is older than the search interval.
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        letter = Form->CountryName(asked).empty() ? QChar(u'a') : QChar(Form->CountryName(asked)[0]).toLower();
        QTest::keyClicks(List, QString(letter));
        break;
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(quiz.Turn, turn + 1) << "turn " << turn << ": one key, one answer";
    const int picked = List->currentRow();
    ASSERT_GE(picked, 0) << "turn " << turn << ": the focus stays on the name picked";
    if (expected >= 0) {
      EXPECT_EQ(picked, expected) << "turn " << turn;
    } else {
      EXPECT_EQ(QString::fromStdString(Name(picked)).at(0).toLower(), letter) << "turn " << turn;
    }
    if (picked == asked)
      ++right;
    else
      wrong.insert(asked);
    const std::string question = turn + 1 < 39
                                     ? std::to_string(turn + 2) + ". Identify the highlighted country by clicking its name in the list."
                                     : "You have finished the Identify Countries quiz.";
    EXPECT_EQ(Instructions(), Shown(IdentifyFeedback(asked, picked), question)) << "turn " << turn;
    EXPECT_EQ(Marked(), wrong);
  }
  EXPECT_EQ(quiz.RightCount, right);
  EXPECT_GT(right, 0) << "a letter picks the asked country when it is the first of its letter";
  EXPECT_EQ(Score(), std::to_string(right) + " right out of 39 turns, 0 turns to go");
}

// Only the left button picks a name, as in a native list: a right or middle click answers no
// Identify question and moves nothing on the map in Explore.
TEST_F(QuizWindow, OnlyTheLeftButtonPicksANameInTheList) {
  TQuizController& quiz = *Form->Quiz;
  const auto click = [this](int row, Qt::MouseButton button) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(View, &leave);
    List->scrollToItem(List->item(row));
    const QPoint at = List->visualItemRect(List->item(row)).center();
    QTest::mouseClick(List->viewport(), button, Qt::NoModifier, at);
    QTest::mouseDClick(List->viewport(), button, Qt::NoModifier, at);
    QTest::mouseRelease(List->viewport(), button, Qt::NoModifier, at);
    QCoreApplication::processEvents();
  };
  Form->rbIdentify->click();
  const int asked = quiz.AskedIndex();
  for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    click(asked, button);
    EXPECT_EQ(quiz.Turn, 0);
    EXPECT_TRUE(List->selectedItems().isEmpty());
  }
  ClickListItem(asked);
  EXPECT_EQ(quiz.Turn, 1);
  EXPECT_EQ(quiz.RightCount, 1);

  Form->rbExplore->click();
  ASSERT_FALSE(Room->HasHighlight);
  const Point scroll = Scroll();
  for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    click(36, button);  // Turkey, far from the top-left corner
    EXPECT_FALSE(Room->HasHighlight);
    EXPECT_EQ(Scroll(), scroll);
    EXPECT_TRUE(List->selectedItems().isEmpty());
  }
  ClickListItem(36);
  EXPECT_TRUE(Room->HasHighlight);
  EXPECT_EQ(Room->Highlighted, TWorld::NationFromListIndex(36));
}

// In Explore a click on a name shows that country, whether or not the name is selected already
// (as the name a Find quiz leaves selected is).
TEST_F(QuizWindow, InExploreAClickOnAnyNameShowsThatCountry) {
  TQuizController& quiz = *Form->Quiz;
  Form->rbFind->click();
  const int asked = quiz.AskedIndex();
  Form->rbExplore->click();
  ASSERT_EQ(Selected(), asked) << "the Find quiz left its name selected";
  ASSERT_FALSE(Room->HasHighlight);
  ClickListItem(asked);
  EXPECT_TRUE(Room->HasHighlight);
  EXPECT_EQ(Room->Highlighted, TWorld::NationFromListIndex(asked));
}

// A names file of longer names: the feedback of a wrong answer fits the instruction line in the
// window's regular font but not in the line's own bold one. It is measured in bold and joined
// to the next question with a blank, so the question starts on the line's second line instead
// of being pushed out of it.
class QuizWindowLongNames : public QuizWindow {
 protected:
  void SetUp() override {
    // Every name as wide as every other (the digits are equally wide), "Sorry - the country was
    // A, not B." just wider in bold than the line.
    const QFontMetrics regular(ArialFont(12));
    const QFontMetrics bold(ArialFont(12, true));
    const auto feedback = [](const QString& name) { return "Sorry - the country was " + name + "00, not " + name + "01."; };
    QString stem = QStringLiteral("Land");
    while (bold.horizontalAdvance(feedback(stem)) <= 414) stem += u'o';
    ASSERT_LE(regular.horizontalAdvance(feedback(stem)), 414) << "no name fits in regular type but not in bold";
    for (int i = 0; i < 39; ++i) CountriesFile += QString("%1%2\n").arg(stem).arg(i, 2, 10, QChar(u'0')).toStdString();
    QuizWindow::SetUp();
  }
};

TEST_F(QuizWindowLongNames, FeedbackIsMeasuredInTheInstructionLinesOwnFont) {
  TQuizController& quiz = *Form->Quiz;
  ASSERT_EQ(Name(0).substr(0, 4), "Land");
  Form->rbIdentify->click();
  const int asked = quiz.AskedIndex();
  ClickListItem((asked + 1) % 39);
  const std::string feedback = IdentifyFeedback(asked, (asked + 1) % 39);
  EXPECT_EQ(Instructions(), feedback + " 2. Identify the highlighted country by clicking its name in the list.");
  // The question begins within the two lines the label shows.
  const QFontMetrics bold(Form->lblInstructions->font());
  const QRect firstLines = bold.boundingRect(QRect(0, 0, Form->lblInstructions->width(), 1000),
                                             Qt::TextWordWrap, QString::fromStdString(feedback + " 2."));
  EXPECT_LE(firstLines.height(), Form->lblInstructions->height());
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
    // Both names well inside the list, away from the edges where a drag scrolls it.
    List->scrollToItem(List->item(from), QAbstractItemView::PositionAtCenter);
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

// Learners answering an Identify round with the arrow keys click the country the map
// highlights: the click takes no keyboard from the list, and the next arrows answer on.
TEST_F(QuizWindow, AClickOnTheMapLeavesTheKeyboardWithTheList) {
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  QWindow* window = Form->windowHandle();
  TQuizController& quiz = *Form->Quiz;
  Form->rbIdentify->click();
  List->setFocus(Qt::TabFocusReason);
  QTest::keyClick(window, Qt::Key_Down);
  ASSERT_EQ(quiz.Turn, 1);
  const int row = List->currentRow();
  ClickMapInWindow(CountryPoint(TWorld::ListIndexFromNation(Room->Highlighted)));
  EXPECT_EQ(quiz.Turn, 1) << "a click on the map answers no Identify question";
  EXPECT_EQ(QApplication::focusWidget(), List);
  QTest::keyClick(window, Qt::Key_Down);
  QTest::keyClick(window, Qt::Key_Down);
  EXPECT_EQ(quiz.Turn, 3);
  EXPECT_EQ(List->currentRow(), row + 2);

  // In Find the click answers, and the keyboard stays where it was too.
  Form->rbFind->click();
  List->setFocus(Qt::TabFocusReason);
  ClickMapInWindow(CountryPoint(quiz.AskedIndex()));
  EXPECT_EQ(quiz.Turn, 1);
  EXPECT_EQ(quiz.RightCount, 1);
  EXPECT_EQ(QApplication::focusWidget(), List);
}

// Counts the key presses that reach a widget.
class TKeyCounter final : public QObject {
 public:
  explicit TKeyCounter(QWidget* watched) { watched->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) ++Presses[static_cast<QKeyEvent*>(event)->key()];
    return false;
  }
  std::map<int, int> Presses;
};

// With the keyboard on the map (Ctrl+M), the map plays the keys it has a use for at the moment;
// any other key goes on to the window: the arrows while the highlight is an Identify question,
// Enter and Space outside a Find round.
TEST_F(QuizWindow, KeysTheMapHasNoUseForGoOnToTheWindow) {
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  QWindow* window = Form->windowHandle();
  TQuizController& quiz = *Form->Quiz;
  TKeyCounter reached(Form.get());
  struct TKeyCase {
    QRadioButton* Mode;
    Qt::Key Key;
    bool MapPlays;
  } cases[] = {
      {Form->rbExplore, Qt::Key_Down, true},    {Form->rbExplore, Qt::Key_Left, true},
      {Form->rbExplore, Qt::Key_Return, false}, {Form->rbExplore, Qt::Key_Space, false},
      {Form->rbFind, Qt::Key_Up, true},         {Form->rbFind, Qt::Key_Return, true},
      {Form->rbFind, Qt::Key_Space, true},      {Form->rbIdentify, Qt::Key_Down, false},
      {Form->rbIdentify, Qt::Key_Right, false}, {Form->rbIdentify, Qt::Key_Return, false},
      {Form->rbIdentify, Qt::Key_Space, false},
  };
  for (const TKeyCase& c : cases) {
    SCOPED_TRACE(c.Mode->objectName().toStdString() + " " + QKeySequence(c.Key).toString().toStdString());
    c.Mode->click();
    List->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier);
    ASSERT_TRUE(View->hasFocus());
    const uint8_t highlighted = Room->Highlighted;
    const int turn = quiz.Turn;
    reached.Presses.clear();
    QTest::keyClick(window, c.Key);
    EXPECT_EQ(reached.Presses[c.Key], c.MapPlays ? 0 : 1);
    if (c.Key == Qt::Key_Return || c.Key == Qt::Key_Space) {
      EXPECT_EQ(quiz.Turn, turn + (c.MapPlays ? 1 : 0)) << "Enter and Space answer only a Find question";
    } else {
      EXPECT_EQ(quiz.Turn, turn);
      EXPECT_TRUE(Room->HasHighlight);
      if (!c.MapPlays) {
        EXPECT_EQ(Room->Highlighted, highlighted) << "the question stays highlighted";
      }
    }
  }
}

// A mode chosen while the learner is on the map: the map's name follows its highlight (no
// country's name while an Identify question is up, which would give the answer away), and with
// the keyboard on the map Enter answers a Find question at once.
TEST_F(QuizWindow, AfterAModeChangeTheMapNamesItsHighlightAndEnterAnswers) {
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  QWindow* window = Form->windowHandle();
  TQuizController& quiz = *Form->Quiz;
  const auto name = [this] { return View->accessibleName().toStdString(); };
  const auto highlightedName = [this] { return Name(TWorld::ListIndexFromNation(Room->Highlighted)); };

  // The pointer names a country while the list keeps the keyboard; Find takes the highlight away.
  List->setFocus(Qt::TabFocusReason);
  HoverMap(CountryPoint(25));
  ASSERT_EQ(name(), Name(25));
  QTest::keyClick(window, Qt::Key_2, Qt::ControlModifier);
  ASSERT_EQ(quiz.Mode, 1);
  EXPECT_FALSE(Room->HasHighlight);
  EXPECT_EQ(name(), "Map of Europe");

  // The keyboard on the map: its highlight starts in the middle, and has a name.
  QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier);
  ASSERT_TRUE(View->hasFocus());
  ASSERT_TRUE(Room->HasHighlight);
  EXPECT_EQ(name(), highlightedName());
  // Identify: the highlight is the question.
  QTest::keyClick(window, Qt::Key_3, Qt::ControlModifier);
  ASSERT_EQ(quiz.Mode, 2);
  ASSERT_TRUE(View->hasFocus());
  EXPECT_EQ(name(), "Map of Europe");
  // Explore, then Find, chosen from the map: a highlight with its name each time.
  QTest::keyClick(window, Qt::Key_1, Qt::ControlModifier);
  ASSERT_EQ(quiz.Mode, 0);
  ASSERT_TRUE(Room->HasHighlight);
  EXPECT_EQ(name(), highlightedName());
  EXPECT_EQ(Selected(), TWorld::ListIndexFromNation(Room->Highlighted)) << "Explore shows it in the list";
  QTest::keyClick(window, Qt::Key_2, Qt::ControlModifier);
  ASSERT_EQ(quiz.Mode, 1);
  ASSERT_TRUE(Room->HasHighlight);
  EXPECT_EQ(name(), highlightedName());
  const int given = TWorld::ListIndexFromNation(Room->Highlighted);
  const int asked = quiz.AskedIndex();
  QTest::keyClick(window, Qt::Key_Return);
  ASSERT_EQ(quiz.Turn, 1) << "Enter answers with the highlighted country";
  EXPECT_EQ(quiz.RightCount, given == asked ? 1 : 0);
  EXPECT_EQ(Marked(), given == asked ? std::set<int>{} : std::set<int>{asked});

  // With the pointer over the sea no country is highlighted: Enter first shows the one it would
  // answer with, then answers with it.
  HoverMap(kSea);
  ASSERT_FALSE(Room->HasHighlight);
  EXPECT_EQ(name(), "Map of Europe");
  QTest::keyClick(window, Qt::Key_Return);
  EXPECT_EQ(quiz.Turn, 1);
  ASSERT_TRUE(Room->HasHighlight);
  EXPECT_EQ(name(), highlightedName());
  QTest::keyClick(window, Qt::Key_Return);
  EXPECT_EQ(quiz.Turn, 2);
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
