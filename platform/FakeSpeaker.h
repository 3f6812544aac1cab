#pragma once
// A speaker for tests: keeps what it was asked to say, in which language, and what was cut off
// unfinished; an utterance lasts until the test finishes it. Its problems are set by the test.
#include <map>
#include <string>
#include <vector>

#include "platform/Speaker.h"

namespace orv {

class TFakeSpeaker final : public TSpeaker {
 public:
  struct TUtterance {
    std::string Text;
    std::string Language;
    bool operator==(const TUtterance&) const = default;
  };

  void Say(const std::string& text, const std::string& language) override;
  void Stop() override;
  TSpeechProblem Problem(const std::string& language) override;

  // The utterance being said ends by itself.
  void Finish() { Speaking = false; }
  // A problem that comes up now (tells ProblemChanged), for every language or for one.
  void SetProblem(TSpeechProblem problem);
  void SetProblem(const std::string& language, TSpeechProblem problem) { Problems[language] = problem; }

  std::vector<TUtterance> Said;
  // The texts of Said, in order.
  std::vector<std::string> SaidTexts() const {
    std::vector<std::string> texts;
    for (const TUtterance& u : Said) texts.push_back(u.Text);
    return texts;
  }
  // The texts cut off before they were finished, by Say or Stop.
  std::vector<std::string> CutOff;
  bool Speaking = false;
  int ProblemQuestions = 0;

 private:
  TSpeechProblem Everywhere = TSpeechProblem::None;
  std::map<std::string, TSpeechProblem> Problems;
};

}  // namespace orv
