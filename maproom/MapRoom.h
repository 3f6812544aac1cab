#pragma once
// The map room: the room that shows the scrolling map of Europe. For now it behaves exactly as
// a plain room; the map behaviour comes later.
//
// The room script makes it for a MAPROOM line once the class is registered with the loader:
// call RegisterMapRoomClass() before the world reads the script.
#include <string_view>

#include "engine/Room.h"

namespace orv {

class TMapRoom : public TRoom {
 public:
  explicit TMapRoom(std::string_view name);
};

// Lets the room script's MAPROOM lines create TMapRoom objects.
void RegisterMapRoomClass();

}  // namespace orv
