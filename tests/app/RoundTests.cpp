// What comes after a round, in the main window over the real map: the summary, playing the
// round again, careful answers and the help on the Quiz menu; each in every language it must
// fit.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../learning/LearningTestSupport.h"
#include "../maproom/MapRoomKnownPoints.h"
#include "AppTestSupport.h"
#include "LanguageTestSupport.h"
#include "MainWindowDriver.h"
#include "app/DlgHelp.h"
#include "app/DlgQuizHelp.h"
#include "app/FormMain.h"
#include "app/FormTeaching.h"
#include "app/QuizController.h"
#include "app/RoundSummary.h"
#include "app/RoundTexts.h"
#include "app/Settings.h"
#include "app/TeachTexts.h"
#include "engine/World.h"
#include "foundation/Text.h"
#include "learning/LocalTime.h"
#include "maproom/MapRoom.h"
#include "platform/FakeAppServices.h"
#include "platform/FakeDialogs.h"

namespace orv::test {
namespace {

using std::chrono::seconds;

class AfterTheRound : public ::testing::Test, protected TMainWindowDriver {
 protected:
  void SetUp() override {
    ResetGlobals();
    Folder = MakeMapFolder("Round-");
    SettingsFile = QString::fromStdString(Folder + "Orvanto.ini");
  }
  void TearDown() override {
    CloseWindow();
    Language.reset();
  }

  // The window in a language ("" English), with the settings file of the test.
  void Make(const std::string& language = "") {
    Form.reset();
    if (!language.empty() && !Language) {
      Language = std::make_unique<TLanguageInstallation>(language, kBuiltTranslations);
      ASSERT_EQ(Language->Code(), language);
    }
    Settings = std::make_unique<TSettingsStore>(SettingsFile);
    TFormMain::TServices services = StillServices(Boxes);
    services.Teaching.ProgressFile = Folder + "data/progress.json";
    services.Teaching.Clock = [this] { return Now; };
    services.Teaching.Settings = Settings.get();
    services.Teaching.ShowMeScheduler = [](int, std::function<void()>) {};
    OpenWindow(services);
    QCoreApplication::processEvents();
    Quiz = Form->Quiz.get();
    Tools = Form->Teaching.get();
  }
  void Activate() {
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  }

  int RowOfCountry(int country) const {
    for (int row = 0; row < List->count(); ++row)
      if (CountryOfItem(List->item(row)) == country) return row;
    return -1;
  }
  // Answers the present question, rightly or with another country: on the map in Find, in the
  // list in Identify. Each answer takes four seconds.
  void Answer(bool right) {
    Now += seconds(4);
    const int asked = Quiz->AskedIndex();
    const int given = right ? asked : (asked + 7) % 39;
    if (Quiz->Mode == QuizModeFind)
      ClickMap(CountryPoint(given));
    else
      ClickListItem(RowOfCountry(given));
  }
  // Plays the rest of the round, a miss where wrong(turn) says so; the countries missed.
  std::set<int> PlayRound(const std::function<bool(int turn)>& wrong) {
    std::set<int> missed;
    for (int turn = Quiz->Turn; turn < Quiz->QuestionCount(); ++turn) {
      if (wrong(turn)) missed.insert(Quiz->AskedIndex());
      Answer(!wrong(turn));
    }
    // The summary opens once the last answer has been dealt with.
    QCoreApplication::processEvents();
    return missed;
  }
  TRoundSummary* Summary() const { return Tools->Summary; }
  bool SummaryShown() const { return Summary() && Summary()->isVisible(); }
  std::vector<std::string> MissedShown() const {
    std::vector<std::string> names;
    for (int i = 0; i < Summary()->lstMissed->count(); ++i) names.push_back(Summary()->lstMissed->item(i)->text().toStdString());
    return names;
  }
  // The names of the countries, in the order of the list.
  std::vector<std::string> InListOrder(const std::set<int>& countries) const {
    std::vector<std::string> names;
    for (int row = 0; row < List->count(); ++row)
      if (countries.count(CountryOfItem(List->item(row)))) names.push_back(Name(row));
    return names;
  }
  std::set<int> RoundSet() const {
    const std::vector<int> round = Quiz->RoundCountries();
    return std::set<int>(round.begin(), round.end());
  }

