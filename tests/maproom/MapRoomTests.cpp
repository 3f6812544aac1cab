/*
 * A MAPROOM line builds a room only after RegisterMapRoomClass: with nullptr registered for "MAP"
 * the parse shows a script error and adds no room; once registered, the room takes its title,
 * picture and control box from the lines.
 */
#include <gtest/gtest.h>

#include "../engine/EngineTestSupport.h"
#include "maproom/MapRoom.h"

namespace orv {
namespace {

TEST(MapRoom, MapRoomLinesMakeMapRoomsOnceTheClassIsRegistered) {
  test::TWorldHarness h(false);
  RegisterRoomClass("MAP", nullptr);
  h.Parse({"MAPROOM europe Europe"});
  EXPECT_EQ(h.W().Rooms.Count(), 0);
  EXPECT_EQ(h.Dialogs.Texts(), (std::vector<std::string>{"Script Error:\r\n\r\nCan't create room \"EUROPE\""}));

  RegisterMapRoomClass();
  h.Parse({"MAPROOM europe Europe", "PIC map", "CONTROLBOX %000000map 0 0 560 674 nil"});
  auto* room = dynamic_cast<TMapRoom*>(h.Room("europe"));
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->GetTitle(), "Europe");
  EXPECT_EQ(room->GetPictureName(), "map");
  EXPECT_NE(dynamic_cast<TControlBox*>(room->FindHitBox("%000000MAP")), nullptr);
  EXPECT_THROW(room->RoomInit("x"), AbstractErrorException);
  // Registers nullptr again so the registration does not outlive this test.
  RegisterRoomClass("MAP", nullptr);
}

}  // namespace
}  // namespace orv
