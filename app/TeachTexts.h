#pragma once
// Every text of the teaching tools (the menus, practice rounds, progress, show-me, the round on
// the map, keyboard play and the export of results), written once, in English, in
// TeachTexts.cpp. They are looked up through Qt's translation under the context "Orvanto", so
// that a translation loaded later replaces them. Their places are numbered, %1, %2...: FillText
// (app/TextArgs.h) fills them.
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
  NothingDueYet,         // %1: the quiz kind
  NothingDueUntil,       // %1: the quiz kind, %2: the date
  DueDateFormat,         // the date's form (Qt's date format)
  QuizFind,              // the quiz kinds in texts and results
  QuizIdentify,
  QuizPractice,          // %1: the quiz kind
  ProgressSetAside,      // %1: the file, %2: the problem, %3: the name it was kept under
  ProgressStuck,         // %1: the file, %2: the problem
  ProgressNotSaved,      // %1: the problem
  ExportTitle,
  ExportFilter,
  ExportFileName,        // %1: the date
  ExportFailed,          // %1: the problem (it names the file)
  ResultRight,
  ResultWrong,
  MapName,               // the map's accessible name while no country is pointed at
  MapDescription,
  MenuLanguage,          // %1: the language in use, in itself
  MenuSystemLanguage,    // %1: the locale's language, in itself
  LanguageNextStart,     // the note under the languages
  LanguageChosen,        // %1: the language chosen, in itself
  LanguageNotKept,       // %1: the settings file
};

QString TeachQText(TTeachText text);
std::string TeachText(TTeachText text);
// The name of a quiz kind in texts and results: "Find countries", "Identify countries",
// "Listen and find".
std::string QuizKindName(TQuizKind kind);

}  // namespace orv
