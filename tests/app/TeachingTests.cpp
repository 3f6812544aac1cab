// The teaching tools in the main window, with the real map: the menu bar, practice rounds,
// progress that lasts, show-me, the round on the map, keyboard play and the export of results.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QTimer>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "../learning/LearningTestSupport.h"
#include "../maproom/MapRoomKnownPoints.h"
#include "AppTestSupport.h"
#include "MainWindowDriver.h"
#include "ReversingTranslator.h"
#include "app/FormMain.h"
#include "app/FormTeaching.h"
#include "app/KnowledgeLegend.h"
#include "app/Globals.h"
#include "app/QuizController.h"
#include "app/Settings.h"
#include "engine/World.h"
#include "foundation/Stream.h"
#include "images/HotImage.h"
#include "images/KV8Library.h"
#include "learning/History.h"
#include "learning/Progress.h"
#include "learning/ProgressFile.h"
#include "maproom/MapRoom.h"
#include "maproom/MapTables.h"
#include "maproom/NationCompass.h"
#include "platform/FakeAppServices.h"
#include "platform/FakeDialogs.h"
#include "platform/qt/QtView.h"
#include "surface/KV8ImageData.h"

namespace orv::test {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

class Teaching : public ::testing::Test, protected TMainWindowDriver {
 protected:
  // Every test gets its own map folder from MakeMapFolder, and ProgressFile points into its data/
  // subfolder, the folder the progress test later lists to find only progress.json and
  // history.jsonl.
  void SetUp() override {
    ResetGlobals();
    Folder = MakeMapFolder("Teaching-");
    ProgressFile = Folder + "data/progress.json";
  }
  // CloseWindow runs after every test, also after tests that reset Form themselves or made the
  // window through MakeWithoutTheLibrary.
  void TearDown() override { CloseWindow(); }

  // The window; steps of show-me wait in Steps until the test runs them, unless realTimer.
  void Make(bool realTimer = false) {
    // The old window is destroyed before the new one is built, so a second Make in one test (the
    // next day, a settings reload) starts on the same progress, history and settings files with no
    // earlier window alive.
    Form.reset();
    // StillServices gets Boxes, and the message boxes shown by the window are collected in
    // Boxes.Boxes, which BoxTexts reads and tests clear to count only new ones.
    TFormMain::TServices services = StillServices(Boxes);
    services.Teaching.ProgressFile = ProgressFile;
    // The window's clock is the fixture's Now, so a test moves time by changing Now; due dates,
    // exported times and "Seconds taken" all follow from those steps.
    services.Teaching.Clock = [this] { return Now; };
    services.Teaching.Settings = Settings.get();
    // Counts each time the window asks and answers with ExportEverything: false for this session,
    // true for the whole history, nullopt for a cancelled question.
    services.Teaching.AskExportEverything = [this] {
      ++ScopeAsked;
      return ExportEverything;
    };
    // With RealExportDialog set before Make the hook stays unset and the window shows its own
    // QFileDialog; otherwise the hook records the suggested name and answers ExportTo, where an
    // empty string stands for a cancelled dialog.
    if (!RealExportDialog)
      services.Teaching.AskExportFile = [this](const std::string& suggested) {
        Suggested = suggested;
        return ExportTo;
      };
    // Unless realTimer, each show-me step is queued with its delay in Steps instead of waiting, so
    // a test runs the flashes one by one and no timing enters the result.
    if (!realTimer)
      services.Teaching.ShowMeScheduler = [this](int ms, std::function<void()> step) {
        Steps.push_back({ms, std::move(step)});
      };
    // One pass of the event loop after opening, then the quiz controller and teaching tools are
    // cached as raw pointers into Form; they are not owned here and are taken again by every Make
    // after a reset.
    OpenWindow(services);
    QCoreApplication::processEvents();
    Quiz = Form->Quiz.get();
    Tools = Form->Teaching.get();
  }
  // A start that fails: the image library is missing.
  void MakeWithoutTheLibrary() {
    // Without orvanto.kv8 in the map folder the start fails; the form is built directly, without
    // OpenWindow, Settings, the export hooks or the scheduler, since these tests only read its
    // start-up message and the files it left.
    std::filesystem::remove(Folder + "orvanto.kv8");
    TFormMain::TServices services = StillServices(Boxes);
    services.Teaching.ProgressFile = ProgressFile;
    services.Teaching.Clock = [this] { return Now; };
    Form = std::make_unique<TFormMain>(services);
    QCoreApplication::processEvents();
  }
  // setChecked puts the option in the given state whatever it was, unlike trigger, which flips it;
  // Tools must already exist, so these are called after Make.
  void ShowMe(bool on) { Tools->actShowMe->setChecked(on); }
  void RoundOnMap(bool on) { Tools->actRoundOnMap->setChecked(on); }

  // The user points at the main part of a country (list index) and presses there.
  void ClickCountry(int listIndex) { ClickMap(CountryPoint(listIndex)); }
  // Answers the present Find question on the map, rightly or with another country.
  void AnswerFind(bool right) {
    const int asked = Quiz->AskedIndex();
    // A wrong answer clicks the country 7 places further on in the 39-entry list, wrapping round:
    // asked 35 gives 3; as 7 is not a multiple of 39 it is never the asked one, and the export
    // tests use the same formula for the answer given.
    ClickCountry(right ? asked : (asked + 7) % 39);
  }
  void RunShowMe() {
    while (!Steps.empty()) {
      // The step is moved out and popped before it runs, so a step that queues the next one adds
      // it behind an empty front rather than behind itself.
      auto step = std::move(Steps.front());
      Steps.pop_front();
      step.second();
    }
  }
  std::string FileText(const std::string& name) const {
    // The whole file as bytes, so exports are compared byte for byte, their leading bytes and CRLF
    // line ends included.
    const std::vector<uint8_t> bytes = ReadWholeFile(name);
    return std::string(bytes.begin(), bytes.end());
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : Boxes.Boxes) texts.push_back(box.Text);
    return texts;
  }
  // How the visible pixels of a country (list index) show on "WORK": all in one colour index?
  bool CountryShownIn(int listIndex, uint8_t colour) {
    // Counts visible pixels of the country and those of them in the given colour on the shown WORK
    // surface; the result is true only if at least one pixel is visible and all visible ones
    // match, so callers use LookAt first.
    int visible = 0, inColour = 0;
    TKV8ImageData* sheet = Room->NationsImage->GetSurface();
    const int nation = TWorld::NationFromListIndex(listIndex);
    const Rect& shape = NationSpriteRect[nation];
    for (int y = shape.Top; y < shape.Bottom; ++y)
      for (int x = shape.Left; x < shape.Right; ++x) {
        // On the nations sheet, only pixels in the country's own NationColour belong to it; the
        // rest of its sprite rectangle is skipped.
        if (sheet->GetPixel(Point{x, y}) != NationColour[nation]) continue;
        // Sheet pixel to map point by the sprite's map position, then to view by subtracting the
        // scroll: sprite pixel (Left+2, Top+3) with NationMapPos (100, 50) is map (102, 53), and
        // with scroll (40, 10) view (62, 43).
        const Point v = PointSub(Point{x - shape.Left + NationMapPos[nation].X, y - shape.Top + NationMapPos[nation].Y}, Scroll());
        if (!PtInRect(World->Work->GetBounds(), v)) continue;
        ++visible;
        if (World->Work->GetPixel(v) == colour) ++inColour;
      }
    return visible > 0 && inColour == visible;
  }
  // Checks a single pixel, the country's known point, against the plain map image at the same map
  // point; false when that point lies outside the view.
  bool CountryPlain(int listIndex) {
    const int nation = TWorld::NationFromListIndex(listIndex);
    const Point m = kKnownPoints[nation].At;
    const Point v = PointSub(m, Scroll());
    return PtInRect(World->Work->GetBounds(), v) &&
           World->Work->GetPixel(v) == Room->MapImage->GetSurface()->GetPixel(m);
  }
  // Brings a country's known point into view without touching the highlight.
  void LookAt(int listIndex) {
    // RevealCountry scrolls only; the ASSERT in this void helper ends the helper, not the test, so
    // a failure here is reported and the caller's next check still runs.
    CurrentMapTeaching()->RevealCountry(TWorld::NationFromListIndex(listIndex));
    ASSERT_TRUE(PtInRect(Shown(), kKnownPoints[TWorld::NationFromListIndex(listIndex)].At));
  }

