// Spoken names in the main window over the real map, with a fake speaker: the Quiz menu's
// entries, a whole round of Listen and find with its progress, practice and export, Speak names
// kept in the settings, the voice in the program's language, and no speech at all.
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../learning/LearningTestSupport.h"
#include "AppTestSupport.h"
#include "LanguageTestSupport.h"
#include "MainWindowDriver.h"
#include "app/FormMain.h"
#include "app/FormSpeech.h"
#include "app/FormTeaching.h"
#include "app/QuizController.h"
#include "app/Settings.h"
#include "foundation/Stream.h"
#include "learning/ProgressFile.h"
#include "platform/FakeSpeaker.h"

namespace orv::test {
namespace {

// Drives the real main window with a fake speaker and a fake clock, catching every speech rest in
// a queue instead of a timer. SetUp only prepares a fresh map folder and the settings file's path;
// each test builds the window itself through Make.
class SpeechWindow : public ::testing::Test, protected TMainWindowDriver {
 protected:
  void SetUp() override {
    ResetGlobals();
    Folder = MakeMapFolder("Speech-");
    SettingsFile = QString::fromStdString(Folder + "Orvanto.ini");
  }
  void TearDown() override { CloseWindow(); }

  // Can be called more than once in a test: the old window is dropped first and a new settings
  // store reads the same file, so a second call shows what the first window kept. Every rest the
  // window schedules, whatever its delay, is only queued until Rest runs it.
  void Make() {
    Form.reset();
    Settings = std::make_unique<TSettingsStore>(SettingsFile);
    TFormMain::TServices services = StillServices(Boxes);
    services.Teaching.ProgressFile = Folder + "data/progress.json";
    services.Teaching.Clock = [this] { return Now; };
    services.Teaching.Settings = Settings.get();
    services.Teaching.Speaker = &Speaker;
    services.Teaching.SpeechScheduler = [this](int, std::function<void()> step) { Rests.push_back(std::move(step)); };
    services.Teaching.AskExportFile = [this](const std::string&) { return Folder + "results.csv"; };
    services.Teaching.AskExportEverything = [] { return std::optional<bool>(false); };
    OpenWindow(services);
    // The tick timer is stopped and the window must be active before the test sends Ctrl key
    // clicks to its window handle.
    Form->tmrTick->stop();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    Speech = &Form->Teaching->Speech();
    Quiz = Form->Quiz.get();
  }
  std::vector<std::string> Said() const { return Speaker.SaidTexts(); }
  // Runs the queued rests in order; a step that queues another rest is run in the same call,
  // because the queue is checked again after each step.
  void Rest() {
    while (!Rests.empty()) {
      auto step = std::move(Rests.front());
      Rests.pop_front();
      step();
    }
  }
  void ClickCountry(int listIndex) { ClickMap(CountryPoint(listIndex)); }
  // The Quiz menu is taken as the submenu of the first action of mnuMain.
  QMenu* QuizMenu() const { return Form->Teaching->mnuMain->actions()[0]->menu(); }
  // Pops the menu up and processes events so that whatever runs when the menu opens has run; the
  // last problem test relies on this to find speech that came back.
  void OpenQuizMenu() {
    QMenu* menu = QuizMenu();
    menu->popup(QPoint(0, 0));
    QCoreApplication::processEvents();
    menu->hide();
  }
  // Reads the whole file as bytes and returns them unchanged as a string.
  std::string FileText(const std::string& name) const {
    const std::vector<uint8_t> bytes = ReadWholeFile(name);
    return std::string(bytes.begin(), bytes.end());
  }

