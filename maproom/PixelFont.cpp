#include "maproom/PixelFont.h"

#include <algorithm>
#include <map>

namespace orv {

namespace {

struct TGlyphDef {
  char32_t Ch;
  const char* Rows[kGlyphHeight];
};

// Three pixels wide where possible; M and W need five, N and the barred L four, I one.
const TGlyphDef kLetters[] = {
    {U'A', {".#.", "#.#", "###", "#.#", "#.#"}},
    {U'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {U'C', {".##", "#..", "#..", "#..", ".##"}},
    {U'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {U'E', {"###", "#..", "##.", "#..", "###"}},
    {U'F', {"###", "#..", "##.", "#..", "#.."}},
    {U'G', {".##", "#..", "#.#", "#.#", ".##"}},
    {U'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
    {U'I', {"#", "#", "#", "#", "#"}},
    {U'J', {"..#", "..#", "..#", "#.#", ".#."}},
    {U'K', {"#.#", "#.#", "##.", "#.#", "#.#"}},
    {U'L', {"#..", "#..", "#..", "#..", "###"}},
    {U'M', {"#...#", "##.##", "#.#.#", "#...#", "#...#"}},
    {U'N', {"#..#", "##.#", "#.##", "#..#", "#..#"}},
    {U'O', {".#.", "#.#", "#.#", "#.#", ".#."}},
    {U'P', {"##.", "#.#", "##.", "#..", "#.."}},
    {U'Q', {".#.", "#.#", "#.#", "##.", ".##"}},
    {U'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {U'S', {".##", "#..", ".#.", "..#", "##."}},
    {U'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {U'U', {"#.#", "#.#", "#.#", "#.#", "###"}},
    {U'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
    {U'W', {"#...#", "#...#", "#.#.#", "##.##", "#...#"}},
    {U'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {U'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}},
    {U'Z', {"###", "..#", ".#.", "#..", "###"}},
    {U'-', {"..", "..", "##", "..", ".."}},
    {U'.', {".", ".", ".", ".", "#"}},
    {U' ', {"..", "..", "..", "..", ".."}},
    // Polish barred L: the bar crosses the stem rising to the right.
    {U'\u0141', {".#..", ".#..", ".##.", "##..", ".###"}},
};

// Marks set over or under a plain capital, centred on it (a wider mark widens the letter).
struct TMark {
  std::vector<std::string> Rows;
  bool Under = false;
};
const TMark kAcute{{"..#", ".#."}};
const TMark kGrave{{"#..", ".#."}};
const TMark kCircumflex{{".#.", "#.#"}};
const TMark kDiaeresis{{"#.#"}};
const TMark kDotAbove{{".#."}};
const TMark kTilde{{".#.#", "#.#."}};
const TMark kCedilla{{".#."}, true};
// The ogonek hangs from the letter's right foot.
const TMark kOgonek{{"..#"}, true};

// The combining marks a capital can carry, by code point.
const TMark* MarkOf(char32_t combining) {
  switch (combining) {
    case U'\u0300': return &kGrave;
    case U'\u0301': return &kAcute;
    case U'\u0302': return &kCircumflex;
    case U'\u0303': return &kTilde;
    case U'\u0307': return &kDotAbove;
    case U'\u0308': return &kDiaeresis;
    case U'\u0327': return &kCedilla;
    case U'\u0328': return &kOgonek;
    default: return nullptr;
  }
}

// The accented capitals the languages of our labels write: each is its plain capital and a
// combining mark.
struct TAccented {
  char32_t Ch;
  char32_t Base;
  char32_t Mark;
};
const TAccented kAccented[] = {
    {U'\u00C0', U'A', U'\u0300'}, {U'\u00C1', U'A', U'\u0301'}, {U'\u00C2', U'A', U'\u0302'},
    {U'\u00C4', U'A', U'\u0308'}, {U'\u0104', U'A', U'\u0328'}, {U'\u00C7', U'C', U'\u0327'},
    {U'\u0106', U'C', U'\u0301'}, {U'\u00C8', U'E', U'\u0300'}, {U'\u00C9', U'E', U'\u0301'},
    {U'\u00CA', U'E', U'\u0302'}, {U'\u00CB', U'E', U'\u0308'}, {U'\u0118', U'E', U'\u0328'},
    {U'\u00CC', U'I', U'\u0300'}, {U'\u00CD', U'I', U'\u0301'}, {U'\u00CE', U'I', U'\u0302'},
    {U'\u00CF', U'I', U'\u0308'}, {U'\u00D1', U'N', U'\u0303'}, {U'\u0143', U'N', U'\u0301'},
    {U'\u00D2', U'O', U'\u0300'}, {U'\u00D3', U'O', U'\u0301'}, {U'\u00D4', U'O', U'\u0302'},
    {U'\u00D6', U'O', U'\u0308'}, {U'\u015A', U'S', U'\u0301'}, {U'\u00D9', U'U', U'\u0300'},
    {U'\u00DA', U'U', U'\u0301'}, {U'\u00DB', U'U', U'\u0302'}, {U'\u00DC', U'U', U'\u0308'},
    {U'\u0178', U'Y', U'\u0308'}, {U'\u0179', U'Z', U'\u0301'}, {U'\u017B', U'Z', U'\u0307'},
};

// The plain capital with its mark: the mark's rows (and a blank row between a mark above and
// the letter), the letter's rows, both centred in the wider of the two.
TGlyph Compose(const TGlyph& base, const TMark& mark) {
  const int markWidth = static_cast<int>(mark.Rows.front().size());
  TGlyph g;
  g.Width = std::max(base.Width, markWidth);
  const auto padded = [&](const std::string& row, int offset) {
    return std::string(static_cast<size_t>(offset), '.') + row +
           std::string(static_cast<size_t>(g.Width - offset) - row.size(), '.');
  };
  const int baseAt = (g.Width - base.Width) / 2;
  // A narrow mark over a wide letter leans right of the middle.
  const int markAt = (g.Width - markWidth + 1) / 2;
  std::vector<std::string> marks;
  for (const std::string& row : mark.Rows) marks.push_back(padded(row, markAt));
  if (!mark.Under) {
    g.Above = static_cast<int>(marks.size()) + 1;
    g.Rows = marks;
    g.Rows.push_back(std::string(static_cast<size_t>(g.Width), '.'));
  }
  for (const std::string& row : base.Rows) g.Rows.push_back(padded(row, baseAt));
  if (mark.Under) {
    g.Below = static_cast<int>(marks.size());
    g.Rows.insert(g.Rows.end(), marks.begin(), marks.end());
  }
  return g;
}

std::map<char32_t, TGlyph> MakeGlyphs() {
  std::map<char32_t, TGlyph> out;
  for (const TGlyphDef& d : kLetters) {
    TGlyph g;
    g.Width = static_cast<int>(std::string(d.Rows[0]).size());
    for (const char* row : d.Rows) g.Rows.emplace_back(row);
    out[d.Ch] = g;
  }
  for (const TAccented& a : kAccented) out[a.Ch] = Compose(out.at(a.Base), *MarkOf(a.Mark));
  return out;
}

const std::map<char32_t, TGlyph>& Glyphs() {
  static const std::map<char32_t, TGlyph> glyphs = MakeGlyphs();
  return glyphs;
}

}  // namespace

const TGlyph* FindGlyph(char32_t c) {
  const auto& glyphs = Glyphs();
  const auto it = glyphs.find(c);
  return it == glyphs.end() ? nullptr : &it->second;
}

char32_t ComposedCapital(char32_t base, char32_t combiningMark) {
  for (const TAccented& a : kAccented)
    if (a.Base == base && a.Mark == combiningMark) return a.Ch;
  return 0;
}

std::u32string FontCodePoints() {
  std::u32string out;
  for (const auto& [c, glyph] : Glyphs()) out += c;
  return out;
}

int TextWidth(std::u32string_view text) {
  int w = 0;
  for (char32_t c : text)
    if (const TGlyph* g = FindGlyph(c)) w += g->Width + 1;
  return w > 0 ? w - 1 : 0;
}

int RowsAbove(std::u32string_view text) {
  int rows = 0;
  for (char32_t c : text)
    if (const TGlyph* g = FindGlyph(c)) rows = std::max(rows, g->Above);
  return rows;
}

int RowsBelow(std::u32string_view text) {
  int rows = 0;
  for (char32_t c : text)
    if (const TGlyph* g = FindGlyph(c)) rows = std::max(rows, g->Below);
  return rows;
}

void DrawText(std::u32string_view text, int x, int y, std::vector<Point>& out) {
  for (char32_t c : text) {
    const TGlyph* g = FindGlyph(c);
    if (!g) continue;
    for (size_t row = 0; row < g->Rows.size(); ++row)
      for (int col = 0; col < g->Width; ++col)
        if (g->Rows[row][static_cast<size_t>(col)] == '#')
          out.push_back(Point{x + col, y - g->Above + static_cast<int>(row)});
    x += g->Width + 1;
  }
}

}  // namespace orv
