#pragma once
// Finding countries on the map by direction, for keyboard play: each country's centre on the
// map, the nearest country in a direction from another, and the country nearest a point.
// Countries are their main nations (the second parts 9, 13 and 32 are never chosen).
#include <array>

#include "foundation/Geometry.h"
#include "maproom/MapTables.h"

namespace orv {

class TKV8ImageData;

enum class TCompass { Left, Right, Up, Down };

using TNationCentres = std::array<Point, NationCount>;

// The mean position of each nation's pixels on the "nations" sheet, in map coordinates (the
// middle of its shape rectangle when the sheet shows none of them).
TNationCentres NationCentres(TKV8ImageData& sheet);

// Among the countries whose centre lies that way from the centre of `from` (within 45 degrees
// of the direction, or 63 when none lies within 45), the one reached most directly: the least
// distance ahead plus twice the distance to the side; -1 when none lies that way. Equal costs
// go to the lower nation number.
int NearestNationToward(const TNationCentres& centres, int from, TCompass direction);

// The country whose centre lies nearest the map point.
int NearestNationTo(const TNationCentres& centres, Point point);

}  // namespace orv
