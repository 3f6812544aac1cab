#pragma once
// Intrusive doubly linked lists. The links live in the node, so a node is in at most one
// list at a time. A list frees its nodes (through their virtual destructors) on Clear and
// when it is destroyed; the removal operations hand a node back unfreed to the caller.
// Adding a node that is already in a list, or removing one from a list that does not hold
// it, is a caller error the list does not detect.
#include <cstdint>
#include <string>
#include <string_view>

namespace orv {

class TIxoList;

class TIxoNode {
 public:
  TIxoNode() = default;
  TIxoNode(const TIxoNode&) = delete;
  TIxoNode& operator=(const TIxoNode&) = delete;
  virtual ~TIxoNode() = default;

  TIxoNode* Next = nullptr;
  TIxoNode* Prev = nullptr;
};

class TIxoList {
 public:
  TIxoList() = default;
  TIxoList(const TIxoList&) = delete;
  TIxoList& operator=(const TIxoList&) = delete;
  virtual ~TIxoList();

  int16_t Count() const;
  bool IsEmpty() const { return First == nullptr; }
  void AddFirst(TIxoNode* node);
  void AddLast(TIxoNode* node);
  TIxoNode* RemoveFirst();
  TIxoNode* RemoveLast();
  void Remove(TIxoNode* node);
  // Next(nullptr) is First; Prev(nullptr) is Last.
  TIxoNode* Next(TIxoNode* node) const { return node ? node->Next : First; }
  TIxoNode* Prev(TIxoNode* node) const { return node ? node->Prev : Last; }
  bool Contains(const TIxoNode* node) const;
  void Clear();

  TIxoNode* First = nullptr;
  TIxoNode* Last = nullptr;
};

// Upper-cases the letters a-z only; every other byte stays as it is.
std::string UpperCaseAscii(std::string_view text);

class TIDNode : public TIxoNode {
 public:
  explicit TIDNode(std::string_view id) { SetID(id); }
  void SetID(std::string_view id) { ID = UpperCaseAscii(id); }
  const std::string& GetID() const { return ID; }

 protected:
  std::string ID;
};

class TIDList : public TIxoList {
 public:
  // The first node from First whose ID equals the upper-cased name, or nullptr.
  TIDNode* FindID(std::string_view name) const;
};

}  // namespace orv