  std::string Folder;
  QString SettingsFile;
  TClockTime Now = Utc(2025, 3, 5, 9);
  std::unique_ptr<TLanguageInstallation> Language;
  std::unique_ptr<TSettingsStore> Settings;
  TFakeAppBoxes Boxes;
  TFakeDialogs EngineDialogs;
  TFakeAppServices EngineServices;
  TQuizController* Quiz = nullptr;
  TFormTeaching* Tools = nullptr;
};

// ---- the summary ----

struct TSummaryWords {
  const char* Language;
  const char* Title;
  const char* Heading;
  const char* Score;       // 29 of 39
  const char* Time;        // 2:36
  const char* Missed;
  const char* PlayAgain;
  const char* Practise;    // 10
  const char* Close;
  const char* PracticeHeading;
  const char* PracticeScore;  // 2 of 3
  const char* NoneMissed;
};

const TSummaryWords kSummaryWords[] = {
    {"en", "Round finished", "Find countries", "29 right out of 39 (74%)", "Time taken: 2:36", "Countries missed:",
     "Play again", "Practise these 10", "Close", "Find countries (practice)", "2 right out of 3 (67%)",
     "No country missed."},
    {"de", "Runde beendet", "Länder finden", "29 von 39 richtig (74\u00a0%)", "Benötigte Zeit: 2:36",
     "Falsch beantwortet:", "Nochmal spielen", "Diese 10 üben", "Schließen", "Länder finden (Übung)",
     "2 von 3 richtig (67\u00a0%)", "Kein Land falsch beantwortet."},
};

class RoundSummary : public AfterTheRound, public ::testing::WithParamInterface<TSummaryWords> {};

TEST_P(RoundSummary, TellsTheScoreTheTimeAndTheCountriesMissedInTheLearnersLanguage) {
  const TSummaryWords& words = GetParam();
  if (std::string(words.Language) != "en") {
    ORVANTO_NEEDS_ISO_CODES();
  }
  Make(words.Language == std::string("en") ? "" : words.Language);
  const std::vector<std::string> names = LocalCountryNames(words.Language);
  Form->rbFind->click();
  // Ten misses in 39, four seconds an answer.
  const std::set<int> missed = PlayRound([](int turn) { return turn % 4 == 1; });
  ASSERT_EQ(Quiz->Turn, 39);
  ASSERT_EQ(missed.size(), 10u);
  ASSERT_TRUE(SummaryShown());
  EXPECT_TRUE(Summary()->isModal());
  EXPECT_EQ(Summary()->windowTitle().toStdString(), words.Title);
  EXPECT_EQ(Summary()->lblHeading->text().toStdString(), words.Heading);
  EXPECT_EQ(Summary()->lblScore->text().toStdString(), words.Score);
  EXPECT_EQ(Summary()->lblTime->text().toStdString(), words.Time);
  EXPECT_EQ(Summary()->lblMissed->text().toStdString(), words.Missed);
  // The countries missed, in the learner's language and the list's order.
  const std::vector<std::string> shown = MissedShown();
  EXPECT_EQ(shown, InListOrder(missed));
  std::set<std::string> expected;
  for (const int country : missed) expected.insert(names[static_cast<size_t>(country)]);
  EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()), expected);
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()) || words.Language != std::string("en"));
  EXPECT_EQ(Summary()->cmdPlayAgain->text().toStdString(), words.PlayAgain);
  EXPECT_EQ(Summary()->cmdPractise->text().toStdString(), words.Practise);
  EXPECT_TRUE(Summary()->cmdPractise->isVisibleTo(Summary()));
  EXPECT_EQ(Summary()->cmdClose->text().toStdString(), words.Close);

  // "Practise these 10": a practice round of the misses, three of them missed again.
  Summary()->cmdPractise->click();
  EXPECT_FALSE(SummaryShown());
  EXPECT_TRUE(Quiz->PracticeRound);
  EXPECT_EQ(RoundSet(), missed);
  const std::set<int> missedAgain = PlayRound([](int turn) { return turn < 3; });
  ASSERT_TRUE(SummaryShown());
  EXPECT_EQ(Summary()->lblHeading->text().toStdString(), words.PracticeHeading);
  EXPECT_EQ(MissedShown(), InListOrder(missedAgain));
  // And those three: two right of three, rounded to the nearest percent.
  Summary()->cmdPractise->click();
  EXPECT_EQ(RoundSet(), missedAgain);
  const std::set<int> last = PlayRound([](int turn) { return turn == 1; });
  ASSERT_TRUE(SummaryShown());
  EXPECT_EQ(Summary()->lblScore->text().toStdString(), words.PracticeScore);
  EXPECT_EQ(MissedShown(), InListOrder(last));
  // Enter closes it, also from a button that is not the default one; nothing else happens.
  Summary()->cmdPlayAgain->setFocus();
  QTest::keyClick(Summary()->cmdPlayAgain, Qt::Key_Return);
  EXPECT_FALSE(SummaryShown());
  EXPECT_EQ(Quiz->Turn, 3);
  EXPECT_EQ(Quiz->FinishedMode(), QuizModeFind);

  // A round without a miss: nothing to practise.
  Tools->actPlayAgain->trigger();
  PlayRound([](int) { return false; });
  ASSERT_TRUE(SummaryShown());
  EXPECT_EQ(Summary()->lblMissed->text().toStdString(), words.NoneMissed);
  EXPECT_FALSE(Summary()->cmdPractise->isVisibleTo(Summary()));
  EXPECT_FALSE(Summary()->lstMissed->isVisibleTo(Summary()));
  // Esc closes it.
  QTest::keyClick(Summary(), Qt::Key_Escape);
  EXPECT_FALSE(SummaryShown());
  EXPECT_EQ(Quiz->Turn, 3);
}

