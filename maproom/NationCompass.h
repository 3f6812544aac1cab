#pragma once
// Finding countries on the map by direction, for keyboard play. An arrow goes first to a country
// that shares a border with this one on that side, and only when none does, across the sea to
// the one lying nearest that way. Countries are their main nations: the second parts 9, 13 and
// 32 (the Faroe Islands, Corsica, Kaliningrad) are never chosen and no move starts or goes by
// them, since a move brings the main part into view.
#include <array>
#include <cstdint>

#include "foundation/Geometry.h"
#include "maproom/MapTables.h"

namespace orv {

class TKV8ImageData;

enum class TCompass { Left, Right, Up, Down };

using TNationCentres = std::array<Point, NationCount>;

// What the arrows know of the map, read once from the "nations" sheet.
struct TNationCompass {
  // The mean position of each nation's pixels, in map coordinates (the middle of its shape
  // rectangle when the sheet shows none of them).
  TNationCentres Centres{};
  // Whether two countries' main parts touch (only a border line between them).
  std::array<std::array<bool, NationCount>, NationCount> Touch{};
  // For countries that touch: which ways from the first one's centre some of its border with
  // the second lies (bits BorderWay).
  std::array<std::array<uint8_t, NationCount>, NationCount> BorderWays{};
  // The second country's pixel nearest the first one's centre.
  std::array<std::array<Point, NationCount>, NationCount> Nearest{};
};

// The bit of TNationCompass::BorderWays for an arrow and a cone (widen 1: within 45 degrees of
// the arrow, 2: within 63).
int BorderWay(TCompass direction, int widen);

// The mean position of each nation's pixels on the "nations" sheet, in map coordinates.
TNationCentres NationCentres(TKV8ImageData& sheet);
TNationCompass MakeNationCompass(TKV8ImageData& sheet);

// The country an arrow goes to from `from`, or -1 when none lies that way. First the countries
// it touches whose centre, and some of whose border with it, lie that way from its centre; when
// there are none, the countries whose pixel nearest its centre lies that way (across the sea).
// "That way" is within 45 degrees of the arrow, or 63 when nothing is within 45; among several,
// the one reached most directly wins: the least distance ahead plus three times (neighbours) or
// twice (across the sea) the distance to the side; equal costs go to the lower nation number.
int NearestNationToward(const TNationCompass& compass, int from, TCompass direction);

// The country whose centre lies nearest the map point.
int NearestNationTo(const TNationCentres& centres, Point point);

}  // namespace orv
