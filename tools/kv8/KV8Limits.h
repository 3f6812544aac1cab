#pragma once
// The largest pictures a KV8 library holds, as a size check for the PNG reader: kv8 pack
// refuses a picture from its header, before decoding it.
#include <cstdint>
#include <string>

#include "images/KV8Image.h"

namespace orv {

inline std::string KV8SizeProblem(uint32_t width, uint32_t height) {
  const std::string size = "picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
  if (width > kMaxImageWidth) return size + " is too wide for a KV8 picture (at most 65280)";
  if (height > 65535 ||
      TKV8Image::SegmentCountFor(static_cast<uint16_t>(width), static_cast<uint16_t>(height)) > 255)
    return size + " is too large for a KV8 picture (at most 255 segments of 65280 bytes)";
  return {};
}

}  // namespace orv
