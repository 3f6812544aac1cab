#include "tools/mapmaker/Geography.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "maproom/MapTables.h"

namespace orv::mapmaker {

namespace {

struct NationSource {
  int Nation;
  const char* Name;  // the country's name in Natural Earth
};

// Natural Earth's names of the countries of the map. Aland belongs to Finland; the Faroe
// Islands are Denmark's second part.
const NationSource kSources[] = {
    {0, "Albania"},      {1, "Austria"},       {2, "Belarus"},      {3, "Belgium"},
    {4, "Bosnia and Herz."}, {5, "Bulgaria"},  {6, "Croatia"},      {7, "Czechia"},
    {8, "Denmark"},      {9, "Faeroe Is."},    {10, "Estonia"},     {11, "Finland"},
    {11, "\xC3\x85land"}, {12, "France"},      {14, "Germany"},     {15, "Greece"},
    {16, "Hungary"},     {17, "Iceland"},      {18, "Ireland"},     {19, "Italy"},
    {20, "Latvia"},      {21, "Lithuania"},    {22, "Luxembourg"},  {23, "Macedonia"},
    {24, "Moldova"},     {25, "Montenegro"},   {26, "Netherlands"}, {27, "Norway"},
    {28, "Poland"},      {29, "Portugal"},     {30, "Romania"},     {31, "Russia"},
    {33, "Serbia"},      {34, "Slovakia"},     {35, "Slovenia"},    {36, "Spain"},
    {37, "Sweden"},      {38, "Switzerland"},  {39, "Turkey"},      {40, "Ukraine"},
    {41, "United Kingdom"},
};

// Parts of a country that make another nation of the map, chosen by the box of the part.
struct PartRule {
  int Country;  // the nation the feature gives first
  int Nation;   // the nation the part makes
  double LonMin, LonMax, LatMin, LatMax;
};
const PartRule kParts[] = {
    {12, 13, 8.0, 10.0, 41.0, 43.2},   // Corsica
    {31, 32, 19.0, 23.0, 54.0, 56.0},  // the Kaliningrad region
    {31, 40, 32.0, 37.0, 44.0, 46.3},  // Crimea, drawn within Ukraine's internationally recognised borders
};

bool IsCut(int nation, int edge) {
  // edge: 0 left, 1 top, 2 right, 3 bottom. The table cuts Russia, Turkey and Ukraine at the
  // map's right edge and Russia at its top.
  if (nation == 31) return edge == 1 || edge == 2;
  if (nation == 39 || nation == 40) return edge == 2;
  return false;
}

// The box the projection is fitted to: the nation's rectangle on the map, except that Turkey's
// grew upward to take in the few rows its coast reaches beyond the fit's window in the east; its
// box is fitted as it was cut, with row 520 on top.
Rect FittedBox(int nation) {
  Rect r = NationMapRect(nation);
  if (nation == 39) r.Top = 520;
  return r;
}

double TableEdge(int nation, int edge) {
  Rect r = FittedBox(nation);
  switch (edge) {
    case 0: return r.Left;
    case 1: return r.Top;
    case 2: return r.Right;
    default: return r.Bottom;
  }
}

// The coordinate of a point along an edge's axis, signed so that "larger is further out".
double Outward(PixPoint p, int edge) {
  switch (edge) {
    case 0: return -p.X;
    case 1: return -p.Y;
    case 2: return p.X;
    default: return p.Y;
  }
}

struct Bounds {
  double MinX = 1e300, MinY = 1e300, MaxX = -1e300, MaxY = -1e300;
  void Add(PixPoint p) {
    MinX = std::min(MinX, p.X);
    MaxX = std::max(MaxX, p.X);
    MinY = std::min(MinY, p.Y);
    MaxY = std::max(MaxY, p.Y);
  }
  bool Meets(double l, double t, double r, double b) const { return MinX < r && MaxX > l && MinY < b && MaxY > t; }
};

// The polygons of each nation that lie at its table box (islands far away, such as the Azores,
// Svalbard or overseas France, are not part of the box).
std::vector<std::vector<const MapPolygon*>> NationPolygons(const TopoData& topo, const std::vector<MapPolygon>& polygons,
                                                           const LambertConic& proj, double margin) {
  std::vector<std::vector<const MapPolygon*>> out(NationCount);
  for (const MapPolygon& mp : polygons) {
    if (mp.Owner >= NationCount || mp.LatMax < 20) continue;
    Bounds b;
    for (const GeoPoint& g : RingPoints(topo, mp.Polygon->Rings[0])) b.Add(proj.Project(g));
    Rect r = FittedBox(mp.Owner);
    if (b.Meets(r.Left - margin, r.Top - margin, r.Right + margin, r.Bottom + margin)) out[mp.Owner].push_back(&mp);
  }
  return out;
}

bool InWindow(PixPoint p) {
  TableWindow w;
  return p.X >= w.Left && p.X < w.Right && p.Y >= w.Top && p.Y < w.Bottom;
}

constexpr double kEdgeTarget = 0.35;  // polygon extreme lies this far outside the rectangle's edge line

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

std::vector<MapPolygon> AssignPolygons(const TopoData& topo, const std::string& fileName) {
  std::map<std::string, int> owners;
  for (const NationSource& s : kSources) owners[s.Name] = s.Nation;
  std::vector<bool> found(NationCount, false);
  std::vector<MapPolygon> out;
  for (const TopoFeature& f : topo.Features) {
    auto it = owners.find(f.Name);
    int owner = it == owners.end() ? kOtherLand : it->second;
    if (owner != kOtherLand) found[owner] = true;
    for (const TopoPolygon& p : f.Polygons) {
      if (p.Rings.empty()) continue;
      MapPolygon mp;
      mp.Owner = owner;
      mp.Feature = &f;
      mp.Polygon = &p;
      std::vector<GeoPoint> ring = RingPoints(topo, p.Rings[0]);
      mp.LonMin = mp.LatMin = 1e300;
      mp.LonMax = mp.LatMax = -1e300;
      for (const GeoPoint& g : ring) {
        mp.LonMin = std::min(mp.LonMin, g.Lon);
        mp.LonMax = std::max(mp.LonMax, g.Lon);
        mp.LatMin = std::min(mp.LatMin, g.Lat);
        mp.LatMax = std::max(mp.LatMax, g.Lat);
      }
      for (const PartRule& rule : kParts)
        if (owner == rule.Country && mp.LonMin >= rule.LonMin && mp.LonMax <= rule.LonMax &&
            mp.LatMin >= rule.LatMin && mp.LatMax <= rule.LatMax) {
          mp.Owner = rule.Nation;
          found[rule.Nation] = true;
        }
      out.push_back(mp);
    }
  }
  for (int n = 0; n < NationCount; ++n)
    if (!found[n]) throw MapError(fileName + ": no polygon for nation " + std::to_string(n) + " (" +
                                  CountryNames[NationListIndex[n]] + ")");
  return out;
}

LambertConic FitProjection(const TopoData& topo, const std::vector<MapPolygon>& polygons, std::ostream& log) {
  LccParams start;
  // The scale on the standard parallels is kept at one, so the radius is fixed and the two
  // parallels (which set the cone) are fitted; a free radius as well would leave the fit
  // undetermined, since a change of cone and radius together gives nearly the same map.
  start.Lon0 = 10;
  start.Lat1 = 32;
  start.Lat2 = 62;
  start.Lat0 = 52;
  start.Scale = 1015;
  // Place the origin so that Germany's box is centred on its rectangle.
  {
    LccParams p0 = start;
    p0.X0 = p0.Y0 = 0;
    LambertConic proj(p0);
    Bounds b;
    for (const MapPolygon& mp : polygons)
      if (mp.Owner == 14)
        for (const GeoPoint& g : RingPoints(topo, mp.Polygon->Rings[0])) b.Add(proj.Project(g));
    Rect r = NationMapRect(14);
    start.X0 = (r.Left + r.Right) / 2.0 - (b.MinX + b.MaxX) / 2;
    start.Y0 = (r.Top + r.Bottom) / 2.0 - (b.MinY + b.MaxY) / 2;
  }

  std::vector<double> params = {start.Lon0, start.Lat1, start.Lat2, start.X0, start.Y0};
  auto toParams = [&](const std::vector<double>& v) {
    LccParams p = start;
    p.Lon0 = v[0];
    p.Lat1 = v[1];
    p.Lat2 = v[2];
    p.X0 = v[3];
    p.Y0 = v[4];
    return p;
  };

  struct EdgeUse {
    int Nation, Edge;
  };
  std::vector<EdgeUse> edges;
  for (int n = 0; n < NationCount; ++n)
    for (int e = 0; e < 4; ++e)
      if (!IsCut(n, e) && !(n == 31 && e == 3)) edges.push_back(EdgeUse{n, e});  // Russia: its west edge only

  std::vector<std::vector<GeoPoint>> candidates(NationCount);
  std::vector<bool> used(edges.size(), true);
  auto residuals = [&](const std::vector<double>& v) {
    LambertConic proj(toParams(v));
    std::vector<double> r;
    for (size_t i = 0; i < edges.size(); ++i) {
      if (!used[i]) continue;
      const EdgeUse& eu = edges[i];
      double best = -1e300;
      for (const GeoPoint& g : candidates[eu.Nation]) {
        PixPoint p = proj.Project(g);
        if (InWindow(p)) best = std::max(best, Outward(p, eu.Edge));
      }
      double target = Outward(PixPoint{TableEdge(eu.Nation, eu.Edge), TableEdge(eu.Nation, eu.Edge)}, eu.Edge) + 0.5;
      r.push_back(best > -1e299 ? best - target : 0.0);  // a nation outside the window says nothing
    }
    return r;
  };
  // Candidate points: the convex hull of each nation's projected points (the extremes in any
  // direction lie on it), recomputed with the parameters found so far.
  auto chooseCandidates = [&]() {
    LambertConic proj(toParams(params));
    auto sets = NationPolygons(topo, polygons, proj, 12);
    for (int n = 0; n < NationCount; ++n) {
      std::vector<GeoPoint> geo;
      for (const MapPolygon* mp : sets[n]) {
        std::vector<GeoPoint> ring = RingPoints(topo, mp->Polygon->Rings[0]);
        geo.insert(geo.end(), ring.begin(), ring.end());
      }
      std::vector<PixPoint> pts;
      std::vector<GeoPoint> inside;
      for (const GeoPoint& g : geo) {
        PixPoint p = proj.Project(g);
        if (!InWindow(p)) continue;
        pts.push_back(p);
        inside.push_back(g);
      }
      geo = inside;
      // Keep points near the hull: the hull of a slightly different projection is nearly the same.
      std::vector<size_t> hull = ConvexHull(pts);
      std::vector<GeoPoint> keep;
      for (size_t i : hull) keep.push_back(geo[i]);
      candidates[n] = keep;
    }
  };
  const std::vector<double> steps = {0.01, 0.01, 0.01, 0.01, 0.01};
  auto markUsed = [&]() {
    // Edges that disagree by far more than the rest (islands the table left out, or table
    // boxes drawn differently) do not steer the fit.
    std::fill(used.begin(), used.end(), true);
    std::vector<double> r = residuals(params), absr;
    for (double v : r) absr.push_back(std::fabs(v));
    double limit = std::max(3.0, 4 * Median(absr));
    for (size_t i = 0; i < edges.size(); ++i) used[i] = std::fabs(r[i]) <= limit;
  };
  for (int round = 0; round < 3; ++round) {
    chooseCandidates();
    markUsed();
    LeastSquares(params, steps, residuals, 200);
  }
  chooseCandidates();
  markUsed();

  std::vector<double> r = residuals(params), absr;
  for (double v : r) absr.push_back(std::fabs(v));
  // The fitted values are rounded (far below a pixel) so that the last bits of the platform's
  // mathematical functions cannot change the map.
  auto roundTo = [](double v, double step) { return std::round(v / step) * step; };
  LccParams fitted = toParams(params);
  fitted.Lon0 = roundTo(fitted.Lon0, 1e-6);
  fitted.Lat1 = roundTo(fitted.Lat1, 1e-6);
  fitted.Lat2 = roundTo(fitted.Lat2, 1e-6);
  fitted.X0 = roundTo(fitted.X0, 1e-4);
  fitted.Y0 = roundTo(fitted.Y0, 1e-4);
  char line[256];
  std::snprintf(line, sizeof line,
                "projection: central meridian %.3f E, standard parallels %.3f N and %.3f N, origin %.1f N, "
                "%.2f pixels per radian, origin at (%.2f, %.2f)\n",
                fitted.Lon0, fitted.Lat1, fitted.Lat2, fitted.Lat0, fitted.Scale, fitted.X0, fitted.Y0);
  log << line;
  std::snprintf(line, sizeof line, "projection fit: %zu box edges, median error %.2f px, largest %.2f px\n",
                absr.size(), Median(absr), absr.empty() ? 0.0 : *std::max_element(absr.begin(), absr.end()));
  log << line;
  for (size_t i = 0; i < edges.size(); ++i)
    if (!used[i]) {
      std::snprintf(line, sizeof line, "projection fit: edge %d of nation %d left out\n", edges[i].Edge,
                    edges[i].Nation);
      log << line;
    }
  return LambertConic(fitted);
}

Ring ProjectedRing(const ProjectedMap& map, const TopoRing& ring) {
  Ring out;
  for (int ref : ring) {
    const Ring& arc = map.Arcs.at(static_cast<size_t>(ArcIndex(ref)));
    size_t n = arc.size();
    for (size_t k = 0; k < n; ++k) {
      if (!out.empty() && k == 0) continue;
      out.push_back(ref >= 0 ? arc[k] : arc[n - 1 - k]);
    }
  }
  return out;
}

ProjectedMap ProjectAndCorrect(const TopoData& topo, const std::vector<MapPolygon>& polygons,
                               const LambertConic& projection, std::ostream& log) {
  ProjectedMap map;
  map.Arcs.assign(topo.Arcs.size(), Ring());
  std::vector<bool> done(topo.Arcs.size(), false);
  auto projectArc = [&](int ref) {
    size_t a = static_cast<size_t>(ArcIndex(ref));
    if (done[a]) return;
    done[a] = true;
    for (const GeoPoint& g : topo.Arcs[a]) map.Arcs[a].push_back(projection.Project(g));
  };
  for (const MapPolygon& mp : polygons) {
    if (mp.LatMax < 20) continue;
    Bounds b;
    for (const GeoPoint& g : RingPoints(topo, mp.Polygon->Rings[0])) b.Add(projection.Project(g));
    if (!b.Meets(-20, -20, MapPictureWidth + 20, MapPictureHeight + 20)) continue;
    map.Drawn.push_back(&mp);
    for (const TopoRing& ring : mp.Polygon->Rings)
      for (int ref : ring) projectArc(ref);
  }

  // The points of each nation at its box, before the correction.
  auto sets = NationPolygons(topo, polygons, projection, 12);
  TableWindow window;
  std::vector<std::vector<PixPoint>> points(NationCount);
  for (int n = 0; n < NationCount; ++n)
    for (const MapPolygon* mp : sets[n]) {
      Ring ring = ProjectedRing(map, mp->Polygon->Rings[0]);
      for (const PixPoint& p : ring)
        if (p.X >= window.Left && p.X < window.Right && p.Y >= window.Top && p.Y < window.Bottom)
          points[n].push_back(p);
    }

  Warp warp(8.0);
  std::vector<Warp::Anchor> anchors[2];
  constexpr double kTolerance = 0.08;  // outward of the target
  constexpr double kSlack = 0.25;      // inward of the target
  constexpr double kPullLimit = 2.5;
  int iteration = 0;
  int violations = 0;
  double worst = 0;
  for (; iteration < 60; ++iteration) {
    violations = 0;
    worst = 0;
    for (int n = 0; n < NationCount; ++n) {
      if (points[n].empty()) continue;
      for (int e = 0; e < 4; ++e) {
        if (IsCut(n, e)) continue;
        double best = -1e300;
        size_t bestIndex = 0;
        for (size_t i = 0; i < points[n].size(); ++i) {
          double o = Outward(warp.Apply(points[n][i]), e);
          if (o > best) {
            best = o;
            bestIndex = i;
          }
        }
        double edge = TableEdge(n, e);
        double target = Outward(PixPoint{edge, edge}, e) + kEdgeTarget;
        double error = target - best;  // how far outward the extreme must move
        // A box well inside its rectangle is left alone (the table's country was larger, as
        // Serbia with Kosovo); one that spills over is always brought in.
        if (error > kPullLimit) continue;
        worst = std::max(worst, std::fabs(error));
        if (error >= -kTolerance && error <= kSlack) continue;
        ++violations;
        if (iteration >= 55) {
          char line[120];
          std::snprintf(line, sizeof line, "correction: nation %d edge %d still %.2f px off\n", n, e, error);
          log << line;
        }
        int axis = (e == 0 || e == 2) ? 0 : 1;
        double sign = (e == 0 || e == 1) ? -1.0 : 1.0;  // outward direction along the axis
        PixPoint at = points[n][bestIndex];
        double shift = warp.Displacement(axis, at) + sign * error;
        bool updated = false;
        for (Warp::Anchor& a : anchors[axis])
          if (a.At.X == at.X && a.At.Y == at.Y) {
            a.Shift = shift;
            updated = true;
          }
        if (!updated) anchors[axis].push_back(Warp::Anchor{at, shift});
      }
    }
    if (violations == 0) break;
    // Anchors keep their present displacement unless just asked to move.
    for (int axis = 0; axis < 2; ++axis) warp.SetAnchors(axis, anchors[axis]);
  }
  char line[200];
  std::snprintf(line, sizeof line,
                "correction: %zu + %zu anchors, %d rounds, %d box edges still off, largest edge error %.2f px\n",
                anchors[0].size(), anchors[1].size(), iteration, violations, worst);
  log << line;

  // Corrected positions on a grid of 1/1024 pixel, for the same reason as above.
  for (size_t a = 0; a < map.Arcs.size(); ++a)
    for (PixPoint& p : map.Arcs[a]) {
      p = warp.Apply(p);
      p.X = std::round(p.X * 1024) / 1024;
      p.Y = std::round(p.Y * 1024) / 1024;
    }
  return map;
}

}  // namespace orv::mapmaker
