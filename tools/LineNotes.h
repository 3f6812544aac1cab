#pragma once
// What the reading rules of scrambled text files change in a plain text: the warnings
// `ovtpack pack` gives, one a changed line.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ObfText.h"

namespace orv {

// "line N: what changed" for every line whose record differs from its text: bytes that are not
// text dropped, carriage returns inside a line, lines cut short, a last line without a line
// feed left out. Line ends of CR LF and blanks the filter trims are no change.
std::vector<std::string> LineNotes(const std::vector<uint8_t>& plain, const TLineFilter& filter);

}  // namespace orv
