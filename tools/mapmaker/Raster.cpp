/*
 * Provides the raster primitives of the map: even-odd scanline filling of polygons, ring area,
 * Douglas-Peucker simplification, drawing of polylines by Bresenham, thinning of one-pixel line
 * masks and connected-component labelling. Filling and drawing both write a single value into a
 * Raster of bytes, and pixel centres sit at half-integer coordinates throughout.
 */
#include "tools/mapmaker/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orv::mapmaker {

namespace {
struct Edge {
  double X0, Y0, X1, Y1;  // Y0 < Y1
};
}  // namespace

// All rings go into one edge list, so holes and multi-part outlines combine under the even-odd
// rule; horizontal edges are skipped because they never cross a row's sample line.
void FillPolygon(Raster& raster, const std::vector<Ring>& rings, uint8_t value) {
  std::vector<Edge> edges;
  double ymin = 1e300, ymax = -1e300;
  for (const Ring& ring : rings) {
    size_t n = ring.size();
    for (size_t i = 0; i < n; ++i) {
      PixPoint a = ring[i], b = ring[(i + 1) % n];
      if (a.Y == b.Y) continue;
      // Every edge is stored from its upper end, so that two polygons sharing it compute the
      // very same crossing.
      if (a.Y > b.Y) std::swap(a, b);
      edges.push_back(Edge{a.X, a.Y, b.X, b.Y});
      ymin = std::min(ymin, a.Y);
      ymax = std::max(ymax, b.Y);
    }
  }
  if (edges.empty()) return;
  // Pixel row y is sampled at y + 0.5; an edge crosses it when Y0 <= y + 0.5 < Y1.
  double firstRow = std::max(0.0, std::ceil(ymin - 0.5));
  // Example: ymin 2.3 and ymax 5.5 give rows 2..4, since row 5 is sampled at 5.5, which is not
  // below 5.5.
  double lastRow = std::min(static_cast<double>(raster.Height - 1), std::ceil(ymax - 0.5) - 1);
  if (firstRow > lastRow) return;
  int y0 = static_cast<int>(firstRow), y1 = static_cast<int>(lastRow);
  // Each edge is bucketed by the first row it can cross, so it joins the active list exactly when
  // the scan reaches that row; edges starting above the raster join at its first row.
  std::vector<std::vector<size_t>> starts(static_cast<size_t>(y1 - y0 + 1));
  for (size_t i = 0; i < edges.size(); ++i) {
    double r = std::ceil(edges[i].Y0 - 0.5);
    if (r > y1) continue;
    int row = r < y0 ? y0 : static_cast<int>(r);
    starts[static_cast<size_t>(row - y0)].push_back(i);
  }
  std::vector<size_t> active;
  std::vector<double> xs;
  for (int y = y0; y <= y1; ++y) {
    double yc = y + 0.5;
    for (size_t i : starts[static_cast<size_t>(y - y0)]) active.push_back(i);
    xs.clear();
    size_t keep = 0;
    for (size_t k = 0; k < active.size(); ++k) {
      const Edge& e = edges[active[k]];
      if (e.Y1 <= yc) continue;  // finished
      active[keep++] = active[k];
      if (e.Y0 <= yc) xs.push_back(e.X0 + (yc - e.Y0) * (e.X1 - e.X0) / (e.Y1 - e.Y0));
    }
    active.resize(keep);
    std::sort(xs.begin(), xs.end());
    // Sorted crossings are paired as enter and leave (even-odd); an odd count leaves the last
    // crossing unpaired.
    for (size_t k = 0; k + 1 < xs.size(); k += 2) {
      // Pixel x is inside when xa <= x + 0.5 < xb.
      double a = std::ceil(xs[k] - 0.5), b = std::ceil(xs[k + 1] - 0.5);
      a = std::max(a, 0.0);
      b = std::min(b, static_cast<double>(raster.Width));
      for (int x = static_cast<int>(a); x < static_cast<int>(b); ++x) raster.At(x, y) = value;
    }
  }
}

// Shoelace formula with the closing edge taken through the modulo; the absolute value makes either
// winding direction give a positive area.
double RingArea(const Ring& ring) {
  double s = 0;
  size_t n = ring.size();
  for (size_t i = 0; i < n; ++i) {
    const PixPoint& a = ring[i];
    const PixPoint& b = ring[(i + 1) % n];
    s += a.X * b.Y - b.X * a.Y;
  }
  return std::fabs(s) / 2;
}

namespace {
// Douglas-Peucker step: marks the point farthest from the chord first..last when it is farther
// than the tolerance, then recurses on both halves. Distances are compared squared, to the clamped
// segment, so points beyond an end are measured to that end; a zero-length chord, as in a closed
// ring, falls back to the distance to its end point.
void SimplifyRange(const Ring& line, size_t first, size_t last, double tol2, std::vector<uint8_t>& keep) {
  if (last <= first + 1) return;
  const PixPoint& a = line[first];
  const PixPoint& b = line[last];
  double dx = b.X - a.X, dy = b.Y - a.Y, len2 = dx * dx + dy * dy;
  double best = -1;
  size_t bestIndex = first;
  for (size_t i = first + 1; i < last; ++i) {
    double px = line[i].X - a.X, py = line[i].Y - a.Y, d2;
    if (len2 <= 0) {
      d2 = px * px + py * py;
    } else {
      double t = std::clamp((px * dx + py * dy) / len2, 0.0, 1.0);
      double ex = px - t * dx, ey = py - t * dy;
      d2 = ex * ex + ey * ey;
    }
    if (d2 > best) {
      best = d2;
      bestIndex = i;
    }
  }
  if (best > tol2) {
    keep[bestIndex] = 1;
    SimplifyRange(line, first, bestIndex, tol2, keep);
    SimplifyRange(line, bestIndex, last, tol2, keep);
  }
}
}  // namespace