// The summary waits for a finished round: none while a round runs, none after Explore.
TEST_F(AfterTheRound, TheSummaryComesOnlyAtTheEndOfARound) {
  Make();
  Form->rbFind->click();
  for (int turn = 0; turn < 38; ++turn) Answer(true);
  QCoreApplication::processEvents();
  EXPECT_EQ(Summary(), nullptr);
  Form->rbExplore->click();
  QCoreApplication::processEvents();
  EXPECT_EQ(Summary(), nullptr);
  Form->rbIdentify->click();
  PlayRound([](int turn) { return turn == 0; });
  ASSERT_TRUE(SummaryShown());
  EXPECT_EQ(Summary()->lblHeading->text().toStdString(), "Identify countries");
  EXPECT_EQ(Summary()->lblScore->text().toStdString(), "38 right out of 39 (97%)");
  EXPECT_EQ(Summary()->lblTime->text().toStdString(), "Time taken: 2:36");
}

INSTANTIATE_TEST_SUITE_P(EnglishAndGerman, RoundSummary, ::testing::ValuesIn(kSummaryWords),
                         [](const ::testing::TestParamInfo<TSummaryWords>& param) { return std::string(param.param.Language); });

// ---- playing again ----

// Play again from a finished round of each kind, by the shortcut, the menu and the summary's
// button; never while a round runs.
TEST_F(AfterTheRound, PlayAgainStartsANewRoundOfTheKindJustFinished) {
  Make();
  Activate();
  QWindow* window = Form->windowHandle();
  EXPECT_FALSE(Tools->actPlayAgain->isEnabled());
  Form->rbFind->click();
  EXPECT_FALSE(Tools->actPlayAgain->isEnabled()) << "a round runs";
  PlayRound([](int turn) { return turn % 5 == 0; });
  ASSERT_TRUE(SummaryShown());
  QTest::keyClick(Summary(), Qt::Key_Escape);
  Activate();
  EXPECT_TRUE(Tools->actPlayAgain->isEnabled());
  EXPECT_FALSE(Marked().empty());
  // Choosing Find again does nothing; Ctrl+N starts a new Find round.
  Form->rbFind->click();
  EXPECT_EQ(Quiz->Turn, 39);
  QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(Quiz->Turn, 0);
  EXPECT_EQ(Quiz->Mode, QuizModeFind);
  EXPECT_EQ(Quiz->QuestionCount(), 39);
  EXPECT_FALSE(Quiz->PracticeRound);
  EXPECT_TRUE(Form->rbFind->isChecked());
  EXPECT_TRUE(Tools->actFind->isChecked());
  EXPECT_TRUE(Marked().empty());
  EXPECT_EQ(Score(), "0 right out of 0 turns, 39 turns to go");
  EXPECT_EQ(Instructions(), "1. Click " + Name(RowOfCountry(Quiz->AskedIndex())) + " on the map.");
  EXPECT_EQ(Selected(), RowOfCountry(Quiz->AskedIndex()));
  EXPECT_FALSE(Tools->actPlayAgain->isEnabled());
  QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(Quiz->Turn, 0) << "the shortcut does nothing while a round runs";
  Answer(true);
  Tools->actPlayAgain->trigger();
  EXPECT_EQ(Quiz->Turn, 1) << "nor does the menu";

  // From Identify, after a detour through Explore: an Identify round.
  Form->rbIdentify->click();
  PlayRound([](int turn) { return turn == 3; });
  ASSERT_TRUE(SummaryShown());
  QTest::keyClick(Summary(), Qt::Key_Escape);
  Form->rbExplore->click();
  EXPECT_TRUE(Tools->actPlayAgain->isEnabled()) << "the finished round is kept through Explore";
  Tools->actPlayAgain->trigger();
  EXPECT_EQ(Quiz->Mode, QuizModeIdentify);
  EXPECT_TRUE(Form->rbIdentify->isChecked());
  EXPECT_TRUE(Tools->actIdentify->isChecked());
  EXPECT_EQ(Quiz->Turn, 0);
  EXPECT_EQ(Quiz->QuestionCount(), 39);
  EXPECT_EQ(Room->Highlighted, TWorld::NationFromListIndex(Quiz->AskedIndex()));
  EXPECT_EQ(Instructions(), "1. Identify the highlighted country by clicking its name in the list.");
  EXPECT_EQ(Score(), "0 right out of 0 turns, 39 turns to go");

  // And by the summary's button.
  PlayRound([](int) { return false; });
  ASSERT_TRUE(SummaryShown());
  Summary()->cmdPlayAgain->click();
  EXPECT_FALSE(SummaryShown());
  EXPECT_EQ(Quiz->Mode, QuizModeIdentify);
  EXPECT_EQ(Quiz->Turn, 0);
  EXPECT_EQ(Quiz->QuestionCount(), 39);
}

