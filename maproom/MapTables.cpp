/*
 * Tables that tie the 42 nation shapes and 45 name labels to the map and to their sheets, plus a
 * few lookups over them. A nation's shape is its rectangle on the "nations" sheet, placed on the
 * map at its map position; its pixels are those equal to its colour. A label is a rectangle of the
 * "names" sheet drawn at its map position. The map room reads these to highlight and find nations,
 * to draw and clip labels, and to scroll countries into view.
 */
#include "maproom/MapTables.h"

#include <algorithm>

namespace orv {

// Where each nation's sheet rectangle lands on the map. Second parts have their own numbers and
// entries, and MainNation folds them back onto the country.
const Point NationMapPos[NationCount] = {
    {401, 527},  // 0 Albania
    {277, 424},  // 1 Austria
    {420, 284},  // 2 Belarus
    {203, 382},  // 3 Belgium
    {353, 482},  // 4 Bosnia and Herzegovina
    {434, 486},  // 5 Bulgaria
    {324, 465},  // 6 Croatia
    {306, 390},  // 7 Czech Republic
    {263, 278},  // 8 Denmark
    {140, 180},  // 9 Denmark, second part
    {390, 229},  // 10 Estonia
    {355, 44},  // 11 Finland
    {116, 386},  // 12 France
    {264, 529},  // 13 France, second part
    {239, 323},  // 14 Germany
    {410, 529},  // 15 Greece
    {355, 425},  // 16 Hungary
    {32, 71},  // 17 Iceland
    {70, 298},  // 18 Ireland
    {242, 458},  // 19 Italy
    {386, 260},  // 20 Latvia
    {387, 288},  // 21 Lithuania
    {236, 405},  // 22 Luxembourg
    {417, 528},  // 23 Macedonia
    {475, 415},  // 24 Moldova
    {388, 516},  // 25 Montenegro
    {213, 348},  // 26 Netherlands
    {239, 25},  // 27 Norway
    {326, 322},  // 28 Poland
    {22, 515},  // 29 Portugal
    {404, 419},  // 30 Romania
    {405, 0},  // 31 Russia
    {378, 311},  // 32 Russia, second part
    {393, 467},  // 33 Serbia
    {359, 410},  // 34 Slovakia
    {323, 458},  // 35 Slovenia
    {43, 489},  // 36 Spain
    {293, 70},  // 37 Sweden
    {235, 448},  // 38 Switzerland
    {488, 515},  // 39 Turkey
    {419, 325},  // 40 Ukraine
    {104, 217},  // 41 United Kingdom
};

// Russia, Turkey and Ukraine run on to the map's east edge (and Russia to its top): their
// rectangles reach its last column, so that every pixel the map shows of them highlights and
// answers. The grown shapes of Turkey and Ukraine found no room left among their old neighbours
// on the sheet; they lie beside Russia's.
const Rect NationSpriteRect[NationCount] = {
    {135, 417, 159, 466},  // 0
    {359, 245, 445, 288},  // 1
    {270, 245, 359, 331},  // 2
    {407, 288, 445, 320},  // 3
    {359, 288, 407, 334},  // 4
    {0, 591, 76, 647},  // 5
    {194, 209, 265, 275},  // 6
    {195, 168, 269, 209},  // 7
    {334, 555, 403, 606},  // 8
    {137, 148, 145, 163},  // 9
    {137, 222, 193, 258},  // 10
    {334, 368, 432, 555},  // 11
    {0, 0, 145, 148},  // 12
    {159, 430, 171, 456},  // 13
    {432, 524, 529, 654},  // 14
    {145, 0, 269, 118},  // 15
    {195, 118, 268, 168},  // 16
    {163, 367, 240, 430},  // 17
    {145, 118, 195, 177},  // 18
    {432, 348, 583, 524},  // 19
    {270, 331, 337, 368},  // 20
    {137, 177, 194, 222},  // 21
    {137, 163, 144, 174},  // 22
    {205, 460, 236, 486},  // 23
    {92, 417, 135, 465},  // 24
    {137, 258, 159, 281},  // 25
    {529, 594, 569, 638},  // 26
    {269, 0, 446, 245},  // 27
    {163, 275, 270, 367},  // 28
    {92, 548, 145, 634},  // 29
    {92, 466, 205, 548},  // 30
    {446, 0, 601, 346},  // 31
    {159, 258, 188, 273},  // 32
    {529, 524, 579, 594},  // 33
    {337, 334, 399, 366},  // 34
    {407, 320, 442, 348},  // 35
    {0, 281, 163, 417},  // 36
    {240, 368, 334, 614},  // 37
    {171, 430, 225, 460},  // 38
    {601, 133, 673, 228},  // 39
    {601, 0, 742, 133},  // 40
    {0, 417, 92, 591},  // 41
};

// The value NationAt and DrawMasked compare each sheet pixel against, so only a nation's own
// pixels inside its rectangle count as its shape. The two parts of one country share a value (8
// and 9, 12 and 13, 31 and 32).
const std::uint8_t NationColour[NationCount] = {
    218,  // 0
    212,  // 1
    191,  // 2
    216,  // 3
    188,  // 4
    195,  // 5
    206,  // 6
    228,  // 7
    217,  // 8
    217,  // 9
    220,  // 10
    222,  // 11
    179,  // 12
    179,  // 13
    213,  // 14
    190,  // 15
    230,  // 16
    175,  // 17
    174,  // 18
    185,  // 19
    199,  // 20
    243,  // 21
    149,  // 22
    236,  // 23
    201,  // 24
    189,  // 25
    131,  // 26
    227,  // 27
    219,  // 28
    177,  // 29
    198,  // 30
    238,  // 31
    238,  // 32
    221,  // 33
    241,  // 34
    211,  // 35
    239,  // 36
    210,  // 37
    192,  // 38
    193,  // 39
    196,  // 40
    234,  // 41
};

// Labels 0 to 41 follow the nation numbers, because DrawName indexes these tables with
// MainNation(label). Label 32 is drawn only alongside 31, and 42 to 44 are reached only through
// LabelsDrawnWith. Entries 9 and 13 belong to second parts, which have no label of their own.
const Point LabelPos[LabelCount] = {
    {404, 531},  // 0
    {321, 443},  // 1
    {445, 325},  // 2
    {207, 388},  // 3
    {357, 488},  // 4
    {452, 511},  // 5
    {340, 485},  // 6
    {318, 404},  // 7
    {271, 282},  // 8
    {0, 0},  // 9
    {408, 243},  // 10
    {393, 170},  // 11
    {175, 465},  // 12
    {0, 0},  // 13
    {265, 384},  // 14
    {425, 575},  // 15
    {366, 450},  // 16
    {53, 105},  // 17
    {79, 343},  // 18
    {274, 493},  // 19
    {406, 280},  // 20
    {396, 301},  // 21
    {245, 412},  // 22
    {419, 538},  // 23
    {483, 419},  // 24
    {349, 536},  // 25
    {213, 366},  // 26
    {259, 226},  // 27
    {357, 362},  // 28
    {42, 538},  // 29
    {432, 458},  // 30
    {494, 216},  // 31
    {377, 317},  // 32
    {404, 501},  // 33
    {378, 416},  // 34
    {326, 469},  // 35
    {91, 564},  // 36
    {329, 136},  // 37
    {243, 457},  // 38
    {520, 562},  // 39
    {458, 391},  // 40
    {141, 347},  // 41
    {131, 528},  // 42
    {280, 454},  // 43
    {208, 511},  // 44
};

// Each label's rectangle on the "names" sheet. 9 and 13 are empty. 31 and 32 cut the same
// rectangle, so Russia's two labels show one picture.
const Rect LabelRect[LabelCount] = {
    {44, 109, 57, 150},  // 0
    {30, 74, 62, 79},  // 1
    {0, 46, 32, 51},  // 2
    {29, 52, 61, 63},  // 3
    {4, 109, 39, 129},  // 4
    {25, 21, 62, 26},  // 5
    {34, 156, 57, 187},  // 6
    {4, 143, 44, 156},  // 7
    {0, 156, 13, 197},  // 8
    {0, 0, 0, 0},  // 9
    {0, 74, 30, 79},  // 10
    {0, 57, 29, 62},  // 11
    {0, 26, 26, 31},  // 12
    {0, 0, 0, 0},  // 13
    {27, 31, 62, 36},  // 14
    {0, 21, 25, 26},  // 15
    {26, 26, 61, 31},  // 16
    {32, 84, 62, 89},  // 17
    {0, 79, 31, 84},  // 18
    {0, 11, 21, 16},  // 19
    {0, 63, 29, 68},  // 20
    {19, 5, 59, 10},  // 21
    {0, 94, 49, 99},  // 22
    {32, 41, 59, 52},  // 23
    {13, 156, 34, 195},  // 24
    {0, 89, 47, 94},  // 25
    {0, 99, 50, 104},  // 26
    {31, 79, 62, 84},  // 27
    {0, 36, 28, 41},  // 28
    {0, 109, 4, 156},  // 29
    {28, 36, 62, 41},  // 30
    {0, 41, 28, 46},  // 31
    {0, 41, 28, 46},  // 32
    {0, 31, 27, 36},  // 33
    {21, 11, 59, 16},  // 34
    {0, 0, 19, 11},  // 35
    {0, 16, 23, 21},  // 36
    {0, 52, 28, 57},  // 37
    {30, 63, 61, 74},  // 38
    {0, 68, 30, 73},  // 39
    {0, 84, 32, 89},  // 40
    {4, 129, 43, 143},  // 41
    {19, 0, 61, 5},  // 42
    {0, 104, 63, 109},  // 43
    {23, 16, 69, 21},  // 44
};

// One name per country in alphabetical order, second parts having no entry. A list index is
// therefore not a nation number; ShowMastery maps between the two with NationOfListIndex.
const char* const CountryNames[CountryCount] = {
    "Albania",     "Austria",    "Belarus",     "Belgium",     "Bosnia and Herzegovina",
    "Bulgaria",    "Croatia",    "Czech Republic", "Denmark",  "Estonia",
    "Finland",     "France",     "Germany",     "Greece",      "Hungary",
    "Iceland",     "Ireland",    "Italy",       "Latvia",      "Lithuania",
    "Luxembourg",  "Macedonia",  "Moldova",     "Montenegro",  "Netherlands",
    "Norway",      "Poland",     "Portugal",    "Romania",     "Russia",
    "Serbia",      "Slovakia",   "Slovenia",    "Spain",       "Sweden",
    "Switzerland", "Turkey",     "Ukraine",     "United Kingdom"};

// Collects the labels drawn together with a nation. First comes its main nation's own label, then
// label 32 for Russia, then the extra labels listed for the number passed. For example, 14 gives
// 14, 26 and 22. The extras match the number as given, not its main nation, so 13 yields only 12.
// A number outside 0..41 returns the list as constructed.
TNationLabels LabelsDrawnWith(int nation) {
  TNationLabels out;
  if (nation < 0 || nation >= NationCount) return out;
  const int own = MainNation(nation);
  out.Labels[out.Count++] = own;
  if (own == 31) out.Labels[out.Count++] = 32;
  static constexpr struct {
    int Nation, Label;
  } kExtra[] = {{1, 43}, {12, 44}, {14, 26}, {14, 22}, {36, 42}};
  for (const auto& extra : kExtra)
    if (extra.Nation == nation) out.Labels[out.Count++] = extra.Label;
  return out;
}

// True when the label belongs to the nation or to its second part. SecondNationPart returns a
// negative number when there is no second part, and that case is skipped.
bool LabelRedrawnOver(int label, int nation) {
  auto drawnWith = [label](int part) {
    const TNationLabels labels = LabelsDrawnWith(part);
    return std::find(labels.Labels, labels.Labels + labels.Count, label) != labels.Labels + labels.Count;
  };
  const int second = SecondNationPart(nation);
  return drawnWith(nation) || (second >= 0 && drawnWith(second));
}

// Where the nation's shape lies on the map: its sheet rectangle moved to its map position. Nation
// 0, {135, 417, 159, 466} placed at {401, 527}, gives {401, 527, 425, 576}. RevealNation scrolls
// by this rectangle. An out-of-range number gives an empty Rect.
Rect NationMapRect(int nation) {
  if (nation < 0 || nation >= NationCount) return Rect{};
  return RectAtPoint(NationSpriteRect[nation], NationMapPos[nation]);
}

// Where a label lies on the map, built the same way from the label tables. An out-of-range label
// gives an empty Rect.
Rect LabelMapRect(int label) {
  if (label < 0 || label >= LabelCount) return Rect{};
  return RectAtPoint(LabelRect[label], LabelPos[label]);
}

}  // namespace orv
