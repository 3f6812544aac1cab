#pragma once
// The toggle state of the Caps Lock key. On X11 it is read from the X keyboard extension, so
// it is right from the first moment and follows presses made in other programs: the state is
// read once, then kept up to date from the extension's state events on a connection of its own,
// so that asking costs no trip to the X server. Elsewhere the program watches its own Caps Lock
// key presses (starting from "off").
#include <QObject>

struct _XDisplay;
class QSocketNotifier;

namespace orv {

class TQtKeyState final : public QObject {
 public:
  TQtKeyState();
  ~TQtKeyState() override;
  TQtKeyState(const TQtKeyState&) = delete;
  TQtKeyState& operator=(const TQtKeyState&) = delete;

  bool CapsLockOn();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Takes in the keyboard events the X connection has received.
  void ReadXEvents();

  _XDisplay* Display = nullptr;
  QSocketNotifier* XEvents = nullptr;
  int XkbEventType = 0;
  bool Tracked = false;
  const void* LastPress = nullptr;
  unsigned long long LastStamp = 0;
};

}  // namespace orv
