#pragma once
// A smooth correction of projected positions: two displacement fields (x and y), each a sum of
// Gaussian bumps interpolating the displacements asked for at anchor points. Far from every
// anchor it is the identity, and one field moves both sides of a shared border alike.
#include <vector>

#include "tools/mapmaker/Projection.h"

namespace orv::mapmaker {

class Warp {
 public:
  explicit Warp(double sigma = 10.0) : Sigma(sigma) {}

  struct Anchor {
    PixPoint At;  // position before the correction
    double Shift = 0;
  };

  // Replaces the anchors of one axis (0 x, 1 y) and solves for the bump weights.
  void SetAnchors(int axis, std::vector<Anchor> anchors);
  const std::vector<Anchor>& Anchors(int axis) const { return Axis[axis].Points; }
  double Displacement(int axis, PixPoint p) const;
  PixPoint Apply(PixPoint p) const { return PixPoint{p.X + Displacement(0, p), p.Y + Displacement(1, p)}; }

 private:
  struct Field {
    std::vector<Anchor> Points;
    std::vector<double> Weights;
  };
  double Sigma;
  Field Axis[2];
};

}  // namespace orv::mapmaker
