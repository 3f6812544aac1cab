/*
 * Keeps the English texts of the round summary, the Quiz menu items and the Quiz menu help in one
 * table keyed by TRoundText. Lookups pass the context "Rounds" to TableText, so the same key and
 * context can find a translation. Two helpers build the summary's score and time texts from these
 * entries, so both follow the learner's language and Qt's numbered placeholders.
 */
#include "app/RoundTexts.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "app/TextTable.h"
#include "platform/qt/QtDialogs.h"

namespace orv {

namespace {

// The English texts. QT_TRANSLATE_NOOP marks them for the translation tools.
constexpr TTextEntry<TRoundText> kTexts[] = {
    {TRoundText::MenuPlayAgain, QT_TRANSLATE_NOOP("Rounds", "&Play again")},
    {TRoundText::MenuCarefulAnswers, QT_TRANSLATE_NOOP("Rounds", "Careful a&nswers")},
    {TRoundText::MenuQuizHelp, QT_TRANSLATE_NOOP("Rounds", "Using the &Quiz menu")},
    {TRoundText::SummaryTitle, QT_TRANSLATE_NOOP("Rounds", "Round finished")},
    {TRoundText::SummaryScore, QT_TRANSLATE_NOOP("Rounds", "%1 right out of %2 (%3%)")},
    {TRoundText::SummaryTime, QT_TRANSLATE_NOOP("Rounds", "Time taken: %1")},
    {TRoundText::SummaryMissed, QT_TRANSLATE_NOOP("Rounds", "Countries missed:")},
    {TRoundText::SummaryNoneMissed, QT_TRANSLATE_NOOP("Rounds", "No country missed.")},
    {TRoundText::SummaryPlayAgain, QT_TRANSLATE_NOOP("Rounds", "Play again")},
    {TRoundText::SummaryPractise, QT_TRANSLATE_NOOP("Rounds", "Practise these %1")},
    {TRoundText::SummaryClose, QT_TRANSLATE_NOOP("Rounds", "Close")},
    {TRoundText::HelpTitle, QT_TRANSLATE_NOOP("Rounds", "Using the Quiz menu")},
    {TRoundText::HelpMenuHeading, QT_TRANSLATE_NOOP("Rounds", "The Quiz menu")},
    {TRoundText::HelpModes,
     QT_TRANSLATE_NOOP("Rounds",
                       "Explore Europe, Find countries and Identify countries (Ctrl+1, Ctrl+2, Ctrl+3) choose the "
                       "mode, as the buttons below the map do. Play again (Ctrl+N) starts a new round of the kind "
                       "just finished; after a practice round it asks the same countries again.")},
    {TRoundText::HelpPractice,
     QT_TRANSLATE_NOOP("Rounds",
                       "Practise my mistakes (Ctrl+R) asks again the countries shown in bold. Practise due "
                       "countries (Ctrl+D) asks up to ten countries that are due: a right answer moves a country "
                       "up one of five boxes, and it comes back after a longer wait; a wrong one puts it back in "
                       "the first box.")},
    {TRoundText::HelpSwitches,
     QT_TRANSLATE_NOOP("Rounds",
                       "Show me (Ctrl+H) brings the right country into view after a miss. Show each finished round "
                       "on the map (Ctrl+B) colours its countries blue (right) or orange (wrong). With Careful "
                       "answers, moving through the list answers nothing (Enter, Space or a click does), and a "
                       "click on the sea is no answer. Show what I know colours the map by box.")},
    {TRoundText::HelpSummary,
     QT_TRANSLATE_NOOP("Rounds",
                       "At the end of a round a summary shows the right answers, the time taken and the countries "
                       "missed, with buttons to play again or to practise those countries. Esc or Enter closes it.")},
    {TRoundText::HelpKeyboardHeading, QT_TRANSLATE_NOOP("Rounds", "Keyboard play")},
    {TRoundText::HelpKeyboard,
     QT_TRANSLATE_NOOP("Rounds",
                       "Tab or Ctrl+M gives the map the keyboard: the arrow keys move to the nearest country in "
                       "their direction, and Enter or Space answers with it. In the list, the arrow keys and the "
                       "first letters of a name move to a country. F1 opens the Instructions, F2 this help.")},
    {TRoundText::HelpFilesHeading, QT_TRANSLATE_NOOP("Rounds", "Your progress and history")},
    {TRoundText::HelpFiles,
     QT_TRANSLATE_NOOP("Rounds",
                       "Your progress is kept in progress.json and every answer in history.jsonl, both in the "
                       "folder %1. File > Export results saves the history as a CSV file; orvanto "
                       "--export-results FILE does the same without opening a window.")},
};

}  // namespace

// The context given here must match the one in the QT_TRANSLATE_NOOP marks above, or a loaded
// translation is not found.
QString RoundQText(TRoundText text) { return TableText("Rounds", kTexts, text); }

// The same text as a std::string, for code that does not use Qt strings.
std::string RoundText(TRoundText text) { return FromQString(RoundQText(text)); }

// When asked is 0 the percentage is 0, so there is no division by zero. For example, 7 of 10 gives
// 70; 2 of 3 is 66.67 and rounds to 67; 1 of 8 is 12.5 and rounds away from zero to 13.
std::string RoundScoreText(int right, int asked) {
  const long percent = asked > 0 ? std::lround(100.0 * right / asked) : 0;
  // The three-argument arg fills %1, %2 and %3 in one pass, so a number just inserted is never
  // read again as a placeholder, and a translation may put them in any order.
  return FromQString(RoundQText(TRoundText::SummaryScore)
                         .arg(QString::number(right), QString::number(asked), QString::number(percent)));
}

std::string DurationText(std::chrono::milliseconds taken) {
  // A negative duration counts as 0. duration_cast drops the part below a second, so 59999 ms
  // becomes 59 s and shows as "0:59".
  const long long seconds = std::max<long long>(0, std::chrono::duration_cast<std::chrono::seconds>(taken).count());
  // Used only from an hour on. For 3725 s, the minutes are 3725/60 = 62, and 62 % 60 = 2; the
  // seconds are 3725 % 60 = 5. This gives "2:05", which the last line pads to "02:05".
  const QString minutesSeconds = QStringLiteral("%1:%2").arg(seconds / 60 % 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
  // Below an hour the minutes are not padded: 65 s gives "1:05" and 754 s gives "12:34".
  if (seconds < 3600) return FromQString(QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0')));
  // For 3725 s this gives "1:02:05". rightJustified pads a one-digit minute to five characters and
  // leaves "12:05" as it is.
  return FromQString(QStringLiteral("%1:%2").arg(seconds / 3600).arg(minutesSeconds.rightJustified(5, QLatin1Char('0'))));
}

}  // namespace orv