  // The exported and saved times below read +01:00, and Now at 09:00 UTC shows as 10:00 local.
  TLocalZone Zone{kCentralEurope};
  TClockTime Now = Utc(2025, 3, 5, 9);
  std::string Folder;
  std::string ProgressFile;
  std::string ExportTo;
  std::string Suggested;
  // Read by Make, so a test sets it before calling Make.
  bool RealExportDialog = false;
  // The answer to "this session or everything?" and how often it was asked.
  std::optional<bool> ExportEverything = false;
  int ScopeAsked = 0;
  // Null unless a test creates a store; only the settings test does, on an ini file in the test
  // folder.
  std::unique_ptr<TSettingsStore> Settings;
  // Each queued show-me step with the delay in milliseconds it asked for.
  std::deque<std::pair<int, std::function<void()>>> Steps;
  TFakeAppBoxes Boxes;
  TFakeDialogs EngineDialogs;
  TFakeAppServices EngineServices;
  // Both point into Form and are set by Make; they are not owned here.
  TQuizController* Quiz = nullptr;
  TFormTeaching* Tools = nullptr;
};

TEST_F(Teaching, TheMenuBarOffersEveryActionWithAShortcutAndFollowsTheModeButtons) {
  Make();
  const QList<QAction*> menus = Tools->mnuMain->actions();
  ASSERT_EQ(menus.size(), 2);
  EXPECT_EQ(menus[0]->text(), "&Quiz");
  EXPECT_EQ(menus[1]->text(), "&Help");
  std::vector<std::pair<std::string, std::string>> quizItems, helpItems;
  // Separators are skipped in the Quiz menu only; the Help menu's separator stays and shows as the
  // empty pair in the expected list.
  for (QAction* a : menus[0]->menu()->actions())
    if (!a->isSeparator()) quizItems.emplace_back(a->text().toStdString(), a->shortcut().toString().toStdString());
  for (QAction* a : menus[1]->menu()->actions())
    helpItems.emplace_back(a->text().toStdString(), a->shortcut().toString().toStdString());
  EXPECT_EQ(quizItems, (std::vector<std::pair<std::string, std::string>>{
                           {"&Explore Europe", "Ctrl+1"},
                           {"&Find countries", "Ctrl+2"},
                           {"&Identify countries", "Ctrl+3"},
                           {"&Listen and find", "Ctrl+4"},
                           {"Sa&y it again", "Ctrl+Space"},
                           {"&Countries", "Ctrl+5"},
                           {"C&apitals", "Ctrl+6"},
                           {"Fla&gs", "Ctrl+7"},
                           {"&Play again", "Ctrl+N"},
                           {"Practise my &mistakes", "Ctrl+R"},
                           {"Practise &due countries", "Ctrl+D"},
                           {"&Show me the right country after a miss", "Ctrl+H"},
                           {"Show each finished &round on the map", "Ctrl+B"},
                           {"Careful a&nswers", ""},
                           {"Sho&w what I know", "Ctrl+K"},
                           {"Spea&k names", "Ctrl+T"},
                           {"E&xport results...", "Ctrl+E"},
                           {"&Quit", "Ctrl+Q"}}));
  // The Help menu ends with the language in use, a menu of the languages to choose from.
  EXPECT_EQ(helpItems, (std::vector<std::pair<std::string, std::string>>{
                           {"&Instructions", "F1"},
                           {"Using the &Quiz menu", "F2"},
                           {"&About", "Shift+F1"},
                           {"", ""},
                           {"&Language: English", ""}}));
  // Ctrl+M is on an action outside both menus; the keyboard test uses it to move the focus to the
  // map.
  EXPECT_EQ(Tools->actFocusMap->shortcut().toString(), "Ctrl+M");
  // Nothing to practise, play again or export yet.
  EXPECT_FALSE(Tools->actPractiseMistakes->isEnabled());
  EXPECT_FALSE(Tools->actPlayAgain->isEnabled());
  EXPECT_FALSE(Tools->actExport->isEnabled());
  // The two choices that change how a round goes are the learner's to make: off at first.
  EXPECT_FALSE(Tools->actShowMe->isChecked());
  EXPECT_FALSE(Tools->actRoundOnMap->isChecked());
  EXPECT_FALSE(Tools->actCarefulAnswers->isChecked());

  // The shortcuts work from the window, and the menu and the buttons show the same mode.
  Form->activateWindow();
  // Key shortcuts only reach an active window, so every keyboard test waits for activation first.
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  EXPECT_TRUE(Tools->actExplore->isChecked());
  QTest::keyClick(Form->windowHandle(), Qt::Key_2, Qt::ControlModifier);
  EXPECT_TRUE(Form->rbFind->isChecked());
  EXPECT_TRUE(Tools->actFind->isChecked());
  // A Find round has one turn for each of the 39 countries in the list.
  EXPECT_EQ(Score(), "0 right out of 0 turns, 39 turns to go");
  // Choosing the chosen mode again starts nothing: the round goes on with its first answer
  // counted (a new round would start again at turn 0, and may well ask the same country first).
  AnswerFind(true);
  ASSERT_EQ(Quiz->Turn, 1);
  const int asked = Quiz->AskedIndex();
  // Both the menu action and the button of the mode already chosen are tried; neither may restart
  // the round.
  Tools->actFind->trigger();
  Form->rbFind->click();
  EXPECT_EQ(Quiz->Turn, 1);
  EXPECT_EQ(Quiz->RightCount, 1);
  EXPECT_EQ(Score(), "1 right out of 1 turn, 38 turns to go");
  EXPECT_EQ(Quiz->AskedIndex(), asked);
  Form->rbIdentify->click();
  EXPECT_TRUE(Tools->actIdentify->isChecked());
  Tools->actExplore->trigger();
  EXPECT_TRUE(Form->rbExplore->isChecked());
  // Explore keeps no score, so the score text is empty.
  EXPECT_EQ(Score(), "");
  QTest::keyClick(Form->windowHandle(), Qt::Key_3, Qt::ControlModifier);
  EXPECT_TRUE(Form->rbIdentify->isChecked());
  QTest::keyClick(Form->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(Form->isVisible()) << "Quit closes the window";
}

TEST_F(Teaching, APractiseRoundAsksTheThreeMissedCountriesAndCountsOverThem) {
  Make();
  ShowMe(false);
  Form->rbFind->click();
  std::set<int> missed;
  // Even turns (0, 2, 4) are answered wrongly and odd ones rightly, giving three misses; the asked
  // country is recorded before the answer moves the quiz on.
  for (int turn = 0; turn < 5; ++turn) {
    if (turn % 2 == 0) missed.insert(Quiz->AskedIndex());
    AnswerFind(turn % 2 != 0);
  }
  ASSERT_EQ(Marked(), missed);
  ASSERT_TRUE(Tools->actPractiseMistakes->isEnabled());
  Tools->actPractiseMistakes->trigger();

  EXPECT_TRUE(Form->rbFind->isChecked());
  EXPECT_EQ(Score(), "0 right out of 0 turns, 3 turns to go");
  EXPECT_TRUE(Marked().empty()) << "a new round starts with no marks";
  EXPECT_FALSE(Tools->actPractiseMistakes->isEnabled());
  std::set<int> asked;
  // The practice round's pattern right, wrong, right; the scores count from the new round's start,
  // with turns to go falling from 3 to 0.
  const bool right[] = {true, false, true};
  const char* scores[] = {"1 right out of 1 turn, 2 turns to go", "1 right out of 2 turns, 1 turn to go",
                          "2 right out of 3 turns, 0 turns to go"};
  int missedAgain = -1;
  for (int turn = 0; turn < 3; ++turn) {
    const int country = Quiz->AskedIndex();
    asked.insert(country);
    EXPECT_EQ(List->currentRow(), country);
    const std::string question = std::to_string(turn + 1) + ". Click " + Name(country) + " on the map.";
    // Feedback on the previous answer may come before the question, so the question is also
    // accepted as the end of the instructions.
    EXPECT_TRUE(Instructions() == question || Instructions().substr(Instructions().size() - question.size()) == question)
        << Instructions();
    if (!right[turn]) missedAgain = country;
    AnswerFind(right[turn]);
    EXPECT_EQ(Score(), scores[turn]);
  }
  EXPECT_EQ(asked, missed);
  EXPECT_EQ(Marked(), std::set<int>{missedAgain});
  // The finishing sentence is 42 characters long, so the last 42 characters of the instructions
  // are exactly it.
  EXPECT_EQ(Instructions().substr(Instructions().size() - 42), "You have finished the Find Countries quiz.");
  EXPECT_TRUE(Tools->actPractiseMistakes->isEnabled());

  // From Identify, the practice round is an Identify round.
  Form->rbIdentify->click();
  const int first = Quiz->AskedIndex();
  List->setFocus();
  // Clicking the next name in the list is a wrong Identify answer, which marks the asked country
  // as the only mistake.
  QTest::mouseClick(List->viewport(), Qt::LeftButton, Qt::NoModifier, List->visualItemRect(List->item((first + 1) % 39)).center());
  QCoreApplication::processEvents();
  ASSERT_EQ(Marked(), std::set<int>{first});
  Tools->actPractiseMistakes->trigger();
  EXPECT_TRUE(Form->rbIdentify->isChecked());
  EXPECT_TRUE(Tools->actIdentify->isChecked());
  EXPECT_EQ(Score(), "0 right out of 0 turns, 1 turn to go");
  // The practice question in Identify highlights its country on the map.
  EXPECT_EQ(Room->Highlighted, TWorld::NationFromListIndex(first));
  EXPECT_EQ(Instructions(), "1. Identify the highlighted country by clicking its name in the list.");
}

TEST_F(Teaching, TheEndOfARoundShowsItsCountriesInBlueAndOrangeUntilTheLearnerMovesOn) {
  Make();
  RoundOnMap(true);
  Form->rbFind->click();
  std::vector<std::pair<int, bool>> answers;
  for (int turn = 0; turn < 3; ++turn) {
    answers.emplace_back(Quiz->AskedIndex(), turn != 1);
    AnswerFind(turn != 1);
  }
  // The one miss of the three answers makes a one-turn practice round on that country.
  Tools->actPractiseMistakes->trigger();
  const int practised = Quiz->AskedIndex();
  ASSERT_EQ(practised, answers[1].first);
  // While the practice round runs, none of the three countries of the finished round keeps a round
  // colour.
  for (const auto& [country, right] : answers) EXPECT_FALSE(Room->RoundColour[static_cast<size_t>(TWorld::NationFromListIndex(country))]);
  AnswerFind(true);
  // After its single answer the practice round is over and the quiz is browsing, which is when the
  // round's colours are set.
  ASSERT_TRUE(Quiz->IsBrowsing());
  EXPECT_EQ(Room->RoundColour[static_cast<size_t>(TWorld::NationFromListIndex(practised))], RoundRightColour);
  LookAt(practised);
  // Either the country shows in blue, or the pointer's highlight lies over it.
  EXPECT_TRUE(CountryShownIn(practised, RoundRightColour) || Room->Highlighted == TWorld::NationFromListIndex(practised));

  // A whole round: every country in the colour of its answer, the list's bold marks as before.
  // (The Find button is still chosen: as after any round, a new one starts from another mode.)
  Form->rbExplore->click();
  Form->rbFind->click();
  std::map<int, bool> round;
  for (int turn = 0; turn < 39; ++turn) {
    // Turns 0, 6, 12, 18, 24, 30 and 36 are wrong: seven misses among 39 answers.
    const bool right = turn % 6 != 0;
    round[Quiz->AskedIndex()] = right;
    AnswerFind(right);
  }
  ASSERT_EQ(Quiz->Turn, 39);
  EXPECT_NE(Instructions().find("You have finished the Find Countries quiz. Blue right, orange wrong."), std::string::npos);
  // The pointer goes to the sea, so that no country is highlighted.
  SendMouse(QEvent::MouseMove, PointSub(kSea, Scroll()));
  SendMouse(QEvent::MouseMove, Point{8, 150});
  ASSERT_FALSE(Room->HasHighlight);
  std::set<int> wrong;
  for (const auto& [country, right] : round) {
    if (!right) wrong.insert(country);
    LookAt(country);
    EXPECT_TRUE(CountryShownIn(country, right ? RoundRightColour : RoundWrongColour)) << Name(country);
  }
  EXPECT_EQ(Marked(), wrong);
  // Moving on (another mode) gives the plain map back.
  Tools->actExplore->trigger();
  for (const auto& [country, right] : round) {
    LookAt(country);
    EXPECT_FALSE(CountryShownIn(country, right ? RoundRightColour : RoundWrongColour)) << Name(country);
  }
}

TEST_F(Teaching, ShowMeBringsTheRightCountryIntoViewAndFlashesItThreeTimesBeforeTheNextQuestion) {
  Make();
  ShowMe(true);
  Form->rbFind->click();
  const int asked = Quiz->AskedIndex();
  const int nation = TWorld::NationFromListIndex(asked);
  // A miss far from the country asked.
  const int clicked = nation == 17 ? 39 : 15;  // Iceland, or Greece
  const int clickedIndex = TWorld::ListIndexFromNation(clicked);
  const int clickedNation = TWorld::NationFromListIndex(clickedIndex);
  // Should the clicked country be the one asked, list index 0 is clicked instead, so the answer is
  // always a miss.
  ClickCountry(clickedIndex == asked ? 0 : clickedIndex);
  const std::string feedback = "Sorry - you clicked " + Name(clickedIndex) + " instead of " + Name(asked) + ".";
  EXPECT_EQ(Instructions(), feedback) << "the next question waits";
  EXPECT_EQ(Quiz->Turn, 1);
  EXPECT_EQ(Score(), "0 right out of 1 turn, 38 turns to go");
  EXPECT_EQ(List->currentRow(), asked);
  // At least part of the right country must lie in the shown part of the map.
  Rect inView;
  IntersectRect(inView, NationMapRect(nation), Shown());
  EXPECT_FALSE(IsRectEmpty(inView)) << "the right country is in view";
  // The scroll position during the flashes; every step below must find it unchanged.
  const Point held = Scroll();

  std::vector<bool> phases;
  std::vector<int> delays;
  // Before each step: whether the country shows in its own colour (the flash phase), its delay,
  // and an attempt to move the map, answer on it and choose another name, all of which must change
  // nothing.
  while (!Steps.empty()) {
    phases.push_back(CountryShownIn(asked, NationColour[nation]));
    delays.push_back(Steps.front().first);
    // Meanwhile the map holds still, presses answer nothing and the list keeps the name.
    SendMouse(QEvent::MouseMove, Point{395, 295});
    SendMouse(QEvent::MouseButtonPress, Point{200, 150}, Qt::LeftButton);
    SendMouse(QEvent::MouseButtonRelease, Point{200, 150}, Qt::LeftButton);
    QTest::mouseClick(List->viewport(), Qt::LeftButton, Qt::NoModifier, List->visualItemRect(List->item((asked + 1) % 39)).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(Scroll(), held);
    EXPECT_EQ(Quiz->Turn, 1);
    EXPECT_EQ(List->currentRow(), asked);
    auto step = std::move(Steps.front());
    Steps.pop_front();
    step.second();
  }
  // Six steps, on and off by turns: three flashes, each step waiting 250 ms, 1.5 seconds in all.
  EXPECT_EQ(phases, (std::vector<bool>{true, false, true, false, true, false}));
  EXPECT_EQ(delays, (std::vector<int>(6, 250))) << "three flashes over a second and a half";
  // After the flashes the asked country is plain, unless the highlight still lies on the country
  // clicked.
  EXPECT_TRUE(CountryPlain(asked) || Room->Highlighted == clickedNation);
  // The map may move again and the next question is asked beneath the feedback.
  EXPECT_FALSE(Room->HoldsStill());
  EXPECT_EQ(Instructions(), Shown(feedback, "2. Click " + Name(Quiz->AskedIndex()) + " on the map."));
  EXPECT_EQ(List->currentRow(), Quiz->AskedIndex());

  // Switched off (and kept so): a miss goes straight on.
  ShowMe(false);
  AnswerFind(false);
  EXPECT_TRUE(Steps.empty());
  EXPECT_EQ(Quiz->Turn, 2);
  EXPECT_NE(Instructions().find("3. Click "), std::string::npos);
}

TEST_F(Teaching, ShowMeRunsOnTheWindowsOwnTimerAndItsChoiceIsKeptInTheSettings) {
  // The settings are kept in an ini file in the test folder, read again by the next window.
  const QString settingsFile = QString::fromStdString(Folder + "Orvanto.ini");
  Settings = std::make_unique<TSettingsStore>(settingsFile);
  Make(true);
  EXPECT_FALSE(Tools->actShowMe->isChecked());
  Tools->actShowMe->trigger();
  // trigger flips the option and the new state is written under this key as 1.
  EXPECT_EQ(SettingsValue(settingsFile, "Software/Ixo/Orvanto/ShowMe").toInt(), 1);
  Tools->actRoundOnMap->trigger();
  EXPECT_EQ(SettingsValue(settingsFile, "Software/Ixo/Orvanto/RoundOnMap").toInt(), 1);
  Form->rbFind->click();
  QElapsedTimer clock;
  clock.start();
  AnswerFind(false);
  ASSERT_EQ(Quiz->Turn, 1);
  ASSERT_TRUE(Quiz->ShowMe.Running());
  // With the real timer, waits up to ten seconds for the flashes to end; at least 1400 ms must
  // pass, a little under the 6 × 250 = 1500 ms of the steps.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !Quiz->ShowMe.Running(); }, 10000));
  EXPECT_GE(clock.elapsed(), 1400);
  EXPECT_NE(Instructions().find("2. Click "), std::string::npos);

  // The old window goes before a new store is opened on the same file, so the new window reads
  // what the old one wrote.
  Form.reset();
  Settings = std::make_unique<TSettingsStore>(settingsFile);
  Make(true);
  EXPECT_TRUE(Tools->actShowMe->isChecked());
  EXPECT_TRUE(Quiz->ShowMeEnabled);
  EXPECT_TRUE(Tools->actRoundOnMap->isChecked());
  // Triggering both again switches them off and writes 0, which the third window reads back as
  // unchecked.
  Tools->actShowMe->trigger();
  Tools->actRoundOnMap->trigger();
  EXPECT_EQ(SettingsValue(settingsFile, "Software/Ixo/Orvanto/ShowMe").toInt(), 0);
  EXPECT_EQ(SettingsValue(settingsFile, "Software/Ixo/Orvanto/RoundOnMap").toInt(), 0);
  Form.reset();
  Settings = std::make_unique<TSettingsStore>(settingsFile);
  Make(true);
  EXPECT_FALSE(Tools->actShowMe->isChecked());
  EXPECT_FALSE(Quiz->ShowMeEnabled);
  EXPECT_FALSE(Tools->actRoundOnMap->isChecked());
}

// The progress file after every answer, as a program killed between answers leaves it.
TEST_F(Teaching, ProgressIsWrittenAfterEveryAnswerAndReadAgainTheNextDay) {
  Make();
  ShowMe(false);
  Form->rbFind->click();
  struct TAnswerCase {
    bool Right;
    int Box;
    const char* Due;
  };
  // A right answer goes to box 2, due at the next local midnight; a miss stays in box 1, due at
  // the moment of the answer: the second answer at 09:00:10 UTC is due 2025-03-05T10:00:10+01:00.
  const TAnswerCase kAnswers[] = {{true, 2, "2025-03-06T00:00:00+01:00"},
                                  {false, 1, "2025-03-05T10:00:10+01:00"},
                                  {true, 2, "2025-03-06T00:00:00+01:00"},
                                  {false, 1, "2025-03-05T10:00:20+01:00"}};
  std::vector<int> countries;
  for (const TAnswerCase& a : kAnswers) {
    // Five seconds before each answer: the answers fall at 10:00:05, :10, :15 and :20 local time.
    Now += seconds(5);
    countries.push_back(Quiz->AskedIndex());
    AnswerFind(a.Right);
    // What a kill now would leave: the file as it is on the disk.
    const QJsonObject file = QJsonDocument::fromJson(QByteArray::fromStdString(FileText(ProgressFile))).object();
    const QJsonObject find = file.value("find").toObject();
    EXPECT_EQ(find.size(), static_cast<int>(countries.size()));
    for (size_t k = 0; k < countries.size(); ++k) {
      const QJsonObject entry = find.value(QString::fromLatin1(CountryNames[countries[k]])).toObject();
      EXPECT_EQ(entry.value("box").toInt(), kAnswers[k].Box) << CountryNames[countries[k]];
      EXPECT_EQ(entry.value("due").toString().toStdString(), kAnswers[k].Due) << CountryNames[countries[k]];
    }
    EXPECT_TRUE(file.value("identify").toObject().isEmpty());
    std::set<std::string> files;
    // Only the two data files are in the folder after each answer, so no other file is left there
    // beside them.
    for (const auto& entry : std::filesystem::directory_iterator(Folder + "data")) files.insert(entry.path().filename().string());
    EXPECT_EQ(files, (std::set<std::string>{"history.jsonl", "progress.json"})) << "nothing but the progress and the history";
  }

  // The next morning all four are due: the missed ones first (the longest overdue first), then
  // those answered right.
  Form.reset();
  // 07:00 UTC is 08:00 local, after the midnight at which the right answers fall due, so all four
  // are due.
  Now = Utc(2025, 3, 6, 7);
  Make();
  ShowMe(false);
  EXPECT_TRUE(Boxes.Boxes.empty());
  Tools->actPractiseDue->trigger();
  EXPECT_TRUE(Form->rbFind->isChecked());
  EXPECT_EQ(Score(), "0 right out of 0 turns, 4 turns to go");
  // The misses were due at 10:00:10 and 10:00:20 of the day before, so the first miss comes first
  // and the second miss second, before the answers given rightly.
  EXPECT_EQ(Quiz->AskedIndex(), countries[1]) << "the first miss is the longest overdue";
  std::set<int> round;
  for (int turn = 0; turn < 4; ++turn) {
    round.insert(Quiz->AskedIndex());
    if (turn == 1) {
      EXPECT_EQ(Quiz->AskedIndex(), countries[3]);
    }
    AnswerFind(true);
  }
  EXPECT_EQ(round, std::set<int>(countries.begin(), countries.end()));
  // Nothing is due now: the learner is told when the next country is.
  Tools->actPractiseDue->trigger();
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  Boxes.Boxes.clear();
  Tools->actPractiseDue->trigger();
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"No country is due for practice in Find countries now. The next one is "
                                                 "due on Friday 7 March 2025."});
  // Identify has no cards at all, which gives a different message from "nothing due now".
  Form->rbIdentify->click();
  Boxes.Boxes.clear();
  Tools->actPractiseDue->trigger();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{
                            "No country is due for practice in Identify countries yet: play a round first."});
}

