#pragma once
// The string table's texts that the learner reads, and the quiz's score line, in the learner's
// language. The engine's string table keeps its English texts; here the same English texts are
// marked for Qt's translation tools, so that a translation installed for the run replaces them.
// In English every text is exactly the string table's.
#include <cstdint>
#include <string>
#include <vector>

namespace orv {

// A text of the string table as this table marks it for translation.
struct TTranslatedResText {
  uint16_t Number;
  const char* English;
};
// Every string table text that goes through translation.
const std::vector<TTranslatedResText>& TranslatedResTexts();

// The string table's text in the learner's language (the table's own for texts it does not
// translate, and in English).
std::string LocalResText(uint16_t number);

// "R right out of T turn(s), L turn(s) to go" in the learner's language, with the language's
// plural forms. English keeps its singular for exactly one turn.
std::string ScoreLine(int right, int turns, int turnsLeft);

}  // namespace orv
