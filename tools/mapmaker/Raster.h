#pragma once
// Rasterising the projected map into 8-bit buffers: polygon fills sampled at pixel centres,
// one-pixel lines, and connected pieces.
#include <cstdint>
#include <functional>
#include <vector>

#include "tools/mapmaker/Projection.h"

namespace orv::mapmaker {

struct Raster {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Pixels;  // top line first

  Raster() = default;
  Raster(int w, int h, uint8_t fill) : Width(w), Height(h), Pixels(static_cast<size_t>(w) * h, fill) {}
  uint8_t& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
  uint8_t At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
};

using Ring = std::vector<PixPoint>;

// Sets every pixel whose centre lies inside the polygon (even-odd rule over all its rings) to
// value. A point on an edge belongs to one side only, the same for both polygons sharing the edge.
void FillPolygon(Raster& raster, const std::vector<Ring>& rings, uint8_t value);

// The polygon's area in square pixels (absolute value of the shoelace sum).
double RingArea(const Ring& ring);

// Douglas-Peucker simplification keeping both ends; tolerance in pixels.
Ring SimplifyPolyline(const Ring& line, double tolerance);

// Draws an 8-connected one-pixel line through the points (pixel of a point: the one whose
// square holds it), clipped to the raster.
void DrawPolyline(Raster& raster, const Ring& line, uint8_t value);

// Removes staircase corners from the line pixels (mask value != 0): a pixel whose only two
// line neighbours are one horizontal and one vertical neighbour is dropped.
void ThinLines(Raster& mask);

// Connected pieces (4-connected, or 8-connected with eight set) of the pixels: key(index) is
// negative for pixels that belong to no piece, and neighbours join when their keys are equal.
// Returns one list of pixel indexes per piece, in the order of their first pixel.
std::vector<std::vector<size_t>> Pieces(int width, int height, const std::function<int(size_t)>& key,
                                        bool eight = false);

}  // namespace orv::mapmaker
