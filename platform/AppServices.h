#pragma once
// Application-wide services of the windowing platform that the engine needs outside any one
// window: running the pending window messages, the whole-screen cursor (hourglass or default),
// the mouse pointer's screen position, and the modification time stamp of a file.
//
// The services in use are installed with SetAppServices. Without any, a headless default is
// used: no messages to process, cursor changes show nothing, the pointer rests at (0, 0), and
// FileAge reads the file system.
#include <cstdint>
#include <string>

#include "foundation/Geometry.h"

namespace orv {

// What the whole screen shows as cursor, over every window of the program.
enum class TScreenCursor { Default, HourGlass };

class TAppServices {
 public:
  virtual ~TAppServices() = default;

  // Runs the window messages that are waiting (paints, timers, mouse events) and returns.
  // Handlers run inside this call, so the caller must be ready for re-entrance.
  virtual void ProcessMessages() = 0;
  // Sets the cursor of the whole screen: HourGlass while the program is busy, else Default
  // (each window then shows its own cursor again).
  virtual void SetScreenCursor(TScreenCursor cursor) = 0;
  // The mouse pointer's position in screen co-ordinates.
  virtual Point GetMousePos() = 0;
  // The file's modification time stamp (any monotonic unit; only compared with other values of
  // this function), or -1 when the file does not exist.
  virtual int64_t FileAge(const std::string& fileName) = 0;
};

// The installed services, or the headless default when none are installed.
TAppServices& AppServices();
// Installs services (not owned; they must outlive their use); nullptr restores the default.
void SetAppServices(TAppServices* services);

// The file system's modification time of a file in nanoseconds since 1970, or -1 when it does
// not exist.
// Implementations of FileAge may use it.
int64_t FileSystemAge(const std::string& fileName);

}  // namespace orv
