#pragma once
// The rectangles of a surface whose pixels changed since they were last shown. A new rectangle
// already covered by an entry is dropped; one that covers an entry takes its place; partial
// overlaps are kept as separate entries (no merging into bounding boxes).
//
// Besides the rectangles the list may hold one pending scroll: the pixels of an area moved by
// a distance since the screen last showed them. The screen then moves what it already shows
// by the same distance before the rectangles are sent, so that only what the scroll uncovered
// or what was drawn anew is sent again. The rectangles are always in the surface's present
// co-ordinates: those recorded before a scroll are moved and clipped by it.
#include "foundation/Geometry.h"
#include "foundation/IxoList.h"

namespace orv {

class TDamageNode : public TIxoNode {
 public:
  explicit TDamageNode(const orv::Rect& rect) : Rect(rect) {}

  orv::Rect Rect;  // a changed area in the surface's co-ordinates
};

// A scroll not yet shown: the pixels of Area moved by Delta.
struct TPendingScroll {
  Rect Area;
  Point Delta;
};

class TDamageList : public TIxoList {
 public:
  TDamageNode* FirstDamage() const { return static_cast<TDamageNode*>(First); }
  static TDamageNode* NextDamage(const TDamageNode* node) { return static_cast<TDamageNode*>(node->Next); }

  bool ScrollPending = false;
  TPendingScroll Scroll;
};

// Adds rect under the covering rules above.
void AddDamageRect(TDamageList& list, const orv::Rect& rect);

// Records that the pixels of area moved by delta: the rectangles recorded so far move with them
// (clipped to area), the scroll joins one pending for the same area, and the strips of area that
// the move uncovers are added. A scroll that leaves nothing of area in place, or one of another
// area than the pending one, is recorded as the whole area instead.
void AddDamageScroll(TDamageList& list, const orv::Rect& area, Point delta);

// Adds rect of the screen whose shown pixels were lost (an expose). The screen still shows the
// surface as it was before a pending scroll, which is about to move those lost pixels along with
// the rest, so where the scroll takes them is damage too.
void AddExposedRect(TDamageList& list, const orv::Rect& rect);

// Forgets every rectangle and the pending scroll.
void ClearDamageList(TDamageList& list);

}  // namespace orv
