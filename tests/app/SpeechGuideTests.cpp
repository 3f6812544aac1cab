// What is said when, with a fake speaker: each mode with "Speak names" off and on, the
// pointer's rest in Explore, the list, Listen and find with Say it again, an utterance cut off
// by the next, and the voice's language.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/Countries.h"
#include "app/SpeechGuide.h"
#include "engine/QuizFacts.h"
#include "platform/FakeSpeaker.h"

namespace orv {
namespace {

constexpr int kFrance = 11;
constexpr int kSpain = 33;
constexpr int kMoldova = 22;

class SpeechGuide : public ::testing::Test {
 protected:
  std::vector<std::string> Said() const { return Speaker.SaidTexts(); }
  // Runs the rests that are due, as the timer would.
  void Rest() {
    while (!Rests.empty()) {
      auto step = std::move(Rests.front());
      Rests.pop_front();
      EXPECT_EQ(step.first, TSpeechGuide::kRestMilliseconds);
      step.second();
    }
  }

  TFakeSpeaker Speaker;
  std::deque<std::pair<int, std::function<void()>>> Rests;
  TSpeechGuide Guide{Speaker, "en", [](int index) { return std::string(CountryNames[index]); },
                     [this](int milliseconds, std::function<void()> step) { Rests.push_back({milliseconds, std::move(step)}); }};
};

TEST_F(SpeechGuide, EachModeSaysItsNameAtItsMomentAndNothingWithoutSpeakNames) {
  // One event of the quiz in a mode, and what is said for it with Speak names off and on.
  const struct {
    const char* Event;
    int Mode;
    std::function<void(TSpeechGuide&)> Happen;
    std::vector<std::string> SaidOff, SaidOn;
  } kCases[] = {
      {"Explore: the pointer rests on France", QuizModeExplore, [](TSpeechGuide& g) { g.CountryPointed(kFrance); },
       {}, {"France"}},
      {"Explore: France picked in the list", QuizModeExplore, [](TSpeechGuide& g) { g.CountryPicked(kFrance); },
       {}, {"France"}},
      {"Find: France asked", QuizModeFind, [](TSpeechGuide& g) { g.QuestionAsked(QuizModeFind, kFrance); },
       {}, {"France"}},
      {"Find: answered", QuizModeFind, [](TSpeechGuide& g) { g.Answered(QuizModeFind, kFrance, kSpain, false); },
       {}, {}},
      {"Find: the pointer rests", QuizModeFind, [](TSpeechGuide& g) { g.CountryPointed(kFrance); }, {}, {}},
      {"Identify: asked", QuizModeIdentify, [](TSpeechGuide& g) { g.QuestionAsked(QuizModeIdentify, kFrance); },
       {}, {}},
      {"Identify: answered wrong, the right name", QuizModeIdentify,
       [](TSpeechGuide& g) { g.Answered(QuizModeIdentify, kFrance, kSpain, false); }, {}, {"France"}},
      {"Identify: answered right", QuizModeIdentify,
       [](TSpeechGuide& g) { g.Answered(QuizModeIdentify, kSpain, kSpain, true); }, {}, {"Spain"}},
      {"Listen: asked, said without Speak names", QuizModeListen,
       [](TSpeechGuide& g) { g.QuestionAsked(QuizModeListen, kFrance); }, {"France"}, {"France"}},
      {"Listen: answered", QuizModeListen, [](TSpeechGuide& g) { g.Answered(QuizModeListen, kFrance, kFrance, true); },
       {}, {}},
      {"Listen: the pointer rests", QuizModeListen, [](TSpeechGuide& g) { g.CountryPointed(kFrance); }, {}, {}},
  };
  for (const auto& c : kCases)
    for (const bool on : {false, true}) {
      SCOPED_TRACE(std::string(c.Event) + (on ? ", Speak names on" : ", Speak names off"));
      Speaker.Said.clear();
      Rests.clear();
      Guide.SpeakNames = on;
      Guide.RoundChanged(QuizModeExplore == c.Mode ? QuizModeFind : QuizModeExplore);
      Guide.RoundChanged(c.Mode);
      Guide.CountryPointed(-1);
      c.Happen(Guide);
      Rest();
      EXPECT_EQ(Said(), on ? c.SaidOn : c.SaidOff);
    }
}

TEST_F(SpeechGuide, ThePointerMustRestOnACountryAndTheNameJustPickedIsNotSaidTwice) {
  Guide.SpeakNames = true;
  Guide.RoundChanged(QuizModeExplore);
  // Passing over countries says nothing: only the last one rested on is said.
  Guide.CountryPointed(kFrance);
  Guide.CountryPointed(kSpain);
  Guide.CountryPointed(kMoldova);
  EXPECT_TRUE(Said().empty()) << "nothing before the rest";
  Rest();
  EXPECT_EQ(Said(), std::vector<std::string>{"Moldova"});
  // Leaving the map before the rest is over says nothing.
  Guide.CountryPointed(kFrance);
  Guide.CountryPointed(-1);
  Rest();
  EXPECT_EQ(Said(), std::vector<std::string>{"Moldova"});
  // Picked in the list, then rested on: said once.
  Guide.CountryPicked(kSpain);
  Guide.CountryPointed(kSpain);
  Rest();
  EXPECT_EQ(Said(), (std::vector<std::string>{"Moldova", "Spain"}));
  // A rest that ends after the mode changed says nothing.
  Guide.CountryPointed(kFrance);
  Guide.RoundChanged(QuizModeFind);
  Rest();
  EXPECT_EQ(Said(), (std::vector<std::string>{"Moldova", "Spain"}));
}

TEST_F(SpeechGuide, ANewNameCutsOffTheOneStillBeingSaidAndAModeChangeStopsIt) {
  Guide.SpeakNames = true;
  Guide.RoundChanged(QuizModeFind);
  Guide.QuestionAsked(QuizModeFind, kFrance);
  EXPECT_TRUE(Speaker.Speaking);
  Guide.Answered(QuizModeFind, kFrance, kFrance, true);
  Guide.QuestionAsked(QuizModeFind, kSpain);
  EXPECT_EQ(Speaker.CutOff, std::vector<std::string>{"France"}) << "not queued behind it";
  Speaker.Finish();
  Guide.QuestionAsked(QuizModeFind, kMoldova);
  EXPECT_EQ(Speaker.CutOff, std::vector<std::string>{"France"}) << "a finished name is not cut off";
  Guide.RoundChanged(QuizModeExplore);
  EXPECT_FALSE(Speaker.Speaking);
  EXPECT_EQ(Speaker.CutOff, (std::vector<std::string>{"France", "Moldova"}));
  EXPECT_EQ(Said(), (std::vector<std::string>{"France", "Spain", "Moldova"}));
}

TEST_F(SpeechGuide, SayItAgainRepeatsTheOpenListenQuestionOnly) {
  Guide.RoundChanged(QuizModeListen);
  EXPECT_FALSE(Guide.ListenQuestionOpen());
  Guide.SayAgain();
  EXPECT_TRUE(Said().empty());
  Guide.QuestionAsked(QuizModeListen, kMoldova);
  EXPECT_TRUE(Guide.ListenQuestionOpen());
  Guide.SayAgain();
  Guide.SayAgain();
  EXPECT_EQ(Said(), (std::vector<std::string>{"Moldova", "Moldova", "Moldova"}));
  EXPECT_EQ(Speaker.CutOff, (std::vector<std::string>{"Moldova", "Moldova"}));
  // Answered: nothing to say again until the next question; the round's end closes it.
  Guide.Answered(QuizModeListen, kMoldova, kMoldova, true);
  EXPECT_FALSE(Guide.ListenQuestionOpen());
  Guide.QuestionAsked(QuizModeListen, kSpain);
  Guide.RoundChanged(QuizModeListen);
  EXPECT_FALSE(Guide.ListenQuestionOpen());
  Guide.SayAgain();
  EXPECT_EQ(Said(), (std::vector<std::string>{"Moldova", "Moldova", "Moldova", "Spain"}));
}

TEST(SpeechGuideVoice, TheVoiceSpeaksTheProgramsLanguageAndNothingIsSaidWithoutOne) {
  for (const char* language : {"en", "de", "fr", "es", "it", "pl", "nl"}) {
    SCOPED_TRACE(language);
    TFakeSpeaker speaker;
    TSpeechGuide guide(speaker, language, [](int) { return std::string("Österreich"); }, nullptr);
    guide.QuestionAsked(QuizModeListen, kFrance);
    EXPECT_EQ(speaker.Said, (std::vector<TFakeSpeaker::TUtterance>{{"Österreich", language}}));
    EXPECT_EQ(guide.Problem(), TSpeechProblem::None);
    speaker.SetProblem(language, TSpeechProblem::NoVoice);
    EXPECT_EQ(guide.Problem(), TSpeechProblem::NoVoice);
    guide.SayAgain();
    EXPECT_EQ(speaker.Said.size(), 1u) << "no voice, nothing said";
  }
}

}  // namespace
}  // namespace orv
