/*
 * Keeps the English source of each TKnowledgeText in one table and looks it up by enum value
 * through TableText under the "Knowledge" context. A translation installed for that context
 * therefore replaces each entry, and English is shown where none is installed. The entries keep
 * their numbered places (%1, %2, %3) unfilled for the callers to fill. The "//:" lines in the
 * table are comments for translators, read by Qt's translation tools.
 */
#include "app/KnowledgeTexts.h"

#include <QCoreApplication>

#include "app/TextTable.h"
#include "platform/qt/QtDialogs.h"

namespace orv {

namespace {

// The English texts. QT_TRANSLATE_NOOP marks them for the translation tools.
constexpr TTextEntry<TKnowledgeText> kTexts[] = {
    {TKnowledgeText::MenuShowKnown, QT_TRANSLATE_NOOP("Knowledge", "Sho&w what I know")},
    //: %1: the quiz kind
    {TKnowledgeText::LegendTitle, QT_TRANSLATE_NOOP("Knowledge", "What I know: %1")},
    {TKnowledgeText::LegendNotAsked, QT_TRANSLATE_NOOP("Knowledge", "Not asked yet")},
    {TKnowledgeText::LegendFirstBox, QT_TRANSLATE_NOOP("Knowledge", "Box 1: to learn")},
    //: %1: the box's number, 2 to 4
    {TKnowledgeText::LegendBox, QT_TRANSLATE_NOOP("Knowledge", "Box %1")},
    {TKnowledgeText::LegendLastBox, QT_TRANSLATE_NOOP("Knowledge", "Box 5: known")},
    {TKnowledgeText::ExportWhich, QT_TRANSLATE_NOOP("Knowledge", "Which answers do you want to export?")},
    {TKnowledgeText::ExportThisSession, QT_TRANSLATE_NOOP("Knowledge", "This session")},
    {TKnowledgeText::ExportEverything, QT_TRANSLATE_NOOP("Knowledge", "Everything")},
    {TKnowledgeText::ResultsHeader,
     QT_TRANSLATE_NOOP("Knowledge", "Time,Subject,Quiz,Round,Country asked,Answer given,Result,Seconds taken")},
    {TKnowledgeText::ResultFullRound, QT_TRANSLATE_NOOP("Knowledge", "full round")},
    {TKnowledgeText::ResultPractice, QT_TRANSLATE_NOOP("Knowledge", "practice")},
    {TKnowledgeText::SubjectCountries, QT_TRANSLATE_NOOP("Knowledge", "Countries")},
    {TKnowledgeText::SubjectCapitals, QT_TRANSLATE_NOOP("Knowledge", "Capitals")},
    {TKnowledgeText::SubjectFlags, QT_TRANSLATE_NOOP("Knowledge", "Flags")},
    //: %1: the problem
    {TKnowledgeText::HistoryNotSaved,
     QT_TRANSLATE_NOOP("Knowledge", "Your answer history could not be saved: %1. It will be tried again after every "
                                    "answer.")},
    //: %1: the file, %2: the problem, %3: the file the lines were kept in
    {TKnowledgeText::HistorySetAside,
     QT_TRANSLATE_NOOP("Knowledge", "Some lines of your answer history in \"%1\" could not be read (%2). They have "
                                    "been kept in \"%3\"; the rest goes on from here.")},
    //: %1: the file, %2: the problem
    {TKnowledgeText::HistoryUnreadable,
     QT_TRANSLATE_NOOP("Knowledge", "Your answer history in \"%1\" could not be read wholly (%2). New answers are "
                                    "still added to it.")},
};

}  // namespace

// The context passed here has to be the same "Knowledge" that QT_TRANSLATE_NOOP marks the texts
// with, since Qt finds a translation by its context together with its English source. With a
// different context every lookup would give back the English text.
QString KnowledgeQText(TKnowledgeText text) { return TableText("Knowledge", kTexts, text); }

// The same looked-up text, turned into a std::string for code that does not use Qt strings.
std::string KnowledgeText(TKnowledgeText text) { return FromQString(KnowledgeQText(text)); }

}  // namespace orv
