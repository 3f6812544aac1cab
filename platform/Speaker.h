#pragma once
// Speech: says a short text (a country's name) aloud in a voice of a language. Saying never
// waits for the speech, and a new text cuts off one still being said, so that speech never
// holds up play. The program speaks through the desktop's speech service; tests use a fake.
#include <functional>
#include <string>

namespace orv {

// Why nothing can be said.
enum class TSpeechProblem {
  None,
  NoService,  // no speech service to speak through
  NoVoice,    // the service has no voice for the language
  NoAudio,    // no sound output to speak into
};

class TSpeaker {
 public:
  virtual ~TSpeaker() = default;
  // Starts saying the text in a voice of the language (a code such as "de"), first cutting off
  // what is still being said. Nothing is said while Problem is not None.
  virtual void Say(const std::string& text, const std::string& language) = 0;
  // Cuts off what is being said.
  virtual void Stop() = 0;
  // Why the language cannot be spoken now; None when it can. May ask the service the first time.
  virtual TSpeechProblem Problem(const std::string& language) = 0;

  // Told when a problem came up while speaking (the sound output failed, the service went).
  std::function<void()> ProblemChanged;
};

}  // namespace orv
