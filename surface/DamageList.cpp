#include "surface/DamageList.h"

#include <cstdlib>

namespace orv {

namespace {

// A move by delta keeps no pixel of area where it can still be seen.
bool LeavesNothing(const Rect& area, Point delta) {
  return std::abs(delta.X) >= RectWidth(area) || std::abs(delta.Y) >= RectHeight(area);
}

// The entries follow the pixels of area. An entry wholly inside moves and is clipped to area
// (dropped when nothing of it stays); one reaching outside keeps its place, whose outside part
// did not move, and grows to take in its moved inside part.
void MoveEntries(TDamageList& list, const Rect& area, Point delta) {
  TDamageNode* next = nullptr;
  for (TDamageNode* node = list.FirstDamage(); node; node = next) {
    next = TDamageList::NextDamage(node);
    Rect inside;
    if (!IntersectRect(inside, node->Rect, area)) continue;
    Rect moved;
    const bool stays = IntersectRect(moved, RectAdd(inside, delta), area);
    if (inside == node->Rect) {
      if (stays) {
        node->Rect = moved;
      } else {
        list.Remove(node);
        delete node;
      }
    } else if (stays) {
      node->Rect = UnionRect(node->Rect, moved);
    }
  }
}

// The strips of area that a move by delta leaves without pixels.
void AddUncovered(TDamageList& list, const Rect& area, Point delta) {
  if (delta.X > 0) AddDamageRect(list, Rect{area.Left, area.Top, area.Left + delta.X, area.Bottom});
  if (delta.X < 0) AddDamageRect(list, Rect{area.Right + delta.X, area.Top, area.Right, area.Bottom});
  if (delta.Y > 0) AddDamageRect(list, Rect{area.Left, area.Top, area.Right, area.Top + delta.Y});
  if (delta.Y < 0) AddDamageRect(list, Rect{area.Left, area.Bottom + delta.Y, area.Right, area.Bottom});
}

}  // namespace

void AddDamageRect(TDamageList& list, const orv::Rect& rect) {
  for (TDamageNode* node = list.FirstDamage(); node; node = TDamageList::NextDamage(node)) {
    orv::Rect common;
    if (!IntersectRect(common, rect, node->Rect)) continue;
    if (common == rect) return;  // already covered
    if (common == node->Rect) {  // the new rectangle covers this entry: it takes its place
      node->Rect = rect;
      return;
    }
  }
  list.AddLast(new TDamageNode(rect));
}

void AddDamageScroll(TDamageList& list, const orv::Rect& area, Point delta) {
  if (IsRectEmpty(area) || delta == Point{}) return;
  if (list.ScrollPending && list.Scroll.Area != area) {
    // One scroll at a time: this one is sent as pixels.
    AddDamageRect(list, area);
    return;
  }
  const Point total = list.ScrollPending ? PointAdd(list.Scroll.Delta, delta) : delta;
  if (LeavesNothing(area, delta) || LeavesNothing(area, total)) {
    // Every pixel of area is sent again, so moving what the screen shows would gain nothing.
    list.ScrollPending = false;
    AddDamageRect(list, area);
    return;
  }
  MoveEntries(list, area, delta);
  list.ScrollPending = total != Point{};
  list.Scroll = TPendingScroll{area, total};
  AddUncovered(list, area, delta);
}

void AddExposedRect(TDamageList& list, const orv::Rect& rect) {
  AddDamageRect(list, rect);
  Rect inside, moved;
  if (list.ScrollPending && IntersectRect(inside, rect, list.Scroll.Area) &&
      IntersectRect(moved, RectAdd(inside, list.Scroll.Delta), list.Scroll.Area))
    AddDamageRect(list, moved);
}

void ClearDamageList(TDamageList& list) {
  list.Clear();
  list.ScrollPending = false;
}

}  // namespace orv
