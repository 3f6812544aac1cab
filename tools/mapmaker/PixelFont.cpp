/*
 * Builds a 128-entry glyph lookup once, on the first FindGlyph call, from the hand-drawn glyph
 * table. FindGlyph folds letters to capitals, and TextWidth and DrawText both skip characters
 * without a glyph and advance Width + 1 per glyph, so a measured width always matches the ink
 * DrawText lays out. DrawText only appends ink positions; the caller decides where they are
 * painted.
 */
#include "tools/mapmaker/PixelFont.h"

#include <cctype>

namespace orv::mapmaker {

namespace {
// Every row of a glyph must be as long as its first row, because the glyph's width is taken from
// Rows[0].
struct GlyphDef {
  char Ch;
  const char* Rows[kGlyphHeight];
};

// Three pixels wide where possible; M and W need five, N four, I one.
const GlyphDef kGlyphs[] = {
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}},
    {'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {'C', {".##", "#..", "#..", "#..", ".##"}},
    {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'E', {"###", "#..", "##.", "#..", "###"}},
    {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'G', {".##", "#..", "#.#", "#.#", ".##"}},
    {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
    {'I', {"#", "#", "#", "#", "#"}},
    {'J', {"..#", "..#", "..#", "#.#", ".#."}},
    {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}},
    {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'M', {"#...#", "##.##", "#.#.#", "#...#", "#...#"}},
    {'N', {"#..#", "##.#", "#.##", "#..#", "#..#"}},
    {'O', {".#.", "#.#", "#.#", "#.#", ".#."}},
    {'P', {"##.", "#.#", "##.", "#..", "#.."}},
    {'Q', {".#.", "#.#", "#.#", "##.", ".##"}},
    {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'S', {".##", "#..", ".#.", "..#", "##."}},
    {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'U', {"#.#", "#.#", "#.#", "#.#", "###"}},
    {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
    {'W', {"#...#", "#...#", "#.#.#", "##.##", "#...#"}},
    {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}},
    {'Z', {"###", "..#", ".#.", "#..", "###"}},
    {'-', {"..", "..", "##", "..", ".."}},
    {'.', {".", ".", ".", ".", "#"}},
    {' ', {"..", "..", "..", "..", ".."}},
};

// Slots for characters missing from the table keep Width 0, which FindGlyph treats as no glyph.
std::vector<Glyph> MakeGlyphs() {
  std::vector<Glyph> out(128);
  for (const GlyphDef& d : kGlyphs) {
    Glyph g;
    g.Width = static_cast<int>(std::string(d.Rows[0]).size());
    for (const char* row : d.Rows) g.Rows.emplace_back(row);
    out[static_cast<unsigned char>(d.Ch)] = g;
  }
  return out;
}
}  // namespace

const Glyph* FindGlyph(char c) {
  // A function-local static, so the table is built on first use, exactly once.
  static const std::vector<Glyph> glyphs = MakeGlyphs();
  unsigned char u = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(c)));
  // Characters outside 0..127 and characters not in the table both give nullptr.
  if (u >= glyphs.size() || glyphs[u].Width == 0) return nullptr;
  return &glyphs[u];
}

int TextWidth(const std::string& text) {
  int w = 0;
  for (char c : text)
    if (const Glyph* g = FindGlyph(c)) w += g->Width + 1;
  // Drops the gap after the last glyph: "AI" is (3 + 1) + (1 + 1) - 1 = 5 pixels; an empty or
  // all-unknown string gives 0.
  return w > 0 ? w - 1 : 0;
}

void DrawText(const std::string& text, int x, int y, std::vector<InkPixel>& out) {
  for (char c : text) {
    const Glyph* g = FindGlyph(c);
    if (!g) continue;
    for (int row = 0; row < kGlyphHeight; ++row)
      for (int col = 0; col < g->Width; ++col)
        if (g->Rows[static_cast<size_t>(row)][static_cast<size_t>(col)] == '#') out.push_back(InkPixel{x + col, y + row});
    // The one-pixel gap; the blank glyph's two columns plus this gap make three pixels.
    x += g->Width + 1;
  }
}

}  // namespace orv::mapmaker
