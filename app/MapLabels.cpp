#include "app/MapLabels.h"

#include "app/Language.h"
#include "engine/World.h"

namespace orv {

std::vector<std::string> MapLabelNames(const std::vector<std::string>& listNames, const std::string& language) {
  return language == kEnglish ? std::vector<std::string>() : listNames;
}

void ShowMapLabels(TWorld& world, const std::vector<std::string>& labelNames) {
  world.SetCountryLabels(labelNames);
}

}  // namespace orv
