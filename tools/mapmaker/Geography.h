#pragma once
// Which Natural Earth polygons make which nation of the map, and the projected, corrected
// geometry of everything drawn.
#include <array>
#include <ostream>
#include <vector>

#include "tools/mapmaker/Projection.h"
#include "tools/mapmaker/Raster.h"
#include "tools/mapmaker/TopoJson.h"
#include "tools/mapmaker/Warp.h"

namespace orv::mapmaker {

constexpr int kOtherLand = 100;  // owner of land that is no nation of the map

struct MapPolygon {
  int Owner = kOtherLand;  // nation 0..41 or kOtherLand
  const TopoFeature* Feature = nullptr;
  const TopoPolygon* Polygon = nullptr;
  double LonMin = 0, LonMax = 0, LatMin = 0, LatMax = 0;  // of the outer ring
};

// Every polygon of the topology with its owner. Fails with MapError naming fileName when a
// country of the map is missing from the data.
std::vector<MapPolygon> AssignPolygons(const TopoData& topo, const std::string& fileName);

// The window of the map that the projection is fitted in: columns from 556 on and rows above 3
// lie beyond it. (The boxes of Russia, Turkey and Ukraine reach on to the map's last column,
// where the map shows them, but their cut edges are never fitted.)
struct TableWindow {
  double Left = 0, Top = 3, Right = 556, Bottom = 674;
};

// The projection fitted by least squares to the table's boxes; writes its statistics to log.
LambertConic FitProjection(const TopoData& topo, const std::vector<MapPolygon>& polygons, std::ostream& log);

// The geometry of the map in map pixels: every arc projected and corrected.
struct ProjectedMap {
  std::vector<Ring> Arcs;  // by arc index; empty for arcs of polygons not drawn
  std::vector<const MapPolygon*> Drawn;  // polygons near the map, in topology order
};

// Projects the polygons near the map and fits the correction so that every nation's box
// lies within its table rectangle (where the table does not cut it at the map's edge).
ProjectedMap ProjectAndCorrect(const TopoData& topo, const std::vector<MapPolygon>& polygons,
                               const LambertConic& projection, std::ostream& log);

// The points of a ring in map pixels.
Ring ProjectedRing(const ProjectedMap& map, const TopoRing& ring);

}  // namespace orv::mapmaker
