// Feeds arbitrary room scripts to the loader through a scrambled file, builds a world from
// them and sends the world a few mouse events and ticks.
//
// Input: the first byte chooses the form of the rest. Even: the rest is a plain text script,
// packed with the loader's line filter as the program packs "ovt_init.txt". Odd: the rest is
// taken as the bytes of a scrambled file ("ovt_init.dat") as they are. The last bytes also
// give the mouse positions of the events.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "engine/Room.h"
#include "engine/RoomScript.h"
#include "engine/World.h"
#include "foundation/ObfText.h"
#include "maproom/MapRoom.h"
#include "platform/FakeAppServices.h"
#include "platform/FakeDialogs.h"
#include "platform/FakePaintBox.h"

namespace {

// What the loader does with a file, over bytes already in memory.
void LoadScript(orv::TObfText& reader) {
  orv::TRoom* current = nullptr;
  std::string line;
  do {
    reader.ReadLine(line);
    current = orv::ParseScriptLine(line, current);
  } while (!reader.EndOfText());
}

template <class F>
void Guarded(F&& action) {
  try {
    action();
  } catch (const std::exception&) {
    // Every failure the engine passes on is an exception with a message; none may crash.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const bool registered = [] {
    orv::RegisterMapRoomClass();
    return true;
  }();
  (void)registered;

  orv::TFakeDialogs dialogs;
  orv::TFakeAppServices services;
  orv::TFakeViewPanel panel;
  orv::MaxViewWidth = 400;
  orv::MaxViewHeight = 300;
  orv::ImageLibrary = nullptr;
  {
    orv::TWorld world(panel);
    orv::World = &world;
    const std::vector<uint8_t> rest(data + 1, data + size);
    std::vector<uint8_t> scrambled =
        (data[0] & 1) ? rest : orv::MakeObfBytes(rest, orv::PackScriptLine);
    Guarded([&] {
      orv::TObfText reader(std::move(scrambled));
      LoadScript(reader);
    });

    Guarded([&] { world.Start(); });
    orv::TFakePaintBox& box = *panel.Box();
    for (size_t i = 1; i + 1 < size && i < 16; i += 2) {
      const int x = data[size - i] * 2 - 20;
      const int y = data[size - i - 1] * 2 - 20;
      services.MousePos = orv::Point{x, y};
      Guarded([&] { box.MouseMove(x, y); });
      Guarded([&] { box.MouseDown(x, y); });
      Guarded([&] { box.MouseMove(x + 3, y - 2); });
      Guarded([&] { box.MouseUp(x + 3, y - 2); });
      Guarded([&] { world.Tick(1); });
      Guarded([&] { world.GoBack(); });
    }
    orv::World = nullptr;
  }
  return 0;
}
