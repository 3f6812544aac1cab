#include "maproom/NationCompass.h"

#include <cstdlib>
#include <limits>
#include <vector>

#include "surface/KV8ImageData.h"

namespace orv {

namespace {

bool IsCountry(int nation) { return MainNation(nation) == nation; }

// Two countries touch when their pixels come this near (in rows and columns): across the border
// line between them, which is one pixel wide and in places two or three.
constexpr int kTouchReach = 3;

// The main nation whose shape covers each map pixel, or -1.
class TOwnerMap {
 public:
  explicit TOwnerMap(TKV8ImageData& sheet) : Owner(static_cast<size_t>(MapPictureWidth) * MapPictureHeight, -1) {
    const Rect bounds = sheet.GetBounds();
    for (int n = 0; n < NationCount; ++n) {
      if (!IsCountry(n)) continue;
      const Rect& shape = NationSpriteRect[n];
      for (int y = shape.Top; y < shape.Bottom; ++y)
        for (int x = shape.Left; x < shape.Right; ++x) {
          const Point m{x - shape.Left + NationMapPos[n].X, y - shape.Top + NationMapPos[n].Y};
          if (Inside(m) && PtInRect(bounds, Point{x, y}) && sheet.GetPixel(Point{x, y}) == NationColour[n])
            Owner[Index(m)] = static_cast<int8_t>(n);
        }
    }
  }
  static bool Inside(Point m) { return m.X >= 0 && m.Y >= 0 && m.X < MapPictureWidth && m.Y < MapPictureHeight; }
  int At(Point m) const { return Owner[Index(m)]; }

 private:
  static size_t Index(Point m) { return static_cast<size_t>(m.Y) * MapPictureWidth + static_cast<size_t>(m.X); }
  std::vector<int8_t> Owner;
};

// How far the point lies ahead in the direction, and how far to the side.
void Split(Point d, TCompass direction, int& ahead, int& aside) {
  switch (direction) {
    case TCompass::Left: ahead = -d.X, aside = d.Y; break;
    case TCompass::Right: ahead = d.X, aside = d.Y; break;
    case TCompass::Up: ahead = -d.Y, aside = d.X; break;
    case TCompass::Down: ahead = d.Y, aside = d.X; break;
  }
}

// Whether d lies within the arrow's cone (widen 1: 45 degrees, 2: 63), and if so its cost: the
// distance ahead plus sideWeight times the distance to the side.
bool ThatWay(Point d, TCompass direction, int widen, int sideWeight, int64_t& cost) {
  int ahead = 0, aside = 0;
  Split(d, direction, ahead, aside);
  if (ahead <= 0 || std::abs(aside) > widen * ahead) return false;
  cost = int64_t{ahead} + sideWeight * int64_t{std::abs(aside)};
  return true;
}

constexpr TCompass kArrows[] = {TCompass::Left, TCompass::Right, TCompass::Up, TCompass::Down};

// A border lies that way when at least this many of its pixels do (not a stray corner).
constexpr int kBorderPixelsThatWay = 3;

}  // namespace

int BorderWay(TCompass direction, int widen) { return static_cast<int>(direction) * 2 + (widen > 1 ? 1 : 0); }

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

TNationCompass MakeNationCompass(TKV8ImageData& sheet) {
  TNationCompass compass;
  compass.Centres = NationCentres(sheet);
  const TOwnerMap owner(sheet);

  // How many of a's pixels along its border with b lie each way from a's centre (by arrow and
  // cone, TBorderWay).
  std::vector<std::array<int, 8>> border(static_cast<size_t>(NationCount) * NationCount);
  std::vector<int64_t> nearest(static_cast<size_t>(NationCount) * NationCount, std::numeric_limits<int64_t>::max());
  for (int y = 0; y < MapPictureHeight; ++y)
    for (int x = 0; x < MapPictureWidth; ++x) {
      const Point p{x, y};
      const int a = owner.At(p);
      if (a < 0) continue;
      // The countries near this pixel of a touch a, and the pixel lies along their border.
      bool seen[NationCount] = {};
      for (int dy = -kTouchReach; dy <= kTouchReach; ++dy)
        for (int dx = -kTouchReach; dx <= kTouchReach; ++dx) {
          const Point q{x + dx, y + dy};
          if (!TOwnerMap::Inside(q)) continue;
          const int b = owner.At(q);
          if (b < 0 || b == a || seen[b]) continue;
          seen[b] = true;
          compass.Touch[static_cast<size_t>(a)][static_cast<size_t>(b)] = true;
          std::array<int, 8>& ways = border[static_cast<size_t>(a) * NationCount + static_cast<size_t>(b)];
          for (const TCompass direction : kArrows)
            for (const int widen : {1, 2}) {
              int64_t cost = 0;
              if (ThatWay(PointSub(p, compass.Centres[static_cast<size_t>(a)]), direction, widen, 0, cost))
                ++ways[BorderWay(direction, widen)];
            }
        }
      // How near this pixel of a lies to every other country's centre.
      for (int from = 0; from < NationCount; ++from) {
        if (from == a || !IsCountry(from)) continue;
        const Point d = PointSub(p, compass.Centres[static_cast<size_t>(from)]);
        const int64_t distance = int64_t{d.X} * d.X + int64_t{d.Y} * d.Y;
        int64_t& best = nearest[static_cast<size_t>(from) * NationCount + static_cast<size_t>(a)];
        if (distance < best) {
          best = distance;
          compass.Nearest[static_cast<size_t>(from)][static_cast<size_t>(a)] = p;
        }
      }
    }
  for (size_t a = 0; a < NationCount; ++a)
    for (size_t b = 0; b < NationCount; ++b)
      for (size_t way = 0; way < 8; ++way)
        if (border[a * NationCount + b][way] >= kBorderPixelsThatWay)
          compass.BorderWays[a][b] = static_cast<uint8_t>(compass.BorderWays[a][b] | 1u << way);
  return compass;
}

int NearestNationToward(const TNationCompass& compass, int from, TCompass direction) {
  from = MainNation(from);
  if (from < 0 || from >= NationCount) return -1;
  const size_t f = static_cast<size_t>(from);
  const Point origin = compass.Centres[f];
  // Neighbours first: those whose centre, and some of whose border, lie that way. Then
  // every country, by its pixel nearest this one's centre (across the sea).
  for (const bool overLand : {true, false}) {
    // Within 45 degrees of the arrow first; only when nothing is, within 63 degrees (twice as far
    // to the side as ahead). Nothing further round counts as that way.
    for (const int widen : {1, 2}) {
      int best = -1;
      int64_t bestCost = std::numeric_limits<int64_t>::max();
      for (int n = 0; n < NationCount; ++n) {
        const size_t t = static_cast<size_t>(n);
        if (n == from || !IsCountry(n)) continue;
        // The one reached most directly: the least distance ahead plus a multiple of the
        // distance to the side (three times among neighbours, which all lie near: the way
        // matters more).
        int64_t cost = 0;
        if (overLand) {
          if (!(compass.BorderWays[f][t] >> BorderWay(direction, 1) & 1) ||
              !ThatWay(PointSub(compass.Centres[t], origin), direction, widen, 3, cost))
            continue;
        } else if (!ThatWay(PointSub(compass.Nearest[f][t], origin), direction, widen, 2, cost)) {
          continue;
        }
        if (cost < bestCost) {
          bestCost = cost;
          best = n;
        }
      }
      if (best >= 0) return best;
    }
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
