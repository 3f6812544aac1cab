#include "maproom/NationCompass.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

#include "surface/KV8ImageData.h"

namespace orv {

namespace {
bool IsCountry(int nation) { return MainNation(nation) == nation; }
}  // namespace

TNationCentres NationCentres(TKV8ImageData& sheet) {
  TNationCentres centres{};
  const Rect bounds = sheet.GetBounds();
  for (int n = 0; n < NationCount; ++n) {
    const Rect& shape = NationSpriteRect[n];
    int64_t sumX = 0, sumY = 0, count = 0;
    for (int y = shape.Top; y < shape.Bottom; ++y)
      for (int x = shape.Left; x < shape.Right; ++x)
        if (PtInRect(bounds, Point{x, y}) && sheet.GetPixel(Point{x, y}) == NationColour[n]) {
          sumX += x - shape.Left;
          sumY += y - shape.Top;
          ++count;
        }
    const Point inside = count > 0 ? Point{static_cast<int>(sumX / count), static_cast<int>(sumY / count)}
                                   : Point{RectWidth(shape) / 2, RectHeight(shape) / 2};
    centres[static_cast<size_t>(n)] = PointAdd(NationMapPos[n], inside);
  }
  return centres;
}

int NearestNationToward(const TNationCentres& centres, int from, TCompass direction) {
  from = MainNation(from);
  if (from < 0 || from >= NationCount) return -1;
  const Point origin = centres[static_cast<size_t>(from)];
  // Countries within 45 degrees of the direction first; only when there are none, within 63
  // degrees (twice as far to the side as ahead). Nothing further round counts as that way.
  for (const int widen : {1, 2}) {
    int best = -1;
    int64_t bestCost = std::numeric_limits<int64_t>::max();
    for (int n = 0; n < NationCount; ++n) {
      if (n == from || !IsCountry(n)) continue;
      const Point d = PointSub(centres[static_cast<size_t>(n)], origin);
      int ahead = 0, aside = 0;
      switch (direction) {
        case TCompass::Left: ahead = -d.X, aside = d.Y; break;
        case TCompass::Right: ahead = d.X, aside = d.Y; break;
        case TCompass::Up: ahead = -d.Y, aside = d.X; break;
        case TCompass::Down: ahead = d.Y, aside = d.X; break;
      }
      if (ahead <= 0 || std::abs(aside) > widen * ahead) continue;
      const int64_t cost = int64_t{ahead} + 2 * int64_t{std::abs(aside)};
      if (cost < bestCost) {
        bestCost = cost;
        best = n;
      }
    }
    if (best >= 0) return best;
  }
  return -1;
}

int NearestNationTo(const TNationCentres& centres, Point point) {
  int best = -1;
  int64_t bestDistance = std::numeric_limits<int64_t>::max();
  for (int n = 0; n < NationCount; ++n) {
    if (!IsCountry(n)) continue;
    const Point d = PointSub(centres[static_cast<size_t>(n)], point);
    const int64_t distance = int64_t{d.X} * d.X + int64_t{d.Y} * d.Y;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = n;
    }
  }
  return best;
}

}  // namespace orv
