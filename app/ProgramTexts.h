#pragma once
// The string table's texts and the quiz's score line in the learner's language. The string
// table holds the English and marks the texts the learner reads for Qt's translation tools; a
// translation installed for the run replaces them. In English every text is exactly the
// string table's.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ResText.h"
#include "foundation/Text.h"

namespace orv {

// The translation of the string table's text, its placeholders numbered %1, %2..., or none in
// English and for a text the installed translation does not have.
std::optional<std::string> TranslatedResText(uint16_t number);

// Puts args[n - 1] in place of every %n (n from 1 to 9) of a translated text in one pass, so
// that an argument's own % signs stay as they are. A number without an argument stays.
std::string FillNumbered(std::string_view text, const std::vector<std::string>& args);

// The string table's text in the learner's language with args in its placeholders, in the
// table's order: in English exactly Format(GetResText(number), args...). With no args the
// text comes as it is.
template <class... Args>
std::string LocalResText(uint16_t number, const Args&... args) {
  const std::optional<std::string> translated = TranslatedResText(number);
  if constexpr (sizeof...(Args) == 0) {
    return translated ? *translated : GetResText(number);
  } else {
    if (!translated) return Format(GetResText(number), args...);
    // Format writes a number given for %s as its decimal text.
    return FillNumbered(*translated, {Format("%s", args)...});
  }
}

// "R right out of T turn(s), L turn(s) to go" in the learner's language, with the language's
// plural forms. English keeps its singular for exactly one turn.
std::string ScoreLine(int right, int turns, int turnsLeft);

}  // namespace orv
