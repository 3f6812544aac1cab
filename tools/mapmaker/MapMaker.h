#pragma once
// The whole map pipeline: from the topology to the three pictures of the map room and their
// shared palette.
#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "tools/mapmaker/Raster.h"
#include "tools/mapmaker/TopoJson.h"

namespace orv::mapmaker {

struct Rgb {
  uint8_t R = 0, G = 0, B = 0;
};

// Palette indexes of the map's own colours (the nation highlight colours are the table's).
enum : uint8_t {
  kSea = 10,
  kOtherLandFill = 11,
  kCoastLine = 12,
  kBorderLine = 13,
  kLabelInk = 14,
  kSheetBackground = 15,  // the transparent colour of "nations" and "names"
  kFirstFill = 16,        // country fills are allocated from here, skipping highlight colours
};

struct MapPictures {
  Raster Map;      // "map"
  Raster Nations;  // "nations", transparent colour kSheetBackground
  Raster Names;    // "names", transparent colour kSheetBackground
  std::array<Rgb, 256> Palette{};
  std::array<uint8_t, 39> FillIndex{};  // fill colour index of each country (list index)
  Raster Owner;    // owner of every map pixel: nation 0..41, 100 other land, 255 sea (lines included)
};

// Builds the pictures; progress and fit statistics go to log. debugDir, when not empty,
// receives intermediate pictures as PNG files; one that cannot be written fails with
// PngException.
MapPictures BuildMap(const TopoData& topo, const std::string& topoFile, std::ostream& log,
                     const std::string& debugDir);

}  // namespace orv::mapmaker
