/*
 * Implements a Lambert conformal conic projection whose constructor precomputes the cone constants
 * once, so Project is only a few trigonometric calls per point. LeastSquares fits a parameter
 * vector with Levenberg-Marquardt steps, building each step's Jacobian by central differences and
 * solving the damped normal equations with the local Gaussian elimination. ConvexHull is an
 * independent monotone-chain hull over projected points.
 */
#include "tools/mapmaker/Projection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orv::mapmaker {

namespace {
constexpr double kDeg = std::numbers::pi / 180.0;

// The tan(pi/4 + lat/2) term shared by the cone constant, F and every radius.
double TanHalf(double latRad) { return std::tan(std::numbers::pi / 4 + latRad / 2); }
}  // namespace

LambertConic::LambertConic(const LccParams& p) : P(p) {
  double f1 = P.Lat1 * kDeg, f2 = P.Lat2 * kDeg, f0 = P.Lat0 * kDeg;
  // With equal parallels the general formula is log(1)/log(1), i.e. 0/0, so the tangent-cone
  // constant sin(lat1) is used instead; for the defaults 30 and 60 the general branch gives N of
  // about 0.716.
  if (std::fabs(f1 - f2) < 1e-9) {
    N = std::sin(f1);
  } else {
    N = std::log(std::cos(f1) / std::cos(f2)) / std::log(TanHalf(f2) / TanHalf(f1));
  }
  F = std::cos(f1) * std::pow(TanHalf(f1), N) / N;
  // Rho0 is the radius of the origin latitude in pixels; subtracting it later puts the origin at y
  // = 0.
  Rho0 = P.Scale * F / std::pow(TanHalf(f0), N);
  Lon0Rad = P.Lon0 * kDeg;
}

PixPoint LambertConic::Project(GeoPoint g) const {
  // Latitudes are kept off the south pole, where the cone's radius grows without bound.
  double lat = std::max(g.Lat, -80.0) * kDeg;
  double rho = P.Scale * F / std::pow(TanHalf(lat), N);
  double theta = N * (g.Lon * kDeg - Lon0Rad);
  double x = rho * std::sin(theta);
  // At the origin (Lon0, Lat0) rho equals Rho0 and theta is 0, so x = y = 0 and Project returns
  // (X0, Y0).
  double y = Rho0 - rho * std::cos(theta);
  // Projected y grows northward and pixel y grows downward, hence the subtraction.
  return PixPoint{P.X0 + x, P.Y0 - y};
}

namespace {
// Solves a x = b for a small dense system by Gaussian elimination with partial pivoting.
bool Solve(std::vector<std::vector<double>> a, std::vector<double> b, std::vector<double>& x) {
  // a and b are taken by value, so the elimination never touches the caller's matrices.
  size_t n = b.size();
  for (size_t c = 0; c < n; ++c) {
    size_t piv = c;
    for (size_t r = c + 1; r < n; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[piv][c])) piv = r;
    // A column with no usable pivot means a singular system; the caller responds by raising the
    // damping.
    if (std::fabs(a[piv][c]) < 1e-300) return false;
    std::swap(a[c], a[piv]);
    std::swap(b[c], b[piv]);
    for (size_t r = c + 1; r < n; ++r) {
      double f = a[r][c] / a[c][c];
      for (size_t k = c; k < n; ++k) a[r][k] -= f * a[c][k];
      b[r] -= f * b[c];
    }
  }
  x.assign(n, 0);
  // Back substitution counting down with i-- > 0, because an unsigned index cannot go below zero.
  for (size_t i = n; i-- > 0;) {
    double s = b[i];
    for (size_t k = i + 1; k < n; ++k) s -= a[i][k] * x[k];
    x[i] = s / a[i][i];
  }
  return true;
}

double SumSq(const std::vector<double>& r) {
  double s = 0;
  for (double v : r) s += v * v;
  return s;
}
}  // namespace

