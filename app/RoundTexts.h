#pragma once
// The texts of what comes after a round (the summary, playing again, careful answers) and of
// the help on the Quiz menu, written once, in English, in RoundTexts.cpp and looked up through
// Qt's translation under the context "Rounds", so that a translation loaded later replaces them.
// Placeholders are Qt's numbered ones (%1, %2...).
#include <QString>
#include <chrono>
#include <string>

namespace orv {

enum class TRoundText {
  MenuPlayAgain,
  MenuCarefulAnswers,
  MenuQuizHelp,
  SummaryTitle,
  SummaryScore,         // %1: right, %2: asked, %3: the percentage right
  SummaryTime,          // %1: the time taken
  SummaryMissed,        // above the countries missed
  SummaryNoneMissed,
  SummaryPlayAgain,
  SummaryPractise,      // %1: the number of countries missed
  SummaryClose,
  HelpTitle,
  HelpMenuHeading,
  HelpModes,
  HelpPractice,
  HelpSwitches,
  HelpSummary,
  HelpKeyboardHeading,
  HelpKeyboard,
  HelpFilesHeading,
  HelpFiles,            // %1: the data folder
};

QString RoundQText(TRoundText text);
std::string RoundText(TRoundText text);

// "7 right out of 10 (70%)" in the learner's language; the percentage is rounded to the
// nearest whole number. asked must be above 0.
std::string RoundScoreText(int right, int asked);
// The time a round took: "m:ss", or "h:mm:ss" from an hour on (whole seconds, rounded down).
std::string DurationText(std::chrono::milliseconds taken);

}  // namespace orv