// A practice round played again asks the same countries, and its answers stay practice.
TEST_F(AfterTheRound, PlayAgainAfterAPracticeRoundAsksTheSameCountries) {
  Make();
  Form->rbFind->click();
  for (int turn = 0; turn < 6; ++turn) Answer(turn % 2 == 0);
  ASSERT_EQ(Marked().size(), 3u);
  Tools->actPractiseMistakes->trigger();
  const std::set<int> practised = RoundSet();
  ASSERT_EQ(practised.size(), 3u);
  PlayRound([](int turn) { return turn == 2; });
  ASSERT_TRUE(SummaryShown());
  EXPECT_EQ(Summary()->lblHeading->text().toStdString(), "Find countries (practice)");
  QTest::keyClick(Summary(), Qt::Key_Escape);
  ASSERT_TRUE(Tools->actPlayAgain->isEnabled());
  for (int again = 0; again < 2; ++again) {
    Tools->actPlayAgain->trigger();
    EXPECT_TRUE(Quiz->PracticeRound);
    EXPECT_EQ(Quiz->Mode, QuizModeFind);
    EXPECT_EQ(Quiz->Turn, 0);
    EXPECT_EQ(RoundSet(), practised) << "all three, also the two answered right";
    EXPECT_EQ(Score(), "0 right out of 0 turns, 3 turns to go");
    EXPECT_TRUE(Marked().empty());
    std::set<int> asked;
    for (int turn = 0; turn < 3; ++turn) {
      asked.insert(Quiz->AskedIndex());
      Answer(true);
      EXPECT_TRUE(Tools->Session().Answers().back().Practice);
    }
    EXPECT_EQ(asked, practised);
    QCoreApplication::processEvents();
    ASSERT_TRUE(SummaryShown());
    EXPECT_EQ(Summary()->lblScore->text().toStdString(), "3 right out of 3 (100%)");
    QTest::keyClick(Summary(), Qt::Key_Escape);
  }
  // A whole round after it is no practice.
  Form->rbExplore->click();
  Form->rbFind->click();
  EXPECT_FALSE(Quiz->PracticeRound);
  EXPECT_EQ(Quiz->QuestionCount(), 39);
  Answer(true);
  EXPECT_FALSE(Tools->Session().Answers().back().Practice);
}