// Precondition: residuals must return the same length for every parameter vector and every step
// must be nonzero. Each iteration costs 2n residual calls for the Jacobian plus one per trial
// step.
double LeastSquares(std::vector<double>& params, const std::vector<double>& steps,
                    const std::function<std::vector<double>(const std::vector<double>&)>& residuals,
                    int maxIterations) {
  size_t n = params.size();
  std::vector<double> r = residuals(params);
  double cost = SumSq(r);
  double lambda = 1e-3;
  for (int it = 0; it < maxIterations; ++it) {
    size_t m = r.size();
    std::vector<std::vector<double>> jac(m, std::vector<double>(n));
    for (size_t j = 0; j < n; ++j) {
      std::vector<double> p1 = params, p2 = params;
      p1[j] += steps[j];
      p2[j] -= steps[j];
      std::vector<double> r1 = residuals(p1), r2 = residuals(p2);
      for (size_t i = 0; i < m; ++i) jac[i][j] = (r1[i] - r2[i]) / (2 * steps[j]);
    }
    std::vector<std::vector<double>> jtj(n, std::vector<double>(n, 0));
    std::vector<double> jtr(n, 0);
    for (size_t i = 0; i < m; ++i)
      for (size_t a = 0; a < n; ++a) {
        jtr[a] += jac[i][a] * r[i];
        for (size_t b = 0; b < n; ++b) jtj[a][b] += jac[i][a] * jac[i][b];
      }
    bool improved = false;
    for (int tries = 0; tries < 12 && !improved; ++tries) {
      std::vector<std::vector<double>> a = jtj;
      std::vector<double> b(n);
      for (size_t k = 0; k < n; ++k) {
        // Marquardt damping scales each diagonal entry; the 1e-12 still damps a parameter whose
        // column of the Jacobian is all zero.
        a[k][k] += lambda * (jtj[k][k] + 1e-12);
        b[k] = -jtr[k];
      }
      std::vector<double> delta;
      if (!Solve(a, b, delta)) {
        // Up to 12 tries per iteration, each failure making the step ten times more cautious.
        lambda *= 10;
        continue;
      }
      std::vector<double> trial = params;
      for (size_t k = 0; k < n; ++k) trial[k] += delta[k];
      std::vector<double> rt = residuals(trial);
      double ct = SumSq(rt);
      if (ct < cost) {
        double gain = cost - ct;
        params = trial;
        r = rt;
        cost = ct;
        // After a success the damping is relaxed toward Gauss-Newton, floored at 1e-9.
        lambda = std::max(lambda / 10, 1e-9);
        improved = true;
        // Stops early when the improvement is negligible relative to the remaining cost.
        if (gain < 1e-10 * (1 + cost)) return cost;
      } else {
        lambda *= 10;
      }
    }
    // If no trial in 12 lowered the cost, further iterations would see the same Jacobian, so the
    // fit ends.
    if (!improved) break;
  }
  return cost;
}

std::vector<size_t> ConvexHull(const std::vector<PixPoint>& pts) {
  std::vector<size_t> idx(pts.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  // Ties on both coordinates are broken by index so the order, and thus the result, is
  // deterministic.
  std::sort(idx.begin(), idx.end(), [&](size_t a, size_t b) {
    if (pts[a].X != pts[b].X) return pts[a].X < pts[b].X;
    if (pts[a].Y != pts[b].Y) return pts[a].Y < pts[b].Y;
    return a < b;
  });
  // Fewer than three points are returned as they are, sorted.
  if (idx.size() < 3) return idx;
  auto cross = [&](size_t o, size_t a, size_t b) {
    return (pts[a].X - pts[o].X) * (pts[b].Y - pts[o].Y) - (pts[a].Y - pts[o].Y) * (pts[b].X - pts[o].X);
  };
  std::vector<size_t> hull(2 * idx.size());
  size_t k = 0;
  for (size_t i = 0; i < idx.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], idx[i]) <= 0) --k;
    hull[k++] = idx[i];
  }
  // The upper chain runs back from the right end; t keeps it from popping points of the lower
  // chain.
  for (size_t i = idx.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && cross(hull[k - 2], hull[k - 1], idx[i]) <= 0) --k;
    hull[k++] = idx[i];
  }
  // The upper chain ends on the starting point again, which is removed here.
  hull.resize(k - 1);
  return hull;
}

}  // namespace orv::mapmaker
