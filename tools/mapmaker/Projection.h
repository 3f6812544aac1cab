#pragma once
// The Lambert conformal conic projection of the map, in map pixels (x right, y down), and its
// least-squares fit to the nation table's boxes.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "tools/mapmaker/TopoJson.h"

namespace orv::mapmaker {

struct PixPoint {
  double X = 0;
  double Y = 0;
};

struct LccParams {
  double Lon0 = 10;    // central meridian, degrees east
  double Lat1 = 30;    // standard parallels, degrees north
  double Lat2 = 60;
  double Lat0 = 52;    // latitude of origin, degrees north
  double Scale = 1000; // map pixels per radian of the earth's sphere
  double X0 = 280;     // map position of the origin (Lon0, Lat0)
  double Y0 = 337;
};

class LambertConic {
 public:
  explicit LambertConic(const LccParams& p);
  PixPoint Project(GeoPoint g) const;
  const LccParams& Params() const { return P; }

 private:
  LccParams P;
  double N = 0, F = 0, Rho0 = 0, Lon0Rad = 0;
};

// Least squares by Levenberg-Marquardt with numerical derivatives. residuals(params) gives the
// residual vector; steps are the finite-difference steps per parameter. Returns the final sum of
// squares; params is updated in place.
double LeastSquares(std::vector<double>& params, const std::vector<double>& steps,
                    const std::function<std::vector<double>(const std::vector<double>&)>& residuals,
                    int maxIterations);

// The convex hull of points (monotone chain), counter-clockwise, no repeated first point.
// Returns indexes into pts.
std::vector<size_t> ConvexHull(const std::vector<PixPoint>& pts);

}  // namespace orv::mapmaker