// ---- careful answers ----

TEST_F(AfterTheRound, CarefulAnswersInIdentifyMoveThroughTheListAndAnswerOnlyWhenPicked) {
  Make();
  EXPECT_FALSE(Tools->actCarefulAnswers->isChecked());
  // Off: the arrow keys answer, as they always have.
  Form->rbIdentify->click();
  List->setFocus();
  QTest::keyClick(List, Qt::Key_Down);
  QCoreApplication::processEvents();
  EXPECT_EQ(Quiz->Turn, 1);
  QTest::keyClick(List, Qt::Key_Down);
  QCoreApplication::processEvents();
  EXPECT_EQ(Quiz->Turn, 2);

  Tools->actCarefulAnswers->trigger();
  EXPECT_TRUE(Tools->actCarefulAnswers->isChecked());
  EXPECT_EQ(SettingsValue(SettingsFile, "Software/Ixo/Orvanto/CarefulAnswers").toInt(), 1);
  Form->rbExplore->click();
  Form->rbIdentify->click();
  const int asked = Quiz->AskedIndex();
  List->setFocus();
  // The arrows and type-ahead move through the list without answering.
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home}) {
    QTest::keyClick(List, key);
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(Quiz->Turn, 0);
  EXPECT_EQ(Selected(), 0);
  QTest::keyClicks(List, "Swe");
  QCoreApplication::processEvents();
  EXPECT_EQ(Quiz->Turn, 0);
  EXPECT_EQ(Name(Selected()), "Sweden");
  EXPECT_EQ(Score(), "0 right out of 0 turns, 39 turns to go");
  EXPECT_EQ(Instructions(), "1. Identify the highlighted country by clicking its name in the list.");
  EXPECT_TRUE(Marked().empty());
  // Enter answers with the name reached.
  QTest::keyClick(List, Qt::Key_Return);
  QCoreApplication::processEvents();
  ASSERT_EQ(Quiz->Turn, 1);
  if (asked == 34)
    EXPECT_EQ(Instructions().rfind("Yes! The country was Sweden.", 0), 0u) << Instructions();
  else
    EXPECT_EQ(Instructions().rfind("Sorry - the country was " + Name(RowOfCountry(asked)) + ", not Sweden.", 0), 0u)
        << Instructions();
  // Space answers too.
  const int second = Quiz->AskedIndex();
  QTest::keyClick(List, Qt::Key_Down);
  QCoreApplication::processEvents();
  EXPECT_EQ(Quiz->Turn, 1);
  const int reached = CountryOfItem(List->item(Selected()));
  QTest::keyClick(List, Qt::Key_Space);
  QCoreApplication::processEvents();
  ASSERT_EQ(Quiz->Turn, 2);
  EXPECT_EQ(Quiz->RightCount, (asked == 34 ? 1 : 0) + (second == reached ? 1 : 0));
  // A click answers at once.
  const int third = Quiz->AskedIndex();
  ClickListItem(RowOfCountry(third));
  EXPECT_EQ(Quiz->Turn, 3);
  EXPECT_EQ(Quiz->RightCount, (asked == 34 ? 1 : 0) + (second == reached ? 1 : 0) + 1);
  // A name picked again by Enter after the arrows came back to it answers as well.
  QTest::keyClick(List, Qt::Key_Down);
  QTest::keyClick(List, Qt::Key_Up);
  QCoreApplication::processEvents();
  EXPECT_EQ(Quiz->Turn, 3);
  QTest::keyClick(List, Qt::Key_Enter);
  QCoreApplication::processEvents();
  EXPECT_EQ(Quiz->Turn, 4);

  // Outside a round the list goes on showing the countries as the arrows reach them.
  Form->rbExplore->click();
  QTest::keyClick(List, Qt::Key_Down);
  QCoreApplication::processEvents();
  EXPECT_EQ(Room->Highlighted, TWorld::NationFromListIndex(CountryOfItem(List->item(Selected()))));

  // Kept for the next start, and switched off again.
  Make();
  EXPECT_TRUE(Tools->actCarefulAnswers->isChecked());
  EXPECT_TRUE(Quiz->CarefulAnswers);
  Tools->actCarefulAnswers->trigger();
  EXPECT_EQ(SettingsValue(SettingsFile, "Software/Ixo/Orvanto/CarefulAnswers").toInt(), 0);
  Form->rbIdentify->click();
  List->setFocus();
  QTest::keyClick(List, Qt::Key_Down);
  QCoreApplication::processEvents();
  EXPECT_EQ(Quiz->Turn, 1) << "off again: the arrows answer";
}