TEST_F(Teaching, ADamagedProgressFileIsSetAsideTheLearnerIsToldOnceAndProgressStartsAfresh) {
  // A progress file cut off in the middle of the first value.
  WriteText(ProgressFile, "{\"format\": \"Orvanto learning progress\", \"version\": 1, \"find\": {\"France\": ");
  Make();
  ShowMe(false);
  QCoreApplication::processEvents();
  ASSERT_EQ(BoxTexts().size(), 1u);
  EXPECT_EQ(BoxTexts()[0], "Your learning progress in \"" + ProgressFile + "\" could not be read (JSON: missing value at byte 73). "
                           "The file has been kept as \"" + ProgressFile + ".damaged\", and what could be read goes on from here.");
  EXPECT_EQ(FileText(ProgressFile + ".damaged").substr(0, 10), "{\"format\":");
  // What could be read (here nothing) is the progress file now.
  EXPECT_EQ(FileText(ProgressFile), ProgressText(TProgress()));
  Form->rbFind->click();
  for (int turn = 0; turn < 3; ++turn) AnswerFind(true);
  QCoreApplication::processEvents();
  EXPECT_EQ(BoxTexts().size(), 1u) << "told once";
  TProgressFile file(ProgressFile);
  const TProgressLoad load = file.Load();
  EXPECT_EQ(load.Outcome, TProgressLoad::TOutcome::Read);
  // Three right answers fall due at the next local midnight, so on 7 March all three are due.
  EXPECT_EQ(load.Progress.DueCountries(TQuizKind::Find, Utc(2025, 3, 7)).size(), 3u);

  // One bad entry among good ones: a learner who quits without answering keeps the good ones
  // in the progress file, not only in the one set aside.
  Form.reset();
  Boxes.Boxes.clear();
  std::filesystem::remove(ProgressFile + ".damaged");
  // Two good entries around one whose name is not a country of the list.
  WriteText(ProgressFile,
            "{\"format\": \"Orvanto learning progress\", \"version\": 1, \"find\": {"
            "\"France\": {\"box\": 3, \"due\": \"2025-03-06T00:00:00Z\"}, \"Atlantis\": {}, "
            "\"Spain\": {\"box\": 2, \"due\": \"2025-03-07T00:00:00Z\"}}}");
  Make();
  QCoreApplication::processEvents();
  ASSERT_EQ(BoxTexts().size(), 1u);
  EXPECT_NE(BoxTexts()[0].find("(find \"Atlantis\": not a country of the list)"), std::string::npos) << BoxTexts()[0];
  // The window is closed without any answer, so the file read next is what the start alone left.
  Form.reset();
  const TProgressLoad kept = TProgressFile(ProgressFile).Load();
  EXPECT_EQ(kept.Outcome, TProgressLoad::TOutcome::Read);
  // Both good entries keep their boxes, 3 and 2, in the progress file itself.
  EXPECT_EQ(kept.Progress.Card(TQuizKind::Find, 11).Box, 3);
  EXPECT_EQ(kept.Progress.Card(TQuizKind::Find, 33).Box, 2);

  // A progress file that cannot be written: told once, the quiz goes on.
  Form.reset();
  Boxes.Boxes.clear();
  // A plain file named like the data folder, so creating anything inside it fails with "Not a
  // directory".
  WriteText(Folder + "blocked", "a file where the data folder should be");
  ProgressFile = Folder + "blocked/progress.json";
  Make();
  ShowMe(false);
  Form->rbFind->click();
  for (int turn = 0; turn < 3; ++turn) AnswerFind(true);
  QCoreApplication::processEvents();
  // Told once each, not at every answer: the progress, then the history beside it.
  ASSERT_EQ(BoxTexts().size(), 2u);
  EXPECT_EQ(BoxTexts()[0].rfind("Your learning progress could not be saved: Cannot create file \"" + ProgressFile + "\": Not a directory.", 0), 0u)
      << BoxTexts()[0];
  EXPECT_EQ(BoxTexts()[1], "Your answer history could not be saved: Cannot create file \"" + Folder +
                               "blocked/history.jsonl\": Not a directory. It will be tried again after every answer.");
  EXPECT_EQ(Quiz->Turn, 3);
}

