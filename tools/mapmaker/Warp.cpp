/*
 * Fits and evaluates the Gaussian displacement fields of Warp. For one axis, SetAnchors builds the
 * kernel matrix of its anchors and solves it with SolveSpd for one weight per anchor, so the field
 * reproduces each Shift at its anchor up to a small diagonal term. Displacement sums the weighted
 * bumps at any point. An axis whose anchors were never set has no points and displaces by zero.
 */
#include "tools/mapmaker/Warp.h"

#include <cmath>

namespace orv::mapmaker {

namespace {
// Cholesky solve of the symmetric positive definite system k w = d (k is overwritten).
std::vector<double> SolveSpd(std::vector<double> k, std::vector<double> d, size_t n) {
  // In-place Cholesky factorisation k = L·Lᵀ, with L kept in the lower triangle.
  for (size_t j = 0; j < n; ++j) {
    double s = k[j * n + j];
    for (size_t p = 0; p < j; ++p) s -= k[j * n + p] * k[j * n + p];
    // Flooring the pivot at 1e-12 avoids the square root of a negative or zero value when the
    // matrix is nearly singular.
    double diag = std::sqrt(s > 1e-12 ? s : 1e-12);
    k[j * n + j] = diag;
    for (size_t i = j + 1; i < n; ++i) {
      double t = k[i * n + j];
      for (size_t p = 0; p < j; ++p) t -= k[i * n + p] * k[j * n + p];
      k[i * n + j] = t / diag;
    }
  }
  // Forward substitution solves L·y = d, then back substitution solves Lᵀ·w = y, reading Lᵀ from
  // L's columns.
  for (size_t i = 0; i < n; ++i) {
    double t = d[i];
    for (size_t p = 0; p < i; ++p) t -= k[i * n + p] * d[p];
    d[i] = t / k[i * n + i];
  }
  for (size_t i = n; i-- > 0;) {
    double t = d[i];
    for (size_t p = i + 1; p < n; ++p) t -= k[p * n + i] * d[p];
    d[i] = t / k[i * n + i];
  }
  return d;
}
}  // namespace

void Warp::SetAnchors(int axis, std::vector<Anchor> anchors) {
  Field& f = Axis[axis];
  f.Points = std::move(anchors);
  size_t n = f.Points.size();
  std::vector<double> k(n * n), d(n);
  double inv = 1.0 / (2 * Sigma * Sigma);
  for (size_t i = 0; i < n; ++i) {
    d[i] = f.Points[i].Shift;
    for (size_t j = 0; j < n; ++j) {
      double dx = f.Points[i].At.X - f.Points[j].At.X, dy = f.Points[i].At.Y - f.Points[j].At.Y;
      // The 1e-4 added to the diagonal keeps k positive definite even when two anchors share a
      // position.
      k[i * n + j] = std::exp(-(dx * dx + dy * dy) * inv) + (i == j ? 1e-4 : 0.0);
    }
  }
  f.Weights = n ? SolveSpd(std::move(k), std::move(d), n) : std::vector<double>();
}

double Warp::Displacement(int axis, PixPoint p) const {
  const Field& f = Axis[axis];
  double inv = 1.0 / (2 * Sigma * Sigma), reach = 6 * Sigma, sum = 0;
  for (size_t i = 0; i < f.Points.size(); ++i) {
    double dx = p.X - f.Points[i].At.X, dy = p.Y - f.Points[i].At.Y;
    // Bumps more than 6·Sigma away on either axis are skipped. At that distance the factor is at
    // most exp(-18), about 1.5e-8.
    if (std::fabs(dx) > reach || std::fabs(dy) > reach) continue;
    sum += f.Weights[i] * std::exp(-(dx * dx + dy * dy) * inv);
  }
  return sum;
}

}  // namespace orv::mapmaker
