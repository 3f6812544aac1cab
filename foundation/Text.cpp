/*
 * Parsing helpers for the script text: splitting blank-separated tokens, reading four integers as
 * a rectangle, reading one stream line, converting integers with range checks, trimming, and
 * filling %s and %d placeholders. NextToken consumes from the caller's string, so ExtractBounds
 * leaves the text holding whatever follows the four numbers. ReadStreamLine signals the end of the
 * stream by throwing AbortException.
 */
#include "foundation/Text.h"

#include <limits>

#include "foundation/Exceptions.h"
#include "foundation/ResText.h"
#include "foundation/Stream.h"

namespace orv {

std::string SkipLeadingBlanks(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  return std::string(text.substr(i));
}

// With no blank, the whole text becomes the token and text is emptied. Otherwise the rest after
// the first blank is cut to 255 characters and its leading blanks are dropped: "10  20 x" gives
// token "10" and text "20 x".
void NextToken(std::string& text, std::string& token) {
  const size_t blank = text.find(' ');
  if (blank == std::string::npos) {
    token = text;
    text.clear();
    return;
  }
  token = text.substr(0, blank);
  const std::string rest = text.substr(blank + 1, 255);
  text = SkipLeadingBlanks(rest);
}

// Each of the four tokens must pass TryStrToInt. Right and bottom edges are summed in 64 bits, so
// left 2147483000 with width 1000 gives 2147484000, which is over the int32 maximum and is
// rejected.
void ExtractBounds(std::string& text, int32_t& left, int32_t& top, int32_t& width, int32_t& height) {
  int32_t* outs[4] = {&left, &top, &width, &height};
  std::string token;
  for (int32_t* out : outs) {
    NextToken(text, token);
    if (!TryStrToInt(token, *out)) throw IxoException(GetResText(kResExtractBounds));
  }
  // A rectangle whose right or bottom edge would not fit 32 bits is as invalid as a negative one.
  const auto fits = [](int64_t edge) { return edge <= std::numeric_limits<int32_t>::max(); };
  if (width < 0 || height < 0 || !fits(int64_t{left} + width) || !fits(int64_t{top} + height))
    throw IxoException(GetResText(kResExtractBounds));
}

void ExtractRect(std::string& text, Rect& rect) {
  int32_t left = 0, top = 0, width = 0, height = 0;
  ExtractBounds(text, left, top, width, height);
  rect = BoundsRect(left, top, width, height);
}

// Byte 10 ends the line. Tabs become blanks, bytes KeepLineByte refuses are dropped, and kept
// bytes past 255 are ignored up to the newline. Reaching the end before a byte 10 throws and
// leaves text unchanged.
void ReadStreamLine(TStream& stream, std::string& text) {
  char buffer[256];
  size_t kept = 0;
  uint8_t byte = 0;
  for (;;) {
    if (!stream.ReadByte(byte)) throw AbortException();
    if (byte == 10) break;
    if (KeepLineByte(byte) && kept < 255) buffer[kept++] = static_cast<char>(byte);
  }
  text.assign(buffer, kept);
}

bool KeepLineByte(uint8_t& byte) {
  if (byte == 9) byte = 32;
  return (byte >= 32 && byte <= 126) || byte >= 160;
}

// Accepts a sign, then '$', 'x' or "0x" for hexadecimal; at least one digit must follow. On
// failure value is left untouched.
bool TryStrToInt(std::string_view text, int32_t& value) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  if (i >= text.size()) return false;
  // The negative limit is one larger, so "-2147483648" fits while "2147483648" fails.
  const int64_t limit = negative ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;
  int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return false;
    magnitude = magnitude * base + digit;
    if (magnitude > limit) return false;
  }
  value = static_cast<int32_t>(negative ? -magnitude : magnitude);
  return true;
}

int32_t StrToInt(std::string_view text) {
  int32_t value = 0;
  if (!TryStrToInt(text, value))
    throw ConvertException("'" + std::string(text) + "' is not a valid integer value");
  return value;
}

std::string Trim(std::string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) <= 32) ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32) --end;
  return std::string(text.substr(begin, end - begin));
}

// Both %s and %d take the next argument in order, whatever its type. A missing argument adds
// nothing but still advances. "%%" gives %, and an unknown or trailing % is copied as is: "%d.
// Click %s" with {3, "Peru"} gives "3. Click Peru".
std::string FormatText(std::string_view format, const std::vector<FormatArg>& args) {
  std::string out;
  size_t next = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c != '%' || i + 1 >= format.size()) {
      out += c;
      continue;
    }
    const char kind = format[++i];
    if (kind == '%') {
      out += '%';
    } else if (kind == 's' || kind == 'd') {
      if (next < args.size()) {
        const FormatArg& a = args[next];
        if (const auto* s = std::get_if<std::string>(&a))
          out += *s;
        else
          out += std::to_string(std::get<int64_t>(a));
      }
      ++next;
    } else {
      out += '%';
      out += kind;
    }
  }
  return out;
}

}  // namespace orv