// A window whose start failed never runs the event loop, so a damaged progress file set aside
// then would never be told of: it is not even read.
TEST_F(Teaching, AStartThatFailedLeavesTheProgressFileAlone) {
  const std::string damaged = "{\"format\": \"Orvanto learning progress\", \"version\": 1, \"find\": {\"France\": ";
  WriteText(ProgressFile, damaged);
  MakeWithoutTheLibrary();
  // StartupFailed is the flag the failed start sets; the progress file must then be neither read
  // nor moved.
  ASSERT_TRUE(StartupFailed);
  ASSERT_EQ(BoxTexts().size(), 1u);
  EXPECT_EQ(BoxTexts()[0].rfind("Orvanto encountered a problem on start-up: ", 0), 0u) << BoxTexts()[0];
  EXPECT_EQ(FileText(ProgressFile), damaged);
  EXPECT_FALSE(std::filesystem::exists(ProgressFile + ".damaged"));
}

// A whole Find round with the keyboard alone: a shortcut starts it, Tab takes the focus to the
// map, the arrows find each country and Enter answers.
TEST_F(Teaching, AFindRoundPlayedWithTheKeyboardAlone) {
  Make();
  Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  QWindow* window = Form->windowHandle();
  QTest::keyClick(window, Qt::Key_2, Qt::ControlModifier);
  ASSERT_TRUE(Form->rbFind->isChecked());
  List->setFocus(Qt::OtherFocusReason);
  // Tab is pressed at most ten times until the map has the focus.
  for (int tab = 0; tab < 10 && !View->hasFocus(); ++tab) QTest::keyClick(window, Qt::Key_Tab);
  ASSERT_TRUE(View->hasFocus()) << "Tab reaches the map";
  ASSERT_TRUE(Room->HasHighlight) << "the keyboard's focus starts the highlight";
  List->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(window, Qt::Key_M, Qt::ControlModifier);
  ASSERT_TRUE(View->hasFocus()) << "and so does Ctrl+M";

  // The compass is built from the nations image, as the arrow keys are, so the search below
  // follows the same neighbours.
  const TNationCompass compass = MakeNationCompass(*Room->NationsImage->GetSurface());
  const std::pair<Qt::Key, TCompass> keys[] = {
      {Qt::Key_Left, TCompass::Left}, {Qt::Key_Right, TCompass::Right}, {Qt::Key_Up, TCompass::Up}, {Qt::Key_Down, TCompass::Down}};
  int presses = 0;
  for (int turn = 0; turn < 39; ++turn) {
    const int target = TWorld::NationFromListIndex(Quiz->AskedIndex());
    // The shortest way there by the arrows.
    std::map<int, std::pair<int, Qt::Key>> cameFrom;
    std::queue<int> next;
    const int start = MainNation(Room->Highlighted);
    cameFrom[start] = {-1, Qt::Key_unknown};
    next.push(start);
    while (!next.empty() && !cameFrom.count(target)) {
      const int n = next.front();
      next.pop();
      for (const auto& [key, direction] : keys) {
        // NearestNationToward gives a negative value when there is no nation in that direction;
        // those directions are skipped.
        const int to = NearestNationToward(compass, n, direction);
        if (to >= 0 && !cameFrom.count(to)) {
          cameFrom[to] = {n, key};
          next.push(to);
        }
      }
    }
    ASSERT_TRUE(cameFrom.count(target)) << "no way to nation " << target;
    std::vector<Qt::Key> way;
    // Following cameFrom back from the target to the start, each key is put in front, so the list
    // reads from the first press to the last.
    for (int n = target; cameFrom[n].first >= 0; n = cameFrom[n].first) way.insert(way.begin(), cameFrom[n].second);
    for (const Qt::Key key : way) {
      QTest::keyClick(window, key);
      ++presses;
      Rect visible;
      // Each arrow press must scroll the highlighted nation into view and give the map the
      // nation's name as its accessible name.
      ASSERT_TRUE(IntersectRect(visible, NationMapRect(Room->Highlighted), Shown())) << "scrolled into view";
      EXPECT_EQ(View->accessibleName().toStdString(), Name(TWorld::ListIndexFromNation(Room->Highlighted)));
    }
    ASSERT_EQ(MainNation(Room->Highlighted), target);
    // Return and Space are used on alternate turns; each of them answers.
    QTest::keyClick(window, turn % 2 ? Qt::Key_Return : Qt::Key_Space);
    ASSERT_EQ(Quiz->Turn, turn + 1);
  }
  EXPECT_EQ(Score(), "39 right out of 39 turns, 0 turns to go");
  EXPECT_TRUE(Marked().empty());
  // More than 39 presses means at least one route took more than one press.
  EXPECT_GT(presses, 39);
  const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(View);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Name), View->accessibleName());
}

