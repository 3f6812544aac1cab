#pragma once
// Reading a TopoJSON topology: shared arcs (quantized and delta-encoded, or absolute) and the
// polygon features of one named object, with their rings as lists of arc references.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace orv::mapmaker {

// A failure of the map maker; the message names the file (when there is one) and the problem.
class MapError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct GeoPoint {
  double Lon = 0;
  double Lat = 0;
};

// A ring is a list of arc references: i is arc i as stored, ~i (that is -i - 1) is arc i reversed.
using TopoRing = std::vector<int>;

struct TopoPolygon {
  std::vector<TopoRing> Rings;  // the outer ring first, then the holes
};

struct TopoFeature {
  std::string Name;  // properties.name, "" when absent
  std::string Id;    // id as text, "" when absent
  std::vector<TopoPolygon> Polygons;
};

struct TopoData {
  std::vector<std::vector<GeoPoint>> Arcs;
  std::vector<TopoFeature> Features;
};

// Parses a topology from JSON text; fileName is used in error messages only. Any JSON fails
// with MapError or is read; features of other geometry types (points, lines, empty
// geometries, a type that is no text) are kept with no polygons, and an id or name of another
// kind reads as absent.
TopoData ParseTopoJson(const std::string& text, const std::string& objectName, const std::string& fileName);
// As ParseTopoJson, over a file; a file that cannot be read fails with FileException.
TopoData ReadTopoJson(const std::string& fileName, const std::string& objectName);

// The points of a ring, arcs joined (the first point of every following arc is the last
// point of the one before and is not repeated).
std::vector<GeoPoint> RingPoints(const TopoData& topo, const TopoRing& ring);
// The arc index of a reference.
inline int ArcIndex(int ref) { return ref >= 0 ? ref : ~ref; }

}  // namespace orv::mapmaker
