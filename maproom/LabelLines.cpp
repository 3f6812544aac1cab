#include "maproom/LabelLines.h"

#include <algorithm>

#include "maproom/PixelFont.h"

namespace orv {

namespace {

bool IsVowel(char32_t c) {
  static constexpr std::u32string_view kVowels =
      U"AEIOUY\u00C0\u00C1\u00C2\u00C4\u0104\u00C8\u00C9\u00CA\u00CB\u0118\u00CC\u00CD\u00CE\u00CF\u00D2\u00D3\u00D4"
      U"\u00D6\u00D9\u00DA\u00DB\u00DC\u0178";
  return kVowels.find(c) != std::u32string_view::npos;
}

// Consonants that a syllable never splits: digraphs, and a stop or f or v before r or l.
size_t ConsonantUnitLength(std::u32string_view word, size_t at) {
  static constexpr std::u32string_view kTriple[] = {U"SCH"};
  static constexpr std::u32string_view kDouble[] = {U"CH", U"CK", U"PH", U"TH", U"SH", U"SZ", U"CZ",
                                                    U"DZ", U"QU", U"GN"};
  for (std::u32string_view t : kTriple)
    if (word.substr(at, t.size()) == t) return t.size();
  for (std::u32string_view d : kDouble)
    if (word.substr(at, d.size()) == d) return d.size();
  if (at + 1 < word.size() && std::u32string_view(U"BCDFGKPTV").find(word[at]) != std::u32string_view::npos &&
      (word[at + 1] == U'R' || word[at + 1] == U'L'))
    return 2;
  return 1;
}

// Where a word may take an added hyphen: before the last consonant unit between two vowels
// (a single consonant goes to the next syllable, a pair is shared out), two letters at least
// on each side.
std::vector<size_t> SyllableBreaks(std::u32string_view word) {
  std::vector<size_t> out;
  size_t at = 0;
  bool vowelSeen = false;
  while (at < word.size()) {
    if (IsVowel(word[at])) {
      vowelSeen = true;
      ++at;
      continue;
    }
    // A run of consonant units; the last unit starts the next syllable.
    size_t last = at;
    while (at < word.size() && !IsVowel(word[at])) {
      last = at;
      at += ConsonantUnitLength(word, at);
    }
    if (vowelSeen && at < word.size() && last >= 2 && word.size() - last >= 2) out.push_back(last);
  }
  return out;
}

// A place where a line may end: the end of the line's text, where the next line starts, and
// whether a hyphen is added.
struct TBreak {
  size_t End;
  size_t Next;
  bool Added;
};

std::vector<TBreak> BreaksOf(std::u32string_view text) {
  std::vector<TBreak> out;
  size_t wordStart = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    const bool end = i == text.size();
    if (!end && text[i] != U' ' && text[i] != U'-') continue;
    // The word text[wordStart, i), free of blanks and hyphens.
    const std::u32string_view word = text.substr(wordStart, i - wordStart);
    for (size_t b : SyllableBreaks(word)) out.push_back(TBreak{wordStart + b, wordStart + b, true});
    if (!end) {
      if (text[i] == U' ')
        out.push_back(TBreak{i, i + 1, false});
      else if (i + 1 < text.size() && text[i + 1] != U' ')
        out.push_back(TBreak{i + 1, i + 1, false});
    }
    wordStart = i + 1;
  }
  return out;
}

TLineChoice ChoiceOf(std::u32string_view text, const std::vector<const TBreak*>& breaks) {
  TLineChoice choice;
  size_t start = 0;
  for (const TBreak* b : breaks) {
    std::u32string line(text.substr(start, b->End - start));
    if (b->Added) {
      line += U'-';
      ++choice.Breaks;
    }
    choice.Lines.push_back(line);
    start = b->Next;
  }
  choice.Lines.emplace_back(text.substr(start));
  int widest = 0, narrowest = 1 << 20;
  for (const std::u32string& line : choice.Lines) {
    widest = std::max(widest, TextWidth(line));
    narrowest = std::min(narrowest, TextWidth(line));
  }
  choice.Cost = 12 * static_cast<int>(breaks.size()) + 12 * choice.Breaks + (widest - narrowest) / 4;
  return choice;
}

}  // namespace

std::vector<TLineChoice> LineChoices(std::u32string_view capitals) {
  // One blank between words, none at the ends.
  std::u32string text;
  for (char32_t c : capitals) {
    if (c == U' ' && (text.empty() || text.back() == U' ')) continue;
    text += c;
  }
  while (!text.empty() && text.back() == U' ') text.pop_back();
  std::vector<TLineChoice> out;
  if (text.empty()) return out;

  const std::vector<TBreak> breaks = BreaksOf(text);
  const auto offer = [&](TLineChoice choice) {
    // A line of one character, or one ending in a word of one letter ("I", "Y", "E"), reads
    // badly: such a word goes with the next line.
    for (const std::u32string& line : choice.Lines)
      if (line.size() < 2 || (line.size() > 2 && line[line.size() - 2] == U' ')) return;
    out.push_back(std::move(choice));
  };
  out.push_back(ChoiceOf(text, {}));
  for (size_t i = 0; i < breaks.size(); ++i) {
    offer(ChoiceOf(text, {&breaks[i]}));
    for (size_t j = i + 1; j < breaks.size(); ++j)
      if (breaks[j].End > breaks[i].Next) offer(ChoiceOf(text, {&breaks[i], &breaks[j]}));
  }
  std::stable_sort(out.begin(), out.end(), [](const TLineChoice& a, const TLineChoice& b) { return a.Cost < b.Cost; });
  return out;
}

}  // namespace orv
