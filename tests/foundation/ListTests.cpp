/*
 * Tests the intrusive doubly linked list TIxoList and the ID-keyed TIDList. They check the order
 * after adds at either end and the unlinking done by removals, and that removals hand nodes back
 * without freeing them. They also check that Clear and the list's destructor delete nodes from
 * first to last, and how FindID folds case. The Forward and Backward helpers check both link
 * directions by walking from nullptr.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/IxoList.h"

namespace orv {
namespace {

// A node that logs its own destruction, to show which nodes a list frees and in which order.
struct LoggedNode : TIxoNode {
  LoggedNode(std::vector<int>& log, int id) : Log(log), Id(id) {}
  // Each destruction appends Id to a log owned by the test, so that log must outlive every list
  // holding these nodes.
  ~LoggedNode() override { Log.push_back(Id); }
  std::vector<int>& Log;
  int Id;
};

std::vector<TIxoNode*> Forward(const TIxoList& list) {
  std::vector<TIxoNode*> out;
  // Next(nullptr) yields First, and Next on the last node yields nullptr, which ends the walk.
  for (TIxoNode* p = list.Next(nullptr); p; p = list.Next(p)) out.push_back(p);
  return out;
}

std::vector<TIxoNode*> Backward(const TIxoList& list) {
  std::vector<TIxoNode*> out;
  // Prev(nullptr) yields Last, so this lists the nodes in reverse order.
  for (TIxoNode* p = list.Prev(nullptr); p; p = list.Prev(p)) out.push_back(p);
  return out;
}

TEST(IxoList, EmptyListRemovalsGiveNothing) {
  TIxoList list;
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.RemoveFirst(), nullptr);
  EXPECT_EQ(list.RemoveLast(), nullptr);
  EXPECT_EQ(list.Next(nullptr), nullptr);
  EXPECT_EQ(list.Count(), 0);
  // Adding or removing nullptr leaves the list unchanged, as the following IsEmpty and Last checks
  // show.
  list.AddFirst(nullptr);
  list.AddLast(nullptr);
  list.Remove(nullptr);
  list.Clear();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.Last, nullptr);
}

TEST(IxoList, SingleNodeLinksBothEnds) {
  TIxoList list;
  auto* a = new TIxoNode;
  list.AddFirst(a);
  EXPECT_EQ(list.First, a);
  EXPECT_EQ(list.Last, a);
  EXPECT_EQ(list.Next(nullptr), a);
  EXPECT_EQ(list.Prev(nullptr), a);
  EXPECT_EQ(list.Next(a), nullptr);
  list.Remove(a);
  EXPECT_EQ(list.First, nullptr);
  EXPECT_EQ(list.Last, nullptr);
  // Remove only unlinks a, so the test must delete it itself.
  delete a;
}

TEST(IxoList, AddRemoveKeepsOrderAndLinks) {
  TIxoList list;
  TIxoNode *a = new TIxoNode, *b = new TIxoNode, *c = new TIxoNode, *d = new TIxoNode;
  list.AddLast(b);
  list.AddFirst(a);
  list.AddLast(c);
  list.AddLast(d);
  EXPECT_EQ(Forward(list), (std::vector<TIxoNode*>{a, b, c, d}));
  EXPECT_EQ(Backward(list), (std::vector<TIxoNode*>{d, c, b, a}));
  EXPECT_EQ(list.Count(), 4);
  EXPECT_TRUE(list.Contains(c));

  list.Remove(b);  // a middle node
  EXPECT_EQ(b->Next, nullptr);
  EXPECT_EQ(b->Prev, nullptr);
  EXPECT_FALSE(list.Contains(b));
  EXPECT_EQ(Forward(list), (std::vector<TIxoNode*>{a, c, d}));
  EXPECT_EQ(Backward(list), (std::vector<TIxoNode*>{d, c, a}));

  EXPECT_EQ(list.RemoveFirst(), a);
  EXPECT_EQ(list.RemoveLast(), d);
  EXPECT_EQ(list.First, c);
  EXPECT_EQ(c->Prev, nullptr);
  EXPECT_EQ(c->Next, nullptr);

  // A removed node can join another list.
  TIxoList other;
  // Here b and a hold null links after their removal, so other accepts them; both lists free their
  // remaining nodes at scope end, leaving only d to delete by hand.
  other.AddLast(b);
  other.AddLast(a);
  EXPECT_EQ(Forward(other), (std::vector<TIxoNode*>{b, a}));
  delete d;
}

TEST(IxoList, ClearAndDestructionFreeFromFirstToLast) {
  std::vector<int> log;
  {
    TIxoList list;
    list.Clear();
    EXPECT_TRUE(log.empty());
    for (int i = 1; i <= 3; ++i) list.AddLast(new LoggedNode(log, i));
    list.Clear();
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(list.IsEmpty());
    list.AddFirst(new LoggedNode(log, 4));
    list.AddFirst(new LoggedNode(log, 5));
    // The two AddFirst calls give the order 5, 4, so RemoveLast returns 4; node 5 stays and is
    // freed by the destructor, which appends 5 to the log last.
    auto* kept = static_cast<LoggedNode*>(list.RemoveLast());
    EXPECT_EQ(kept->Id, 4);
    delete kept;  // removal handed it back unfreed
  }
  EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(IDList, FindIDFoldsOnlyAsciiLettersAndFindsTheFirst) {
  TIDList list;
  auto* first = new TIDNode("Map Room");
  auto* second = new TIDNode("MAP ROOM");
  auto* accented = new TIDNode("\xe9t\xe9");  // lower-case e-acute, Latin-1
  list.AddLast(first);
  list.AddLast(second);
  list.AddLast(accented);

  // GetID returns the ID with its ASCII letters upper-cased.
  EXPECT_EQ(first->GetID(), "MAP ROOM");
  EXPECT_EQ(list.FindID("map rOOm"), first);
  EXPECT_EQ(list.FindID("\xe9t\xe9"), accented);
  EXPECT_EQ(accented->GetID(), "\xe9T\xe9");
  EXPECT_EQ(list.FindID("\xc9T\xc9"), nullptr);  // upper-case E-acute is another byte
  EXPECT_EQ(list.FindID("map"), nullptr);
  first->SetID("other");
  // Once first no longer matches, the lookup reaches second, which shows FindID returns the
  // earliest match in list order.
  EXPECT_EQ(list.FindID("MAP ROOM"), second);
}

}  // namespace
}  // namespace orv
