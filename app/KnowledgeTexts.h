#pragma once
// The texts of what the learner knows and has answered: the map of what they know with its
// legend, the answer history and the export of the results. Written once, in English, in
// KnowledgeTexts.cpp, and looked up through Qt's translation under the context "Knowledge".
#include <QString>
#include <string>

namespace orv {

enum class TKnowledgeText {
  MenuShowKnown,
  LegendTitle,         // %s: the quiz kind
  LegendNotAsked,
  LegendFirstBox,
  LegendBox,           // %s: the box's number, 2 to 4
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
  HistoryNotSaved,     // %s: the problem
  HistorySetAside,     // %s: the file, %s: the problem, %s: the file the lines were kept in
  HistoryUnreadable,   // %s: the file, %s: the problem
};

QString KnowledgeQText(TKnowledgeText text);
std::string KnowledgeText(TKnowledgeText text);

}  // namespace orv
