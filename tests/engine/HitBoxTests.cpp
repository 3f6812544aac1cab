/*
 * Checks the engine's hit boxes: which points hit a box (left and top edges in, right and bottom
 * out), which cursor a box shows, what each kind of box starts with, and how a list picks the
 * front box. Lists are filled with AddFirst, so the box added last is in front and is asked first.
 * A control box passes each mouse event and tick, with the point made local to the box, to the
 * world's current room. The room's answer decides whether the box holds the mouse. The world tests
 * build a harness without an image library, and it sets the global World that they use.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/HitBox.h"
#include "foundation/Exceptions.h"
#include "tests/support/FailureOf.h"

namespace orv {
namespace {

using test::FailureOf;

// Rect gives left, top, right and bottom. So (50,20) on the right edge and (10,60) on the bottom
// edge both miss, while (49,59) is the last pixel inside.
TEST(HitBox, HitTestIncludesLeftTopAndExcludesRightBottom) {
  const THitBox box("B", Rect{10, 20, 50, 60});
  const struct {
    int X, Y;
    bool Hit;
  } kCases[] = {
      {10, 20, true}, {49, 59, true}, {30, 40, true}, {50, 20, false},
      {10, 60, false}, {9, 20, false}, {10, 19, false}, {49, 60, false},
  };
  for (const auto& c : kCases) EXPECT_EQ(box.HitTest(c.X, c.Y), c.Hit) << c.X << "," << c.Y;
}

TEST(HitBox, EmptyOrDisabledBoxIsNeverHit) {
  // BoundsRect takes left, top, width and height: below, 130,70 on a box at 100,50 becomes 30,20.
  // With width 0, even the left edge misses.
  THitBox zeroWidth("Z", BoundsRect(10, 10, 0, 20));
  EXPECT_FALSE(zeroWidth.HitTest(10, 15));
  THitBox box("D", Rect{0, 0, 10, 10});
  EXPECT_TRUE(box.HitTest(5, 5));
  box.SetEnabled(false);
  EXPECT_TRUE(box.Disabled);
  EXPECT_FALSE(box.HitTest(5, 5));
  box.SetEnabled(true);
  EXPECT_TRUE(box.HitTest(5, 5));
}

TEST(HitBox, GetCursorShowsNumbersBelow100AndDefaultOtherwise) {
  const struct {
    int16_t Stored;
    bool Disabled;
    int16_t Shown;
  } kCases[] = {
      {-1, false, -1}, {0, false, 0}, {1, false, 1}, {2, false, 2}, {99, false, 99},
      {100, false, 0}, {101, false, 0}, {1, true, 0}, {-1, true, 0},
  };
  // A stored value of 100 or more shows as 0, the default. A disabled box shows 0 whatever it
  // holds, and -1 passes through as it is.
  for (const auto& c : kCases) {
    THitBox box("C", Rect{0, 0, 5, 5});
    box.SetCursor(c.Stored);
    box.SetEnabled(!c.Disabled);
    EXPECT_EQ(box.GetCursor(1, 1), c.Shown) << c.Stored << (c.Disabled ? " disabled" : "");
  }
}

TEST(HitBox, EachKindStartsWithItsIDCursorAndFlags) {
  const Rect r{1, 2, 3, 4};
  TGoBox go("go1", r);
  TAccessBox access("acc", r);
  TReturnBox back("back", r);
  TRoomScriptBox script("door", r);
  TControlBox control("ctl", r);
  const struct {
    THitBox* Box;
    const char* ID;
    int16_t Cursor;
    bool TracksPress;
  } kCases[] = {
      {&go, "GO1", 0, false},        {&access, "ACC", 0, false}, {&back, "BACK", 0, false},
      {&script, "DOOR", 1, false},   {&control, "CTL", 1, true},
  };
  // Each ID comes back upper-cased. Script and control boxes start with cursor 1 and the others
  // with 0, and only the control box tracks the press.
  for (const auto& c : kCases) {
    EXPECT_EQ(c.Box->GetID(), c.ID);
    EXPECT_EQ(c.Box->Cursor, c.Cursor) << c.ID;
    EXPECT_EQ(c.Box->TracksPress, c.TracksPress) << c.ID;
    EXPECT_FALSE(c.Box->TracksHover) << c.ID;
    EXPECT_FALSE(c.Box->Disabled) << c.ID;
    EXPECT_EQ(c.Box->Bounds, r) << c.ID;
  }
  EXPECT_EQ(go.GetTarget(), "");
  EXPECT_EQ(script.GetScript(), "");
  go.SetTarget("Hall");
  EXPECT_EQ(go.GetTarget(), "Hall");  // stored as given; the callers upper-case
  script.SetScript("open_Door");
  EXPECT_EQ(script.GetScript(), "OPEN_DOOR");
}

// Boxes are listed front first, the way the script adds them (AddFirst).
struct BoxListFixture : ::testing::Test {
  BoxListFixture() {
    A = new THitBox("A", Rect{0, 0, 100, 100});
    B = new THitBox("B", Rect{50, 50, 150, 150});
    List.AddFirst(A);
    List.AddFirst(B);
  }
  THitBoxList List;
  THitBox* A;
  THitBox* B;
};

// B was added last, so it is in front and wins at 60,60. Once disabled, B is passed over and A
// answers there, while at 120,120 only B covered the point, so nothing is found.
TEST_F(BoxListFixture, LaterBoxWinsOverlapUntilDisabled) {
  EXPECT_EQ(List.BoxAt(60, 60), B);
  EXPECT_EQ(List.BoxAt(10, 10), A);
  EXPECT_EQ(List.BoxAt(120, 120), B);
  EXPECT_EQ(List.BoxAt(200, 200), nullptr);
  B->SetEnabled(false);
  EXPECT_EQ(List.BoxAt(60, 60), A);
  EXPECT_EQ(List.BoxAt(120, 120), nullptr);
}

TEST_F(BoxListFixture, FindBoxIgnoresCaseAndFailsWithNilPointer) {
  EXPECT_EQ(List.FindBox("a"), A);
  EXPECT_EQ(List.FindBox("B"), B);
  // An unknown name throws instead of returning null.
  EXPECT_EQ(FailureOf<IxoException>([&] { List.FindBox("c"); }), "NIL pointer detected");
}

// A room that records the control events it gets and answers from a script of results.
class TEventRoom : public TRoom {
 public:
  using TRoom::TRoom;
  // The local point is read from the box at the moment of the event, so each record shows where
  // the box placed it.
  bool ControlEvent(TControlBox* box, uint8_t event) override {
    Events.push_back({event, box->LocalX, box->LocalY});
    return Answer;
  }
  struct TEvent {
    uint8_t Event;
    int32_t X, Y;
    friend bool operator==(const TEvent&, const TEvent&) = default;
  };
  std::vector<TEvent> Events;
  bool Answer = false;
};

TEST(ControlBox, StoresEventDetailsAndPassesEachEventToTheCurrentRoom) {
  test::TWorldHarness h(false);
  auto* room = new TEventRoom("ctl");
  World->AddRoom(room);
  World->CurrentRoom = room;
  TControlBox box("C", BoundsRect(100, 50, 60, 40));

  room->Answer = true;
  EXPECT_TRUE(box.MouseDown(mbRight, ssShift | ssCtrl, 130, 70));
  EXPECT_EQ(box.LocalX, 30);
  EXPECT_EQ(box.LocalY, 20);
  EXPECT_EQ(box.Button, mbRight);
  EXPECT_EQ(box.Shift, ssShift | ssCtrl);
  room->Answer = false;
  // Points are not clipped to the box: 90,45 lies left of and above it and gives -10,-5, and
  // 160,90 on its far edges gives 60,40.
  EXPECT_FALSE(box.MouseDrag(90, 45));
  EXPECT_FALSE(box.MouseHover(101, 51));
  EXPECT_FALSE(box.MouseUp(160, 90));
  room->Answer = true;
  box.Tick(77);  // the result of a tick is ignored
  EXPECT_EQ(box.TickValue, 77);
  // A tick keeps the last local point, so its event carries 60,40 from the release.
  const std::vector<TEventRoom::TEvent> expected = {
      {ControlPress, 30, 20}, {ControlDrag, -10, -5}, {ControlHover, 1, 1}, {ControlRelease, 60, 40}, {ControlTick, 60, 40},
  };
  EXPECT_EQ(room->Events, expected);
  EXPECT_EQ(box.Button, mbRight);  // only a press changes button and shift
}

// A box of no kind of its own in front of a control box: over it, the pointer and the press
// reach neither the box behind nor the room, and nothing holds the mouse.
TEST(HitBox, PlainBoxInFrontTakesThePointerFromTheBoxBehind) {
  test::TWorldHarness h(false);
  auto* room = new TEventRoom("ctl");
  World->AddRoom(room);
  auto* control = new TControlBox("C", Rect{0, 0, 100, 100});
  control->TracksHover = true;
  room->HitBoxes.AddFirst(control);
  auto* plain = new THitBox("P", Rect{20, 20, 40, 40});
  plain->SetCursor(crURL);
  room->HitBoxes.AddFirst(plain);
  World->CurrentRoom = room;
  room->Answer = true;  // the control box would hold the mouse if it got an event

  // The plain box covers 20 to 40 and is in front. At 30,30 its crURL cursor shows, and none of
  // the press, drag, release or tick reaches the control box, though the room would answer true.
  h.Box().MouseMove(30, 30);
  EXPECT_EQ(h.Box().Cursor, crURL);
  h.Box().MouseDown(30, 30);
  h.Box().MouseMove(31, 31);
  h.Box().MouseUp(31, 31);
  World->Tick(1);
  EXPECT_TRUE(room->Events.empty());
  EXPECT_EQ(World->CapturedBox, nullptr);
  EXPECT_EQ(World->CurrentRoom, room);
  EXPECT_EQ(h.Box().Cursor, crURL);

  h.Box().MouseMove(60, 60);  // beside it, the control box gets the pointer
  EXPECT_EQ(room->Events, (std::vector<TEventRoom::TEvent>{{ControlHover, 60, 60}}));
  // The room answered true to the hover, so the control box now holds the mouse.
  EXPECT_EQ(World->CapturedBox, control);
}

TEST(ControlBox, WithoutCurrentRoomNothingHoldsTheMouse) {
  test::TWorldHarness h(false);
  TControlBox box("C", Rect{0, 0, 10, 10});
  // With no current room the event has nowhere to go and yields false, yet the local point is
  // still stored.
  EXPECT_FALSE(box.MouseDown(mbLeft, 0, 3, 4));
  EXPECT_EQ(box.LocalX, 3);
  EXPECT_EQ(box.LocalY, 4);
}

TEST(RoomScriptBox, ClickSendsScriptAndOwnIDToTheCurrentRoom) {
  test::TWorldHarness h(false);
  auto* room = new TRoom("plain");
  World->AddRoom(room);
  World->CurrentRoom = room;
  TRoomScriptBox box("door", Rect{0, 0, 10, 10});
  box.SetScript("nil");
  // "nil" runs nothing. Any other name goes to the room, which knows none, and the message carries
  // the upper-cased script and ID.
  EXPECT_NO_THROW(box.Click());
  box.SetScript("open");
  EXPECT_EQ(FailureOf<IxoException>([&] { box.Click(); }),
            "Caught an attempt to run an unknown script called \"OPEN\" (sender = \"DOOR\")");
}

}  // namespace
}  // namespace orv
