#include "platform/FakeAppServices.h"

namespace orv {

TFakeAppServices::TFakeAppServices() { SetAppServices(this); }

TFakeAppServices::~TFakeAppServices() { SetAppServices(nullptr); }

void TFakeAppServices::ProcessMessages() {
  ++ProcessMessagesCalls;
  if (OnProcessMessages) OnProcessMessages();
}

void TFakeAppServices::SetScreenCursor(TScreenCursor cursor) {
  ScreenCursor = cursor;
  ScreenCursorHistory.push_back(cursor);
}

int64_t TFakeAppServices::FileAge(const std::string& fileName) {
  const auto it = FileAges.find(fileName);
  if (it != FileAges.end()) return it->second;
  return FileSystemAge(fileName);
}

}  // namespace orv