TEST_F(AfterTheRound, CarefulAnswersInFindIgnoreAPressOnTheSea) {
  Make();
  Form->rbFind->click();
  // Off: a press on the sea answers, with the country the pointer last lit.
  HoverMap(CountryPoint((Quiz->AskedIndex() + 3) % 39));
  ClickMap(kSea);
  ASSERT_EQ(Quiz->Turn, 1);
  EXPECT_EQ(Instructions().find("1. Click "), std::string::npos) << Instructions();

  Tools->actCarefulAnswers->trigger();
  const std::string before = Instructions();
  const int next = Quiz->AskedIndex();
  HoverMap(CountryPoint((next + 3) % 39));
  ClickMap(kSea);
  EXPECT_EQ(Quiz->Turn, 1);
  EXPECT_EQ(Instructions(), before);
  EXPECT_EQ(Score(), "0 right out of 1 turn, 38 turns to go");
  EXPECT_EQ(Marked().size(), 1u);
  // A new round: the country lit in Explore is no longer lit, and a press on the sea before
  // the pointer has lit anything answers nothing either.
  Form->rbExplore->click();
  HoverMap(CountryPoint(16));  // Ireland, by the sea
  Form->rbFind->click();
  Point sea{-1, -1};
  for (int y = 0; y < ViewHeight && sea.X < 0; y += 5)
    for (int x = 0; x < ViewWidth && sea.X < 0; x += 5) {
      int nation = 0;
      if (!Room->NationAt(PointAdd(Scroll(), Point{x, y}), nation)) sea = Point{x, y};
    }
  ASSERT_GE(sea.X, 0) << "sea in view";
  SendMouse(QEvent::MouseButtonPress, sea, Qt::LeftButton);
  SendMouse(QEvent::MouseButtonRelease, sea, Qt::LeftButton);
  EXPECT_EQ(Quiz->Turn, 0);
  // A press on a country answers.
  const int third = Quiz->AskedIndex();
  ClickMap(CountryPoint(third));
  EXPECT_EQ(Quiz->Turn, 1);
  EXPECT_EQ(Quiz->RightCount, 1);
  ClickMap(CountryPoint((Quiz->AskedIndex() + 1) % 39));
  EXPECT_EQ(Quiz->Turn, 2);
  EXPECT_EQ(Quiz->RightCount, 1);
}

