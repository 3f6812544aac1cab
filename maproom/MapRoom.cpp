#include "maproom/MapRoom.h"

#include "engine/RoomScript.h"

namespace orv {

TMapRoom::TMapRoom(std::string_view name) : TRoom(name) {}

void RegisterMapRoomClass() {
  RegisterRoomClass("MAP", [](std::string_view name) -> TRoom* { return new TMapRoom(name); });
}

}  // namespace orv
