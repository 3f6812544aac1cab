#pragma once
// Spoken names in the main window: the Quiz menu's "Listen and find" (a quiz mode without a
// mode button), "Say it again" and "Speak names" (kept in the settings, off at first), and the
// guide that decides what is said when. Without speech in the program's language the three
// entries are disabled, their tooltips saying why; the learner is told at most once, when a
// shortcut asked for speech that is not there.
#include <QObject>
#include <memory>
#include <string>

#include "app/SpeechGuide.h"
#include "app/ShowMe.h"

class QAction;
class QActionGroup;
class QMenu;

namespace orv {

class TAppBoxes;
class TFormMain;
class TSettingsStore;
class TSpeaker;

class TFormSpeech final : public QObject {
 public:
  struct TServices {
    TSpeaker* Speaker = nullptr;          // none: no speech
    TSettingsStore* Settings = nullptr;   // none: "Speak names" is not kept
    TAppBoxes* Boxes = nullptr;           // none: the learner is not told
    TShowMe::TScheduler Schedule;         // the pointer's rest; none: a timer
  };

  // Puts the entries into the Quiz menu after "identify"; Listen and find joins the modes, whose
  // group holds them in the order of their numbers.
  TFormSpeech(TFormMain& form, QMenu& quiz, QAction& identify, QActionGroup& modes, TServices services);
  ~TFormSpeech() override;

  QAction* actListen = nullptr;
  QAction* actSayAgain = nullptr;
  QAction* actSpeakNames = nullptr;

  TSpeechGuide& Guide() { return *SpeechGuide; }
  // Listen and find as the mode: no mode button shows it, the menu does.
  void ShowListenChosen();
  void StartListen();
  void SetSpeakNames(bool on);
  // Enables the entries (with their tooltips) by what the speaker said when last asked; before
  // it was first asked, only Say it again waits for a question.
  void UpdateActions();
  // Asks the speaker now, and updates the entries by its answer.
  void AskSpeaker();
  // The tooltip of the disabled entries: why there is no speech ("" when there is).
  std::string ProblemText();

 private:
  // True when speech can be had; otherwise the entries are updated and, once, the learner told.
  bool SpeechWorks();

  TFormMain& Form;
  QActionGroup* Modes;
  TServices Services;
  std::unique_ptr<TSpeechGuide> SpeechGuide;
  bool Told = false;
  bool Asked = false;
};

}  // namespace orv