TEST_F(Teaching, TheSessionsAnswersAreExportedAsCsv) {
  Make();
  ShowMe(false);
  Form->rbFind->click();
  std::vector<int> asked;
  std::vector<int> given;
  // Milliseconds before each answer: 3200 shows as 3.2, 4050 as 4.1 and 12960 as 13.0, one decimal
  // after rounding.
  const int takes[] = {3200, 4050, 12960};
  for (int turn = 0; turn < 3; ++turn) {
    Now += milliseconds(takes[turn]);
    asked.push_back(Quiz->AskedIndex());
    given.push_back(turn == 1 ? (asked.back() + 7) % 39 : asked.back());
    AnswerFind(turn != 1);
  }
  // The missed country again, in a practice round; then an Identify round, no practice.
  Tools->actPractiseMistakes->trigger();
  ASSERT_EQ(Quiz->AskedIndex(), asked[1]);
  Now += milliseconds(1500);
  AnswerFind(true);
  Form->rbIdentify->click();
  const int identified = Quiz->AskedIndex();
  Now += milliseconds(2000);
  List->setFocus();
  QTest::mouseClick(List->viewport(), Qt::LeftButton, Qt::NoModifier, List->visualItemRect(List->item(identified)).center());
  QCoreApplication::processEvents();
  ASSERT_EQ(Quiz->Turn, 1);
  ASSERT_TRUE(Tools->actExport->isEnabled());
  ExportTo = Folder + "results.csv";
  Tools->actExport->trigger();
  // The suggested file name carries the date of Now.
  EXPECT_EQ(Suggested, "orvanto-results-2025-03-05.csv");
  // A name holding a comma is put in double quotes so it stays one CSV field.
  auto csvName = [this](int i) {
    const std::string name = Name(i);
    return name.find(',') == std::string::npos ? name : "\"" + name + "\"";
  };
  EXPECT_EQ(FileText(ExportTo),
            "\xEF\xBB\xBF"
            "Time,Subject,Quiz,Round,Country asked,Answer given,Result,Seconds taken\r\n"
            "2025-03-05T10:00:03+01:00,Countries,Find countries,full round," + csvName(asked[0]) + "," + csvName(given[0]) + ",right,3.2\r\n"
            "2025-03-05T10:00:07+01:00,Countries,Find countries,full round," + csvName(asked[1]) + "," + csvName(given[1]) + ",wrong,4.1\r\n"
            "2025-03-05T10:00:20+01:00,Countries,Find countries,full round," + csvName(asked[2]) + "," + csvName(given[2]) + ",right,13.0\r\n"
            "2025-03-05T10:00:21+01:00,Countries,Find countries,practice," + csvName(asked[1]) + "," + csvName(asked[1]) + ",right,1.5\r\n"
            "2025-03-05T10:00:23+01:00,Countries,Identify countries,full round," + csvName(identified) + "," + csvName(identified) + ",right,2.0\r\n");
  EXPECT_TRUE(Boxes.Boxes.empty());
  // The answers of this session exist, so the window asked once whether to export the session or
  // everything.
  EXPECT_EQ(ScopeAsked, 1);

  // Cancelled: nothing written. A folder that does not exist: the error names file and problem.
  ExportTo = "";
  Tools->actExport->trigger();
  EXPECT_TRUE(Boxes.Boxes.empty());
  ExportTo = Folder + "missing/results.csv";
  Tools->actExport->trigger();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"The results could not be exported: Cannot create file \"" + ExportTo +
                                                 "\": No such file or directory"});
  EXPECT_EQ(Boxes.Boxes[0].Kind, TFakeAppBoxes::TKind::ErrorOk);
}

