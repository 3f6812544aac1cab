/*
 * Turns TopoJSON text into TopoData. The text is parsed without exceptions and the optional
 * transform is read first. Every arc is then decoded: delta-summed and scaled when the topology is
 * quantized, taken as given otherwise, and checked as degrees. Each geometry of the named object
 * becomes a TopoFeature whose polygon rings are arc references, checked against the arc count.
 * Every problem is thrown as a MapError through Fail, and the Member helpers read absent or
 * mistyped JSON as null or empty so the library never throws. RingPoints later follows those
 * references to rebuild a ring's points, reversing arcs given as ~i.
 */
#include "tools/mapmaker/TopoJson.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "foundation/Stream.h"

namespace orv::mapmaker {

using nlohmann::json;

namespace {

// Every parse failure passes through here, so each message starts with the file name, for example
// "world.json: not valid JSON".
[[noreturn]] void Fail(const std::string& fileName, const std::string& problem) {
  throw MapError(fileName + ": " + problem);
}

// Checked access: a member that is absent, or a value of another kind, reads as absent; the
// JSON library's own exceptions are never met.
const json* Member(const json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// Null both when the member is missing and when it is not an array, so callers test a single
// pointer.
const json* ArrayMember(const json& object, const char* key) {
  const json* value = Member(object, key);
  return value && value->is_array() ? value : nullptr;
}

// An absent or non-string member gives "", which then simply fails to match "Topology", "Polygon"
// or "MultiPolygon".
std::string StringMember(const json& object, const char* key) {
  const json* value = Member(object, key);
  return value && value->is_string() ? value->get<std::string>() : std::string();
}

// Besides rejecting non-numbers, this rejects infinities and NaN, so the arithmetic that follows
// only ever sees finite values.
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
    // A float such as 1.0 is rejected here, even though its value is whole.
    if (!ref.is_number_integer()) Fail(fileName, "an arc reference is not an integer");
    // A number past the signed range is out of range as it is; below it, ~i stands for arc i
    // reversed.
    if (ref.is_number_unsigned() && ref.get<unsigned long long>() >= arcCount)
      Fail(fileName, "an arc reference is out of range");
    // A negative reference names a reversed arc: for v = -3, ~v = 2, so it means arc 2 reversed.
    // The check below then rejects an index at or past arcCount.
    const long long v = ref.get<long long>();
    const long long index = v >= 0 ? v : ~v;
    if (index >= static_cast<long long>(arcCount)) Fail(fileName, "an arc reference is out of range");
    out.push_back(static_cast<int>(v));
  }
  // An empty ring array fails here, so RingPoints never meets a ring without arcs.
  if (out.empty()) Fail(fileName, "a polygon ring has no arcs");
  return out;
}

TopoPolygon ParsePolygon(const json& rings, size_t arcCount, const std::string& fileName) {
  // An empty array gives a polygon with no rings; it is not rejected.
  if (!rings.is_array()) Fail(fileName, "a polygon is not an array of rings");
  TopoPolygon polygon;
  for (const json& ring : rings) polygon.Rings.push_back(ParseRing(ring, arcCount, fileName));
  return polygon;
}

}  // namespace

