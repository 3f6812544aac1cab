#pragma once
// The map's name labels in the learner's language: the one place where the program hands the
// map the names its labels are to show.
#include <string>
#include <vector>

namespace orv {

class TWorld;

// The names the map's labels show: the list's names (by list index) in a translated language,
// none in English, whose labels are the map's own pictures.
std::vector<std::string> MapLabelNames(const std::vector<std::string>& listNames, const std::string& language);

// Gives the map the label names (MapLabelNames). The map writes a name in capitals with its
// label font where the font has every letter and the map has room for it, and keeps the English
// label otherwise; no names keep every English label.
void ShowMapLabels(TWorld& world, const std::vector<std::string>& labelNames);

}  // namespace orv
