#pragma once
// Text helpers shared by the engine: the blank-separated tokenizer of script lines, rectangles
// written as four numbers, one-line reads from a byte stream, the run time's strict integer
// conversion, trimming and %s/%d message formatting.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "foundation/Geometry.h"

namespace orv {

class TStream;

// The text without its leading blanks (character 32 only).
std::string SkipLeadingBlanks(std::string_view text);

// Splits the first blank-separated token off text. Only character 32 separates tokens; a text
// that begins with a blank gives an empty token. The rest keeps at most 255 characters after
// the separating blank, without its leading blanks.
void NextToken(std::string& text, std::string& token);

// Four tokens as 32-bit integers; raises IxoException "ExtractBounds: invalid rectangle" when
// one is not an integer, width or height is negative, or right or bottom would pass 32 bits. The out values may already hold the
// numbers read before the failing one.
void ExtractBounds(std::string& text, int32_t& left, int32_t& top, int32_t& width, int32_t& height);
void ExtractRect(std::string& text, Rect& rect);

// Reads one line: a line feed ends it, a tab becomes a blank, bytes 32..126 and 160..255 are
// kept, every other byte is dropped. Keeps at most 255 bytes (the rest of a longer line is
// dropped). At the end of the stream throws AbortException and the partial line is lost.
void ReadStreamLine(TStream& stream, std::string& text);
// Whether ReadStreamLine keeps a byte of a line (not the line feed), and as what.
bool KeepLineByte(uint8_t& byte);

// Optional sign, then decimal digits, or hexadecimal digits after $, x, X, 0x or 0X. Anything
// else, an empty text or a value outside the 32-bit range fails.
bool TryStrToInt(std::string_view text, int32_t& value);
// As TryStrToInt; throws ConvertException "'TEXT' is not a valid integer value" on failure.
int32_t StrToInt(std::string_view text);

// Removes leading and trailing bytes 0..32.
std::string Trim(std::string_view text);

// One argument of Format: a text or an integer.
using FormatArg = std::variant<std::string, int64_t>;

// Fills %s and %d from args in order; %% is a percent sign. A missing argument gives "";
// an argument of the other kind is written as it is.
std::string FormatText(std::string_view format, const std::vector<FormatArg>& args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  std::vector<FormatArg> list;
  (list.push_back([](const auto& a) -> FormatArg {
     if constexpr (std::is_integral_v<std::decay_t<decltype(a)>>)
       return FormatArg{static_cast<int64_t>(a)};
     else
       return FormatArg{std::string(a)};
   }(args)),
   ...);
  return FormatText(format, list);
}

}  // namespace orv
