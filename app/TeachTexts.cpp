#include "app/TeachTexts.h"

#include <QCoreApplication>

#include "app/SpeechTexts.h"
#include "platform/qt/QtDialogs.h"

namespace orv {

namespace {

struct TTextEntry {
  TTeachText Id;
  const char* Source;
};

// The English texts. QT_TRANSLATE_NOOP marks them for the translation tools.
constexpr TTextEntry kTexts[] = {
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
    {TTeachText::NothingDueYet,
     QT_TRANSLATE_NOOP("Orvanto", "No country is due for practice in %s yet: play a round first.")},
    {TTeachText::NothingDueUntil,
     QT_TRANSLATE_NOOP("Orvanto", "No country is due for practice in %s now. The next one is due on %s.")},
    {TTeachText::DueDateFormat, QT_TRANSLATE_NOOP("Orvanto", "dddd d MMMM yyyy")},
    {TTeachText::QuizFind, QT_TRANSLATE_NOOP("Orvanto", "Find countries")},
    {TTeachText::QuizIdentify, QT_TRANSLATE_NOOP("Orvanto", "Identify countries")},
    {TTeachText::QuizPractice, QT_TRANSLATE_NOOP("Orvanto", "%s (practice)")},
    {TTeachText::ProgressSetAside,
     QT_TRANSLATE_NOOP("Orvanto",
                       "Your learning progress in \"%s\" could not be read (%s). The file has been kept as "
                       "\"%s\", and what could be read goes on from here.")},
    {TTeachText::ProgressStuck,
     QT_TRANSLATE_NOOP("Orvanto",
                       "Your learning progress in \"%s\" could not be read (%s). The file is left as it is, and "
                       "progress made now will not be kept.")},
    {TTeachText::ProgressNotSaved,
     QT_TRANSLATE_NOOP("Orvanto", "Your learning progress could not be saved: %s. It will be tried again after "
                                  "every answer.")},
    {TTeachText::ExportTitle, QT_TRANSLATE_NOOP("Orvanto", "Export results")},
    {TTeachText::ExportFilter, QT_TRANSLATE_NOOP("Orvanto", "CSV files (*.csv)")},
    {TTeachText::ExportFileName, QT_TRANSLATE_NOOP("Orvanto", "orvanto-results-%s.csv")},
    {TTeachText::ExportFailed, QT_TRANSLATE_NOOP("Orvanto", "The results could not be exported: %s")},
    {TTeachText::ResultRight, QT_TRANSLATE_NOOP("Orvanto", "right")},
    {TTeachText::ResultWrong, QT_TRANSLATE_NOOP("Orvanto", "wrong")},
    {TTeachText::MapName, QT_TRANSLATE_NOOP("Orvanto", "Map of Europe")},
    {TTeachText::MapDescription,
     QT_TRANSLATE_NOOP("Orvanto",
                       "The arrow keys move to the nearest country in their direction; Enter or Space answers "
                       "with it.")},
    {TTeachText::MenuLanguage, QT_TRANSLATE_NOOP("Orvanto", "&Language: %s")},
    {TTeachText::MenuSystemLanguage, QT_TRANSLATE_NOOP("Orvanto", "The computer's language (%s)")},
    {TTeachText::LanguageNextStart, QT_TRANSLATE_NOOP("Orvanto", "Takes effect the next time Orvanto starts")},
    {TTeachText::LanguageChosen,
     QT_TRANSLATE_NOOP("Orvanto", "Orvanto will speak %s from the next time it starts.")},
    {TTeachText::LanguageNotKept,
     QT_TRANSLATE_NOOP("Orvanto", "The language could not be kept: the settings file \"%s\" cannot be written.")},
};

}  // namespace

QString TeachQText(TTeachText text) {
  for (const TTextEntry& entry : kTexts)
    if (entry.Id == text) return QCoreApplication::translate("Orvanto", entry.Source);
  return QString();
}

std::string TeachText(TTeachText text) { return FromQString(TeachQText(text)); }

std::string QuizKindName(TQuizKind kind) {
  if (kind == TQuizKind::Listen) return SpeechText(TSpeechText::QuizListen);
  return TeachText(kind == TQuizKind::Identify ? TTeachText::QuizIdentify : TTeachText::QuizFind);
}

}  // namespace orv
