#pragma once
// The texts of spoken names and of Listen and find, written once, in English, in
// SpeechTexts.cpp, and looked up through Qt's translation under the context "Speech".
#include <QString>
#include <string>

namespace orv {

enum class TSpeechText {
  MenuListen,
  MenuSayAgain,
  MenuSpeakNames,
  ListenQuestion,   // %d: the question's number
  ListenCapitalQuestion,  // %d: the question's number
  ListenFinished,
  QuizListen,       // the quiz kind in texts and results
  NoService,
  NoVoice,          // %s: the language, in itself
  NoAudio,
};

QString SpeechQText(TSpeechText text);
std::string SpeechText(TSpeechText text);

}  // namespace orv
