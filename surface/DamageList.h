#pragma once
// The rectangles of a surface whose pixels changed since they were last shown. A new rectangle
// already covered by an entry is dropped; one that covers an entry takes its place; partial
// overlaps are kept as separate entries (no merging into bounding boxes).
#include "foundation/Geometry.h"
#include "foundation/IxoList.h"

namespace orv {

class TDamageNode : public TIxoNode {
 public:
  explicit TDamageNode(const orv::Rect& rect) : Rect(rect) {}

  orv::Rect Rect;  // a changed area in the surface's co-ordinates
};

class TDamageList : public TIxoList {
 public:
  TDamageNode* FirstDamage() const { return static_cast<TDamageNode*>(First); }
  static TDamageNode* NextDamage(const TDamageNode* node) { return static_cast<TDamageNode*>(node->Next); }
};

// Adds rect under the covering rules above.
void AddDamageRect(TDamageList& list, const orv::Rect& rect);

}  // namespace orv