// ---- help ----

TEST_F(AfterTheRound, F2OpensTheHelpOnTheQuizMenu) {
  Make();
  Activate();
  const std::vector<std::string> instructions = {
      Form->HelpBox ? Form->HelpBox->Label1->text().toStdString() : std::string()};
  QTest::keyClick(Form->windowHandle(), Qt::Key_F2);
  ASSERT_NE(Tools->QuizHelp, nullptr);
  EXPECT_TRUE(Tools->QuizHelp->isVisible());
  EXPECT_EQ(Tools->QuizHelp->windowTitle(), "Using the Quiz menu");
  const std::string text = Tools->QuizHelp->txtHelp->toPlainText().toStdString();
  for (const std::string& part : {std::string("The Quiz menu"), std::string("Play again (Ctrl+N)"),
                                  std::string("Careful answers"), std::string("Show what I know"),
                                  std::string("Keyboard play"), std::string("progress.json"),
                                  std::string("history.jsonl"), Folder + "data",
                                  std::string("File > Export results"), std::string("orvanto --export-results FILE")})
    EXPECT_NE(text.find(part), std::string::npos) << part;
  QTest::keyClick(Tools->QuizHelp, Qt::Key_Escape);
  EXPECT_FALSE(Tools->QuizHelp->isVisible());
}

// ---- every text in its place, in every language ----

class RoundTextsFit : public ::testing::TestWithParam<std::string>, protected TLocalisedWindow {
 protected:
  void SetUp() override { OpenIn(GetParam()); }
  void TearDown() override { Close(); }

  static bool FitsLabel(const QLabel* label) {
    return QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->contentsRect().width();
  }
  static bool FitsButton(const QPushButton* button) {
    return QFontMetrics(button->font()).horizontalAdvance(button->text()) <= button->width() - 8;
  }
};

