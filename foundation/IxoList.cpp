/*
 * Keeps an intrusive doubly linked list that owns its nodes: removing unlinks a node and hands it
 * back, while Clear and the destructor delete every node still in the list. First and Last are
 * both null exactly when the list is empty, and every add or remove keeps the two ends consistent.
 * TIDList adds a search by name that ignores ASCII case.
 */
#include "foundation/IxoList.h"

namespace orv {

TIxoList::~TIxoList() { Clear(); }

// The count is found by walking the whole list, so each call costs time in proportion to its
// length.
int16_t TIxoList::Count() const {
  int16_t n = 0;
  for (TIxoNode* p = First; p; p = p->Next) ++n;
  return n;
}

void TIxoList::AddFirst(TIxoNode* node) {
  // A null node is ignored rather than linked in.
  if (!node) return;
  node->Next = First;
  node->Prev = nullptr;
  if (First)
    First->Prev = node;
  else
    Last = node;
  First = node;
}

void TIxoList::AddLast(TIxoNode* node) {
  if (!node) return;
  node->Prev = Last;
  node->Next = nullptr;
  if (Last)
    Last->Next = node;
  else
    First = node;
  Last = node;
}

TIxoNode* TIxoList::RemoveFirst() {
  TIxoNode* node = First;
  if (!node) return nullptr;
  First = node->Next;
  node->Next = nullptr;
  // After the last node goes, Last is cleared too, so an empty list has both ends null.
  if (First)
    First->Prev = nullptr;
  else
    Last = nullptr;
  return node;
}

TIxoNode* TIxoList::RemoveLast() {
  TIxoNode* node = Last;
  if (!node) return nullptr;
  Last = node->Prev;
  node->Prev = nullptr;
  if (Last)
    Last->Next = nullptr;
  else
    First = nullptr;
  return node;
}

// A node between the ends is unlinked through its own neighbours; nothing checks that it belongs
// to this list.
void TIxoList::Remove(TIxoNode* node) {
  if (!node) return;
  if (node == First) {
    RemoveFirst();
  } else if (node == Last) {
    RemoveLast();
  } else {
    if (node->Prev) node->Prev->Next = node->Next;
    if (node->Next) node->Next->Prev = node->Prev;
    node->Next = nullptr;
    node->Prev = nullptr;
  }
}

bool TIxoList::Contains(const TIxoNode* node) const {
  for (TIxoNode* p = First; p; p = p->Next)
    if (p == node) return true;
  return false;
}

void TIxoList::Clear() {
  while (TIxoNode* node = RemoveFirst()) delete node;
}

std::string UpperCaseAscii(std::string_view text) {
  std::string out(text);
  // Only 'a' to 'z' change; every other byte, including non-ASCII ones, is kept as it is.
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

TIDNode* TIDList::FindID(std::string_view name) const {
  // Only the query is upper-cased, so a match requires IDs to be stored upper-cased already; the
  // first match in list order wins.
  const std::string wanted = UpperCaseAscii(name);
  for (TIxoNode* p = First; p; p = p->Next) {
    auto* id = static_cast<TIDNode*>(p);
    if (id->GetID() == wanted) return id;
  }
  return nullptr;
}

}  // namespace orv
