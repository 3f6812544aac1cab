#pragma once
// The texts of spoken names and of Listen and find, written once, in English, in
// SpeechTexts.cpp, and looked up through Qt's translation under the context "Speech". Their
// places are numbered, %1, %2...: FillText (app/TextArgs.h) fills them.
#include <QString>
#include <string>

namespace orv {

enum class TSpeechText {
  MenuListen,
  MenuSayAgain,
  MenuSpeakNames,
  ListenQuestion,   // %1: the question's number
  ListenCapitalQuestion,  // %1: the question's number
  ListenFinished,
  QuizListen,       // the quiz kind in texts and results
  NoService,
  NoVoice,          // %1: the language, in itself
  NoAudio,
};

QString SpeechQText(TSpeechText text);
std::string SpeechText(TSpeechText text);

}  // namespace orv