  TLocalZone Zone{kCentralEurope};
  TClockTime Now = Utc(2025, 3, 5, 9);
  std::string Folder;
  QString SettingsFile;
  std::unique_ptr<TSettingsStore> Settings;
  TFakeAppBoxes Boxes;
  TFakeSpeaker Speaker;
  std::deque<std::function<void()>> Rests;
  TFormSpeech* Speech = nullptr;
  TQuizController* Quiz = nullptr;
};

TEST_F(SpeechWindow, TheQuizMenuOffersListenSayAgainAndSpeakNamesWhichIsOffAtFirst) {
  Make();
  // Listen and find and Say it again follow the modes, Speak names ends the teaching switches.
  std::vector<std::pair<std::string, std::string>> items;
  for (QAction* a : QuizMenu()->actions())
    items.emplace_back(a->text().toStdString(), a->shortcut().toString().toStdString());
  // Gives the position of the entry with that text, or items.size() when there is none, so the
  // ASSERT_LT below keeps the +1 and +2 lookups inside the vector.
  const auto at = [&](const std::string& text) {
    return std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.first == text; }) - items.begin();
  };
  ASSERT_LT(at("&Identify countries") + 2, static_cast<long>(items.size()));
  EXPECT_EQ(items[at("&Identify countries") + 1], (std::pair<std::string, std::string>{"&Listen and find", "Ctrl+4"}));
  EXPECT_EQ(items[at("&Identify countries") + 2], (std::pair<std::string, std::string>{"Sa&y it again", "Ctrl+Space"}));
  EXPECT_EQ(items[at("Sho&w what I know") + 1],
            (std::pair<std::string, std::string>{"Spea&k names", "Ctrl+T"}));
  // A separator action has empty text and no shortcut.
  EXPECT_EQ(items[at("Spea&k names") + 1].first, "") << "a separator";
  EXPECT_TRUE(Speech->actListen->isCheckable());
  EXPECT_EQ(Speech->actListen->actionGroup(), Form->Teaching->actFind->actionGroup()) << "one of the modes";
  EXPECT_FALSE(Speech->actSpeakNames->isChecked());
  EXPECT_FALSE(Speech->actSayAgain->isEnabled()) << "no question to say again";
  EXPECT_EQ(Speaker.ProblemQuestions, 0) << "the speech service is not asked before speech is wanted";

  // Without Speak names the three modes are silent, as they always were.
  HoverMap(CountryPoint(11));
  Rest();
  ClickListItem(5);
  Form->rbFind->click();
  ClickCountry(Quiz->AskedIndex());
  Form->rbIdentify->click();
  ClickListItem(3);
  Rest();
  EXPECT_TRUE(Speaker.Said.empty());
}

TEST_F(SpeechWindow, SpeakNamesIsKeptAndSpeaksInEachModeAtItsMoment) {
  Make();
  Speech->actSpeakNames->trigger();
  // Triggering the checkable action writes the setting at once; the second Make then reads it back
  // from the file.
  EXPECT_EQ(SettingsValue(SettingsFile, "Software/Ixo/Orvanto/SpeakNames").toInt(), 1);
  Make();
  ASSERT_TRUE(Speech->actSpeakNames->isChecked()) << "kept for the next start";
  // Explore: the pointer resting on a country, and a name picked in the list.
  HoverMap(CountryPoint(11));
  EXPECT_TRUE(Said().empty()) << "only once the pointer has rested";
  Rest();
  EXPECT_EQ(Said(), std::vector<std::string>{"France"});
  ClickListItem(33);
  EXPECT_EQ(Said(), (std::vector<std::string>{"France", "Spain"}));
  // Find: the country asked, each time.
  Form->rbFind->click();
  const int first = Quiz->AskedIndex();
  EXPECT_EQ(Said().back(), Form->CountryName(first));
  ClickCountry(first);
  EXPECT_EQ(Said().back(), Form->CountryName(Quiz->AskedIndex()));
  // The fake speaker never finishes by itself, so each new name cuts off the one before: France by
  // Spain, Spain by the first Find name, and that one by the next, three in all.
  EXPECT_EQ(Speaker.CutOff.size(), 3u) << "every name cut off by the next";
  // Identify: the right name after the answer.
  Form->rbIdentify->click();
  const size_t before = Said().size();
  const int asked = Quiz->AskedIndex();
  // Picks a list item other than the asked one, so the answer is wrong and the right name is said.
  ClickListItem(asked == 0 ? 1 : 0);
  ASSERT_EQ(Said().size(), before + 1);
  EXPECT_EQ(Said().back(), Form->CountryName(asked));
  for (const auto& u : Speaker.Said) EXPECT_EQ(u.Language, "en");
  Speech->actSpeakNames->trigger();
  EXPECT_EQ(SettingsValue(SettingsFile, "Software/Ixo/Orvanto/SpeakNames").toInt(), 0);
}

