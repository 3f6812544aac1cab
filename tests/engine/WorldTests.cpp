/*
 * Tests TWorld through the harness: view sizing, starting and changing rooms inside the busy
 * bracket, the room stack, the mouse and tick path from the fake paint box to hit boxes and
 * control boxes, painting WORK onto the fake screen, failure handling and the bridge to a quiz
 * host. TTrackRoom logs the calls the world makes on a room and can throw at a chosen place. That
 * reveals the order of a room change's steps. It also sorts the failures that become "Quit game?"
 * dialogs from those passed on with a step suffix. kScript builds a plain hall and two tracked
 * rooms that share one picture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "foundation/Exceptions.h"
#include "foundation/Text.h"
#include "surface/KV8ImageData.h"
#include "tests/support/FailureOf.h"

namespace orv {
namespace {

using test::FailureOf;
using test::PicturePixel;
using test::TWorldHarness;

// Every failure the world shows in a dialog ends with this question; the fake dialogs' Answers
// decide QuitRequested.
const std::string kQuit = "\r\n\r\nQuit game?";

// A room that logs what the world does to it and fails on request at one named place
// ("Enter", "Leave", "Display", "Script", "Event0".."Event4") with one kind of failure.
class TTrackRoom : public TRoom {
 public:
  // Engine is an SMException, the kind the world reports in a dialog; the other kinds show how
  // failures of other types pass on.
  enum class TFailure { Engine, RunTime, Conversion, Abort };
  using TRoom::TRoom;

  // Logs before the check so a failing call still appears, then runs the base Enter so
  // scroll-relative boxes are placed.
  void Enter(const std::string& previous) override {
    Log.push_back("Enter " + previous);
    Check("Enter");
    TRoom::Enter(previous);
  }
  void Leave() override {
    Log.push_back("Leave");
    Check("Leave");
    TRoom::Leave();
  }
  void Display(TKV8ImageData* surface) override {
    Log.push_back("Display");
    Check("Display");
    TRoom::Display(surface);
  }
  // Only logs and checks: unlike TRoom it accepts every script name, which is how FOCUS reaches
  // the log.
  void RunScript(const std::string& name, const std::string& argument) override {
    Log.push_back("Script " + name + " " + argument);
    Check("Script");
  }
  // Logs the event number with the box-local point and TickValue, then returns Answer, which the
  // world takes as whether the box keeps the mouse.
  bool ControlEvent(TControlBox* box, uint8_t event) override {
    Log.push_back(Format("Event%d %d,%d t%d", event, box->LocalX, box->LocalY, box->TickValue));
    Check(Format("Event%d", event));
    return Answer;
  }

  // Throws only when place equals FailAt, so clearing FailAt turns the failure off.
  void Check(const std::string& place) {
    if (place != FailAt) return;
    switch (Failure) {
      case TFailure::Engine:
        throw SMException("engine trouble at " + place);
      case TFailure::RunTime:
        throw std::runtime_error("run-time trouble at " + place);
      case TFailure::Conversion:
        throw ConvertException("'" + place + "' is not a valid integer value");
      case TFailure::Abort:
        throw AbortException();
    }
  }

  std::vector<std::string> Log;
  std::string FailAt;
  TFailure Failure = TFailure::Engine;
  bool Answer = true;
};

// In the hall, totower sits at 10,10 size 50 with the ACTION cursor, lever sends NIL, nowhere gets
// no target, and tocellar gets its target from HACT. The tower has a URL back box at 0,0 size 30
// and the control box pad at 100,100 size 100. The cellar shows the tower picture under ROOMFLAG
// 0, which mirrors it horizontally.
const std::vector<std::string> kScript = {
    "BEGIN hall",
    "ROOM hall The Hall",
    "PIC hall",
    "GOBOX totower 10 10 50 50 tower ACTION",
    "RSB lever 100 10 20 20 nil",
    "HBX GO nowhere 200 10 20 20",
    "HBX GO tocellar 250 10 20 20",
    "HACT tocellar cellar",
    "TRACKROOM tower",
    "PIC tower",
    "BACKBOX back 0 0 30 30 url",
    "GOBOX tocellar 40 0 30 30 cellar",
    "CONTROLBOX pad 100 100 100 100 drag",
    "TRACKROOM cellar",
    "PIC tower",
    "ROOMFLAG 0",
    "BACKBOX back 0 0 30 30",
    "GOBOX tohall 40 0 30 30 hall",
};

struct WorldTest : ::testing::Test {
  void SetUp() override {
    // TRACKROOM lines make TTrackRoom; TearDown removes the class again so other tests are
    // unaffected.
    RegisterRoomClass("TRACK", [](std::string_view name) -> TRoom* { return new TTrackRoom(name); });
    H.Build(kScript);
    ASSERT_EQ(H.W().Rooms.Count(), 3);
    ASSERT_TRUE(H.Dialogs.Boxes.empty());
  }
  void TearDown() override { RegisterRoomClass("TRACK", nullptr); }

  TWorld& W() { return H.W(); }
  TTrackRoom& Tower() { return *static_cast<TTrackRoom*>(H.Room("tower")); }
  TTrackRoom& Cellar() { return *static_cast<TTrackRoom*>(H.Room("cellar")); }
  TControlBox& Pad() { return *static_cast<TControlBox*>(Tower().FindHitBox("pad")); }
  // Enters the tower from the hall, then forgets what happened so far.
  void StartInTower() {
    W().Start();
    W().GoRoom("tower");
    ASSERT_EQ(H.CurrentID(), "TOWER");
    Tower().Log.clear();
    H.Dialogs.Boxes.clear();
  }
  // The screen shows picture at the scroll position, one pixel in from the corner.
  void ExpectScreenShows(int picture, int sx, int sy, bool flipH = false) {
    for (int y = 0; y < 300; y += 29)
      for (int x = 0; x < 400; x += 37) {
        const int px = flipH ? sx + 399 - x : sx + x;
        // The screen has a one-pixel frame around the view, so screen (x+1, y+1) shows WORK (x,
        // y).
        ASSERT_EQ(H.Screen().Pixel(x + 1, y + 1), PicturePixel(picture, px, sy + y)) << x << "," << y;
      }
  }

  TWorldHarness H;
};

// The panel is the view plus one pixel on each side. Until a room is current, input is blocked:
// mouse events reach nothing and no cursor is set.
TEST_F(WorldTest, CreationPlacesTheViewAndNothingFlowsBeforeTheFirstRoom) {
  EXPECT_EQ(ViewWidth, 400);
  EXPECT_EQ(ViewHeight, 300);
  EXPECT_EQ(H.Panel.ClientWidth, 402);
  EXPECT_EQ(H.Panel.ClientHeight, 302);
  EXPECT_EQ(H.Box().Bounds, (Rect{0, 0, 402, 302}));
  EXPECT_EQ(H.Box().Events, &W());
  EXPECT_TRUE(W().InputBlocked());
  H.Box().MouseDown(20, 20);
  H.Box().MouseMove(20, 20);
  EXPECT_EQ(W().CurrentRoom, nullptr);
  EXPECT_TRUE(H.Box().CursorHistory.empty());
}

// The view is each cap clipped to the 560 by 674 extent: caps of 1000 give 560 by 674, while 10 by
// 20 stays. A Paint before Initialize draws neither frame nor pixels. The globals are restored
// afterwards for the other tests.
TEST(World, ViewSizeFollowsTheCapsAndPaintBeforeInitializeDoesNothing) {
  TFakeDialogs dialogs;
  TFakeAppServices services;
  const struct {
    uint16_t MaxW, MaxH, W, H;
  } kCases[] = {{400, 300, 400, 300}, {1000, 1000, 560, 674}, {560, 674, 560, 674}, {10, 20, 10, 20}};
  for (const auto& c : kCases) {
    MaxViewWidth = c.MaxW;
    MaxViewHeight = c.MaxH;
    TFakeViewPanel panel;
    TWorld world(panel);
    EXPECT_EQ(ViewWidth, c.W);
    EXPECT_EQ(ViewHeight, c.H);
    EXPECT_EQ(panel.ClientWidth, c.W + 2);
    panel.Box()->Paint();
    EXPECT_TRUE(panel.Box()->Frames.empty());
    EXPECT_TRUE(panel.Box()->Recording().Transfers.empty());
  }
  MaxViewWidth = 400;
  MaxViewHeight = 300;
}

// Start shows the hourglass while busy and the default cursor after, and pushes nothing. With the
// mouse at 1000,1000 no box lies under it, so the view cursor is 0.
TEST_F(WorldTest, StartEntersTheStartRoomInsideTheBusyBracket) {
  H.Services.MousePos = Point{1000, 1000};
  bool busyDuringChange = false;
  H.Services.OnProcessMessages = [&] { busyDuringChange = busyDuringChange || W().Busy(); };
  W().Start();
  EXPECT_EQ(H.CurrentID(), "HALL");
  EXPECT_TRUE(busyDuringChange);
  EXPECT_FALSE(W().Busy());
  EXPECT_EQ(H.Services.ProcessMessagesCalls, 3);  // busy on, step A, busy off
  EXPECT_EQ(H.Services.ScreenCursorHistory,
            (std::vector<TScreenCursor>{TScreenCursor::HourGlass, TScreenCursor::Default}));
  EXPECT_TRUE(H.Stack().empty());
  EXPECT_EQ(H.Box().Cursor, 0);  // the mouse lies outside every box
  EXPECT_TRUE(H.Screen().Transfers.empty());  // nothing reaches the screen before a tick
}

// The mouse is in screen coordinates, taken relative to the box origin. 320,220 is view 20,20,
// inside totower (10..60), so cursor 1 applies. 360,260 is view 60,60, past the exclusive right
// and bottom, so the default cursor 0 applies.
TEST_F(WorldTest, CursorAfterARoomChangeIsTheOneOfTheBoxUnderTheMouse) {
  H.Box().Origin = Point{300, 200};
  const struct {
    Point Mouse;
    int16_t Cursor;
  } kCases[] = {{{320, 220}, 1}, {{300 + 59, 200 + 59}, 1}, {{300 + 60, 200 + 60}, 0}, {{0, 0}, 0}};
  for (const auto& c : kCases) {
    H.Services.MousePos = c.Mouse;
    W().GoRoom("hall");
    EXPECT_EQ(H.Box().Cursor, c.Cursor) << c.Mouse.X << "," << c.Mouse.Y;
  }
  W().SetDefaultCursor(2);
  H.Services.MousePos = Point{0, 0};
  W().GoRoom("hall");  // leaving the hall puts the default cursor back to 0 before it is used
  EXPECT_EQ(H.Box().Cursor, 0);
}

// A tick sends only the damaged part of WORK to the screen. It selects the library palette and
// then nullptr around the transfers and draws the frame once for each showing. A tick with no
// damage sends nothing but still adds to TickCount.
TEST_F(WorldTest, TickShowsTheDamageThroughTheLibraryPaletteAndDrawsTheFrame) {
  W().Start();
  W().Tick(1);
  ExpectScreenShows(0, 0, 0);
  EXPECT_FALSE(H.Screen().Transfers.empty());
  EXPECT_EQ(H.Box().Frames, (std::vector<Rect>{{0, 0, 402, 302}}));
  EXPECT_EQ(H.Screen().Selections, (std::vector<const TPalette*>{&H.Library->GetHPal(), nullptr}));
  EXPECT_FALSE(W().Work->HasDamage());
  EXPECT_EQ(W().TickCount, 1);

  const size_t transfers = H.Screen().Transfers.size();
  W().Tick(2);  // nothing damaged: nothing shown
  EXPECT_EQ(H.Screen().Transfers.size(), transfers);
  EXPECT_EQ(H.Box().Frames.size(), 1u);
  EXPECT_EQ(W().TickCount, 3);

  W().GoRoom("cellar");  // the cellar shows the tower picture mirrored
  W().Tick(1);
  ExpectScreenShows(1, 0, 0, true);
  EXPECT_EQ(H.Box().Frames.size(), 2u);
}

// Paint takes a box rectangle, makes its inner part WORK damage and shows only that. Because of
// the frame, box (50,60) shows WORK (49,59), and the exclusive right and bottom leave (70,80)
// untouched. A rectangle over the frame alone moves no pixels but redraws the frame.
TEST_F(WorldTest, PaintAddsTheExposedPartAsDamageAndShowsIt) {
  W().Start();
  W().Tick(1);
  H.Screen().Fill(0);
  H.Screen().Transfers.clear();
  H.Box().Paint(Rect{50, 60, 70, 80});
  ASSERT_FALSE(H.Screen().Transfers.empty());
  for (const auto& t : H.Screen().Transfers) {
    EXPECT_GE(t.Dest.Left, 50);
    EXPECT_GE(t.Dest.Top, 60);
    EXPECT_LE(t.Dest.Right, 70);
    EXPECT_LE(t.Dest.Bottom, 80);
  }
  EXPECT_EQ(H.Screen().Pixel(50, 60), PicturePixel(0, 49, 59));
  EXPECT_EQ(H.Screen().Pixel(69, 79), PicturePixel(0, 68, 78));
  EXPECT_EQ(H.Screen().Pixel(70, 80), 0);
  EXPECT_EQ(H.Box().Frames.size(), 2u);
  H.Screen().Transfers.clear();
  H.Box().Paint(Rect{0, 0, 1, 302});  // only the frame: no pixels, the frame again
  EXPECT_TRUE(H.Screen().Transfers.empty());
  EXPECT_EQ(H.Box().Frames.size(), 3u);
}

// A room moved the view's pixels by 20 (a scroll not shown yet) when the screen lost a square:
// the square's lost pixels move with the scroll, and the place they go is sent too.
TEST_F(WorldTest, APaintWhileAScrollIsPendingLeavesNoStaleBand) {
  W().Start();
  W().Tick(1);
  // Moves WORK's pixels 20 to the right without showing them, which leaves a scroll pending in
  // Damage.
  W().Work->MoveRect(Rect{0, 0, 380, 300}, Point{20, 0});
  ASSERT_TRUE(W().Work->Damage.ScrollPending);
  TBitmapInfo info;
  info.bmiHeader.biWidth = 52;
  info.bmiHeader.biHeight = 50;
  const std::vector<uint8_t> lost(52 * 50, 0xFE);
  // Overwrites a 50 by 50 square of the screen with 0xFE, standing for pixels the screen has lost.
  H.Screen().TransferSegment(TSegmentTransfer{101, 101, 50, 50, 0, 0, lost.data(), &info});
  H.Box().Paint(Rect{101, 101, 151, 151});
  // Afterwards every screen pixel must match WORK.
  int wrong = 0;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 400; ++x) wrong += H.Screen().Pixel(x + 1, y + 1) != W().Work->GetPixel(Point{x, y});
  EXPECT_EQ(wrong, 0);
}

// With origin 5,5 and the mouse at 25,25 the pointer is at view 20,20, which after the change is
// over the tower's back box, so its URL cursor 2 is set. The change also sets
// wfCursorRefreshPending; the next tick handles it with one pointer refresh and clears it.
TEST_F(WorldTest, GoBoxesAndReturnBoxesChangeRoomsAndRequestACursorRefresh) {
  W().Start();
  H.Box().Origin = Point{5, 5};
  H.Services.MousePos = Point{25, 25};
  H.Box().MouseDown(20, 20);  // "totower"
  EXPECT_EQ(H.CurrentID(), "TOWER");
  EXPECT_EQ(Tower().Log, (std::vector<std::string>{"Enter HALL", "Display"}));
  EXPECT_EQ(H.Stack(), (std::vector<std::string>{"HALL"}));
  EXPECT_EQ(H.Box().Cursor, 2);  // the back box under the mouse in the tower
  EXPECT_TRUE(W().Flags & wfCursorRefreshPending);
  // Reset so the refresh can be seen to set the cursor again.
  H.Box().Cursor = 0;
  W().Tick(1);
  // The refresh was a move under the still pointer, over the back box.
  EXPECT_EQ(H.Box().PointerRefreshes, 1);
  EXPECT_EQ(H.Box().Cursor, 2);
  EXPECT_FALSE(W().Flags & wfCursorRefreshPending);
  W().Tick(1);
  EXPECT_EQ(H.Box().PointerRefreshes, 1);

  H.Box().MouseDown(5, 5);  // "back"
  EXPECT_EQ(H.CurrentID(), "HALL");
  EXPECT_TRUE(H.Stack().empty());
  EXPECT_EQ(Tower().Log.back(), "Leave");
}

// A room that scrolls so that the map point under the pointer stays where the pointer is in
// the view, the way the map room follows the pointer: what lies under a still pointer changes.
class TFollowRoom : public TRoom {
 public:
  using TRoom::TRoom;
  // For a hover the box-local x is the map point, and scrolling to it minus the old scroll keeps
  // that point under the pointer. View x 100 at scroll 0 gives 100-0=100; the next offer is map
  // point 200, and 200-100=100 changes nothing.
  bool ControlEvent(TControlBox* box, uint8_t event) override {
    Seen.push_back(Point{box->LocalX, box->LocalY});
    if (event == ControlHover) SetScrollX(box->LocalX - ScrollX);
    return false;
  }
  std::vector<Point> Seen;
};

// A hover that scrolls sets wfCursorRefreshPending, so the next tick refreshes the pointer and
// offers the new map point; a refresh that scrolls nothing asks for no further one.
TEST(WorldPointer, AHoverThatScrollsTheRoomIsTestedAgainAtTheNextTick) {
  TWorldHarness h;
  RegisterRoomClass("FOLLOW", [](std::string_view name) -> TRoom* { return new TFollowRoom(name); });
  h.Build({"BEGIN land", "FOLLOWROOM land", "PIC hall", "CONTROLBOX %000000map 0 0 560 674"});
  RegisterRoomClass("FOLLOW", nullptr);
  h.W().Start();
  auto& room = *static_cast<TFollowRoom*>(h.W().CurrentRoom);
  // TracksHover makes plain moves reach ControlEvent as hovers.
  room.HitBoxes.FindBox("%000000map")->TracksHover = true;

  h.Box().MouseMove(100, 40);  // map point 100: the room scrolls by 100
  EXPECT_EQ(room.ScrollX, 100);
  EXPECT_TRUE(h.W().Flags & wfCursorRefreshPending);
  h.W().Tick(1);  // the same view point is now map point 200; no scroll this time
  EXPECT_EQ(room.Seen, (std::vector<Point>{{100, 40}, {200, 40}}));
  EXPECT_EQ(room.ScrollX, 100);
  EXPECT_FALSE(h.W().Flags & wfCursorRefreshPending);
  h.W().Tick(1);
  EXPECT_EQ(room.Seen.size(), 2u) << "no refresh without a scroll";
  EXPECT_EQ(h.Box().PointerRefreshes, 1);

  // A pointer that has left the view is not brought back by a refresh.
  h.Box().MouseMove(150, 40);
  h.Box().MouseLeave();
  h.W().Tick(1);
  // Only the move reached the room; the tick after MouseLeave offered nothing.
  EXPECT_EQ(room.Seen.size(), 3u);
}

// GoBack pops the last room and enters it without pushing the room it leaves; with an empty stack
// it does nothing and reports nothing.
TEST_F(WorldTest, GoingBackRetracesTheRoomsAndThenDoesNothing) {
  W().Start();
  W().GoRoom("tower");
  W().GoRoom("cellar");
  EXPECT_EQ(H.Stack(), (std::vector<std::string>{"HALL", "TOWER"}));
  W().GoBack();
  EXPECT_EQ(H.CurrentID(), "TOWER");
  EXPECT_EQ(H.Stack(), (std::vector<std::string>{"HALL"}));
  EXPECT_EQ(Tower().Log.back(), "Display");
  EXPECT_EQ(Tower().Log[Tower().Log.size() - 2], "Enter CELLAR");
  W().GoBack();
  EXPECT_EQ(H.CurrentID(), "HALL");
  EXPECT_TRUE(H.Stack().empty());
  W().GoBack();
  EXPECT_EQ(H.CurrentID(), "HALL");
  EXPECT_TRUE(H.Stack().empty());
  EXPECT_TRUE(H.Dialogs.Boxes.empty());
}

// Twelve changes push twelve rooms, but only the last ten are kept in the order they were left;
// popping an empty stack gives nullptr.
TEST_F(WorldTest, TheStackKeepsTheTenMostRecentRooms) {
  W().Start();
  const char* kRooms[] = {"tower", "cellar", "hall"};
  std::vector<std::string> left;
  for (int i = 0; i < 12; ++i) {
    left.push_back(H.CurrentID());
    W().GoRoom(kRooms[i % 3]);
  }
  EXPECT_EQ(W().RoomStack.Count(), 10);
  EXPECT_EQ(H.Stack(), std::vector<std::string>(left.end() - 10, left.end()));
  TRoomStack stack;
  EXPECT_EQ(stack.Pop(), nullptr);
}

// Going to the current room runs Leave, then Enter with its own name, and pushes it.
TEST_F(WorldTest, GoingToTheCurrentRoomLeavesAndEntersItAgain) {
  StartInTower();
  W().GoRoom("TOWER");
  EXPECT_EQ(Tower().Log, (std::vector<std::string>{"Leave", "Enter TOWER", "Display"}));
  EXPECT_EQ(H.Stack(), (std::vector<std::string>{"HALL", "TOWER"}));
  W().GoBack();  // pops TOWER, the current room: counts as no change
  EXPECT_EQ(H.CurrentID(), "TOWER");
  EXPECT_EQ(H.Stack(), (std::vector<std::string>{"HALL", "TOWER", "TOWER"}));
}

// An unknown name is reported before anything is left: no room call, no stack or cursor change,
// and the world is not busy afterwards. The dialog's answer alone decides QuitRequested.
TEST_F(WorldTest, UnknownRoomIsReportedAndNothingChanges) {
  for (bool quit : {false, true}) {
    W().Start();
    W().GoRoom("tower");
    const auto stack = H.Stack();
    const auto cursors = H.Box().CursorHistory;
    Tower().Log.clear();
    H.Dialogs.Boxes.clear();
    H.Dialogs.Answers = {quit};
    W().GoRoom("attic");
    EXPECT_EQ(H.Dialogs.Texts(), (std::vector<std::string>{"NIL pointer detected" + kQuit}));
    EXPECT_EQ(H.Dialogs.Boxes[0].Kind, TFakeDialogs::TKind::ErrorYesNo);
    EXPECT_EQ(H.CurrentID(), "TOWER");
    EXPECT_TRUE(Tower().Log.empty());
    EXPECT_EQ(H.Stack(), stack);
    EXPECT_EQ(H.Box().CursorHistory, cursors);
    EXPECT_FALSE(W().Busy());
    EXPECT_EQ(W().QuitRequested(), quit);
  }
}

// Clicking nowhere, which has no target, reports a NIL pointer. A NIL script does nothing. Any
// other script is refused by the plain hall's RunScript and reported. With no answers queued,
// QuitRequested stays false.
TEST_F(WorldTest, GoBoxWithoutTargetAndRefusedScriptAreReported) {
  W().Start();
  H.Box().MouseDown(205, 15);  // "nowhere": a GO box that no HITACTION line completed
  H.Box().MouseDown(105, 15);  // "lever" sends NIL: nothing
  static_cast<TRoomScriptBox*>(H.Room("hall")->FindHitBox("lever"))->SetScript("open");
  H.Box().MouseDown(105, 15);
  EXPECT_EQ(H.Dialogs.Texts(),
            (std::vector<std::string>{"NIL pointer detected" + kQuit,
                                      "Caught an attempt to run an unknown script called \"OPEN\" (sender = \"LEVER\")" + kQuit}));
  EXPECT_EQ(H.CurrentID(), "HALL");
  EXPECT_FALSE(W().QuitRequested());
}

// A press on a control box calls the room with event 0, and a true answer captures the box and
// stores the button and shift state. While held, moves reach it as event 1 wherever the pointer is
// and ticks as event 3 carrying the count before that tick. The release is event 2 and ends the
// capture. Local points are view minus box origin: 250,90 gives 150,-10.
TEST_F(WorldTest, ControlBoxHoldsTheMouseWhileTheRoomSaysSo) {
  StartInTower();
  H.Box().MouseDown(130, 120, mbRight, ssShift);
  EXPECT_EQ(W().CapturedBox, &Pad());
  EXPECT_EQ(H.Box().Cursor, 1);
  EXPECT_EQ(Pad().Button, mbRight);
  EXPECT_EQ(Pad().Shift, ssShift);
  H.Box().MouseMove(250, 90);  // a drag reaches the box even outside it
  W().Tick(4);  // the press asked for a pointer refresh: one more drag where the pointer rests
  W().Tick(1);
  Tower().Answer = false;
  H.Box().MouseUp(140, 150);  // released
  EXPECT_EQ(W().CapturedBox, nullptr);
  H.Box().MouseMove(150, 150);  // the box does not track hover: no event
  W().Tick(1);
  EXPECT_EQ(Tower().Log, (std::vector<std::string>{"Event0 30,20 t0", "Event1 150,-10 t0", "Event1 150,-10 t0",
                                                   "Event3 150,-10 t0", "Event3 150,-10 t4", "Event2 40,50 t4"}));
  EXPECT_EQ(W().TickCount, 6);

  Pad().TracksHover = true;
  Tower().Answer = false;
  H.Box().MouseMove(110, 110);  // offered as hover; false: not held
  EXPECT_EQ(W().CapturedBox, nullptr);
  Tower().Answer = true;
  H.Box().MouseMove(120, 110);  // hover true: held
  EXPECT_EQ(W().CapturedBox, &Pad());
  Tower().Answer = false;
  H.Box().MouseMove(5, 5);  // a drag answered false lets go; the cursor still comes from the box
  EXPECT_EQ(W().CapturedBox, nullptr);
  EXPECT_EQ(H.Box().Cursor, 1);
  H.Box().MouseMove(5, 5);  // over the back box now
  EXPECT_EQ(H.Box().Cursor, 2);
  EXPECT_EQ(Tower().Log.size(), 9u);
  EXPECT_EQ(Tower().Log[6], "Event4 10,10 t4");  // the value of the last tick the box got
}

TEST_F(WorldTest, PressOutsideEveryBoxReleasesTheMouseWithoutACursorRefresh) {
  StartInTower();
  H.Box().MouseDown(150, 150);
  ASSERT_EQ(W().CapturedBox, &Pad());
  // Clears the refresh flag so the next press can be seen not to set it.
  W().Flags &= static_cast<uint16_t>(~wfCursorRefreshPending);
  H.Box().MouseDown(380, 280);
  EXPECT_EQ(W().CapturedBox, nullptr);
  EXPECT_FALSE(W().Flags & wfCursorRefreshPending);
  Tower().Answer = false;
  H.Box().MouseDown(150, 150);  // refused: not held, but the refresh is asked for
  EXPECT_EQ(W().CapturedBox, nullptr);
  EXPECT_TRUE(W().Flags & wfCursorRefreshPending);
}

// Each move sets the view cursor from the box under the pointer, or the default (-1 here) outside
// every box, and resets the screen cursor to Default.
TEST_F(WorldTest, MouseMoveSetsTheCursorOfTheBoxUnderIt) {
  W().Start();
  W().SetDefaultCursor(-1);
  const struct {
    int X, Y;
    int16_t Cursor;
  } kCases[] = {{20, 20, 1}, {105, 15, 1}, {300, 200, -1}, {205, 15, 0}};
  for (const auto& c : kCases) {
    H.Services.SetScreenCursor(TScreenCursor::HourGlass);
    H.Box().MouseMove(c.X, c.Y);
    EXPECT_EQ(H.Box().Cursor, c.Cursor) << c.X << "," << c.Y;
    EXPECT_EQ(H.Services.ScreenCursor, TScreenCursor::Default);
  }
}

// While the room change is in step A, input is blocked: the move and the press are dropped, but
// the release still reaches the held pad (170,170 gives 70,70). The change then clears the
// capture.
TEST_F(WorldTest, WhileBusyOnlyTheReleaseGetsThrough) {
  StartInTower();
  H.Box().MouseDown(150, 150);
  ASSERT_EQ(W().CapturedBox, &Pad());
  int calls = 0;
  H.Services.OnProcessMessages = [&] {
    if (++calls != 2) return;  // inside step A of the room change
    EXPECT_TRUE(W().InputBlocked());
    H.Box().MouseMove(160, 160);
    H.Box().MouseDown(5, 5);
    H.Box().MouseUp(170, 170);
  };
  W().GoRoom("cellar");
  EXPECT_EQ(H.CurrentID(), "CELLAR");
  EXPECT_EQ(Tower().Log, (std::vector<std::string>{"Event0 50,50 t0", "Event2 70,70 t0", "Leave"}));
  EXPECT_EQ(W().CapturedBox, nullptr);
}

// GoRoom drops the capture, so the next tick sends the pad no event and Leave stays the last
// entry.
TEST_F(WorldTest, RoomChangeClearsTheCapture) {
  StartInTower();
  H.Box().MouseDown(150, 150);
  W().GoRoom("hall");
  EXPECT_EQ(W().CapturedBox, nullptr);
  W().Tick(1);
  EXPECT_EQ(Tower().Log.back(), "Leave");
}

// An SMException in Enter or in Display is reported and the change goes on, so the cellar becomes
// current and its log matches a normal visit.
TEST_F(WorldTest, EngineFailuresInEachStepAreReportedAndTheChangeCompletes) {
  const struct {
    const char* Place;
    bool Current;  // the change made the cellar current
    std::vector<std::string> CellarLog;
  } kCases[] = {
      {"Enter", true, {"Enter TOWER", "Display"}},
      {"Display", true, {"Enter TOWER", "Display"}},
  };
  for (const auto& c : kCases) {
    StartInTower();
    Cellar().Log.clear();
    Cellar().FailAt = c.Place;
    H.Dialogs.Answers = {false};
    W().GoRoom("cellar");
    Cellar().FailAt.clear();
    EXPECT_EQ(H.Dialogs.Texts(), (std::vector<std::string>{std::string("engine trouble at ") + c.Place + kQuit}));
    EXPECT_EQ(H.CurrentID(), "CELLAR") << c.Place;
    EXPECT_EQ(Cellar().Log, c.CellarLog) << c.Place;
    EXPECT_FALSE(W().Busy());
    EXPECT_FALSE(W().QuitRequested());
  }
  // A failing Leave: reported; the room is not pushed and the next room gets no previous name.
  StartInTower();
  const auto stack = H.Stack();
  Tower().FailAt = "Leave";
  Cellar().Log.clear();
  // Answering yes sets QuitRequested, but the change still completes.
  H.Dialogs.Answers = {true};
  W().GoRoom("cellar");
  EXPECT_EQ(H.Dialogs.Texts(), (std::vector<std::string>{"engine trouble at Leave" + kQuit}));
  EXPECT_EQ(H.CurrentID(), "CELLAR");
  EXPECT_EQ(Cellar().Log, (std::vector<std::string>{"Enter ", "Display"}));
  EXPECT_EQ(H.Stack(), stack);
  EXPECT_TRUE(W().QuitRequested());
}

// A picture the library cannot find is reported in a dialog naming it, yet the cellar is still
// current and WORK is not marked damaged.
TEST_F(WorldTest, MissingPictureIsReportedAndTheRoomStillBecomesCurrent) {
  W().Start();
  W().Tick(1);
  Cellar().SetPictureName("gone");
  W().GoRoom("cellar");
  ASSERT_EQ(H.Dialogs.Boxes.size(), 1u);
  EXPECT_NE(H.Dialogs.Boxes[0].Text.find("gone"), std::string::npos) << H.Dialogs.Boxes[0].Text;
  EXPECT_EQ(H.CurrentID(), "CELLAR");
  EXPECT_FALSE(W().Work->HasDamage());  // "WORK" keeps what it held
}

TEST_F(WorldTest, ARoomWhosePictureIsNamedWorkLeavesTheViewSurfaceInPlace) {
  // The library finds pictures by name, so a room may pick up "WORK" itself as its picture.
  StartInTower();
  // Kept so the test can check that the world's own WORK node survives the cellar's Leave.
  TImageNode* work = W().WorkNode;
  Cellar().SetPictureName("work");
  W().GoRoom("cellar");
  W().GoRoom("hall");
  EXPECT_TRUE(H.Dialogs.Boxes.empty());
  EXPECT_EQ(W().WorkNode, work);
  EXPECT_EQ(H.Library->Images.FindImage("work"), work);
  W().Tick(1);
  ExpectScreenShows(0, 0, 0);
}

// A non-engine failure gets the suffix of its step and then (GoRoom.F), and is rethrown with its
// own type. No dialog appears and the busy bracket is closed. Leave is step B, Enter C, Display D,
// and message processing in step A is A5.
TEST_F(WorldTest, OtherFailuresGetTheSuffixOfEachStepAndPassOn) {
  const struct {
    const char* Room;
    const char* Place;
    TTrackRoom::TFailure Failure;
    const char* Message;
  } kCases[] = {
      {"cellar", "Enter", TTrackRoom::TFailure::RunTime, "run-time trouble at Enter (GoRoom.C) (GoRoom.F)"},
      {"cellar", "Display", TTrackRoom::TFailure::RunTime, "run-time trouble at Display (GoRoom.D) (GoRoom.F)"},
      {"tower", "Leave", TTrackRoom::TFailure::Conversion, "'Leave' is not a valid integer value (GoRoom.B) (GoRoom.F)"},
  };
  for (const auto& c : kCases) {
    StartInTower();
    auto& room = *static_cast<TTrackRoom*>(H.Room(c.Room));
    room.FailAt = c.Place;
    room.Failure = c.Failure;
    // No engine failure: those never carry a suffix.
    const auto goToCellar = [&] { W().GoRoom("cellar"); };
    if (c.Failure == TTrackRoom::TFailure::Conversion)
      EXPECT_EQ(FailureOf<ConvertException>(goToCellar), c.Message);
    else
      EXPECT_EQ(FailureOf<std::runtime_error>(goToCellar), c.Message);
    room.FailAt.clear();
    EXPECT_FALSE(W().Busy()) << c.Place;
    EXPECT_TRUE(H.Dialogs.Boxes.empty());
  }
  // Step A fails while it processes messages.
  StartInTower();
  int calls = 0;
  // The second ProcessMessages call falls in step A, since the busy-on call comes first.
  H.Services.OnProcessMessages = [&] {
    if (++calls == 2) throw std::runtime_error("message trouble");
  };
  EXPECT_EQ(FailureOf<std::runtime_error>([&] { W().GoRoom("hall"); }), "message trouble (GoRoom.A5) (GoRoom.F)");
  EXPECT_FALSE(W().Busy());
  EXPECT_EQ(H.CurrentID(), "TOWER");
}

// A non-engine failure from a control event gets "(ViewMouseMove)" for a press or a drag and
// "(ViewMouseUp)" for a release. An engine failure is shown in a dialog instead of thrown, and
// AbortException passes on unchanged.
TEST_F(WorldTest, MouseHandlerFailures) {
  StartInTower();
  const struct {
    const char* Place;
    TTrackRoom::TFailure Failure;
    std::function<void(TFakePaintBox&)> Act;
    const char* Message;  // nullptr: reported instead of passed on
  } kCases[] = {
      {"Event0", TTrackRoom::TFailure::RunTime, [](TFakePaintBox& b) { b.MouseDown(150, 150); },
       "run-time trouble at Event0 (ViewMouseMove)"},
      {"Event1", TTrackRoom::TFailure::RunTime, [](TFakePaintBox& b) { b.MouseDown(150, 150); b.MouseMove(151, 151); },
       "run-time trouble at Event1 (ViewMouseMove)"},
      {"Event2", TTrackRoom::TFailure::RunTime, [](TFakePaintBox& b) { b.MouseDown(150, 150); b.MouseUp(152, 152); },
       "run-time trouble at Event2 (ViewMouseUp)"},
      {"Event2", TTrackRoom::TFailure::Engine, [](TFakePaintBox& b) { b.MouseDown(150, 150); b.MouseUp(152, 152); },
       nullptr},
      {"Event0", TTrackRoom::TFailure::Engine, [](TFakePaintBox& b) { b.MouseDown(150, 150); }, nullptr},
  };
  for (const auto& c : kCases) {
    H.Dialogs.Boxes.clear();
    Tower().FailAt = c.Place;
    Tower().Failure = c.Failure;
    EXPECT_EQ(FailureOf([&] { c.Act(H.Box()); }), c.Message ? c.Message : "(no failure)") << c.Place;
    if (!c.Message) {
      EXPECT_EQ(H.Dialogs.Texts(), (std::vector<std::string>{std::string("engine trouble at ") + c.Place + kQuit}));
    }
    Tower().FailAt.clear();
    H.Box().MouseDown(380, 280);  // let go of the box
  }
  Tower().FailAt = "Event0";
  Tower().Failure = TTrackRoom::TFailure::Abort;
  EXPECT_THROW(H.Box().MouseDown(150, 150), AbortException);
}

// A dialog opened during a tick runs a nested Tick that returns at once. A tick whose event failed
// adds nothing to TickCount, though its event still saw t1.
TEST_F(WorldTest, ANestedTickReturnsAtOnceAndAFailedTickDoesNotCount) {
  StartInTower();
  H.Box().MouseDown(150, 150);
  W().Tick(1);
  ASSERT_EQ(W().TickCount, 1);
  Tower().FailAt = "Event3";
  int nested = 0;
  H.Dialogs.WhileOpen = [&] {
    ++nested;
    W().Tick(1);  // the timer fires while the box is open
  };
  Tower().Log.clear();
  W().Tick(1);
  EXPECT_EQ(nested, 1);
  EXPECT_EQ(Tower().Log, (std::vector<std::string>{"Event3 50,50 t1"}));
  EXPECT_EQ(W().TickCount, 1);
  EXPECT_EQ(H.Dialogs.Texts(), (std::vector<std::string>{"engine trouble at Event3" + kQuit}));
  Tower().FailAt.clear();
  W().Tick(1);
  EXPECT_EQ(W().TickCount, 2);
  // A failure of another kind passes on unchanged and the ticks go on afterwards.
  Tower().FailAt = "Event3";
  Tower().Failure = TTrackRoom::TFailure::RunTime;
  EXPECT_EQ(FailureOf<std::runtime_error>([&] { W().Tick(1); }), "run-time trouble at Event3");
  Tower().FailAt.clear();
  W().Tick(5);
  EXPECT_EQ(W().TickCount, 7);
}

// TickCount adds with wrap-around: INT32_MAX + 2 gives INT32_MIN + 1.
TEST_F(WorldTest, TickCountWrapsInsteadOfOverflowing) {
  W().Start();
  W().TickCount = INT32_MAX;
  W().Tick(2);
  EXPECT_EQ(W().TickCount, INT32_MIN + 1);
}

// SetActive sends FOCUS with T or F to the current room only when the state changes; with no room
// only the flag changes. When the room throws, Active keeps its old value.
TEST_F(WorldTest, ActivationIsSentToTheCurrentRoomOnlyWhenItChanges) {
  W().SetActive(true);  // no room yet: only the flag
  EXPECT_TRUE(W().Active());
  W().SetActive(false);
  StartInTower();
  W().SetActive(false);
  W().SetActive(true);
  W().SetActive(true);
  W().SetActive(false);
  EXPECT_EQ(Tower().Log, (std::vector<std::string>{"Script FOCUS T", "Script FOCUS F"}));
  EXPECT_FALSE(W().Active());
  W().GoRoom("hall");  // a plain room refuses FOCUS; the flag keeps its state
  EXPECT_EQ(FailureOf<IxoException>([&] { W().SetActive(true); }),
            "Caught an attempt to run an unknown script called \"FOCUS\" (sender = \"T\")");
  EXPECT_FALSE(W().Active());
}

// Destroying the world clears the global World, disconnects the paint box's Events and gives every
// library image back, so later mouse events reach nothing.
TEST_F(WorldTest, DestructionLeavesTheRoomAndGivesEveryPictureBack) {
  StartInTower();
  W().Tick(1);
  ASSERT_FALSE(H.Library->Images.IsEmpty());
  H.Owned.reset();
  EXPECT_EQ(World, nullptr);
  EXPECT_EQ(H.Box().Events, nullptr);
  EXPECT_TRUE(H.Library->Images.IsEmpty());
  H.Box().MouseDown(5, 5);  // ignored: nothing is connected
}

// Initialize reads ovt_init.txt from DataFolder, makes a 400 by 300 WORK surface and shows the
// hourglass and then the default cursor around the load. MakeWorkSurface may be called again to
// replace WORK.
TEST(World, InitializeReadsTheScriptAndRunsTheLoadHookInTheBusyBracket) {
  TWorldHarness h;
  DataFolder = test::MakeTestFolder("WorldInitialize");
  test::WriteText(DataFolder + "ovt_init.txt", "BEGIN b\nROOM a\nPIC hall\nROOM b\nPIC tower\n");
  h.W().Initialize("");
  EXPECT_EQ(h.W().Rooms.Count(), 2);
  EXPECT_EQ(h.W().StartRoomName, "B");
  ASSERT_NE(h.W().Work, nullptr);
  EXPECT_EQ(h.W().Work->Width, 400);
  EXPECT_EQ(h.W().Work->Height, 300);
  EXPECT_EQ(h.Services.ScreenCursorHistory,
            (std::vector<TScreenCursor>{TScreenCursor::HourGlass, TScreenCursor::Default}));
  h.W().Start();
  EXPECT_EQ(h.CurrentID(), "B");
  h.W().MakeWorkSurface(20, 10);  // made again: the old one is given back
  EXPECT_EQ(h.W().Work->Width, 20);
}

// SaveGame writes the file named by SaveFileName; LoadGame reads it back and leaves the world not
// busy.
TEST(World, SaveHookWritesTheNamedFile) {
  TWorldHarness h(false);
  const std::string file = test::MakeTestFolder("WorldSave") + "saved.dat";
  h.W().SaveFileName = file;
  h.W().SaveGame();
  EXPECT_TRUE(FileExists(file));
  h.W().LoadGame();
  EXPECT_FALSE(h.W().Busy());
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

// List indexes skip nations 9, 13 and 32: index 9 is nation 10, index 12 is 14 and index 30 is 33.
// ListIndexFromNation maps a skipped nation to the index of the nation before it (13 to 11), and
// the round trip holds for every index below CountryCount.
TEST(WorldBridge, ListIndexesSkipTheSecondPartsOfNations) {
  const struct {
    int Index, Nation;
  } kPairs[] = {{0, 0}, {8, 8}, {9, 10}, {11, 12}, {12, 14}, {29, 31}, {30, 33}, {38, 41}};
  for (const auto& p : kPairs) {
    EXPECT_EQ(TWorld::NationFromListIndex(p.Index), p.Nation) << p.Index;
    EXPECT_EQ(TWorld::ListIndexFromNation(p.Nation), p.Index) << p.Nation;
  }
  const struct {
    int Nation, Index;
  } kSecondParts[] = {{9, 8}, {13, 11}, {32, 29}};
  for (const auto& p : kSecondParts) EXPECT_EQ(TWorld::ListIndexFromNation(p.Nation), p.Index) << p.Nation;
  for (int i = 0; i < CountryCount; ++i) EXPECT_EQ(TWorld::ListIndexFromNation(TWorld::NationFromListIndex(i)), i);
}

// Records each host callback as text; IsBrowsing answers with Browsing.
class TRecordingHost : public TQuizHost {
 public:
  void CountryPointedAt(int listIndex) override { Calls.push_back(Format("pointed %d", listIndex)); }
  void CountryClickedOnMap(int listIndex) override { Calls.push_back(Format("clicked %d", listIndex)); }
  bool IsBrowsing() override { return Browsing; }
  std::vector<std::string> Calls;
  bool Browsing = false;
};

class TScriptRoom : public TRoom {
 public:
  using TRoom::TRoom;
  // Records every script instead of refusing unknown names.
  void RunScript(const std::string& name, const std::string& argument) override { Log.push_back(name + " " + argument); }
  std::vector<std::string> Log;
};

// SelectCountry sends SELECT_COUNTRY with the list index turned into a nation (30 to 33).
// SetQuizMode forwards 2 and 0 but not 3 or -1, and nothing is sent without a current room. Host
// reports turn nations into list indexes (13 to 11, 33 to 30), and a pointed report with false
// sends -1. Without a host nothing happens and MapHoverAllowed is true; with a host it follows
// IsBrowsing.
TEST(WorldBridge, ScriptsGoToTheCurrentRoomAndReportsToTheHost) {
  test::TWorldHarness h(false);
  World->SelectCountry(3);  // no room: nothing is sent
  auto* room = new TScriptRoom("map");
  World->AddRoom(room);
  World->CurrentRoom = room;
  World->SelectCountry(30);
  World->SetQuizMode(2);
  World->SetQuizMode(3);
  World->SetQuizMode(-1);
  World->SetQuizMode(0);
  EXPECT_EQ(room->Log, (std::vector<std::string>{"SELECT_COUNTRY 33", "SET_MODE 2", "SET_MODE 0"}));

  EXPECT_TRUE(World->MapHoverAllowed());
  World->ReportCountryPointed(13, true);  // no host: nothing
  TRecordingHost host;
  World->SetQuizHost(&host);
  World->ReportCountryPointed(13, true);
  World->ReportCountryPointed(13, false);
  World->ReportCountryClicked(33);
  EXPECT_EQ(host.Calls, (std::vector<std::string>{"pointed 11", "pointed -1", "clicked 30"}));
  EXPECT_FALSE(World->MapHoverAllowed());
  host.Browsing = true;
  EXPECT_TRUE(World->MapHoverAllowed());
}

}  // namespace
}  // namespace orv
