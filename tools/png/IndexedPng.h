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
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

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
  std::vector<uint8_t> Pixels;      // Width x Height indexes, top line first, no padding
};

// A PNG file that cannot be read or written, or is not what is asked for. The message is the
// problem alone (for example "not a palette-indexed PNG"); File names the file.
class PngException : public std::runtime_error {
 public:
  PngException(const std::string& file, const std::string& problem)
      : std::runtime_error(problem), File(file) {}
  std::string File;
};

// Reads a palette-indexed PNG of bit depth 1, 2, 4 or 8 (smaller depths are widened to one
// index a byte). Anything else, or a damaged file, fails with PngException. Pictures wider or
// taller than 65535 pixels are refused.
TIndexedPng ReadIndexedPng(const std::string& fileName);
// Writes an 8-bit palette-indexed PNG (Palette 1..256 colours, Pixels Width x Height).
void WriteIndexedPng(const std::string& fileName, const TIndexedPng& picture);

}  // namespace orv