TEST_F(SpeechWindow, AWholeListenAndFindRoundIsScoredKeptPractisedAndExported) {
  Make();
  // Ctrl+4 is the Listen and find shortcut checked in the first test.
  QTest::keyClick(Form->windowHandle(), Qt::Key_4, Qt::ControlModifier);
  ASSERT_EQ(Quiz->Mode, QuizModeListen);
  EXPECT_TRUE(Speech->actListen->isChecked());
  EXPECT_FALSE(Form->rbExplore->isChecked() || Form->rbFind->isChecked() || Form->rbIdentify->isChecked())
      << "no mode button stands for Listen and find";
  EXPECT_EQ(Instructions(), "1. Listen and click the country you hear.");
  EXPECT_TRUE(List->selectedItems().isEmpty()) << "the list must not give the name away";
  EXPECT_EQ(Said(), std::vector<std::string>{Form->CountryName(Quiz->AskedIndex())});
  EXPECT_TRUE(Speech->actSayAgain->isEnabled());
  // Ctrl+Space is Say it again; it repeats the asked name, so the two utterances match.
  QTest::keyClick(Form->windowHandle(), Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(Said().size(), 2u);
  EXPECT_EQ(Said()[1], Said()[0]);
  // Choosing the chosen mode again starts nothing.
  const int first = Quiz->AskedIndex();
  Speech->actListen->trigger();
  EXPECT_EQ(Quiz->AskedIndex(), first);
  EXPECT_EQ(Said().size(), 2u);

  std::vector<int> missed;
  // Every fifth answer from turn 2 is wrong: turns 2, 7, 12, 17, 22, 27, 32 and 37, 8 of 39, which
  // leaves the 31 right in the score below. The wrong click is 7 countries on, modulo
  // CountryCount, so it never lands on the asked one.
  for (int turn = 0; turn < CountryCount; ++turn) {
    const int asked = Quiz->AskedIndex();
    ASSERT_EQ(Said().back(), Form->CountryName(asked)) << "turn " << turn;
    const bool right = turn % 5 != 2;
    if (!right) missed.push_back(asked);
    ClickCountry(right ? asked : (asked + 7) % CountryCount);
    ASSERT_EQ(Quiz->Turn, turn + 1);
    EXPECT_EQ(List->selectedItems().size(), 0) << "the list never shows the name";
  }
  EXPECT_EQ(Score(), "31 right out of 39 turns, 0 turns to go");
  EXPECT_NE(Instructions().find("You have finished the Listen and Find quiz."), std::string::npos);
  EXPECT_FALSE(Speech->actSayAgain->isEnabled());
  EXPECT_TRUE(Form->Teaching->actPractiseMistakes->isEnabled());

  // Progress of its own kind, kept under "listen".
  const TProgressLoad load = TProgressFile(Folder + "data/progress.json").Load();
  // The first missed country's card sits in box 1 for the Listen kind while its Find card is
  // untouched, so the two kinds keep separate progress.
  EXPECT_EQ(load.Progress.Card(TQuizKind::Listen, missed[0]).Box, 1);
  EXPECT_FALSE(load.Progress.Card(TQuizKind::Find, missed[0]).Asked());
  EXPECT_NE(FileText(Folder + "data/progress.json").find("\"listen\""), std::string::npos);

  // Practice goes on in Listen and find: the mistakes, then the due ones (the missed countries).
  Form->Teaching->PractiseMistakes();
  EXPECT_EQ(Quiz->Mode, QuizModeListen);
  EXPECT_EQ(Quiz->RoundTotal, static_cast<int>(missed.size()));
  EXPECT_TRUE(Speech->actListen->isChecked());
  EXPECT_EQ(Instructions(), "1. Listen and click the country you hear.");
  // Practising due ones right after the mistakes asks the same number of questions, the missed
  // countries being the due ones.
  Form->Teaching->PractiseDue();
  EXPECT_EQ(Quiz->Mode, QuizModeListen);
  EXPECT_EQ(Quiz->RoundTotal, static_cast<int>(missed.size()));
  // One answered practice question gives the export a practice row next to the full round.
  ClickCountry(Quiz->AskedIndex());

  // The export names the kind and its practice.
  Form->Teaching->ExportResults();
  const std::string csv = FileText(Folder + "results.csv");
  EXPECT_NE(csv.find(",Listen and find,full round,"), std::string::npos);
  EXPECT_NE(csv.find(",Listen and find,practice,"), std::string::npos);

  // A mode button leaves Listen and find.
  Form->rbFind->click();
  EXPECT_TRUE(Form->Teaching->actFind->isChecked());
  EXPECT_FALSE(Speech->actListen->isChecked());
  EXPECT_EQ(Quiz->Mode, QuizModeFind);
}

// Each case sets the speaker's problem before Make, so the window starts without speech. Only the
// first refused attempt, a Ctrl+4 before the menu was opened, shows a box; later shortcuts, Ctrl+K
// and normal play add none, and the box text is also the tooltip of all three entries.
TEST_F(SpeechWindow, WithoutSpeechTheEntriesAreDisabledAndSayWhyTheLearnerToldOnceAtMost) {
  const struct {
    TSpeechProblem Problem;
    const char* Why;
  } kCases[] = {
      {TSpeechProblem::NoService,
       "Speech needs the speech service (speech-dispatcher), which is not installed or does not answer."},
      {TSpeechProblem::NoVoice, "The speech service has no voice for English."},
      {TSpeechProblem::NoAudio, "Speech needs a sound output, and none was found."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Why);
    Speaker.SetProblem(c.Problem);
    Boxes.Boxes.clear();
    Make();
    // A shortcut before the menu was ever opened: told once, and nothing starts.
    QTest::keyClick(Form->windowHandle(), Qt::Key_4, Qt::ControlModifier);
    // The refused shortcut leaves Explore running, and both the radio button and the menu's mode
    // action show it.
    EXPECT_EQ(Quiz->Mode, QuizModeExplore);
    EXPECT_TRUE(Form->rbExplore->isChecked());
    EXPECT_TRUE(Form->Teaching->actExplore->isChecked()) << "the menu shows the mode that goes on";
    ASSERT_EQ(Boxes.Boxes.size(), 1u);
    EXPECT_EQ(Boxes.Boxes[0].Text, c.Why);
    for (QAction* a : {Speech->actListen, Speech->actSayAgain, Speech->actSpeakNames}) {
      EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
      EXPECT_EQ(a->toolTip().toStdString(), c.Why);
    }
    QTest::keyClick(Form->windowHandle(), Qt::Key_4, Qt::ControlModifier);
    QTest::keyClick(Form->windowHandle(), Qt::Key_K, Qt::ControlModifier);
    Form->rbFind->click();
    ClickCountry(Quiz->AskedIndex());
    EXPECT_EQ(Boxes.Boxes.size(), 1u) << "never a box at every step";
    EXPECT_TRUE(Speaker.Said.empty());
    // Turn 1 after one Find answer shows that play is unaffected by the missing speech.
    EXPECT_EQ(Quiz->Turn, 1) << "play goes on as before";
  }
  // Speech that comes back is found when the menu opens.
  Speaker.SetProblem(TSpeechProblem::None);
  OpenQuizMenu();
  EXPECT_TRUE(Speech->actListen->isEnabled());
  EXPECT_TRUE(Speech->actSpeakNames->isEnabled());
  EXPECT_EQ(Speech->actListen->toolTip(), "Listen and find");
}

// A sound output lost during a Listen round disables Say it again and Listen at once, without a
// box, and the open question can still be answered and scored.
TEST_F(SpeechWindow, ASoundOutputLostWhileSpeakingDisablesTheEntriesWithoutABox) {
  Make();
  Speech->actListen->trigger();
  ASSERT_EQ(Quiz->Mode, QuizModeListen);
  Speaker.SetProblem(TSpeechProblem::NoAudio);
  EXPECT_FALSE(Speech->actSayAgain->isEnabled());
  EXPECT_FALSE(Speech->actListen->isEnabled());
  EXPECT_TRUE(Boxes.Boxes.empty());
  ClickCountry(Quiz->AskedIndex());
  EXPECT_EQ(Score(), "1 right out of 1 turn, 38 turns to go") << "the round goes on";
}

// The voice follows the program's language: a Listen question in German and in French says the
// list's name in a voice of that language.
class SpeechInLanguage : public ::testing::TestWithParam<std::string>, protected TLocalisedWindow {
 protected:
  // Close shuts the window in TearDown, before the Speaker member is destroyed.
  void TearDown() override { Close(); }
  // Outlives the window.
  TFakeSpeaker Speaker;
};

// Installs the built translation for the parameter's language and opens the window with a fresh
// progress file. The single utterance must be the asked country's name from that language's list,
// with the language code passed to the speaker.
TEST_P(SpeechInLanguage, TheListenQuestionIsSaidInTheProgramsLanguage) {
  ORVANTO_NEEDS_ISO_CODES();
  const std::string language = GetParam();
  ResetGlobals();
  Language = std::make_unique<TLanguageInstallation>(language, kBuiltTranslations);
  ASSERT_EQ(Language->Code(), language);
  MakeMapFolder(language);
  TFakeSpeaker& speaker = Speaker;
  TFormMain::TServices services = StillServices(Boxes);
  services.Teaching.Speaker = &speaker;
  services.Teaching.ProgressFile = MakeTestFolder("SpeechInLanguage-" + language) + "progress.json";
  OpenWindow(services);
  Form->Teaching->Speech().actListen->trigger();
  ASSERT_EQ(speaker.Said.size(), 1u);
  const int asked = Form->Quiz->AskedIndex();
  EXPECT_EQ(speaker.Said[0].Text, LocalCountryNames(language)[static_cast<size_t>(asked)]);
  EXPECT_EQ(speaker.Said[0].Language, language);
}

// The test names are the language codes themselves.
INSTANTIATE_TEST_SUITE_P(GermanAndFrench, SpeechInLanguage, ::testing::Values("de", "fr"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
}  // namespace orv::test
