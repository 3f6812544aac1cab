#pragma once
// What is said when. With "Speak names" on: in Explore the country the pointer rests on, or the
// one picked in the list; in Find the country asked; in Identify the right name after each
// answer. Listen and find always says the country asked, and says it again when asked to. A
// name said cuts off the one before: speech follows play and never holds it up.
#include <functional>
#include <string>

#include "platform/Speaker.h"

namespace orv {

class TSpeechGuide {
 public:
  // Runs a step after a time (the pointer's rest); a step is never run after the guide is gone.
  using TScheduler = std::function<void(int milliseconds, std::function<void()> step)>;
  // How long the pointer must rest on a country in Explore before its name is said.
  static constexpr int kRestMilliseconds = 500;

  // countryName: a country's name by list index, as the list shows it; language: the code of
  // the program's language, which the voice follows.
  TSpeechGuide(TSpeaker& speaker, std::string language, std::function<std::string(int)> countryName,
               TScheduler schedule);

  // "Speak names"; Listen and find speaks without it.
  bool SpeakNames = false;
  const std::string& Language() const { return Voice; }

  // The quiz's mode, told whenever a round begins or ends or the mode changes: a new mode cuts
  // off what is being said and forgets the pointer.
  void RoundChanged(int mode);
  void QuestionAsked(int mode, int asked);
  void Answered(int mode, int asked, int given, bool right);
  // The map pointer (or the keyboard) is on a country, or on none (-1).
  void CountryPointed(int listIndex);
  // A country was picked in the list while browsing.
  void CountryPicked(int listIndex);
  // Says the open Listen question's country again.
  void SayAgain();
  // Whether a Listen question is open to be said again.
  bool ListenQuestionOpen() const { return ListenAsked >= 0; }
  // Why speech cannot be had in the program's language now; None when it can.
  TSpeechProblem Problem() { return Speaker.Problem(Voice); }

 private:
  void SayCountry(int listIndex);
  void Rested(unsigned rest, int listIndex);

  TSpeaker& Speaker;
  std::string Voice;
  std::function<std::string(int)> CountryName;
  TScheduler Schedule;
  int Mode = 0;
  int ListenAsked = -1;
  // The country pointed at, the count of pointer changes (a rest is for the latest only) and
  // the country said last while pointing, so that the one just picked is not said twice.
  int Pointed = -1;
  unsigned Rests = 0;
  int SaidWhilePointing = -1;
};

}  // namespace orv