// The save dialog starts where a learner may write: Documents, else the home folder; never the
// program's own folder, where a folder that does not exist would leave it.
TEST_F(Teaching, TheExportDialogStartsInDocumentsElseInTheHomeFolder) {
  const std::string home = Folder + "home";
  std::filesystem::create_directories(home);
  // HOME points into the test folder and XDG_CONFIG_HOME away from the real one, so a user-dirs
  // file in the real config cannot move the Documents folder.
  const TScopedEnvironment homeFolder("HOME", home);
  const TScopedEnvironment noUserDirs("XDG_CONFIG_HOME", Folder + "config");
  RealExportDialog = true;
  Make();
  ShowMe(false);
  Form->rbFind->click();
  AnswerFind(true);
  // The file dialog is modal, so trigger does not return while it is open; a 10 ms timer finds the
  // open QFileDialog, reads its folder and rejects it, and the folder is returned after trigger
  // returns.
  auto startFolder = [this] {
    std::string seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
        seen = dialog->directory().absolutePath().toStdString();
        dialog->reject();
      }
    });
    poll.start(10);
    Tools->actExport->trigger();
    return seen;
  };
  EXPECT_EQ(startFolder(), home);
  std::filesystem::create_directories(home + "/Documents");
  // Once a Documents folder exists under the home folder, the dialog starts there.
  EXPECT_EQ(startFolder(), home + "/Documents");
  EXPECT_TRUE(Boxes.Boxes.empty()) << "cancelled: nothing written, nothing said";
}