TEST_P(RoundTextsFit, TheSummaryAndTheHelpFit) {
  // The widest summary: every country missed in a practice round of 39, slow.
  TRoundSummary summary(Form.get());
  for (const int mode : {QuizModeFind, QuizModeIdentify}) {
    TRoundReport report;
    report.Mode = mode;
    report.Practice = true;
    report.Right = 38;
    report.Asked = 39;
    report.Taken = std::chrono::hours(9) + std::chrono::minutes(59);
    for (int row = 0; row < List->count(); ++row) report.Missed.push_back(Name(row));
    summary.ShowRound(report);
    for (const QLabel* label : {summary.lblHeading, summary.lblScore, summary.lblTime, summary.lblMissed})
      EXPECT_TRUE(FitsLabel(label)) << label->text().toStdString();
    for (const QPushButton* button : {summary.cmdPlayAgain, summary.cmdPractise, summary.cmdClose})
      EXPECT_TRUE(FitsButton(button)) << button->text().toStdString();
    EXPECT_EQ(summary.cmdPractise->text(), RoundQText(TRoundText::SummaryPractise).arg(39));
    // Every name in its cell of the list, two cells a line beside the scroll bar.
    const QFontMetrics metrics(summary.lstMissed->font());
    for (int i = 0; i < summary.lstMissed->count(); ++i)
      EXPECT_LE(metrics.horizontalAdvance(summary.lstMissed->item(i)->text()) + 6, TRoundSummary::kCellWidth)
          << summary.lstMissed->item(i)->text().toStdString();
    QCoreApplication::processEvents();
    const QRect first = summary.lstMissed->visualItemRect(summary.lstMissed->item(0));
    const QRect second = summary.lstMissed->visualItemRect(summary.lstMissed->item(1));
    EXPECT_EQ(second.top(), first.top()) << "two names a line";
    EXPECT_LE(second.left() + TRoundSummary::kCellWidth, summary.lstMissed->viewport()->width());
    EXPECT_TRUE(summary.lstMissed->verticalScrollBar()->isVisible()) << "39 names scroll";
    report.Right = 39;
    report.Missed.clear();
    summary.ShowRound(report);
    EXPECT_TRUE(FitsLabel(summary.lblMissed)) << summary.lblMissed->text().toStdString();
    EXPECT_TRUE(FitsLabel(summary.lblScore)) << summary.lblScore->text().toStdString();
    summary.reject();
  }
  // The help needs no scrolling, with a long data folder.
  TDlgQuizHelp help("/home/a-learner-with-a-long-name/.local/share/Orvanto", Form.get());
  help.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(help.txtHelp->verticalScrollBar()->maximum(), 0)
      << help.txtHelp->document()->size().height() << " of " << help.txtHelp->viewport()->height();
  EXPECT_TRUE(FitsButton(help.cmdOK));
  // The measure sees a text that does not fit: in half the height it must scroll.
  help.txtHelp->resize(help.txtHelp->width(), help.txtHelp->height() / 2);
  QCoreApplication::processEvents();
  EXPECT_GT(help.txtHelp->verticalScrollBar()->maximum(), 0);
  EXPECT_NE(help.txtHelp->toPlainText().indexOf(QStringLiteral("history.jsonl")), -1);
  if (GetParam() != "en") {
    EXPECT_NE(help.windowTitle(), QStringLiteral("Using the Quiz menu"));
    EXPECT_NE(summary.windowTitle(), QStringLiteral("Round finished"));
  }
  // The Quiz and Help menus have the new entries in the language.
  EXPECT_EQ(Form->Teaching->actPlayAgain->text(), RoundQText(TRoundText::MenuPlayAgain));
  EXPECT_EQ(Form->Teaching->actQuizHelp->text(), RoundQText(TRoundText::MenuQuizHelp));
}

INSTANTIATE_TEST_SUITE_P(EnglishAndEveryTranslation, RoundTextsFit,
                         ::testing::Values("en", "de", "fr", "es", "it", "pl", "nl"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

TEST(RoundTexts, FiguresAndTimesAreWrittenOut) {
  EXPECT_EQ(RoundScoreText(29, 39), "29 right out of 39 (74%)");
  EXPECT_EQ(RoundScoreText(2, 3), "2 right out of 3 (67%)");
  EXPECT_EQ(RoundScoreText(1, 8), "1 right out of 8 (13%)");
  EXPECT_EQ(RoundScoreText(0, 1), "0 right out of 1 (0%)");
  EXPECT_EQ(RoundScoreText(39, 39), "39 right out of 39 (100%)");
  using std::chrono::milliseconds;
  EXPECT_EQ(DurationText(milliseconds(0)), "0:00");
  EXPECT_EQ(DurationText(milliseconds(59999)), "0:59");
  EXPECT_EQ(DurationText(milliseconds(156000)), "2:36");
  EXPECT_EQ(DurationText(milliseconds(3599000)), "59:59");
  EXPECT_EQ(DurationText(milliseconds(3600000)), "1:00:00");
  EXPECT_EQ(DurationText(milliseconds(3600000 + 125000)), "1:02:05");
  EXPECT_EQ(DurationText(milliseconds(-5000)), "0:00");
}

}  // namespace
}  // namespace orv::test
