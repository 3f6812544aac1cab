/*
 * Holds the English texts for Listen and find, for spoken names and for the speech service's
 * problems, in a table keyed by TSpeechText. QT_TRANSLATE_NOOP only marks each text for the
 * translation tools and leaves it unchanged. Lookups go through TableText under the context
 * "Speech", so a loaded translation can replace the English text.
 */
#include "app/SpeechTexts.h"

#include <QCoreApplication>

#include "app/TextTable.h"
#include "platform/qt/QtDialogs.h"

namespace orv {

namespace {

// The English texts. QT_TRANSLATE_NOOP marks them for the translation tools.
constexpr TTextEntry<TSpeechText> kTexts[] = {
    {TSpeechText::MenuListen, QT_TRANSLATE_NOOP("Speech", "&Listen and find")},
    {TSpeechText::MenuSayAgain, QT_TRANSLATE_NOOP("Speech", "Sa&y it again")},
    {TSpeechText::MenuSpeakNames, QT_TRANSLATE_NOOP("Speech", "Spea&k names")},
    //: %1: the question's number
    {TSpeechText::ListenQuestion, QT_TRANSLATE_NOOP("Speech", "%1. Listen and click the country you hear.")},
    //: %1: the question's number
    {TSpeechText::ListenCapitalQuestion,
     QT_TRANSLATE_NOOP("Speech", "%1. Listen and click the country whose capital you hear.")},
    {TSpeechText::ListenFinished, QT_TRANSLATE_NOOP("Speech", "You have finished the Listen and Find quiz.")},
    {TSpeechText::QuizListen, QT_TRANSLATE_NOOP("Speech", "Listen and find")},
    {TSpeechText::NoService,
     QT_TRANSLATE_NOOP("Speech", "Speech needs the speech service (speech-dispatcher), which is not installed or "
                                 "does not answer.")},
    //: %1: the language, in itself
    {TSpeechText::NoVoice, QT_TRANSLATE_NOOP("Speech", "The speech service has no voice for %1.")},
    {TSpeechText::NoAudio, QT_TRANSLATE_NOOP("Speech", "Speech needs a sound output, and none was found.")},
};

}  // namespace

// The context must match the "Speech" used in the marks above, or a translation is never found.
QString SpeechQText(TSpeechText text) { return TableText("Speech", kTexts, text); }

// The same text as a std::string; placeholders such as %1 are still unfilled.
std::string SpeechText(TSpeechText text) { return FromQString(SpeechQText(text)); }

}  // namespace orv
