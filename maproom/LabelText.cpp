#include "maproom/LabelText.h"

#include "maproom/PixelFont.h"

namespace orv {

namespace {

// The next code point of well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF); false at a malformed sequence.
bool NextCodePoint(std::string_view text, size_t& at, char32_t& c) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  int follow = 0;
  if (lead < 0x80) {
    c = lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    c = lead & 0x1Fu;
    follow = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    c = lead & 0x0Fu;
    follow = 2;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    c = lead & 0x07u;
    follow = 3;
  } else {
    return false;
  }
  if (text.size() - at <= static_cast<size_t>(follow)) return false;
  for (int i = 1; i <= follow; ++i) {
    const unsigned char b = byte(at + static_cast<size_t>(i));
    if ((b & 0xC0u) != 0x80u) return false;
    c = (c << 6) | (b & 0x3Fu);
  }
  static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  if (c < kLeast[follow] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
  at += static_cast<size_t>(follow) + 1;
  return true;
}

// The capital of a letter, or the letter itself; the letters whose capital is two letters are
// handled by the caller.
char32_t Capital(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  // Latin-1: à..þ without the division sign; ÿ's capital lies in Latin Extended-A.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;
  // Latin Extended-A pairs capital and small letter; the pairs from Ĺ to Ň and from Ź to Ž
  // start on an odd code point, the others on an even one.
  if (c == 0x131) return U'I';   // dotless i
  if (c == 0x17F) return U'S';   // long s
  const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  const bool evenPairs = (c >= 0x100 && c <= 0x137 && c != 0x130) || (c >= 0x14A && c <= 0x177);
  if (oddPairs && c % 2 == 0) return c - 1;
  if (evenPairs && c % 2 == 1) return c - 1;
  return c;
}

}  // namespace

bool LabelCapitals(std::string_view utf8, std::u32string& capitals) {
  capitals.clear();
  size_t at = 0;
  while (at < utf8.size()) {
    char32_t c = 0;
    if (!NextCodePoint(utf8, at, c)) return false;
    if (c == 0xDF || c == 0x1E9E) {  // sharp s
      capitals += U"SS";
    } else if (c == 0x132 || c == 0x133) {  // the Dutch ij ligature
      capitals += U"IJ";
    } else if (c == 0xA0) {
      capitals += U' ';
    } else if (c == 0x2010 || c == 0x2011) {
      capitals += U'-';
    } else if (const char32_t composed = capitals.empty() ? 0 : ComposedCapital(capitals.back(), c)) {
      capitals.back() = composed;
    } else {
      capitals += Capital(c);
    }
  }
  return true;
}

bool LabelFontHas(const std::string& utf8Name) {
  std::u32string capitals;
  if (!LabelCapitals(utf8Name, capitals) || capitals.find_first_not_of(U' ') == std::u32string::npos) return false;
  for (char32_t c : capitals)
    if (!FindGlyph(c)) return false;
  return true;
}

}  // namespace orv
