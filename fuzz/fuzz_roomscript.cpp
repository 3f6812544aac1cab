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
#include "images/KV8Library.h"
#include "images/KV8Writer.h"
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
    current = orv::ParseScriptLine(line, current, orv::World);
  } while (!reader.EndOfText());
}

// A small library the rooms can show: pictures "hall", "tower", "map", "a", "nations" and
// "names" of a few sizes, so that room changes draw, ticks show damage, scrolling boxes meet
// real pictures and a map room finds the pictures it asks for.
orv::TKV8Library& TestLibrary() {
  static orv::TKV8Library library;
  static const bool opened = [] {
    orv::TKV8ColourTable palette{};
    std::vector<orv::TKV8LibraryEntry> entries;
    const struct {
      const char* Name;
      uint16_t Width, Height;
    } kPictures[] = {{"hall", 560, 674}, {"tower", 40, 30}, {"map", 600, 700}, {"a", 1, 1}, {"nations", 300, 200}, {"names", 64, 500}};
    for (const auto& p : kPictures) {
      orv::TKV8LibraryEntry entry;
      entry.Name = p.Name;
      entry.Width = p.Width;
      entry.Height = p.Height;
      entry.Pixels.resize(size_t{p.Width} * p.Height);
      for (size_t i = 0; i < entry.Pixels.size(); ++i) entry.Pixels[i] = static_cast<uint8_t>(i % 251);
      entries.push_back(std::move(entry));
    }
    library.OpenStream(std::make_unique<orv::TMemoryStream>(orv::MakeKV8Library(palette, entries)), "fuzz.kv8");
    return true;
  }();
  (void)opened;
  return library;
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
  orv::ImageLibrary = &TestLibrary();
  {
    orv::TWorld world(panel);
    orv::World = &world;
    world.MakeWorkSurface(orv::ViewWidth, orv::ViewHeight);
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
  orv::ImageLibrary = nullptr;
  return 0;
}
