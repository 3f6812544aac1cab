#include "tools/mapmaker/TopoJson.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace orv::mapmaker {

using nlohmann::json;

namespace {

[[noreturn]] void Fail(const std::string& fileName, const std::string& problem) {
  throw MapError(fileName + ": " + problem);
}

double Number(const json& value, const std::string& fileName, const char* what) {
  if (!value.is_number()) Fail(fileName, std::string(what) + " is not a number");
  double d = value.get<double>();
  if (!std::isfinite(d)) Fail(fileName, std::string(what) + " is not a finite number");
  return d;
}

// A ring: an array of arc references within range.
TopoRing ParseRing(const json& ring, size_t arcCount, const std::string& fileName) {
  if (!ring.is_array()) Fail(fileName, "a polygon ring is not an array of arc references");
  TopoRing out;
  out.reserve(ring.size());
  for (const json& ref : ring) {
    if (!ref.is_number_integer()) Fail(fileName, "an arc reference is not an integer");
    long long v = ref.get<long long>();
    long long index = v >= 0 ? v : ~v;  // ~i stands for arc i reversed
    if (index >= static_cast<long long>(arcCount)) Fail(fileName, "an arc reference is out of range");
    out.push_back(static_cast<int>(v));
  }
  if (out.empty()) Fail(fileName, "a polygon ring has no arcs");
  return out;
}

TopoPolygon ParsePolygon(const json& rings, size_t arcCount, const std::string& fileName) {
  if (!rings.is_array()) Fail(fileName, "a polygon is not an array of rings");
  TopoPolygon polygon;
  for (const json& ring : rings) polygon.Rings.push_back(ParseRing(ring, arcCount, fileName));
  return polygon;
}

}  // namespace

TopoData ParseTopoJson(const std::string& text, const std::string& objectName, const std::string& fileName) {
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) Fail(fileName, "not valid JSON");
  if (!doc.is_object() || doc.value("type", std::string()) != "Topology") Fail(fileName, "not a TopoJSON topology");

  // The optional quantization transform.
  bool quantized = false;
  double scale[2] = {1, 1}, translate[2] = {0, 0};
  if (doc.contains("transform")) {
    const json& t = doc["transform"];
    if (!t.is_object() || !t.contains("scale") || !t.contains("translate") || !t["scale"].is_array() ||
        !t["translate"].is_array() || t["scale"].size() != 2 || t["translate"].size() != 2)
      Fail(fileName, "the transform is not a scale and a translation of two numbers each");
    for (int i = 0; i < 2; ++i) {
      scale[i] = Number(t["scale"][i], fileName, "a transform scale");
      translate[i] = Number(t["translate"][i], fileName, "a transform translation");
    }
    quantized = true;
  }

  TopoData topo;
  if (!doc.contains("arcs") || !doc["arcs"].is_array()) Fail(fileName, "the topology has no arcs array");
  const json& arcs = doc["arcs"];
  topo.Arcs.reserve(arcs.size());
  for (const json& arc : arcs) {
    if (!arc.is_array() || arc.empty()) Fail(fileName, "an arc is not a non-empty array of positions");
    std::vector<GeoPoint> points;
    points.reserve(arc.size());
    double qx = 0, qy = 0;  // running sums of the quantized deltas (exact in a double up to 2^53)
    for (const json& pos : arc) {
      if (!pos.is_array() || pos.size() < 2) Fail(fileName, "an arc position is not an array of two numbers");
      double x = Number(pos[0], fileName, "an arc coordinate");
      double y = Number(pos[1], fileName, "an arc coordinate");
      if (quantized) {
        if (x != std::floor(x) || y != std::floor(y) || std::fabs(x) > 1e12 || std::fabs(y) > 1e12)
          Fail(fileName, "a quantized arc position is not a pair of integers");
        qx += x;
        qy += y;
        if (std::fabs(qx) > 1e15 || std::fabs(qy) > 1e15) Fail(fileName, "a quantized arc runs out of range");
        points.push_back(GeoPoint{qx * scale[0] + translate[0], qy * scale[1] + translate[1]});
      } else {
        points.push_back(GeoPoint{x, y});
      }
    }
    // Positions are longitudes and latitudes in degrees.
    for (const GeoPoint& g : points)
      if (!(std::fabs(g.Lon) <= 360.0) || !(std::fabs(g.Lat) <= 90.0))
        Fail(fileName, "an arc position is not a longitude and latitude in degrees");
    topo.Arcs.push_back(std::move(points));
  }

  if (!doc.contains("objects") || !doc["objects"].is_object() || !doc["objects"].contains(objectName))
    Fail(fileName, "the topology has no object \"" + objectName + "\"");
  const json& object = doc["objects"][objectName];
  if (!object.is_object() || !object.contains("geometries") || !object["geometries"].is_array())
    Fail(fileName, "the object \"" + objectName + "\" is not a collection of geometries");

  for (const json& g : object["geometries"]) {
    if (!g.is_object()) Fail(fileName, "a geometry is not an object");
    TopoFeature feature;
    if (g.contains("id")) {
      const json& id = g["id"];
      if (id.is_string()) feature.Id = id.get<std::string>();
      else if (id.is_number_integer()) feature.Id = std::to_string(id.get<long long>());
    }
    if (g.contains("properties") && g["properties"].is_object() && g["properties"].contains("name") &&
        g["properties"]["name"].is_string())
      feature.Name = g["properties"]["name"].get<std::string>();
    std::string type = g.contains("type") && g["type"].is_string() ? g["type"].get<std::string>() : std::string();
    if (type == "Polygon" || type == "MultiPolygon") {
      if (!g.contains("arcs") || !g["arcs"].is_array()) Fail(fileName, "a polygon geometry has no arcs");
      if (type == "Polygon") {
        feature.Polygons.push_back(ParsePolygon(g["arcs"], topo.Arcs.size(), fileName));
      } else {
        for (const json& p : g["arcs"]) feature.Polygons.push_back(ParsePolygon(p, topo.Arcs.size(), fileName));
      }
    }
    topo.Features.push_back(std::move(feature));
  }
  return topo;
}

TopoData ReadTopoJson(const std::string& fileName, const std::string& objectName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) Fail(fileName, "cannot be opened");
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) Fail(fileName, "cannot be read");
  return ParseTopoJson(buffer.str(), objectName, fileName);
}

std::vector<GeoPoint> RingPoints(const TopoData& topo, const TopoRing& ring) {
  std::vector<GeoPoint> out;
  for (int ref : ring) {
    const std::vector<GeoPoint>& arc = topo.Arcs.at(static_cast<size_t>(ArcIndex(ref)));
    size_t n = arc.size();
    for (size_t k = 0; k < n; ++k) {
      if (!out.empty() && k == 0) continue;
      out.push_back(ref >= 0 ? arc[k] : arc[n - 1 - k]);
    }
  }
  return out;
}

}  // namespace orv::mapmaker
