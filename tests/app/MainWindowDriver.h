#pragma once
// Drives the main window over the real map the way a user does: a program folder with the
// committed library and room script, pointer moves and presses on the map view, clicks in the
// country list, and what the list and the two text lines show.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "../maproom/MapRoomKnownPoints.h"
#include "AppTestSupport.h"
#include "app/FormMain.h"
#include "app/Globals.h"
#include "engine/World.h"
#include "maproom/MapRoom.h"
#include "platform/qt/QtCursors.h"
#include "platform/qt/QtView.h"

namespace orv::test {

class TMainWindowDriver {
 public:
  // A fresh program folder named after the running test, with the committed map library and
  // room script; HomeFolder and DataFolder point at it. Ends in '/'.
  // countries: the text of a names file written into it; empty: none.
  static std::string MakeMapFolder(const std::string& prefix = "", const std::string& countries = "") {
    const std::string folder =
        MakeTestFolder(prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder + "dat");
    std::filesystem::copy_file(std::string(ORVANTO_SOURCE_DIR) + "/data/orvanto.kv8", folder + "orvanto.kv8");
    std::filesystem::copy_file(std::string(ORVANTO_SOURCE_DIR) + "/data/dat/ovt_init.txt", folder + "dat/ovt_init.txt");
    if (!countries.empty()) WriteText(folder + "countries.txt", countries);
    HomeFolder = folder;
    DataFolder = folder + "dat/";
    return folder;
  }

  // Makes and shows the window; the map room must be current.
  // Services for a window whose world the test ticks itself: the boxes it shows recorded, Caps
  // Lock off and a tick clock that stands still, so that every run is the same.
  static TFormMain::TServices StillServices(TFakeAppBoxes& boxes) {
    TFormMain::TServices services;
    services.Boxes = &boxes;
    services.CapsLock = [] { return false; };
    services.TickClock = [] { return uint32_t{100000}; };
    return services;
  }

  void OpenWindow(const TFormMain::TServices& services) {
    Form = std::make_unique<TFormMain>(services);
    ASSERT_FALSE(StartupFailed);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    Room = dynamic_cast<TMapRoom*>(World ? World->CurrentRoom : nullptr);
    ASSERT_NE(Room, nullptr);
    View = Form->pnlFrame->PaintBox();
    ASSERT_NE(View, nullptr);
    List = Form->lbxCountries;
  }
  // Closes the window and clears what it left behind: its cursors and the program's globals.
  void CloseWindow() {
    Form.reset();
    ClearRegisteredCursors();
    ResetGlobals();
  }

  void SendMouse(QEvent::Type type, Point at, Qt::MouseButton button = Qt::NoButton) {
    const QPointF local(at.X, at.Y);
    const bool down = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    QMouseEvent event(type, local, View->mapToGlobal(local), button, down ? Qt::MouseButtons(button) : Qt::MouseButtons(),
                      Qt::NoModifier);
    QApplication::sendEvent(View, &event);
  }
  Point Scroll() const { return Point{Room->ScrollX, Room->ScrollY}; }
  // The part of the map in view.
  Rect Shown() const { return Rect{Room->ScrollX, Room->ScrollY, Room->ScrollX + ViewWidth, Room->ScrollY + ViewHeight}; }
  // Rests the pointer over map point m (two moves: the view scrolls under the pointer).
  void HoverMap(Point m) {
    SendMouse(QEvent::MouseMove, ApproachFor(m, ViewWidth, ViewHeight));
    const Point at = PointSub(m, Scroll());
    ASSERT_TRUE(PtInRect(Rect{0, 0, ViewWidth, ViewHeight}, at));
    SendMouse(QEvent::MouseMove, at);
  }
  // The user points at map point m and presses a button there.
  void ClickMap(Point m, Qt::MouseButton button = Qt::LeftButton) {
    HoverMap(m);
    const Point at = PointSub(m, Scroll());
    SendMouse(QEvent::MouseButtonPress, at, button);
    SendMouse(QEvent::MouseButtonRelease, at, button);
  }
  // The user points at map point m and clicks there through the window system, as a real
  // click arrives: the press may move the keyboard focus, which a click sent to the view itself
  // never does. The window must be active.
  void ClickMapInWindow(Point m) {
    HoverMap(m);
    const Point at = PointSub(m, Scroll());
    QTest::mouseClick(Form->windowHandle(), Qt::LeftButton, Qt::NoModifier, View->mapTo(Form.get(), QPoint(at.X, at.Y)));
    QCoreApplication::processEvents();
  }
  // The known point of a country's main part.
  static Point CountryPoint(int listIndex) { return kKnownPoints[TWorld::NationFromListIndex(listIndex)].At; }
  void ClickListItem(int row) {
    // The pointer goes over to the list.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(View, &leave);
    QListWidgetItem* item = List->item(row);
    List->scrollToItem(item);
    QTest::mouseClick(List->viewport(), Qt::LeftButton, Qt::NoModifier, List->visualItemRect(item).center());
    // The list hands the change on once it has finished with the press.
    QCoreApplication::processEvents();
  }

  std::string Name(int row) const { return List->item(row)->text().toStdString(); }
  // The selected row, or -1.
  int Selected() const { return List->selectedItems().isEmpty() ? -1 : List->row(List->selectedItems().first()); }
  std::string Score() const { return Form->lblScore->text().toStdString(); }
  std::string Instructions() const { return Form->lblInstructions->text().toStdString(); }
  std::set<int> Marked() const {
    std::set<int> marked;
    for (int row = 0; row < List->count(); ++row)
      if (List->item(row)->data(kCountryMarkRole).toBool()) marked.insert(row);
    return marked;
  }
  // What the instruction line shows for feedback followed by the next question.
  std::string Shown(const std::string& feedback, const std::string& question) const {
    const bool wide = QFontMetrics(Form->lblInstructions->font()).horizontalAdvance(QString::fromStdString(feedback)) >
                      Form->lblInstructions->width();
    return feedback + (wide ? " " : "\n") + question;
  }

  std::unique_ptr<TFormMain> Form;
  TMapRoom* Room = nullptr;
  TQtPaintBox* View = nullptr;
  QListWidget* List = nullptr;
};

}  // namespace orv::test
