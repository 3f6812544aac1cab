#include "app/MapLabels.h"

#include "engine/World.h"

namespace orv {

void ShowMapLabels(TWorld& world, const std::vector<std::string>& upperCaseNames) {
  // The world's bridge takes the names with TWorld::SetCountryLabels; until the map room can
  // draw them, its labels stay the English pictures of the library, whatever the language.
  static_cast<void>(world);
  static_cast<void>(upperCaseNames);
}

}  // namespace orv
