/*
 * Holds the teaching tools' English source texts in one table keyed by TTeachText and looks them
 * up through Qt's translation under the context "Orvanto". The lines beginning "//:" are notes
 * that Qt's translation tools pass on to translators, naming what each numbered place holds.
 * TeachQText searches the table on every call, so a translator installed after start-up is used
 * from the next lookup on. TeachText converts that result to std::string without filling its
 * places, and callers fill them through FillText. The due-date format is a text here as well, so a
 * translation can give its own Qt date pattern.
 */
#include "app/TeachTexts.h"

#include <QCoreApplication>

#include "app/SpeechTexts.h"
#include "app/TextTable.h"
#include "platform/qt/QtDialogs.h"

namespace orv {

namespace {

// The English texts. QT_TRANSLATE_NOOP marks them for the translation tools.
constexpr TTextEntry<TTeachText> kTexts[] = {
    {TTeachText::MenuQuiz, QT_TRANSLATE_NOOP("Orvanto", "&Quiz")},
    {TTeachText::MenuExplore, QT_TRANSLATE_NOOP("Orvanto", "&Explore Europe")},
    {TTeachText::MenuFind, QT_TRANSLATE_NOOP("Orvanto", "&Find countries")},
    {TTeachText::MenuIdentify, QT_TRANSLATE_NOOP("Orvanto", "&Identify countries")},
    {TTeachText::MenuPractiseMistakes, QT_TRANSLATE_NOOP("Orvanto", "Practise my &mistakes")},
    {TTeachText::MenuPractiseDue, QT_TRANSLATE_NOOP("Orvanto", "Practise &due countries")},
    {TTeachText::MenuShowMe, QT_TRANSLATE_NOOP("Orvanto", "&Show me the right country after a miss")},
    {TTeachText::MenuRoundOnMap, QT_TRANSLATE_NOOP("Orvanto", "Show each finished &round on the map")},
    {TTeachText::MenuExport, QT_TRANSLATE_NOOP("Orvanto", "E&xport results...")},
    {TTeachText::MenuQuit, QT_TRANSLATE_NOOP("Orvanto", "&Quit")},
    {TTeachText::MenuHelp, QT_TRANSLATE_NOOP("Orvanto", "&Help")},
    {TTeachText::MenuInstructions, QT_TRANSLATE_NOOP("Orvanto", "&Instructions")},
    {TTeachText::MenuAbout, QT_TRANSLATE_NOOP("Orvanto", "&About")},
    {TTeachText::RoundOnMap, QT_TRANSLATE_NOOP("Orvanto", "Blue right, orange wrong.")},
    //: %1: the quiz kind
    {TTeachText::NothingDueYet,
     QT_TRANSLATE_NOOP("Orvanto", "No country is due for practice in %1 yet: play a round first.")},
    //: %1: the quiz kind, %2: the date
    {TTeachText::NothingDueUntil,
     QT_TRANSLATE_NOOP("Orvanto", "No country is due for practice in %1 now. The next one is due on %2.")},
    {TTeachText::DueDateFormat, QT_TRANSLATE_NOOP("Orvanto", "dddd d MMMM yyyy")},
    {TTeachText::QuizFind, QT_TRANSLATE_NOOP("Orvanto", "Find countries")},
    {TTeachText::QuizIdentify, QT_TRANSLATE_NOOP("Orvanto", "Identify countries")},
    //: %1: the quiz kind
    {TTeachText::QuizPractice, QT_TRANSLATE_NOOP("Orvanto", "%1 (practice)")},
    //: %1: the file, %2: the problem, %3: the name the file was kept under
    {TTeachText::ProgressSetAside,
     QT_TRANSLATE_NOOP("Orvanto",
                       "Your learning progress in \"%1\" could not be read (%2). The file has been kept as "
                       "\"%3\", and what could be read goes on from here.")},
    //: %1: the file, %2: the problem
    {TTeachText::ProgressStuck,
     QT_TRANSLATE_NOOP("Orvanto",
                       "Your learning progress in \"%1\" could not be read (%2). The file is left as it is, and "
                       "progress made now will not be kept.")},
    //: %1: the problem
    {TTeachText::ProgressNotSaved,
     QT_TRANSLATE_NOOP("Orvanto", "Your learning progress could not be saved: %1. It will be tried again after "
                                  "every answer.")},
    {TTeachText::ExportTitle, QT_TRANSLATE_NOOP("Orvanto", "Export results")},
    {TTeachText::ExportFilter, QT_TRANSLATE_NOOP("Orvanto", "CSV files (*.csv)")},
    //: %1: the date
    {TTeachText::ExportFileName, QT_TRANSLATE_NOOP("Orvanto", "orvanto-results-%1.csv")},
    //: %1: the problem (it names the file)
    {TTeachText::ExportFailed, QT_TRANSLATE_NOOP("Orvanto", "The results could not be exported: %1")},
    {TTeachText::ResultRight, QT_TRANSLATE_NOOP("Orvanto", "right")},
    {TTeachText::ResultWrong, QT_TRANSLATE_NOOP("Orvanto", "wrong")},
    {TTeachText::MapName, QT_TRANSLATE_NOOP("Orvanto", "Map of Europe")},
    {TTeachText::MapDescription,
     QT_TRANSLATE_NOOP("Orvanto",
                       "The arrow keys move to the nearest country in their direction; Enter or Space answers "
                       "with it.")},
    //: %1: the language in use, in itself
    {TTeachText::MenuLanguage, QT_TRANSLATE_NOOP("Orvanto", "&Language: %1")},
    //: %1: the computer's language, in itself
    {TTeachText::MenuSystemLanguage, QT_TRANSLATE_NOOP("Orvanto", "The computer's language (%1)")},
    {TTeachText::LanguageNextStart, QT_TRANSLATE_NOOP("Orvanto", "Takes effect the next time Orvanto starts")},
    //: %1: the language chosen, in itself
    {TTeachText::LanguageChosen,
     QT_TRANSLATE_NOOP("Orvanto", "Orvanto will speak %1 from the next time it starts.")},
    //: %1: the settings file
    {TTeachText::LanguageNotKept,
     QT_TRANSLATE_NOOP("Orvanto", "The language could not be kept: the settings file \"%1\" cannot be written.")},
};

}  // namespace

// Gives an empty string for an id the table lacks. While no translation of a text is loaded, Qt
// returns the English source unchanged.
QString TeachQText(TTeachText text) { return TableText("Orvanto", kTexts, text); }

// The %1, %2 places are left in the text; callers fill them with FillText.
std::string TeachText(TTeachText text) { return FromQString(TeachQText(text)); }

// The listening quiz's name comes from SpeechText's table rather than from this one.
std::string QuizKindName(TQuizKind kind) {
  if (kind == TQuizKind::Listen) return SpeechText(TSpeechText::QuizListen);
  // Identify gets QuizIdentify's text, and any kind besides Listen and Identify gets QuizFind's
  // text.
  return TeachText(kind == TQuizKind::Identify ? TTeachText::QuizIdentify : TTeachText::QuizFind);
}

}  // namespace orv
