/*
 * Returns no label names for English and the list's names for every other language.
 */
#include "app/MapLabels.h"

#include "app/Language.h"

namespace orv {

std::vector<std::string> MapLabelNames(const std::vector<std::string>& listNames, const std::string& language) {
  return language == kEnglish ? std::vector<std::string>() : listNames;
}

}  // namespace orv
