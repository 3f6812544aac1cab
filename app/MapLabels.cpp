#include "app/MapLabels.h"

#include "app/Language.h"
#include "engine/World.h"

namespace orv {

std::vector<std::string> MapLabelNames(const std::vector<std::string>& listNames, const std::string& language) {
  return language == kEnglish ? std::vector<std::string>() : listNames;
}

void ShowMapLabels(TWorld& world, const std::vector<std::string>& labelNames) {
  // The world takes the names through its bridge, TWorld::SetCountryLabels(labelNames), which
  // comes with the map room's labels in other languages; until then the map keeps its English
  // labels whatever the language.
  static_cast<void>(world);
  static_cast<void>(labelNames);
}

}  // namespace orv
