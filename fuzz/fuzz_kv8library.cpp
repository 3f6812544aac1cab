// Opens an image library from arbitrary bytes, then loads, decodes, locks, reads and shows every
// picture in it; the same bytes are also read as one bare image entry.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Exceptions.h"
#include "foundation/Stream.h"
#include "images/KV8Image.h"
#include "images/KV8Library.h"
#include "platform/RecordingScreenTarget.h"
#include "surface/KV8ImageData.h"

namespace {

// A null surface is skipped. Otherwise the picture's corners and centre are read, its damage is
// shown on a 64 x 64 recording screen, and a small fill is made.
void Exercise(orv::TKV8ImageData* surface) {
  if (!surface) return;
  const int w = surface->Width, h = surface->Height;
  // The volatile sink keeps the pixel reads from being optimised away.
  volatile uint8_t sink = 0;
  // For a 10 x 4 picture the points are (0,0), (9,0), (0,3), (9,3) and (5,2).
  const orv::Point points[] = {{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {w / 2, h / 2}};
  for (const orv::Point& p : points) sink = static_cast<uint8_t>(sink + surface->GetPixel(p));
  (void)sink;
  orv::TRecordingScreenTarget screen(64, 64);
  // This is a 40 x 40 rectangle round the centre, which may reach past the edges: a 10 x 10
  // picture gives {-15, -15, 25, 25}.
  surface->AddDamage(orv::Rect{w / 2 - 20, h / 2 - 20, w / 2 + 20, h / 2 + 20});
  surface->DisplayDamage(screen, orv::Point{0, 0});
  surface->FillRect(orv::Rect{0, 0, 3, 3}, 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  {
    orv::TKV8Library library;
    try {
      library.OpenStream(std::make_unique<orv::TMemoryStream>(bytes), "fuzz.kv8");
    } catch (const orv::IxoException&) {
    }
    if (library.IsOpen()) {
      // The loop runs over a copy, so it does not depend on Directory staying unchanged while
      // pictures load.
      const auto directory = library.Directory;
      for (const auto& entry : directory) {
        try {
          // An exception at any step skips the remaining steps for that entry only.
          orv::TImageNode* node = library.LoadImage(entry.first);
          Exercise(library.LockSurface(node));
          library.UnlockSurface(node);
          library.ReleaseImage(node);
        } catch (const orv::IxoException&) {
        }
      }
    }
  }
  {
    // The same bytes are read as one bare entry, with no library directory.
    orv::TMemoryStream stream(bytes);
    orv::TKV8Image image;
    try {
      image.LoadFromStream(stream);
      orv::TKV8ImageData* surface = image.CreateSurface(orv::SharedBitmapInfo());
      if (surface) {
        Exercise(surface);
        image.ReleaseSurface(surface);
      }
    } catch (const orv::IxoException&) {
    }
  }
  return 0;
}