// Every answer of every session goes to the history beside the progress file; the export writes
// this session's answers or every one of the history, with the round's kind in its column.
TEST_F(Teaching, TheHistoryKeepsEverySessionAndTheExportChoosesWhich) {
  const std::string history = Folder + "data/history.jsonl";
  std::vector<int> first;
  Make();
  ShowMe(false);
  Form->rbFind->click();
  for (int turn = 0; turn < 2; ++turn) {
    Now += seconds(3);
    first.push_back(Quiz->AskedIndex());
    AnswerFind(turn == 0);
  }
  // The history holds both answers before the window is closed.
  ASSERT_EQ(THistoryFile(history).ReadAll().size(), 2u) << "written at each answer";
  CloseWindow();
  HomeFolder = Folder;
  DataFolder = Folder + "dat/";

  // The same clock one day on: the new session's answers fall on 6 March.
  Now += std::chrono::hours(24);
  Make();
  ShowMe(false);
  EXPECT_TRUE(Tools->actExport->isEnabled()) << "the history is there to export";
  // Nothing answered yet in this session: the whole history, without a question.
  ExportTo = Folder + "before.csv";
  // With no answer in this session the whole history is exported without asking: header plus two
  // lines, three line ends.
  Tools->actExport->trigger();
  EXPECT_EQ(ScopeAsked, 0);
  const std::string before = FileText(ExportTo);
  EXPECT_EQ(std::count(before.begin(), before.end(), '\n'), 3) << before;

  Form->rbIdentify->click();
  const int identified = Quiz->AskedIndex();
  Now += seconds(4);
  List->setFocus();
  QTest::mouseClick(List->viewport(), Qt::LeftButton, Qt::NoModifier, List->visualItemRect(List->item(identified)).center());
  QCoreApplication::processEvents();
  Form->rbFind->click();
  const int missed = Quiz->AskedIndex();
  Now += seconds(1);
  AnswerFind(false);
  Tools->actPractiseMistakes->trigger();
  ASSERT_EQ(Quiz->AskedIndex(), missed);
  Now += seconds(2);
  AnswerFind(true);

  // No quoting here, so the names in these rows are taken as containing no comma.
  const auto line = [this](const std::string& time, const char* quiz, const char* round, int asked, int given, const char* result,
                           const char* secs) {
    return time + ",Countries," + quiz + "," + round + "," + Name(asked) + "," + Name(given) + "," + result + "," + secs + "\r\n";
  };
  const std::string header = "\xEF\xBB\xBFTime,Subject,Quiz,Round,Country asked,Answer given,Result,Seconds taken\r\n";
  // After the first session Now is 09:00:06 UTC; 24 hours and 4 seconds later it is 10:00:10
  // local, then 10:00:11 and 10:00:13.
  const std::string second =
      line("2025-03-06T10:00:10+01:00", "Identify countries", "full round", identified, identified, "right", "4.0") +
      line("2025-03-06T10:00:11+01:00", "Find countries", "full round", missed, (missed + 7) % 39, "wrong", "1.0") +
      line("2025-03-06T10:00:13+01:00", "Find countries", "practice", missed, missed, "right", "2.0");
  ExportTo = Folder + "session.csv";
  ExportEverything = false;
  Tools->actExport->trigger();
  EXPECT_EQ(FileText(ExportTo), header + second);
  ExportTo = Folder + "everything.csv";
  ExportEverything = true;
  Tools->actExport->trigger();
  EXPECT_EQ(FileText(ExportTo),
            header + line("2025-03-05T10:00:03+01:00", "Find countries", "full round", first[0], first[0], "right", "3.0") +
                line("2025-03-05T10:00:06+01:00", "Find countries", "full round", first[1], (first[1] + 7) % 39, "wrong", "3.0") +
                second);
  // Cancelled at the question: nothing is written.
  ExportTo = Folder + "cancelled.csv";
  // Cancelling the question writes no file; ScopeAsked counts the session, everything and
  // cancelled exports, but not the first one, which was never asked.
  ExportEverything = std::nullopt;
  Tools->actExport->trigger();
  EXPECT_FALSE(std::filesystem::exists(ExportTo));
  EXPECT_EQ(ScopeAsked, 3);
  EXPECT_TRUE(Boxes.Boxes.empty());
}

// A history with a damaged tail: the window sets it aside, says so once, and goes on.
TEST_F(Teaching, ADamagedHistoryIsSetAsideAndTheLearnerToldOnce) {
  const std::string history = Folder + "data/history.jsonl";
  // One answer the day before, rightly, which must come through the damage unchanged.
  TAnswerRecord kept{Utc(2025, 3, 4, 9), TQuizKind::Find, 3, 3, true, milliseconds(1200)};
  THistoryFile(history).Append({kept});
  // A line cut off in the middle is appended after the one good line.
  WriteText(history, FileText(history) + "{\"time\":\"2025-03-0");
  Make();
  QCoreApplication::processEvents();
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Some lines of your answer history in \"" + history +
                                                 "\" could not be read (line 2: the last line is cut short). They have been kept in \"" +
                                                 history + ".damaged\"; the rest goes on from here."});
  // The cut line is kept with its own line end in the set-aside file.
  EXPECT_EQ(FileText(history + ".damaged"), "{\"time\":\"2025-03-0\n");
  ShowMe(false);
  Form->rbFind->click();
  AnswerFind(true);
  QCoreApplication::processEvents();
  // The answer after the damage adds no message: the first one stays the only one.
  EXPECT_EQ(Boxes.Boxes.size(), 1u);
  const std::vector<TAnswerRecord> all = THistoryFile(history).ReadAll();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], kept);
}

// A language may need a text's arguments in another order: each goes where the translation
// puts its number. Here every text with places reads "[%3] [%2] [%1]".
TEST_F(Teaching, ATranslationPutsEachArgumentWhereItsNumberStands) {
  // Lives until the end of the test, covering the window made below and the failed start after it.
  const TReversingTranslator reversing;
  const std::string history = Folder + "data/history.jsonl";
  THistoryFile(history).Append({TAnswerRecord{Utc(2025, 3, 4, 9), TQuizKind::Find, 3, 3, true, milliseconds(1200)}});
  WriteText(history, FileText(history) + "{\"time\":\"2025-03-0");
  WriteText(ProgressFile, "{\"format\": \"Orvanto learning progress\", \"version\": 1, \"find\": {\"France\": ");
  Make();
  QCoreApplication::processEvents();
  // The history's message comes before the progress file's, each with its arguments in reverse
  // order.
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                            "[" + history + ".damaged] [line 2: the last line is cut short] [" + history + "]",
                            "[" + ProgressFile + ".damaged] [JSON: missing value at byte 73] [" + ProgressFile + "]"}));
  Boxes.Boxes.clear();
  Tools->actPractiseDue->trigger();
  // A text with a single argument shows it alone in brackets.
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"[Find countries]"});
  Form.reset();

  // The main window's own: the program's name and the problem.
  Boxes.Boxes.clear();
  MakeWithoutTheLibrary();
  ASSERT_TRUE(StartupFailed);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"[Cannot open file \"" + Folder +
                                                 "orvanto.kv8\": No such file or directory] [Orvanto]"});
}

