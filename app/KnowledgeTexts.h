#pragma once
// The texts of what the learner knows and has answered: the map of what they know with its
// legend, the answer history and the export of the results. Written once, in English, in
// KnowledgeTexts.cpp, and looked up through Qt's translation under the context "Knowledge".
// Their places are numbered, %1, %2...: FillText (app/TextArgs.h) fills them.
#include <QString>
#include <string>

namespace orv {

enum class TKnowledgeText {
  MenuShowKnown,
  LegendTitle,         // %1: the quiz kind
  LegendNotAsked,
  LegendFirstBox,
  LegendBox,           // %1: the box's number, 2 to 4
  LegendLastBox,
  ExportWhich,         // the question before the export
  ExportThisSession,
  ExportEverything,
  ResultsHeader,       // the eight column names, separated by commas
  ResultFullRound,
  ResultPractice,
  SubjectCountries,
  SubjectCapitals,
  SubjectFlags,
  HistoryNotSaved,     // %1: the problem
  HistorySetAside,     // %1: the file, %2: the problem, %3: the file the lines were kept in
  HistoryUnreadable,   // %1: the file, %2: the problem
};

QString KnowledgeQText(TKnowledgeText text);
std::string KnowledgeText(TKnowledgeText text);

}  // namespace orv
