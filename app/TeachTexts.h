#pragma once
// Every text of the teaching tools (the menus, practice rounds, progress, show-me, the round on
// the map, keyboard play and the export of results), written once, in English, in
// TeachTexts.cpp. They are looked up through Qt's translation under the context "Orvanto", so
// that a translation loaded later replaces them.
#include <QString>
#include <string>

#include "learning/Progress.h"

namespace orv {

enum class TTeachText {
  MenuQuiz,
  MenuExplore,
  MenuFind,
  MenuIdentify,
  MenuPractiseMistakes,
  MenuPractiseDue,
  MenuShowMe,
  MenuRoundOnMap,
  MenuExport,
  MenuQuit,
  MenuHelp,
  MenuInstructions,
  MenuAbout,
  RoundOnMap,            // after the round's finishing text
  NothingDueYet,         // %s: the quiz kind
  NothingDueUntil,       // %s: the quiz kind, %s: the date
  DueDateFormat,         // the date's form (Qt's date format)
  QuizFind,              // the quiz kinds in texts and results
  QuizIdentify,
  QuizPractice,          // %s: the quiz kind
  ProgressSetAside,      // %s: the file, %s: the problem, %s: the name it was kept under
  ProgressStuck,         // %s: the file, %s: the problem
  ProgressNotSaved,      // %s: the problem
  ExportTitle,
  ExportFilter,
  ExportFileName,        // %s: the date
  ExportFailed,          // %s: the problem (it names the file)
  ResultRight,
  ResultWrong,
  MapName,               // the map's accessible name while no country is pointed at
  MapDescription,
  MenuLanguage,          // %s: the language in use, in itself
  MenuSystemLanguage,    // %s: the locale's language, in itself
  LanguageNextStart,     // the note under the languages
  LanguageChosen,        // %s: the language chosen, in itself
  LanguageNotKept,       // %s: the settings file
};

QString TeachQText(TTeachText text);
std::string TeachText(TTeachText text);
// The name of a quiz kind in texts and results: "Find countries", "Identify countries",
// "Listen and find".
std::string QuizKindName(TQuizKind kind);

}  // namespace orv