// The arguments go in with one pass over the text: a file name holding "%1" or "%s" stays as it
// is, in English and in a translation that has the arguments the other way round.
TEST_F(Teaching, AnArgumentsOwnPlacesStayAsWritten) {
  // Folder names holding %1, %2, %s and %d, which must come out of every message as written.
  ProgressFile = Folder + "data %1 %2 %s %d/progress.json";
  const std::string history = Folder + "data %1 %2 %s %d/history.jsonl";
  const auto damage = [&] {
    THistoryFile(history).Append({TAnswerRecord{Utc(2025, 3, 4, 9), TQuizKind::Find, 3, 3, true, milliseconds(1200)}});
    WriteText(history, FileText(history) + "{\"time\":\"2025-03-0");
    WriteText(ProgressFile, "{\"format\": \"Orvanto learning progress\", \"version\": 1, \"find\": {\"France\": ");
  };
  damage();
  Make();
  QCoreApplication::processEvents();
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                            "Some lines of your answer history in \"" + history +
                                "\" could not be read (line 2: the last line is cut short). They have been kept in \"" +
                                history + ".damaged\"; the rest goes on from here.",
                            "Your learning progress in \"" + ProgressFile +
                                "\" could not be read (JSON: missing value at byte 73). The file has been kept as \"" +
                                ProgressFile + ".damaged\", and what could be read goes on from here."}));
  Form.reset();

  Boxes.Boxes.clear();
  // The whole folder is removed, set-aside files included, so the second window finds the same
  // damage as the first.
  std::filesystem::remove_all(std::filesystem::path(ProgressFile).parent_path());
  damage();
  const TReversingTranslator reversing;
  Make();
  QCoreApplication::processEvents();
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                            "[" + history + ".damaged] [line 2: the last line is cut short] [" + history + "]",
                            "[" + ProgressFile + ".damaged] [JSON: missing value at byte 73] [" + ProgressFile + "]"}));
}

// "Show what I know" colours the map by the boxes of the present quiz kind with a legend; the
// same action again, or a mode change, ends it.
TEST_F(Teaching, ShowWhatIKnowColoursTheMapByBoxesUntilTheModeChanges) {
  // France (11) high up, Slovakia (31) in box 1 (missed), Latvia (18) never asked in Find but up
  // the boxes in Identify.
  TProgress progress;
  TClockTime t = Utc(2025, 1, 1, 9);
  // Three right Find answers for country 11, 20 days apart, raise it to a higher box.
  for (int i = 0; i < 3; ++i, t += std::chrono::hours(24 * 20)) progress.Record(TQuizKind::Find, 11, true, t);
  // A right answer then a miss leaves country 31 in box 1.
  progress.Record(TQuizKind::Find, 31, true, t);
  progress.Record(TQuizKind::Find, 31, false, t);
  for (int i = 0; i < 2; ++i, t += std::chrono::hours(24 * 20)) progress.Record(TQuizKind::Identify, 18, true, t);
  // Saved before Make, so the window starts with these boxes.
  TProgressFile(ProgressFile).Save(progress);
  // The boxes are read from TProgress, and only bounds are asserted, so the colours expected
  // follow from its own rules.
  const int france = progress.Card(TQuizKind::Find, 11).Box, slovakia = progress.Card(TQuizKind::Find, 31).Box;
  const int latvia = progress.Card(TQuizKind::Identify, 18).Box;
  ASSERT_EQ(slovakia, 1);
  ASSERT_GE(france, 3);
  ASSERT_GE(latvia, 2);
  Make();
  ShowMe(false);
  // In Find, where no name lies over the countries.
  Form->rbFind->click();
  ASSERT_FALSE(Tools->actShowKnown->isChecked());
  Tools->actShowKnown->trigger();
  ASSERT_TRUE(Tools->actShowKnown->isChecked());
  LookAt(11);
  EXPECT_TRUE(CountryShownIn(11, MasteryColour[france]));
  LookAt(31);
  EXPECT_TRUE(CountryShownIn(31, MasteryColour[1]));
  LookAt(18);
  // A country never asked in Find shows the colour at index 0 of MasteryColour.
  EXPECT_TRUE(CountryShownIn(18, MasteryColour[0])) << "never asked in Find";
  ASSERT_NE(Tools->pnlKnown, nullptr);
  EXPECT_TRUE(Tools->pnlKnown->isVisible());
  EXPECT_EQ(Tools->pnlKnown->Title().toStdString(), "What I know: Find countries");
  // Legend entry 0 is for countries not asked, entries 1 to 5 for the boxes, the last one marked
  // as known.
  EXPECT_EQ(Tools->pnlKnown->Texts()[0].toStdString(), "Not asked yet");
  EXPECT_EQ(Tools->pnlKnown->Texts()[3].toStdString(), "Box 3");
  EXPECT_EQ(Tools->pnlKnown->Texts()[5].toStdString(), "Box 5: known");
  // The legend's box 3 colour is the image library palette's entry at MasteryColour[3].
  const TPaletteEntry& box3 = ImageLibrary->GetHPal().Entries[MasteryColour[3]];
  EXPECT_EQ(Tools->pnlKnown->Colours()[3], QColor(box3.Red, box3.Green, box3.Blue));

  // The same action again ends it.
  Tools->actShowKnown->trigger();
  EXPECT_FALSE(Tools->actShowKnown->isChecked());
  EXPECT_FALSE(Tools->pnlKnown->isVisible());
  // Country 18 is still in view from the last LookAt, so no scroll is needed to check it.
  EXPECT_TRUE(CountryPlain(18));
  LookAt(11);
  EXPECT_TRUE(CountryPlain(11));

  // In Identify, Identify's boxes; an answer moves its country and the map follows; a mode change ends it.
  Form->rbIdentify->click();
  Tools->actShowKnown->trigger();
  LookAt(18);
  EXPECT_TRUE(CountryShownIn(18, MasteryColour[latvia]));
  EXPECT_EQ(Tools->pnlKnown->Title().toStdString(), "What I know: Identify countries");
  const int asked = Quiz->AskedIndex();
  List->setFocus();
  QTest::mouseClick(List->viewport(), Qt::LeftButton, Qt::NoModifier, List->visualItemRect(List->item(asked)).center());
  QCoreApplication::processEvents();
  ASSERT_EQ(Quiz->Turn, 1);
  EXPECT_TRUE(Tools->actShowKnown->isChecked());
  LookAt(asked);
  // The expected box is found by recording the same right answer on a copy of the saved progress
  // at Now.
  TProgress after = progress;
  after.Record(TQuizKind::Identify, asked, true, Now);
  EXPECT_TRUE(CountryShownIn(asked, MasteryColour[after.Card(TQuizKind::Identify, asked).Box]));
  Form->rbExplore->click();
  EXPECT_FALSE(Tools->actShowKnown->isChecked());
  EXPECT_FALSE(Tools->pnlKnown->isVisible());
  // The map teaching itself no longer shows the boxes, not only the action and the legend.
  EXPECT_FALSE(CurrentMapTeaching()->MasteryShown());
  LookAt(18);
  EXPECT_TRUE(CountryPlain(18));
}

}  // namespace
}  // namespace orv::test