TopoData ParseTopoJson(const std::string& text, const std::string& objectName, const std::string& fileName) {
  // With exceptions off, bad JSON comes back as a discarded value instead of a thrown parse error.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) Fail(fileName, "not valid JSON");
  if (StringMember(doc, "type") != "Topology") Fail(fileName, "not a TopoJSON topology");

  // The optional quantization transform.
  bool quantized = false;
  // Without a transform these stay the identity, and they are used only on the quantized path.
  double scale[2] = {1, 1}, translate[2] = {0, 0};
  if (const json* t = Member(doc, "transform")) {
    const json* scales = ArrayMember(*t, "scale");
    const json* translations = ArrayMember(*t, "translate");
    if (!scales || !translations || scales->size() != 2 || translations->size() != 2)
      Fail(fileName, "the transform is not a scale and a translation of two numbers each");
    for (size_t i = 0; i < 2; ++i) {
      scale[i] = Number((*scales)[i], fileName, "a transform scale");
      translate[i] = Number((*translations)[i], fileName, "a transform translation");
    }
    quantized = true;
  }

  TopoData topo;
  const json* arcs = ArrayMember(doc, "arcs");
  if (!arcs) Fail(fileName, "the topology has no arcs array");
  topo.Arcs.reserve(arcs->size());
  for (const json& arc : *arcs) {
    // An empty arc is refused, because RingPoints needs at least one point per arc to join arcs.
    if (!arc.is_array() || arc.empty()) Fail(fileName, "an arc is not a non-empty array of positions");
    std::vector<GeoPoint> points;
    points.reserve(arc.size());
    double qx = 0, qy = 0;  // running sums of the quantized deltas (exact in a double up to 2^53)
    for (const json& pos : arc) {
      if (!pos.is_array() || pos.size() < 2) Fail(fileName, "an arc position is not an array of two numbers");
      double x = Number(pos[0], fileName, "an arc coordinate");
      double y = Number(pos[1], fileName, "an arc coordinate");
      if (quantized) {
        // Quantized values must be whole numbers within 1e12. Their running sums are held within
        // 1e15, which is below 2^53 (about 9.0e15), so the sums stay exact. Example: the arc
        // [[100,50],[3,-2]] with scale [0.01,0.01] and translate [-180,-90] gives (-179, -89.5),
        // then (-178.97, -89.52).
        if (x != std::floor(x) || y != std::floor(y) || std::fabs(x) > 1e12 || std::fabs(y) > 1e12)
          Fail(fileName, "a quantized arc position is not a pair of integers");
        qx += x;
        qy += y;
        if (std::fabs(qx) > 1e15 || std::fabs(qy) > 1e15) Fail(fileName, "a quantized arc runs out of range");
        points.push_back(GeoPoint{qx * scale[0] + translate[0], qy * scale[1] + translate[1]});
      } else {
        // Without a transform, positions are absolute and taken as they stand.
        points.push_back(GeoPoint{x, y});
      }
    }
    // Positions are longitudes and latitudes in degrees.
    for (const GeoPoint& g : points)
      if (!(std::fabs(g.Lon) <= 360.0) || !(std::fabs(g.Lat) <= 90.0))
        Fail(fileName, "an arc position is not a longitude and latitude in degrees");
    topo.Arcs.push_back(std::move(points));
  }

  const json* objects = Member(doc, "objects");
  const json* object = objects ? Member(*objects, objectName.c_str()) : nullptr;
  // A missing "objects" member and a missing named object fail with the same message.
  if (!object) Fail(fileName, "the topology has no object \"" + objectName + "\"");
  const json* geometries = ArrayMember(*object, "geometries");
  if (!geometries) Fail(fileName, "the object \"" + objectName + "\" is not a collection of geometries");

  for (const json& g : *geometries) {
    if (!g.is_object()) Fail(fileName, "a geometry is not an object");
    TopoFeature feature;
    // Unsigned ids are tested first so the full unsigned range converts exactly. A float, array or
    // object id leaves Id empty.
    if (const json* id = Member(g, "id")) {
      if (id->is_string()) feature.Id = id->get<std::string>();
      else if (id->is_number_unsigned()) feature.Id = std::to_string(id->get<unsigned long long>());
      else if (id->is_number_integer()) feature.Id = std::to_string(id->get<long long>());
    }
    if (const json* properties = Member(g, "properties")) feature.Name = StringMember(*properties, "name");
    const std::string type = StringMember(g, "type");
    // Geometries of any other type are still pushed, with no polygons, so the features keep the
    // order of the geometries.
    if (type == "Polygon" || type == "MultiPolygon") {
      const json* polygons = ArrayMember(g, "arcs");
      if (!polygons) Fail(fileName, "a polygon geometry has no arcs");
      // A Polygon's arcs are a list of rings, while a MultiPolygon's arcs are a list of such
      // lists.
      if (type == "Polygon") {
        feature.Polygons.push_back(ParsePolygon(*polygons, topo.Arcs.size(), fileName));
      } else {
        for (const json& p : *polygons) feature.Polygons.push_back(ParsePolygon(p, topo.Arcs.size(), fileName));
      }
    }
    topo.Features.push_back(std::move(feature));
  }
  return topo;
}

TopoData ReadTopoJson(const std::string& fileName, const std::string& objectName) {
  // A read failure from ReadWholeFile is not caught here.
  const std::vector<uint8_t> bytes = ReadWholeFile(fileName);
  return ParseTopoJson(std::string(bytes.begin(), bytes.end()), objectName, fileName);
}

// Example: arc 0 = [p,q,r] and arc 1 = [s,t,r]. The ring [0, ~1] gives p,q,r from arc 0, then arc
// 1 reversed as r,t,s with its leading r skipped, so the result is p,q,r,t,s.
std::vector<GeoPoint> RingPoints(const TopoData& topo, const TopoRing& ring) {
  std::vector<GeoPoint> out;
  for (int ref : ring) {
    // The at() call throws std::out_of_range for a reference past the arcs, instead of reading out
    // of bounds.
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
