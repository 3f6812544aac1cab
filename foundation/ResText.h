#pragma once
// The program's string table: every text meant for the user, fetched by number.
#include <cstdint>
#include <string>

namespace orv {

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

// The text of that number, at most 255 characters; "" when the table has none.
std::string GetResText(uint16_t number);

}  // namespace orv
