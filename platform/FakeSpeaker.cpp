/*
 * Test speaker: Say records an utterance only when its language has no problem, cutting off
 * whatever is still speaking, and a problem set for every language outranks per-language ones.
 */
#include "platform/FakeSpeaker.h"

namespace orv {

void TFakeSpeaker::Say(const std::string& text, const std::string& language) {
  if (Problem(language) != TSpeechProblem::None) return;
  Stop();
  Said.push_back({text, language});
  Speaking = true;
}

void TFakeSpeaker::Stop() {
  if (Speaking && !Said.empty()) CutOff.push_back(Said.back().Text);
  Speaking = false;
}

TSpeechProblem TFakeSpeaker::Problem(const std::string& language) {
  ++ProblemQuestions;
  if (Everywhere != TSpeechProblem::None) return Everywhere;
  const auto found = Problems.find(language);
  return found != Problems.end() ? found->second : TSpeechProblem::None;
}

void TFakeSpeaker::SetProblem(TSpeechProblem problem) {
  Everywhere = problem;
  // A new problem silences the current utterance without recording it as cut off.
  if (problem != TSpeechProblem::None) Speaking = false;
  if (ProblemChanged) ProblemChanged();
}

}  // namespace orv
