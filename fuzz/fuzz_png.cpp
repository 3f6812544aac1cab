// Reads arbitrary bytes as a PNG picture the way `kv8 pack` does (the KV8 size limits asked
// from the header); a picture that reads must write and read back the same.
#include <cstdint>
#include <vector>

#include "tools/kv8/KV8Limits.h"
#include "tools/png/IndexedPng.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  orv::TIndexedPng picture;
  try {
    picture = orv::DecodeIndexedPng(data, size, "fuzz.png", orv::KV8SizeProblem);
  } catch (const orv::PngException&) {
    return 0;
  }
  if (picture.Width == 0 || picture.Height == 0 || picture.Palette.empty() || picture.Palette.size() > 256 ||
      picture.Pixels.size() != static_cast<size_t>(picture.Width) * picture.Height)
    __builtin_trap();
  if (!orv::KV8SizeProblem(picture.Width, picture.Height).empty()) __builtin_trap();  // refused from the header
  const std::vector<uint8_t> again = orv::EncodeIndexedPng(picture, "fuzz.png");
  const orv::TIndexedPng back = orv::DecodeIndexedPng(again.data(), again.size(), "fuzz.png");
  if (back.Width != picture.Width || back.Height != picture.Height || back.Palette != picture.Palette ||
      back.Alpha != picture.Alpha || back.Pixels != picture.Pixels)
    __builtin_trap();
  return 0;
}
