/*
 * Decides when a country's name is spoken, from the quiz events the window reports. It keeps the
 * current mode, the open Listen question and the pointer state. A counter of pointer changes lets
 * a delayed rest step tell whether it is still the latest one. Names are spoken only through
 * SayCountry, which drops out-of-range indices and empty names.
 */
#include "app/SpeechGuide.h"

#include <utility>

#include "engine/QuizFacts.h"

namespace orv {

TSpeechGuide::TSpeechGuide(TSpeaker& speaker, std::string language, std::function<std::string(int)> countryName,
                           TScheduler schedule)
    : Speaker(speaker), Voice(std::move(language)), CountryName(std::move(countryName)), Schedule(std::move(schedule)) {}

void TSpeechGuide::SayCountry(int listIndex) {
  // -1, the value for no country or no open question, stops here as well.
  if (listIndex < 0 || listIndex >= CountryCount) return;
  const std::string name = CountryName ? CountryName(listIndex) : std::string();
  if (!name.empty()) Speaker.Say(name, Voice);
}

void TSpeechGuide::RoundChanged(int mode) {
  // A question still open is asked again by QuestionAsked; a round over has none.
  ListenAsked = -1;
  if (mode == Mode) return;
  Mode = mode;
  // Raising the counter makes any rest still waiting from the old mode do nothing.
  ++Rests;
  Pointed = SaidWhilePointing = -1;
  Speaker.Stop();
}

void TSpeechGuide::QuestionAsked(int mode, int asked) {
  Mode = mode;
  if (mode == QuizModeListen) {
    ListenAsked = asked;
    SayCountry(asked);
  } else if (mode == QuizModeFind && SpeakNames) {
    SayCountry(asked);
  }
}

void TSpeechGuide::Answered(int mode, int asked, int, bool) {
  ListenAsked = -1;
  if (mode == QuizModeIdentify && SpeakNames) SayCountry(asked);
}

void TSpeechGuide::CountryPointed(int listIndex) {
  if (listIndex == Pointed) return;
  Pointed = listIndex;
  // The rest step remembers this value, and only the rest for the latest pointer change will
  // speak.
  const unsigned rest = ++Rests;
  // Pointing at a different country allows the one said before to be said again on a later return.
  if (listIndex != SaidWhilePointing) SaidWhilePointing = -1;
  if (listIndex < 0 || Mode != QuizModeExplore || !SpeakNames || !Schedule) return;
  Schedule(kRestMilliseconds, [this, rest, listIndex] { Rested(rest, listIndex); });
}

void TSpeechGuide::Rested(unsigned rest, int listIndex) {
  // The pointer moved on since, or the mode changed, or names are no longer spoken.
  if (rest != Rests || Mode != QuizModeExplore || !SpeakNames || listIndex == SaidWhilePointing) return;
  SaidWhilePointing = listIndex;
  SayCountry(listIndex);
}

void TSpeechGuide::CountryPicked(int listIndex) {
  if (Mode != QuizModeExplore || !SpeakNames) return;
  // Recording the picked country stops a rest on the same country from saying it a second time.
  SaidWhilePointing = listIndex;
  SayCountry(listIndex);
}

void TSpeechGuide::SayAgain() { SayCountry(ListenAsked); }

}  // namespace orv
