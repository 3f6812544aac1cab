#pragma once
// The toggle state of the Caps Lock key. On X11 it is read from the X keyboard extension, so
// it is right from the first moment and follows presses made in other programs. Elsewhere the
// program watches its own Caps Lock key presses (starting from "off").
#include <QObject>

struct _XDisplay;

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
  _XDisplay* Display = nullptr;
  bool Tracked = false;
  const void* LastPress = nullptr;
  unsigned long long LastStamp = 0;
};

}  // namespace orv
