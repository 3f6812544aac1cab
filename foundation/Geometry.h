#pragma once
// Points and half-open rectangles: Left and Top lie inside, Right and Bottom just outside.
// One rectangle type serves hit boxes, clipping and the damage list alike.

namespace orv {

struct Point {
  int X = 0;
  int Y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

inline Rect MakeRect(int left, int top, int right, int bottom) { return Rect{left, top, right, bottom}; }
inline Rect BoundsRect(int left, int top, int width, int height) {
  return Rect{left, top, left + width, top + height};
}

inline int IMin(int a, int b) { return a < b ? a : b; }
inline int IMax(int a, int b) { return a > b ? a : b; }

inline Point PointAdd(Point a, Point b) { return Point{a.X + b.X, a.Y + b.Y}; }
inline Point PointSub(Point a, Point b) { return Point{a.X - b.X, a.Y - b.Y}; }
// Helpers that take a rectangle where a point is meant use its top-left corner.
inline Point TopLeft(const Rect& r) { return Point{r.Left, r.Top}; }

inline Rect RectAdd(const Rect& r, Point p) { return Rect{r.Left + p.X, r.Top + p.Y, r.Right + p.X, r.Bottom + p.Y}; }
inline int RectWidth(const Rect& r) { return r.Right - r.Left; }
inline int RectHeight(const Rect& r) { return r.Bottom - r.Top; }
inline Rect RectAtPoint(const Rect& r, Point p) { return Rect{p.X, p.Y, p.X + RectWidth(r), p.Y + RectHeight(r)}; }
inline void MoveRectTo(Rect& r, int x, int y) { r = RectAtPoint(r, Point{x, y}); }
inline void MoveRectToPoint(Rect& r, Point p) { r = RectAtPoint(r, p); }
inline bool RectsEqual(const Rect& a, const Rect& b) { return a == b; }

inline bool IsRectEmpty(const Rect& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }
inline bool PtInRect(const Rect& r, Point p) { return p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom; }

// The common part of two rectangles; an empty intersection is the all-zero rectangle.
// Returns whether the intersection is non-empty.
inline bool IntersectRect(Rect& out, const Rect& a, const Rect& b) {
  Rect r{IMax(a.Left, b.Left), IMax(a.Top, b.Top), IMin(a.Right, b.Right), IMin(a.Bottom, b.Bottom)};
  if (IsRectEmpty(r)) {
    out = Rect{};
    return false;
  }
  out = r;
  return true;
}

// The smallest rectangle holding both; an empty rectangle adds nothing.
inline Rect UnionRect(const Rect& a, const Rect& b) {
  if (IsRectEmpty(a)) return b;
  if (IsRectEmpty(b)) return a;
  return Rect{IMin(a.Left, b.Left), IMin(a.Top, b.Top), IMax(a.Right, b.Right), IMax(a.Bottom, b.Bottom)};
}

}  // namespace orv
