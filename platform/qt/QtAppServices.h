#pragma once
// The application services on Qt: pending events are run with processEvents, the hourglass is
// an override cursor over every window, the pointer's place is QCursor's, and file ages come
// from the file system.
#include "platform/AppServices.h"

namespace orv {

class TQtAppServices final : public TAppServices {
 public:
  // Installs itself with SetAppServices; the destructor takes the hourglass away and restores
  // the previous services.
  TQtAppServices();
  ~TQtAppServices() override;
  TQtAppServices(const TQtAppServices&) = delete;
  TQtAppServices& operator=(const TQtAppServices&) = delete;

  void ProcessMessages() override;
  void SetScreenCursor(TScreenCursor cursor) override;
  Point GetMousePos() override;
  int64_t FileAge(const std::string& fileName) override;

  TScreenCursor ScreenCursor() const { return Cursor; }

 private:
  TAppServices* Previous;
  TScreenCursor Cursor = TScreenCursor::Default;
};

}  // namespace orv
