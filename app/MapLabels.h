#pragma once
// The map's name labels in the learner's language: the one place where the program hands the
// map the names its labels are to show.
#include <string>
#include <vector>

namespace orv {

class TWorld;

// Gives the map the 39 label names by list index, upper-cased (MapLabelNames); an empty list
// keeps the map's own English labels. The map draws a name where its label font has every
// letter of it, and the English label otherwise.
void ShowMapLabels(TWorld& world, const std::vector<std::string>& upperCaseNames);

}  // namespace orv
