#include "app/ProgramTexts.h"

#include <QCoreApplication>

#include "app/Language.h"
#include "foundation/ResText.h"
#include "foundation/Text.h"
#include "platform/qt/QtDialogs.h"

namespace orv {

namespace {
constexpr const char* kQuizContext = "Quiz";
}  // namespace

const std::vector<TTranslatedResText>& TranslatedResTexts() {
  static const std::vector<TTranslatedResText> texts = {
      {kResMonochrome, QT_TRANSLATE_NOOP("Quiz", "\"This game\" cannot be played on a monochrome display.'")},
      {kResSixteenColours,
       QT_TRANSLATE_NOOP("Quiz",
                         "\"This game\" is designed for a minimum 256-color display. You are running a 16-color "
                         "display. This will adversely affect the appearance of the graphics used in the game. "
                         "Continue anyway?")},
      {kResFileNotFound, QT_TRANSLATE_NOOP("Quiz", "Sorry! We cannot find the needed file \"%s\".")},
      {kResExploreHint,
       QT_TRANSLATE_NOOP("Quiz",
                         "Explore the map with your mouse, or click country names in the list.\n"
                         "Click \"Find countries\" or \"Identify countries\" to start a quiz.")},
      {kResFindQuestion, QT_TRANSLATE_NOOP("Quiz", "%d. Click %s on the map.")},
      {kResIdentifyQuestion, QT_TRANSLATE_NOOP("Quiz", "%d. Identify the highlighted country by clicking its name in the list.")},
      {kResFindRight, QT_TRANSLATE_NOOP("Quiz", "Yes! You identified %s correctly.")},
      {kResFindWrong, QT_TRANSLATE_NOOP("Quiz", "Sorry - you clicked %s instead of %s.")},
      {kResFindFinished, QT_TRANSLATE_NOOP("Quiz", "You have finished the Find Countries quiz.")},
      {kResIdentifyRight, QT_TRANSLATE_NOOP("Quiz", "Yes! The country was %s.")},
      {kResIdentifyWrong, QT_TRANSLATE_NOOP("Quiz", "Sorry - the country was %s, not %s.")},
      {kResIdentifyFinished, QT_TRANSLATE_NOOP("Quiz", "You have finished the Identify Countries quiz.")},
  };
  return texts;
}

std::string LocalResText(uint16_t number) {
  if (!SpeaksEnglish())
    for (const TTranslatedResText& text : TranslatedResTexts())
      if (text.Number == number) return FromQString(QCoreApplication::translate(kQuizContext, text.English));
  return GetResText(number);
}

std::string ScoreLine(int right, int turns, int turnsLeft) {
  if (SpeaksEnglish())
    return Format("%d right out of %d turn%s, %d turn%s to go", right, turns, turns == 1 ? "" : "s", turnsLeft,
                  turnsLeft == 1 ? "" : "s");
  // The context is written out: the translation tools read it from the call.
  const QString taken = QCoreApplication::translate("Quiz", "%n turn(s)", "score line: the turns taken", turns);
  const QString left = QCoreApplication::translate("Quiz", "%n turn(s) to go", "score line: the turns left", turnsLeft);
  return FromQString(QCoreApplication::translate("Quiz", "%n right out of %1, %2",
                                                 "score line: the right answers; %1: the turns taken, %2: the turns left",
                                                 right)
                         .arg(taken, left));
}

}  // namespace orv
