/*
 * Supplies the fallback dialogs and application services. Dialogs() and AppServices() return the
 * object installed through the setters when there is one, and the headless one otherwise. Passing
 * nullptr to a setter goes back to the fallback. FileSystemAge is the file age that both services
 * shown here report.
 */
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/AppServices.h"
#include "platform/Dialogs.h"

namespace orv {

namespace {

// Without a window system: texts go to standard error and every question is answered No.
class THeadlessDialogs final : public TDialogs {
 public:
  void ErrorOk(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
  bool ErrorYesNo(const std::string& text) override {
    std::fprintf(stderr, "%s\n", text.c_str());
    // Answers No, since no one can be asked.
    return false;
  }
};

class THeadlessAppServices final : public TAppServices {
 public:
  void ProcessMessages() override {}
  void SetScreenCursor(TScreenCursor) override {}
  Point GetMousePos() override { return Point{}; }
  int64_t FileAge(const std::string& fileName) override { return FileSystemAge(fileName); }
};

THeadlessDialogs HeadlessDialogs;
THeadlessAppServices HeadlessAppServices;
TDialogs* InstalledDialogs = nullptr;
TAppServices* InstalledAppServices = nullptr;

}  // namespace

TDialogs& Dialogs() { return InstalledDialogs ? *InstalledDialogs : HeadlessDialogs; }
void SetDialogs(TDialogs* dialogs) { InstalledDialogs = dialogs; }

TAppServices& AppServices() { return InstalledAppServices ? *InstalledAppServices : HeadlessAppServices; }
void SetAppServices(TAppServices* services) { InstalledAppServices = services; }

int64_t FileSystemAge(const std::string& fileName) {
  std::error_code error;
  const std::filesystem::path path(fileName);
  // A missing path, a folder or a failed check all give -1.
  if (!std::filesystem::is_regular_file(path, error)) return -1;
  const auto time = std::filesystem::last_write_time(path, error);
  if (error) return -1;
  // Counted from 1970, so that a real time stamp is never mistaken for the "missing" value.
  const auto since1970 = std::chrono::file_clock::to_sys(time).time_since_epoch();
  // Nanoseconds since 1970 in 64 bits reach about 292 years on either side of it.
  return static_cast<int64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(since1970).count());
}

}  // namespace orv