// Lines under three points come back unchanged; both end points are always kept.
Ring SimplifyPolyline(const Ring& line, double tolerance) {
  if (line.size() < 3) return line;
  std::vector<uint8_t> keep(line.size(), 0);
  keep.front() = keep.back() = 1;
  SimplifyRange(line, 0, line.size() - 1, tolerance * tolerance, keep);
  Ring out;
  for (size_t i = 0; i < line.size(); ++i)
    if (keep[i]) out.push_back(line[i]);
  return out;
}

namespace {
// Clamps to plus or minus a million before the int cast, so huge projected coordinates cannot
// overflow; floor maps -0.5 to pixel -1.
int PixelOf(double v) {
  double f = std::floor(v);
  if (f < -1e6) return -1000000;
  if (f > 1e6) return 1000000;
  return static_cast<int>(f);
}

// Integer line stepping for every direction; off-raster pixels are skipped but still stepped
// through, so cost follows the segment's length.
void Bresenham(Raster& r, int x0, int y0, int x1, int y1, uint8_t value) {
  // Segments entirely away from the raster are skipped (they may be very long).
  if ((x0 < 0 && x1 < 0) || (y0 < 0 && y1 < 0) || (x0 >= r.Width && x1 >= r.Width) ||
      (y0 >= r.Height && y1 >= r.Height))
    return;
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    if (r.Inside(x0, y0)) r.At(x0, y0) = value;
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}
}  // namespace

// Each segment redraws its start point, which the previous segment already drew; only the very
// first point is drawn separately.
void DrawPolyline(Raster& raster, const Ring& line, uint8_t value) {
  if (line.empty()) return;
  int px = PixelOf(line[0].X), py = PixelOf(line[0].Y);
  if (raster.Inside(px, py)) raster.At(px, py) = value;
  for (size_t i = 1; i < line.size(); ++i) {
    int qx = PixelOf(line[i].X), qy = PixelOf(line[i].Y);
    Bresenham(raster, px, py, qx, qy, value);
    px = qx;
    py = qy;
  }
}

// Removes a pixel with exactly two 8-neighbours when one is horizontal and the other vertical, the
// inner corner of an L step, leaving its neighbours joined diagonally. It works in place in scan
// order, so removals already made change the counts of later pixels.
void ThinLines(Raster& mask) {
  for (int y = 0; y < mask.Height; ++y)
    for (int x = 0; x < mask.Width; ++x) {
      if (!mask.At(x, y)) continue;
      auto on = [&](int ax, int ay) { return mask.Inside(ax, ay) && mask.At(ax, ay) != 0; };
      int count = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if ((dx || dy) && on(x + dx, y + dy)) ++count;
      if (count != 2) continue;
      bool h = on(x - 1, y) || on(x + 1, y);
      bool v = on(x, y - 1) || on(x, y + 1);
      if (h && v) mask.At(x, y) = 0;
    }
}

// Labels connected components by flood fill with an explicit stack: pixels join when their keys
// are equal, keys below zero are excluded, and eight selects diagonal neighbours as well. Pieces
// come out in row-major order of their first pixel and hold indexes y * width + x.
std::vector<std::vector<size_t>> Pieces(int width, int height, const std::function<int(size_t)>& key,
                                        bool eight) {
  std::vector<std::vector<size_t>> out;
  std::vector<uint8_t> seen(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  std::vector<size_t> stack;
  const int dx[8] = {1, -1, 0, 0, 1, 1, -1, -1}, dy[8] = {0, 0, 1, -1, 1, -1, 1, -1};
  for (size_t start = 0; start < seen.size(); ++start) {
    if (seen[start]) continue;
    int k0 = key(start);
    if (k0 < 0) continue;
    std::vector<size_t> piece;
    seen[start] = 1;
    stack.push_back(start);
    while (!stack.empty()) {
      size_t p = stack.back();
      stack.pop_back();
      piece.push_back(p);
      int x = static_cast<int>(p % static_cast<size_t>(width)), y = static_cast<int>(p / static_cast<size_t>(width));
      for (int k = 0; k < (eight ? 8 : 4); ++k) {
        int nx = x + dx[k], ny = y + dy[k];
        if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
        size_t q = static_cast<size_t>(ny) * static_cast<size_t>(width) + static_cast<size_t>(nx);
        if (!seen[q] && key(q) == k0) {
          seen[q] = 1;
          stack.push_back(q);
        }
      }
    }
    out.push_back(std::move(piece));
  }
  return out;
}

}  // namespace orv::mapmaker
