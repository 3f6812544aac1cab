/*
 * Tests TRoom on its own: its defaults, scroll clamping, boxes whose IDs carry picture
 * coordinates, the default script handlers, and Display drawing the background into the world's
 * WORK surface. The background comes from the library by picture name on the first Display of a
 * visit. One reference is held until Leave, and it is drawn with the room's own flip flags.
 * RoomDisplay builds a 400 by 300 WORK surface and checks sampled pixels against the picture.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "foundation/Exceptions.h"
#include "surface/KV8ImageData.h"
#include "tests/support/FailureOf.h"

namespace orv {
namespace {

using test::FailureOf;
using test::PicturePixel;
using test::TWorldHarness;

TEST(Room, NewRoomHasItsDefaults) {
  TRoom room("Hall");
  // The ID is the name upper-cased, and the extent defaults to 560 by 674.
  EXPECT_EQ(room.GetID(), "HALL");
  EXPECT_EQ(room.ScrollX, 0);
  EXPECT_EQ(room.ScrollY, 0);
  EXPECT_EQ(room.ExtentWidth, 560);
  EXPECT_EQ(room.ExtentHeight, 674);
  EXPECT_EQ(room.GetBackground(), nullptr);
  EXPECT_EQ(room.GetTitle(), "");
  EXPECT_EQ(room.GetPictureName(), "");
  EXPECT_EQ(room.GetEntryInfo(), "");
  EXPECT_EQ(room.Flags, 0);
  EXPECT_TRUE(room.HitBoxes.IsEmpty());
  // A plain room answers false to a control event, even with no box.
  EXPECT_FALSE(room.ControlEvent(nullptr, ControlPress));
}

// With a 400 by 300 view, ScrollX stays within 0..560-400=160 and ScrollY within 0..674-300=374.
// The int32 extremes clamp the same way.
TEST(Room, ScrollSettersClampToTheExtent) {
  TWorldHarness h(false);  // a 400 x 300 view
  const struct {
    int32_t In, X, Y;
  } kCases[] = {{-5, 0, 0}, {0, 0, 0}, {100, 100, 100}, {160, 160, 160}, {161, 160, 161},
                {374, 160, 374}, {1000, 160, 374}, {INT32_MIN, 0, 0}, {INT32_MAX, 160, 374}};
  for (const auto& c : kCases) {
    TRoom room("r");
    room.SetScrollX(c.In);
    room.SetScrollY(c.In);
    EXPECT_EQ(room.ScrollX, c.X) << c.In;
    EXPECT_EQ(room.ScrollY, c.Y) << c.In;
  }
}

// An ID starting with '#', '$' or '%' places the box on the picture. The number after '#' is its
// left, the number after '$' is its top, and '%' takes three digits for each. Setting a scroll
// rewrites Bounds to that number minus the scroll: "#120" gives left 20 at ScrollX 100 and 90 at
// ScrollX 30. Enter applies the stored scroll too, and other IDs keep their bounds.
TEST(Room, ScrollRelativeBoxesKeepTheirPlaceOnThePicture) {
  TWorldHarness h(false);
  TRoom room("r");
  auto* door = new THitBox("#120DOOR", BoundsRect(10, 50, 40, 20));
  auto* shelf = new THitBox("$200", BoundsRect(7, 8, 10, 10));
  auto* map = new THitBox("%000000MAP", BoundsRect(3, 4, 560, 674));
  auto* fixed = new THitBox("EXIT", BoundsRect(1, 2, 3, 4));
  for (THitBox* b : {door, shelf, map, fixed}) room.HitBoxes.AddLast(b);

  room.SetScrollX(100);
  EXPECT_EQ(door->Bounds, BoundsRect(20, 50, 40, 20));
  EXPECT_EQ(shelf->Bounds, BoundsRect(7, 200, 10, 10));
  EXPECT_EQ(map->Bounds, BoundsRect(-100, 0, 560, 674));
  room.SetScrollY(1000);
  EXPECT_EQ(shelf->Bounds, BoundsRect(7, 200 - 374, 10, 10));
  EXPECT_EQ(map->Bounds, BoundsRect(-100, -374, 560, 674));
  room.ScrollX = 30;
  room.ScrollY = 40;
  room.Enter("");
  EXPECT_EQ(map->Bounds, BoundsRect(-30, -40, 560, 674));
  EXPECT_EQ(door->Bounds, BoundsRect(90, 50, 40, 20));
  EXPECT_EQ(fixed->Bounds, BoundsRect(1, 2, 3, 4));
}

// The digits are parsed when bounds are recomputed, here by Enter. Missing or non-numeric digits
// throw ConvertException naming the upper-cased text read: "%1234x6" parses 123 for x and then
// fails on "4X6".
TEST(Room, ScrollRelativeIDWithoutNumberFailsWithTheConversionError) {
  TWorldHarness h(false);
  const struct {
    const char* ID;
    const char* Message;
  } kCases[] = {
      {"#ABCDOOR", "'ABC' is not a valid integer value"},
      {"$", "'' is not a valid integer value"},
      {"%12", "'' is not a valid integer value"},
      {"%1234x6", "'4X6' is not a valid integer value"},
  };
  for (const auto& c : kCases) {
    TRoom room("r");
    room.HitBoxes.AddLast(new THitBox(c.ID, Rect{0, 0, 1, 1}));
    EXPECT_EQ(FailureOf<ConvertException>([&] { room.Enter(""); }), c.Message) << c.ID;
  }
}

// A plain TRoom accepts only the NIL script. Any other name throws IxoException naming both the
// script and the sender, and RoomInit throws AbstractErrorException.
TEST(Room, DefaultScriptsAcceptOnlyNil) {
  TRoom room("r");
  EXPECT_NO_THROW(room.RunScript("NIL", "anything"));
  EXPECT_EQ(FailureOf<IxoException>([&] { room.RunScript("OPEN", "DOOR1"); }),
            "Caught an attempt to run an unknown script called \"OPEN\" (sender = \"DOOR1\")");
  EXPECT_THROW(room.RoomInit("x"), AbstractErrorException);
}

// A room of the harness's world, drawn into its "WORK".
struct RoomDisplay : ::testing::Test {
  // Makes the world's WORK surface at view size for the rooms to draw into.
  RoomDisplay() { H.W().MakeWorkSurface(ViewWidth, ViewHeight); }
  TKV8ImageData& Work() { return *H.W().Work; }
  // Work shows the picture at the scroll position, mirrored as the flags say.
  void ExpectWorkShows(int picture, int sx, int sy, bool flipH = false, bool flipV = false) {
    for (int y = 0; y < 300; y += 23)
      for (int x = 0; x < 400; x += 31) {
        // A horizontal flip reads the 400-pixel window from its right end, so view x 0 shows
        // picture column sx + 399; the vertical flip works the same way over 300 rows.
        const int px = flipH ? sx + 399 - x : sx + x;
        const int py = flipV ? sy + 299 - y : sy + y;
        ASSERT_EQ(Work().GetPixel(Point{x, y}), PicturePixel(picture, px, py)) << x << "," << y;
      }
  }
  TWorldHarness H;
};

// Display holds one library reference for the whole visit and locks the surface only while
// drawing. Leave gives the reference back. At zero references the library frees the image, so the
// next visit loads it again.
TEST_F(RoomDisplay, DrawsTheVisiblePartAndHoldsThePictureUntilLeft) {
  TRoom room("r");
  room.SetPictureName("HALL");
  room.SetScrollX(20);
  room.SetScrollY(30);
  room.Display(&Work());
  ExpectWorkShows(0, 20, 30);
  TImageNode* node = room.GetBackground();
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->RefCount, 1);
  EXPECT_EQ(node->LockCount, 0);  // the surface is locked only while drawing
  EXPECT_TRUE(Work().HasDamage());
  room.Display(&Work());
  EXPECT_EQ(room.GetBackground(), node);
  EXPECT_EQ(node->RefCount, 1);  // loaded once per visit
  room.Leave();
  EXPECT_EQ(room.GetBackground(), nullptr);
  EXPECT_EQ(H.Library->Images.FindImage("hall"), nullptr);  // given back and freed
  room.Enter("");
  room.Display(&Work());
  EXPECT_NE(room.GetBackground(), nullptr);
  EXPECT_NE(H.Library->Images.FindImage("hall"), nullptr);
}

// Display clamps a scroll written straight into the fields: 500 becomes 160 and -7 becomes 0.
TEST_F(RoomDisplay, ClampsAScrollPositionOutsideTheExtent) {
  TRoom room("r");
  room.SetPictureName("tower");
  room.ScrollX = 500;
  room.ScrollY = -7;
  room.Display(&Work());
  EXPECT_EQ(room.ScrollX, 160);
  EXPECT_EQ(room.ScrollY, 0);
  ExpectWorkShows(1, 160, 0);
}

// The picture is loaded once and shared, each room holding one reference (three here), while each
// mirrors it by its own Flags as it draws.
TEST_F(RoomDisplay, EachRoomAppliesItsOwnFlipsToASharedPicture) {
  TRoom mirrored("m");
  TRoom upsideDown("u");
  TRoom plain("p");
  for (TRoom* r : {&mirrored, &upsideDown, &plain}) r->SetPictureName("hall");
  mirrored.Flags = rfFlipBackgroundHorizontal;
  upsideDown.Flags = rfFlipBackgroundVertical;
  mirrored.Display(&Work());
  ExpectWorkShows(0, 0, 0, true, false);
  upsideDown.SetScrollY(10);
  upsideDown.Display(&Work());
  ExpectWorkShows(0, 0, 10, false, true);
  plain.Display(&Work());
  ExpectWorkShows(0, 0, 0);
  EXPECT_EQ(plain.GetBackground(), mirrored.GetBackground());
  EXPECT_EQ(plain.GetBackground()->RefCount, 3);
}

// Display throws for a null surface, for a picture the library cannot load, and for a background
// node with no surface, and none of these marks WORK damaged.
TEST_F(RoomDisplay, FailuresOfDisplay) {
  TRoom room("r");
  EXPECT_EQ(FailureOf<IxoException>([&] { room.Display(nullptr); }), "Display: invalid ImageData");
  room.SetPictureName("nothing");
  EXPECT_THROW(room.Display(&Work()), KV8Exception);
  EXPECT_EQ(room.GetBackground(), nullptr);
  EXPECT_FALSE(Work().HasDamage());

  // A background whose surface cannot be locked (a node without a picture) draws nothing.
  auto* pictureless = new TImageNode("pictureless");
  // One reference, as Display would hold, so the release in Leave frees the node.
  pictureless->RefCount = 1;
  room.SetBackground(pictureless);
  EXPECT_EQ(FailureOf<IxoException>([&] { room.Display(&Work()); }), "Display: invalid ImageData");
  EXPECT_FALSE(Work().HasDamage());
  room.Leave();  // gives the node back, which frees it
  EXPECT_EQ(room.GetBackground(), nullptr);
}

// DisplayClipped narrows the clip to the given rectangle, draws, and restores the caller's clip,
// even when loading the picture throws. Right and bottom are exclusive, so (20, 20) keeps the fill
// value.
TEST_F(RoomDisplay, DisplayClippedDrawsInsideTheClipAndRestoresIt) {
  Work().FillRect(Work().GetBounds(), 250);
  Work().SetClipRect(Rect{0, 0, 300, 200});
  TRoom room("r");
  room.SetPictureName("hall");
  room.DisplayClipped(&Work(), Rect{10, 10, 20, 20});
  EXPECT_EQ(Work().ClipRect, (Rect{0, 0, 300, 200}));
  EXPECT_EQ(Work().GetPixel(Point{5, 5}), 250);
  EXPECT_EQ(Work().GetPixel(Point{15, 15}), PicturePixel(0, 15, 15));
  EXPECT_EQ(Work().GetPixel(Point{20, 20}), 250);
  room.SetPictureName("nothing");
  // Drops the loaded background so the next call must load "nothing" and fail.
  room.Leave();
  EXPECT_THROW(room.DisplayClipped(&Work(), Rect{1, 1, 2, 2}), KV8Exception);
  EXPECT_EQ(Work().ClipRect, (Rect{0, 0, 300, 200}));
  EXPECT_THROW(room.DisplayClipped(nullptr, Rect{1, 1, 2, 2}), IxoException);
}

}  // namespace
}  // namespace orv
