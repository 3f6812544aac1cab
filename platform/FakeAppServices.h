#pragma once
// Application services for tests: counts message processing, records the screen cursor, lets
// the test place the pointer, and answers FileAge from a table of overrides
// before it asks the file system. A hook may run inside ProcessMessages, the way real message
// processing runs timers and mouse events there.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/AppServices.h"

namespace orv {

class TFakeAppServices final : public TAppServices {
 public:
  // Installs itself with SetAppServices; the destructor restores the headless default.
  TFakeAppServices();
  ~TFakeAppServices() override;
  TFakeAppServices(const TFakeAppServices&) = delete;
  TFakeAppServices& operator=(const TFakeAppServices&) = delete;

  void ProcessMessages() override;
  void SetScreenCursor(TScreenCursor cursor) override;
  Point GetMousePos() override { return MousePos; }
  int64_t FileAge(const std::string& fileName) override;

  int ProcessMessagesCalls = 0;
  std::function<void()> OnProcessMessages;
  TScreenCursor ScreenCursor = TScreenCursor::Default;
  std::vector<TScreenCursor> ScreenCursorHistory;
  Point MousePos;
  // FileAge answers from here first (-1 means "missing"); other files from the file system.
  std::map<std::string, int64_t> FileAges;
};

}  // namespace orv
