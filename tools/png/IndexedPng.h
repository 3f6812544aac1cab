#pragma once
// orv_png: reading and writing 8-bit palette-indexed PNG pictures, indexes kept exactly as
// stored (no colour conversion, no palette reordering). Used by the kv8 tool and the map maker.
//
// CMake: the library is added by tools/kv8/CMakeLists.txt; another tool's CMakeLists can add it
// itself when it is not there yet:
//   if(NOT TARGET orv_png)
//     add_subdirectory(${PROJECT_SOURCE_DIR}/tools/png ${PROJECT_BINARY_DIR}/tools/png)
//   endif()
//   target_link_libraries(mytool PRIVATE orv_png)
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/ToolErrors.h"

namespace orv {

struct TPngColour {
  uint8_t Red = 0;
  uint8_t Green = 0;
  uint8_t Blue = 0;
  friend bool operator==(const TPngColour&, const TPngColour&) = default;
};

struct TIndexedPng {
  uint32_t Width = 0;
  uint32_t Height = 0;
  std::vector<TPngColour> Palette;  // 1..256 colours
  // The opacity of the first palette entries (0 clear .. 255 opaque); entries past its end are
  // opaque. Empty when the picture has no transparency.
  std::vector<uint8_t> Alpha;
  std::vector<uint8_t> Pixels;      // Width x Height indexes, top line first, no padding
};

// A PNG file that cannot be read or written, or is not what is asked for. The message is the
// problem alone (for example "not a palette-indexed PNG"); File names the file.
class PngException : public ToolError {
 public:
  using ToolError::ToolError;
};

// What a reader's caller can take: the problem with a picture of this size, "" when none. It
// is asked from the file's header, before any pixel is decoded.
using TPngSizeCheck = std::function<std::string(uint32_t width, uint32_t height)>;

// Reads a palette-indexed PNG of bit depth 1, 2, 4 or 8 (smaller depths are widened to one
// index a byte) from a file (pipes too) or from bytes; name is the file named in failures.
// Anything else, a damaged file, or pixels of entries past the palette, fail with PngException. Pictures wider or taller than
// 65535 pixels, or of more than 2^28 pixels, are refused, and so is what sizeCheck refuses.
TIndexedPng ReadIndexedPng(const std::string& fileName, const TPngSizeCheck& sizeCheck = nullptr);
TIndexedPng DecodeIndexedPng(const uint8_t* data, size_t size, const std::string& name,
                             const TPngSizeCheck& sizeCheck = nullptr);
// Writes an 8-bit palette-indexed PNG (Palette 1..256 colours, Alpha at most as many entries,
// Pixels Width x Height) through the one file writer.
void WriteIndexedPng(const std::string& fileName, const TIndexedPng& picture);
std::vector<uint8_t> EncodeIndexedPng(const TIndexedPng& picture, const std::string& name);

}  // namespace orv
