#pragma once
// The program's string table: every text meant for the user, fetched by number.
#include <cstdint>
#include <string>

// Marks a text for the translation tools and leaves it as it is. Qt's lupdate reads it as
// QT_TRANSLATE_NOOP (see translations/CMakeLists.txt); the context must be written out as a
// literal there, and is kResTextContext for every text of the table.
#define ORV_TRANSLATE_NOOP(context, text) text

namespace orv {

// The translation context of the table's texts: a translation is looked up by it and the
// table's English text.
inline constexpr const char kResTextContext[] = "ResText";

enum : uint16_t {
  kResMonochrome = 1024,
  kResSixteenColours = 1025,
  kResInvalidImageData = 1345,
  kResUnknownScript = 1346,
  kResFileNotFound = 1349,
  kResNilPointer = 1350,
  kResExtractBounds = 1353,
  kResExploreHint = 1600,
  kResFindQuestion = 1601,
  kResIdentifyQuestion = 1602,
  kResFindRight = 1603,
  kResFindWrong = 1604,
  kResFindFinished = 1605,
  kResIdentifyRight = 1606,
  kResIdentifyWrong = 1607,
  kResIdentifyFinished = 1608,
};

// The text of that number, in English, at most 255 characters; "" when the table has none.
// Its %s and %d are filled in order; a translation of it numbers them %1, %2... instead.
std::string GetResText(uint16_t number);

}  // namespace orv
