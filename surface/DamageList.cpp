#include "surface/DamageList.h"

namespace orv {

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

}  // namespace orv
