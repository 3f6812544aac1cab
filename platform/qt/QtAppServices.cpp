/*
 * Qt application services, installed over whatever services are active when the object is built
 * and handing them back when it is destroyed.
 */
#include "platform/qt/QtAppServices.h"

#include <QApplication>
#include <QCursor>

namespace orv {

TQtAppServices::TQtAppServices() : Previous(&AppServices()) { SetAppServices(this); }

TQtAppServices::~TQtAppServices() {
  // Takes away the hourglass override, if there is one, before the previous services take over.
  SetScreenCursor(TScreenCursor::Default);
  SetAppServices(Previous == this ? nullptr : Previous);
}

void TQtAppServices::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void TQtAppServices::SetScreenCursor(TScreenCursor cursor) {
  // Asking for the current cursor again does nothing, so each HourGlass pushes one override and
  // the next other cursor pops it.
  if (cursor == Cursor) return;
  // One override level at most: the hourglass is either on or off.
  if (cursor == TScreenCursor::HourGlass)
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  else
    QApplication::restoreOverrideCursor();
  Cursor = cursor;
}

Point TQtAppServices::GetMousePos() {
  const QPoint p = QCursor::pos();
  return Point{p.x(), p.y()};
}

int64_t TQtAppServices::FileAge(const std::string& fileName) { return FileSystemAge(fileName); }

}  // namespace orv
