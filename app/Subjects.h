#pragma once
// The subjects beyond the countries. The capitals: a table of their names in every language the
// program speaks (data/capitals.tsv, built into the program). The flags: flag-icons' pictures
// (data/flags/, built in), drawn for the screen's whole scale factor. And the texts the quiz
// speaks in each of them, written once, in English, here; they are looked up through Qt's
// translation under the context "Subjects".
#include <QPixmap>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "engine/QuizFacts.h"

namespace orv {

enum class TSubjectText {
  MenuCountries,
  MenuCapitals,
  MenuFlags,
  // The texts of each subject. A question takes %1 the question's number and %2 the capital
  // asked; a feedback %1 the country asked, %2 its capital, %3 the country answered, %4 its
  // capital; a text about the country pointed at %1 the country and %2 its capital.
  CapitalsExplore,
  CapitalPointed,
  CapitalFindQuestion,
  CapitalFindRight,
  CapitalFindWrong,
  CapitalFindFinished,
  CapitalIdentifyQuestion,
  CapitalIdentifyRight,
  CapitalIdentifyWrong,
  CapitalIdentifyFinished,
  FlagsExplore,
  FlagPointed,
  FlagFindQuestion,
  FlagFindRight,
  FlagFindWrong,
  FlagFindFinished,
  FlagIdentifyQuestion,
  FlagIdentifyRight,
  FlagIdentifyWrong,
  FlagIdentifyFinished,
};

QString SubjectQText(TSubjectText text);
// The text in the learner's language with args in its places %1, %2...
std::string SubjectText(TSubjectText text, const std::vector<std::string>& args = {});

// ---- capitals ----

// The languages of the capitals table, in its columns' order.
inline constexpr const char* kCapitalLanguages[] = {"de", "en", "es", "fr", "it", "nl", "pl"};

struct TCapitalTable {
  // By list index, then by language (kCapitalLanguages' order).
  std::vector<std::vector<std::string>> Names;
  // What is wrong with the text, first fault first; empty when it is a whole table.
  std::vector<std::string> Problems;
};
// Reads the table's text: lines starting with '#' are comments, the first other line names the
// columns ("code" and the languages), then one line a country, keyed by its ISO code, in any
// order. A whole table has every country of the list once, with a name in every language.
TCapitalTable ReadCapitalTable(std::string_view text);
// The table built into the program.
const TCapitalTable& BuiltInCapitals();
// The capitals in that language by list index; English for a language the table lacks.
std::vector<std::string> CapitalNames(const std::string& language);

// ---- flags ----

// The flag's picture built into the program (an SVG file, 4:3).
QString FlagFile(int listIndex);
// The flag drawn `height` pixels high and 4/3 as wide on a screen of that whole scale factor:
// height * scale device pixels, sharp there. A null pixmap when the flag is missing.
QPixmap FlagPicture(int listIndex, int height, int scale);

}  // namespace orv
