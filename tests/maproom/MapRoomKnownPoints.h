#pragma once
// Places on the committed map that the map room tests (and the program's window tests) point
// at, and the scroll rule they expect, written out independently of the room's code.
#include "foundation/Geometry.h"

namespace orv::test {

// One point well inside every nation's shape (map pixels), found on the committed map: capitals
// and inland places, Denmark's Faroe part, Corsica and Kaliningrad included. Indexed by nation.
struct TKnownPoint {
  int Nation;
  Point At;
};
inline constexpr TKnownPoint kKnownPoints[] = {
    {0, {413, 551}},  {1, {321, 445}},  {2, {464, 327}},  {3, {222, 397}},  {4, {377, 505}},
    {5, {472, 514}},  {6, {353, 502}},  {7, {343, 410}},  {8, {299, 312}},  {9, {144, 187}},
    {10, {418, 247}}, {11, {404, 137}}, {12, {188, 460}}, {13, {270, 542}}, {14, {287, 388}},
    {15, {468, 590}}, {16, {391, 450}}, {17, {70, 102}},  {18, {95, 327}},  {19, {317, 546}},
    {20, {419, 278}}, {21, {415, 310}}, {22, {238, 410}}, {23, {432, 541}}, {24, {497, 438}},
    {25, {399, 526}}, {26, {233, 370}}, {27, {311, 143}}, {28, {379, 368}}, {29, {47, 558}},
    {30, {460, 460}}, {31, {480, 174}}, {32, {394, 320}}, {33, {418, 502}}, {34, {390, 426}},
    {35, {340, 472}}, {36, {124, 557}}, {37, {339, 193}}, {38, {262, 463}}, {39, {522, 565}},
    {40, {487, 391}}, {41, {150, 304}},
};
// Open sea west of Ireland.
inline constexpr Point kSea{8, 330};

// The scroll position the map takes for a pointer at view position v along one axis: margins
// pin it to the ends, the band between maps linearly onto the scroll range.
inline int ScrollFor(int v, int view, int extent, int margin) {
  if (v < margin) return 0;
  if (v >= view - margin) return extent - view;
  return (v - margin) * (extent - view) / (view - 2 * margin);
}

// The first of two pointer moves that rest over map point m: the view position whose own
// scroll position brings m nearest (the second move lands on m from there).
inline Point ApproachFor(Point m, int viewWidth, int viewHeight) {
  Point first{0, 0};
  int bestX = 1 << 20, bestY = 1 << 20;
  for (int v = 0; v < viewWidth; ++v) {
    const int d = v + ScrollFor(v, viewWidth, 560, 40) - m.X;
    if ((d < 0 ? -d : d) < bestX) bestX = d < 0 ? -d : d, first.X = v;
  }
  for (int v = 0; v < viewHeight; ++v) {
    const int d = v + ScrollFor(v, viewHeight, 674, 30) - m.Y;
    if ((d < 0 ? -d : d) < bestY) bestY = d < 0 ? -d : d, first.Y = v;
  }
  return first;
}

}  // namespace orv::test
