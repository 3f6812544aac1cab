#pragma once
// The map's name labels in the learner's language: the one place where the program decides
// which names its labels are to show.
#include <string>
#include <vector>

namespace orv {

// The names the map's labels show: the list's names (by list index) in a translated language,
// none in English, whose labels are the map's own pictures (TMapTeaching::SetCountryLabels).
std::vector<std::string> MapLabelNames(const std::vector<std::string>& listNames, const std::string& language);

}  // namespace orv
