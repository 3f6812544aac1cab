// The quiz controller without a window: a recording stand-in for the main window's list and
// text lines, and a world whose current room records the commands the map would receive.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/Countries.h"
#include "app/QuizController.h"
#include "engine/Room.h"
#include "engine/World.h"
#include "foundation/ResText.h"
#include "foundation/Text.h"
#include "maproom/MapTeaching.h"
#include "platform/FakePaintBox.h"

namespace orv {
namespace {

// Keeps the whole list in memory: the names come from CountryNames, and each name has one mark
// flag. The tests read Selected, Marks, Repaints, Instructions and Score directly to see what the
// controller did.
class TRecordingQuizView final : public TQuizView {
 public:
  // Marks is declared after Names, so it is built after Names and can take its size, one false
  // flag per country.
  TRecordingQuizView() : Names(std::begin(CountryNames), std::end(CountryNames)), Marks(Names.size(), false) {}

  int ItemCount() const override { return static_cast<int>(Names.size()); }
  std::string ItemText(int index) const override { return Names.at(static_cast<size_t>(index)); }
  int Selection() const override { return Selected; }
  // An index outside the list becomes -1, so the view never holds a selection it could not show.
  void SetSelection(int index) override { Selected = index >= 0 && index < ItemCount() ? index : -1; }
  bool IsMarked(int index) const override { return Marks.at(static_cast<size_t>(index)); }
  void SetMarked(int index, bool marked) override { Marks.at(static_cast<size_t>(index)) = marked; }
  void RepaintList() override { ++Repaints; }
  void SetInstructions(const std::string& text) override { Instructions = text; }
  void SetScore(const std::string& text) override { Score = text; }
  // The width is fixed at 6 pixels a byte and the line at 414 pixels. JoinFeedback's choice can
  // then be worked out by hand: 69 characters give 414 pixels and still fit, while 70 give 420 and
  // do not.
  int TextWidth(const std::string& text) const override { return 6 * static_cast<int>(text.size()); }
  int InstructionsWidth() const override { return 414; }

  // The user picks an item (mouse or keyboard): the selection changes, then the list click.
  void UserPicks(TQuizController& quiz, int index) {
    // Writes Selected directly instead of calling SetSelection, so -1 and any other index reach
    // ListClick exactly as given.
    Selected = index;
    quiz.ListClick();
  }
  std::set<int> Marked() const {
    std::set<int> marked;
    for (size_t i = 0; i < Marks.size(); ++i)
      if (Marks[i]) marked.insert(static_cast<int>(i));
    return marked;
  }

  std::vector<std::string> Names;
  std::vector<bool> Marks;
  int Selected = -1;
  int Repaints = 0;
  std::string Instructions;
  std::string Score;
};

// The current room of the world: records the scripts and the teaching calls the quiz sends to
// the map, the calls written as the command and its nation.
class TCommandRoom final : public TRoom, public TMapTeaching {
 public:
  using TRoom::TRoom;
  void RunScript(const std::string& name, const std::string& argument) override {
    Commands.push_back(name + " " + argument);
  }
  // Each teaching call becomes a string, so a whole sequence can be compared with one vector.
  void RevealCountry(int nation) override { Commands.push_back("REVEAL_COUNTRY " + std::to_string(nation)); }
  void Flash(int nation, bool shown) override {
    // FLASH_OFF leaves out the nation. Expected sequences then only need the nation on the
    // FLASH_ON steps.
    Commands.push_back(shown ? "FLASH_ON " + std::to_string(nation) : std::string("FLASH_OFF "));
  }
  void EndFlash() override { Commands.push_back("FLASH_END "); }
  void MarkRound(int nation, bool right) override {
    Commands.push_back((right ? "ROUND_RIGHT " : "ROUND_WRONG ") + std::to_string(nation));
  }
  void ShowMastery(const std::vector<int>& boxes) override {
    Commands.push_back("MASTERY " + std::to_string(boxes.size()));
    Mastery = true;
  }
  void EndMastery() override { Mastery = false; }
  bool MasteryShown() const override { return Mastery; }
  bool Mastery = false;
  void MoveHighlight(TMapMove move) override {
    static constexpr const char* kNames[] = {"LEFT", "RIGHT", "UP", "DOWN", "CENTRE"};
    Commands.push_back(std::string("MOVE_HIGHLIGHT ") + kNames[static_cast<int>(move)]);
  }
  void PressHighlight() override { Commands.push_back("PRESS_HIGHLIGHT "); }
  void SetCountryLabels(const std::vector<std::string>& names) override {
    Labels = names;
    Commands.push_back("COUNTRY_LABELS ");
  }
  const std::vector<std::string>& CountryLabels() const override { return Labels; }
  std::vector<std::string> Commands;
  std::vector<std::string> Labels;
};

// Members are built in the order they are declared. View and Generator come before Quiz because
// Quiz is constructed with the view and with a draw that uses the generator.
class QuizController : public ::testing::Test {
 protected:
  void SetUp() override {
    Owned = std::make_unique<TWorld>(Panel);
    World = Owned.get();
    // The fixture keeps only a raw pointer to the room and never deletes it; it is handed to the
    // world through AddRoom.
    Room = new TCommandRoom("EUROPE");
    Owned->AddRoom(Room);
    Owned->CurrentRoom = Room;
    // Makes the world's current room this command room, so every map command the quiz sends lands
    // in Room->Commands.
    Owned->SetQuizHost(&Quiz);
  }
  // World is cleared along with the owned world, so no test starts with a pointer left over from
  // the one before.
  void TearDown() override {
    Owned.reset();
    World = nullptr;
  }

  // Answers the present Find question on the map, rightly or with the next country of the list.
  void AnswerFind(bool right) {
    const int asked = Quiz.AskedIndex();
    // A wrong answer clicks the next list index, wrapping from 38 to 0, so it never equals the
    // country asked.
    Quiz.CountryClickedOnMap(right ? asked : (asked + 1) % CountryCount);
  }

  TRecordingQuizView View;
  // A fixed generator, so that every run asks in the same order.
  std::mt19937 Generator{20261216u};
  // The draw maps range n to a value from 0 to n-1. With the fixed seed, every run shuffles the
  // questions the same way.
  TQuizController Quiz{View, [this](int32_t range) {
                         return std::uniform_int_distribution<int32_t>(0, range - 1)(Generator);
                       }};
  TFakeViewPanel Panel;
  std::unique_ptr<TWorld> Owned;
  TCommandRoom* Room = nullptr;
};

TEST_F(QuizController, StartingFindAsksTheFirstCountryAndSelectsItsName) {
  Quiz.ModeClick(1);
  // Starting Find sends only the mode change to the map. The question itself is shown by selecting
  // its name in the list.
  EXPECT_EQ(Room->Commands, (std::vector<std::string>{"SET_MODE 1"}));
  EXPECT_EQ(View.Score, "0 right out of 0 turns, 39 turns to go");
  const int asked = Quiz.QuestionOrder[0];
  EXPECT_EQ(Quiz.AskedIndex(), asked);
  EXPECT_EQ(View.Selected, asked);
  EXPECT_EQ(View.Instructions, "1. Click " + View.Names[static_cast<size_t>(asked)] + " on the map.");
  EXPECT_FALSE(Quiz.IsBrowsing());
}

TEST_F(QuizController, ScoreLineCountsTurnsWithSingularAndPlural) {
  const struct {
    int Turn, Right;
    const char* Text;
  } kCases[] = {
      {0, 0, "0 right out of 0 turns, 39 turns to go"},
      {1, 1, "1 right out of 1 turn, 38 turns to go"},
      {1, 0, "0 right out of 1 turn, 38 turns to go"},
      {2, 1, "1 right out of 2 turns, 37 turns to go"},
      {38, 20, "20 right out of 38 turns, 1 turn to go"},
      {39, 30, "30 right out of 39 turns, 0 turns to go"},
  };
  for (const auto& c : kCases) {
    // The counters are set directly and ShowScore is called on its own, so the wording is checked
    // without playing any turns.
    Quiz.Turn = c.Turn;
    Quiz.RightCount = c.Right;
    Quiz.ShowScore();
    EXPECT_EQ(View.Score, c.Text);
  }
  // The total is always 39, whatever the list holds.
  View.Names.push_back("Atlantis");
  View.Marks.push_back(false);
  Quiz.Turn = 3;
  Quiz.RightCount = 2;
  Quiz.ShowScore();
  EXPECT_EQ(View.Score, "2 right out of 3 turns, 36 turns to go");
}

TEST_F(QuizController, AFindQuizAnsweredOnTheMapRunsToTheEnd) {
  Quiz.ModeClick(1);
  std::set<int> wrong;
  int right = 0;
  for (int turn = 0; turn < CountryCount; ++turn) {
    const int asked = Quiz.AskedIndex();
    // Turns 1, 5, … 37 are answered wrongly, which is 10 of the 39 turns, so the expected right
    // count is 29.
    const bool answerRight = turn % 4 != 1;
    const int clicked = answerRight ? asked : (asked + 1) % 39;
    Quiz.CountryClickedOnMap(clicked);
    const std::string& askedName = View.Names[static_cast<size_t>(asked)];
    const std::string feedback =
        answerRight ? "Yes! You identified " + askedName + " correctly."
                    : "Sorry - you clicked " + View.Names[static_cast<size_t>(clicked)] + " instead of " + askedName + ".";
    if (answerRight)
      ++right;
    else
      wrong.insert(asked);
    EXPECT_EQ(Quiz.Turn, turn + 1);
    EXPECT_EQ(Quiz.RightCount, right);
    // The mark goes on the index that was asked. A wrong click marks that country, not the
    // neighbour that was clicked.
    EXPECT_EQ(View.Marked(), wrong) << "the country asked is marked, not the one clicked";
    // Inside a quiz the next question follows the feedback after a CR LF. After the 39th answer
    // the finishing line takes its place.
    const std::string next = turn + 1 < 39 ? Format("%d. Click %s on the map.", turn + 2,
                                                    View.Names[Quiz.QuestionOrder[static_cast<size_t>(turn + 1)]])
                                           : std::string("You have finished the Find Countries quiz.");
    EXPECT_EQ(View.Instructions, feedback + "\r\n" + next);
  }
  EXPECT_EQ(right, 29);
  EXPECT_EQ(View.Score, "29 right out of 39 turns, 0 turns to go");
  EXPECT_EQ(View.Selected, -1);
  EXPECT_TRUE(Quiz.IsBrowsing());
  // The quiz is over: more map clicks change nothing; the list shows countries on the map again.
  Quiz.CountryClickedOnMap(3);
  EXPECT_EQ(Quiz.Turn, 39);
  EXPECT_EQ(View.Score, "29 right out of 39 turns, 0 turns to go");
  Room->Commands.clear();
  View.UserPicks(Quiz, 9);
  // After the quiz the list acts as in Explore again: list index 9 is sent to the map as nation
  // 10.
  EXPECT_EQ(Room->Commands, (std::vector<std::string>{"SELECT_COUNTRY 10"}));
}

TEST_F(QuizController, EveryQuizAsksEachCountryOnceInAUniformShuffle) {
  // The shuffle draws j from 0..i for i = 38 down to 1 and swaps: each draw's range is recorded.
  std::vector<int32_t> ranges;
  // The draw records each range and returns range/3. For example, the first draw gets range 39,
  // returns 13, and so swaps positions 38 and 13.
  TQuizController scripted(View, [&ranges](int32_t range) {
    ranges.push_back(range);
    return range / 3;
  });
  scripted.ShuffleQuestions();
  std::vector<int32_t> expectedRanges;
  // The ranges asked for run from 39 down to 2, one per position i from 38 to 1, which is 38
  // draws.
  for (int i = 38; i >= 1; --i) expectedRanges.push_back(i + 1);
  EXPECT_EQ(ranges, expectedRanges);
  // The same draws by hand.
  std::array<uint8_t, 39> order{};
  for (int i = 0; i < CountryCount; ++i) order[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  // Here (i + 1) / 3 is the draw's result, because the range passed was i + 1.
  for (int i = 38; i >= 1; --i) std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>((i + 1) / 3)]);
  EXPECT_EQ(scripted.QuestionOrder, order);

  // With the program's own generator every order is a permutation of the 39 list indexes, and
  // over many quizzes every country comes first about equally often.
  TQuizController quiz(View);
  std::vector<int> first(39, 0);
  // 3900 shuffles give each of the 39 countries about 100 first places. The bounds of 40 and 175
  // only catch a heavily skewed shuffle.
  for (int run = 0; run < 3900; ++run) {
    quiz.ShuffleQuestions();
    std::vector<int> seen(quiz.QuestionOrder.begin(), quiz.QuestionOrder.end());
    std::sort(seen.begin(), seen.end());
    for (int i = 0; i < CountryCount; ++i) ASSERT_EQ(seen[static_cast<size_t>(i)], i);
    ++first[quiz.QuestionOrder[0]];
  }
  for (int i = 0; i < CountryCount; ++i) {
    EXPECT_GT(first[static_cast<size_t>(i)], 40) << i;
    EXPECT_LT(first[static_cast<size_t>(i)], 175) << i;
  }
}

TEST_F(QuizController, FeedbackIsFollowedByALineBreakOrByABlankWhenWiderThanTheLine) {
  // The stand-in measures 6 pixels a character; the instruction line is 414 pixels wide.
  const struct {
    size_t Length;
    const char* Separator;
  } kCases[] = {{20, "\r\n"}, {69, "\r\n"}, {70, " "}, {120, " "}};
  for (const auto& c : kCases) {
    const std::string feedback(c.Length, 'x');
    EXPECT_EQ(Quiz.JoinFeedback(feedback), feedback + c.Separator) << c.Length;
  }
  // With no feedback, nothing is joined, not even a separator.
  EXPECT_EQ(Quiz.JoinFeedback(std::nullopt), "");
  // In a quiz: a long name makes the feedback wider than the line.
  View.Names[0] = std::string(60, 'A');
  Quiz.ModeClick(2);
  while (Quiz.AskedIndex() != 0) View.UserPicks(Quiz, Quiz.AskedIndex());
  View.UserPicks(Quiz, 0);
  const std::string feedback = "Yes! The country was " + View.Names[0] + ".";
  EXPECT_EQ(View.Instructions.substr(0, feedback.size() + 1), feedback + " ") << View.Instructions;
  EXPECT_EQ(View.Instructions.find("\r\n"), std::string::npos) << View.Instructions;
}

TEST_F(QuizController, AnIdentifyQuizAnsweredInTheListMarksTheCountryAsked) {
  Quiz.ModeClick(2);
  EXPECT_EQ(View.Score, "0 right out of 0 turns, 39 turns to go");
  EXPECT_EQ(View.Instructions, "1. Identify the highlighted country by clicking its name in the list.");
  EXPECT_EQ(View.Selected, -1);
  // Turns a list index into the nation number the map uses, as TWorld computes it.
  const auto nationCommand = [](int listIndex) {
    return "SELECT_COUNTRY " + std::to_string(TWorld::NationFromListIndex(listIndex));
  };
  // Identify shows the country on the map but leaves the list unselected, so the name is not given
  // away.
  EXPECT_EQ(Room->Commands, (std::vector<std::string>{"SET_MODE 2", nationCommand(Quiz.AskedIndex())}));

  std::set<int> wrong;
  int right = 0;
  for (int turn = 0; turn < CountryCount; ++turn) {
    Room->Commands.clear();
    const int asked = Quiz.AskedIndex();
    // Turns 0, 3, … 36 are answered rightly, which is 13 of the 39 turns, so 13 is the final right
    // count.
    const bool answerRight = turn % 3 == 0;
    // Adding 5 and wrapping at 39 always gives a different country, so the answer is always wrong.
    const int picked = answerRight ? asked : (asked + 5) % 39;
    const int repaints = View.Repaints;
    View.UserPicks(Quiz, picked);
    const std::string& askedName = View.Names[static_cast<size_t>(asked)];
    const std::string feedback = answerRight ? "Yes! The country was " + askedName + "."
                                             : "Sorry - the country was " + askedName + ", not " +
                                                   View.Names[static_cast<size_t>(picked)] + ".";
    if (answerRight) {
      ++right;
    } else {
      wrong.insert(asked);
      // The new mark must be repainted at once; the list is not left to show it later.
      EXPECT_GT(View.Repaints, repaints) << "the new mark is shown at once";
    }
    EXPECT_EQ(View.Marked(), wrong);
    EXPECT_EQ(View.Selected, -1) << "the pick is cleared";
    if (turn + 1 < 39) {
      EXPECT_EQ(View.Instructions,
                feedback + "\r\n" + Format("%d. Identify the highlighted country by clicking its name in the list.", turn + 2));
      EXPECT_EQ(Room->Commands, (std::vector<std::string>{nationCommand(Quiz.AskedIndex())}));
    } else {
      EXPECT_EQ(View.Instructions, feedback + "\r\n" + "You have finished the Identify Countries quiz.");
      // After the last answer no country is selected on the map.
      EXPECT_TRUE(Room->Commands.empty());
    }
  }
  EXPECT_EQ(View.Score, "13 right out of 39 turns, 0 turns to go");
  EXPECT_TRUE(Quiz.IsBrowsing());
}

TEST_F(QuizController, ListClicksPerState) {
  // Explore: the country is shown on the map (list index 12 is Germany, nation 14).
  View.UserPicks(Quiz, 12);
  EXPECT_EQ(Room->Commands, (std::vector<std::string>{"SELECT_COUNTRY 14"}));
  // A selection taken away shows nothing.
  View.UserPicks(Quiz, -1);
  EXPECT_EQ(Room->Commands, (std::vector<std::string>{"SELECT_COUNTRY 14"}));
  // Find: the list cannot answer; the asked name is selected again.
  Quiz.ModeClick(1);
  Room->Commands.clear();
  const int asked = Quiz.AskedIndex();
  // In Find the list only shows the question, so picking another name puts the asked one back and
  // counts no turn.
  View.UserPicks(Quiz, (asked + 1) % CountryCount);
  EXPECT_EQ(View.Selected, asked);
  EXPECT_EQ(Quiz.Turn, 0);
  EXPECT_TRUE(Room->Commands.empty());
  // Identify: a selection taken away is no answer.
  Quiz.ModeClick(2);
  // An emptied selection during Identify counts as no answer, and Turn stays 0.
  View.UserPicks(Quiz, -1);
  EXPECT_EQ(Quiz.Turn, 0);
}

TEST_F(QuizController, MapReportsArriveOnlyWhereTheyMeanSomething) {
  // Explore: the list follows the pointer; -1 clears it. Map clicks are no answers.
  Quiz.CountryPointedAt(29);
  EXPECT_EQ(View.Selected, 29);
  Quiz.CountryPointedAt(-1);
  EXPECT_EQ(View.Selected, -1);
  Quiz.CountryClickedOnMap(4);
  EXPECT_EQ(View.Score, "");
  EXPECT_EQ(Quiz.Turn, 0);
  // A running quiz keeps the list as it is; Identify ignores map clicks.
  Quiz.ModeClick(2);
  Quiz.CountryPointedAt(29);
  EXPECT_EQ(View.Selected, -1);
  // Even the right country, clicked on the map, is no answer in Identify.
  Quiz.CountryClickedOnMap(Quiz.AskedIndex());
  EXPECT_EQ(Quiz.Turn, 0);
  Quiz.ModeClick(1);
  const int asked = Quiz.AskedIndex();
  // In Find, pointing elsewhere keeps the asked name selected.
  Quiz.CountryPointedAt((asked + 1) % CountryCount);
  EXPECT_EQ(View.Selected, asked);
}

TEST_F(QuizController, ExploreKeepsTheMarksAndANewQuizClearsThem) {
  Quiz.ModeClick(1);
  // Wrong, right, wrong: two marks, three turns and one right answer. Explore must keep all of
  // them.
  AnswerFind(false);
  AnswerFind(true);
  AnswerFind(false);
  const std::set<int> marked = View.Marked();
  ASSERT_EQ(marked.size(), 2u);
  Room->Commands.clear();
  Quiz.ModeClick(0);
  EXPECT_EQ(Room->Commands, (std::vector<std::string>{"SET_MODE 0"}));
  EXPECT_EQ(View.Score, "");
  EXPECT_EQ(View.Instructions, GetResText(kResExploreHint));
  EXPECT_EQ(View.Marked(), marked);
  EXPECT_EQ(Quiz.Turn, 3);
  EXPECT_EQ(Quiz.RightCount, 1);
  EXPECT_TRUE(Quiz.IsBrowsing());
  // Starting a quiz again resets the turns, the right count and every mark.
  Quiz.ModeClick(1);
  EXPECT_TRUE(View.Marked().empty());
  EXPECT_EQ(Quiz.Turn, 0);
  EXPECT_EQ(Quiz.RightCount, 0);
  EXPECT_EQ(View.Score, "0 right out of 0 turns, 39 turns to go");
}

// Records what the quiz tells its listener.
class TRecordingListener final : public TQuizListener {
 public:
  void QuestionAsked(int mode, int asked) override { Events.push_back(Format("asked %d %d", mode, asked)); }
  void Answered(int mode, int asked, int given, bool right) override {
    Events.push_back(Format("answered %d %d %d %s", mode, asked, given, right ? "right" : "wrong"));
  }
  void RoundChanged() override { Events.push_back("round"); }
  void CountryPointed(int listIndex) override { Events.push_back(Format("pointed %d", listIndex)); }
  void CountryPicked(int listIndex) override { Events.push_back(Format("picked %d", listIndex)); }
  std::vector<std::string> Events;
};

// Listen and find is Find with the name only spoken: the map plays it as Find, the list never
// shows the name asked, the answers are scored as Find's and told as Listen's.
TEST_F(QuizController, AListenAndFindRoundIsPlayedOnTheMapWithoutWritingTheName) {
  TRecordingListener listener;
  Quiz.Listener = &listener;
  // In the listener's events this mode shows up as 3, while the map is put into mode 1, the mode
  // it plays for Find.
  Quiz.ModeClick(QuizModeListen);
  EXPECT_EQ(Room->Commands, (std::vector<std::string>{"SET_MODE 1"})) << "the map knows no other mode";
  EXPECT_EQ(Quiz.Mode, QuizModeListen);
  EXPECT_EQ(View.Score, "0 right out of 0 turns, 39 turns to go");
  EXPECT_EQ(View.Instructions, "1. Listen and click the country you hear.");
  EXPECT_EQ(View.Selected, -1) << "the list must not give the name away";
  // The list cannot answer, nor show a name.
  View.UserPicks(Quiz, Quiz.AskedIndex());
  EXPECT_EQ(View.Selected, -1);
  EXPECT_EQ(Quiz.Turn, 0);
  std::set<int> wrong;
  int right = 0;
  for (int turn = 0; turn < CountryCount; ++turn) {
    const int asked = Quiz.AskedIndex();
    // Turns 0, 3, … 36 are wrong, which is 13, leaving 26 right. Turn 0 is wrong, so the third
    // event must be a wrong answer.
    const bool answerRight = turn % 3 != 0;
    const int clicked = answerRight ? asked : (asked + 1) % CountryCount;
    Quiz.CountryClickedOnMap(clicked);
    const std::string& askedName = View.Names[static_cast<size_t>(asked)];
    const std::string feedback =
        answerRight ? "Yes! You identified " + askedName + " correctly."
                    : "Sorry - you clicked " + View.Names[static_cast<size_t>(clicked)] + " instead of " + askedName + ".";
    // A conditional expression used as a statement. The insert result is cast to int only so that
    // both branches have one type.
    answerRight ? ++right : static_cast<int>(wrong.insert(asked).second);
    EXPECT_EQ(View.Marked(), wrong);
    const std::string next = turn + 1 < CountryCount ? Format("%d. Listen and click the country you hear.", turn + 2)
                                                     : std::string("You have finished the Listen and Find quiz.");
    EXPECT_EQ(View.Instructions, feedback + "\r\n" + next);
    EXPECT_EQ(View.Selected, -1);
  }
  EXPECT_EQ(right, 26);
  EXPECT_EQ(View.Score, "26 right out of 39 turns, 0 turns to go");
  EXPECT_TRUE(Quiz.IsBrowsing());
  ASSERT_GE(listener.Events.size(), 4u);
  // A round is framed by "round" events, with an asked event before each answered event.
  EXPECT_EQ(listener.Events[0], "round");
  EXPECT_EQ(listener.Events[1], Format("asked 3 %d", Quiz.QuestionOrder[0]));
  EXPECT_EQ(listener.Events[2], Format("answered 3 %d %d wrong", Quiz.QuestionOrder[0], (Quiz.QuestionOrder[0] + 1) % 39));
  EXPECT_EQ(listener.Events.back(), "round");
  // Once the round is over the list shows countries on the map again, and says it was picked.
  Room->Commands.clear();
  listener.Events.clear();
  // After the round a list pick is also passed on to the listener as "picked".
  View.UserPicks(Quiz, 9);
  EXPECT_EQ(Room->Commands, (std::vector<std::string>{"SELECT_COUNTRY 10"}));
  EXPECT_EQ(listener.Events, std::vector<std::string>{"picked 9"});

  // A practice round of Listen and find over the countries given.
  Room->Commands.clear();
  // A practice round counts over its own countries: two given, so two turns to go.
  Quiz.StartRound(QuizModeListen, {22, 9});
  EXPECT_EQ(Room->Commands, (std::vector<std::string>{"SET_MODE 1"}));
  EXPECT_EQ(View.Instructions, "1. Listen and click the country you hear.");
  EXPECT_EQ(View.Score, "0 right out of 0 turns, 2 turns to go");
}

TEST_F(QuizController, APracticeRoundAsksTheCountriesGivenAndCountsOverThem) {
  TRecordingListener listener;
  Quiz.Listener = &listener;
  // When a round ends, this text is appended to the finishing line after a blank.
  Quiz.RoundOnMapText = "On the map.";
  Quiz.ModeClick(1);
  AnswerFind(false);
  Room->Commands.clear();
  listener.Events.clear();
  // Out of range and repeated countries are left out; an empty round starts nothing.
  Quiz.StartRound(2, {});
  Quiz.StartRound(0, {5});
  EXPECT_EQ(Quiz.Mode, 1);
  // The values -1 and 39 are out of range and the second 22 is a repeat, so three questions
  // remain. They are asked in the order given (22, 9, 23), not shuffled.
  Quiz.StartRound(2, {22, 9, -1, 22, 39, 23});
  EXPECT_EQ(Quiz.Mode, 2);
  EXPECT_EQ(Quiz.RoundTotal, 3);
  // The new round clears the mark left by the earlier wrong Find answer.
  EXPECT_TRUE(View.Marked().empty());
  EXPECT_EQ(View.Score, "0 right out of 0 turns, 3 turns to go");
  EXPECT_EQ(Room->Commands, (std::vector<std::string>{"SET_MODE 2", "SELECT_COUNTRY 24"}));
  EXPECT_EQ(View.Instructions, "1. Identify the highlighted country by clicking its name in the list.");
  View.UserPicks(Quiz, 22);
  // List index 0 is not 9, the country asked, so this second turn is wrong: the score is one right
  // out of two.
  View.UserPicks(Quiz, 0);
  EXPECT_EQ(View.Score, "1 right out of 2 turns, 1 turn to go");
  EXPECT_FALSE(Quiz.IsBrowsing());
  Room->Commands.clear();
  View.UserPicks(Quiz, 23);
  EXPECT_EQ(View.Score, "2 right out of 3 turns, 0 turns to go");
  EXPECT_EQ(View.Instructions, "Yes! The country was Montenegro.\r\nYou have finished the Identify Countries quiz. On the map.");
  // Commands were cleared just before the last answer, so every round country is marked on the map
  // when the round ends, in the order asked.
  EXPECT_EQ(Room->Commands, (std::vector<std::string>{"ROUND_RIGHT 24", "ROUND_WRONG 10", "ROUND_RIGHT 25"}));
  EXPECT_EQ(View.Marked(), std::set<int>{9});
  EXPECT_TRUE(Quiz.IsBrowsing());
  EXPECT_EQ(listener.Events,
            (std::vector<std::string>{"round", "asked 2 22", "answered 2 22 22 right", "asked 2 9", "answered 2 9 0 wrong",
                                      "asked 2 23", "answered 2 23 23 right", "round"}));
  // A mode button starts a whole round again.
  Quiz.ModeClick(1);
  EXPECT_EQ(View.Score, "0 right out of 0 turns, 39 turns to go");
  EXPECT_EQ(Quiz.QuestionCount(), 39);
}

TEST_F(QuizController, AMissInFindShowsTheRightCountryBeforeTheNextQuestion) {
  std::vector<std::pair<int, std::function<void()>>> steps;
  // The hook stores each timed step and its delay instead of running it, so the test advances the
  // show step by step.
  Quiz.ShowMe.Schedule = [&steps](int ms, std::function<void()> step) { steps.emplace_back(ms, std::move(step)); };
  Quiz.ShowMeEnabled = true;
  Quiz.ModeClick(1);
  const int asked = Quiz.AskedIndex();
  const int nation = TWorld::NationFromListIndex(asked);
  Room->Commands.clear();
  AnswerFind(false);
  const std::string feedback = "Sorry - you clicked " + View.Names[static_cast<size_t>((asked + 1) % CountryCount)] + " instead of " +
                               View.Names[static_cast<size_t>(asked)] + ".";
  // During the show only the feedback is written; the next question waits until the show is over.
  EXPECT_EQ(View.Instructions, feedback);
  EXPECT_EQ(View.Selected, asked);
  EXPECT_FALSE(Quiz.IsBrowsing());
  // Answers and list clicks wait for the show.
  AnswerFind(true);
  View.UserPicks(Quiz, 3);
  EXPECT_EQ(Quiz.Turn, 1);
  EXPECT_EQ(View.Selected, asked);
  // Each step schedules the next one 250 ms later, six steps in all. Together they produce the
  // reveal, three on/off flashes and the end call.
  for (size_t k = 0; k < 6; ++k) {
    ASSERT_EQ(steps.size(), k + 1);
    EXPECT_EQ(steps[k].first, 250);
    steps[k].second();
  }
  const std::string on = "FLASH_ON " + std::to_string(nation);
  EXPECT_EQ(Room->Commands, (std::vector<std::string>{"REVEAL_COUNTRY " + std::to_string(nation), on, "FLASH_OFF ", on,
                                                      "FLASH_OFF ", on, "FLASH_OFF ", "FLASH_END "}));
  EXPECT_EQ(View.Instructions, feedback + "\r\n2. Click " + View.Names[static_cast<size_t>(Quiz.AskedIndex())] + " on the map.");

  // A mode change in the middle ends the show without the question it was waiting for.
  AnswerFind(false);
  ASSERT_TRUE(Quiz.ShowMe.Running());
  Room->Commands.clear();
  Quiz.ModeClick(0);
  EXPECT_FALSE(Quiz.ShowMe.Running());
  // The show is ended before the mode changes, so the map gets FLASH_END first.
  EXPECT_EQ(Room->Commands, (std::vector<std::string>{"FLASH_END ", "SET_MODE 0"}));
  const size_t pending = steps.size();
  // A step that was already stored and runs after the cancel schedules nothing further.
  steps.back().second();
  EXPECT_EQ(steps.size(), pending) << "the cancelled show takes no further step";
  // rfind with a start of 0 only matches at the beginning, so this checks the explore hint as a
  // prefix.
  EXPECT_EQ(View.Instructions.rfind("Explore the map", 0), 0u);

  // Switched off, a miss goes straight on.
  Quiz.ShowMeEnabled = false;
  Quiz.ModeClick(1);
  AnswerFind(false);
  // With the show switched off, a miss schedules no step and the next question appears at once.
  EXPECT_EQ(steps.size(), pending);
  EXPECT_NE(View.Instructions.find("2. Click "), std::string::npos);
}

TEST_F(QuizController, WithoutAWorldTheQuizStillRuns) {
  // With both the owned world and World cleared, commands have no room to go to, yet the turns and
  // the score still count.
  Owned.reset();
  World = nullptr;
  Quiz.ModeClick(2);
  View.UserPicks(Quiz, Quiz.AskedIndex());
  EXPECT_EQ(View.Score, "1 right out of 1 turn, 38 turns to go");
  Quiz.ModeClick(0);
  View.UserPicks(Quiz, 3);
  EXPECT_EQ(Quiz.Mode, 0);
}

// A plain room: the teaching calls find no map in it.
class TPlainRoom final : public TRoom {
 public:
  using TRoom::TRoom;
};

TEST_F(QuizController, TeachingFindsTheCurrentMapAndLabelNamesReachEveryMap) {
  // The current map is the current room, reached through its teaching side.
  EXPECT_EQ(CurrentMapTeaching(), static_cast<TMapTeaching*>(Room));
  auto* later = new TCommandRoom("LATER");
  Owned->AddRoom(later);
  auto* plain = new TPlainRoom("PLAIN");
  Owned->AddRoom(plain);
  const std::vector<std::string> german = {"Albanien", "\xC3\x96sterreich"};
  // Labels go to every room that teaches, whether current or not; the plain room is passed over.
  SetCountryLabelsOfEveryMap(german);  // a map not entered yet keeps them for when it is
  EXPECT_EQ(Room->CountryLabels(), german);
  EXPECT_EQ(later->CountryLabels(), german);
  SetCountryLabelsOfEveryMap({});
  EXPECT_TRUE(later->CountryLabels().empty());
  // The later room recorded both label calls, including the one that cleared its labels.
  EXPECT_EQ(later->Commands, (std::vector<std::string>{"COUNTRY_LABELS ", "COUNTRY_LABELS "}));
  Owned->CurrentRoom = plain;
  // A current room without teaching, no current room, or no world at all: each of these gives no
  // map.
  EXPECT_EQ(CurrentMapTeaching(), nullptr);
  Owned->CurrentRoom = nullptr;
  EXPECT_EQ(CurrentMapTeaching(), nullptr);
  World = nullptr;
  EXPECT_EQ(CurrentMapTeaching(), nullptr);
  SetCountryLabelsOfEveryMap(german);  // no world: nothing, nothing fails
  // The world and its current room are put back, so TearDown finds the fixture as SetUp left it.
  World = Owned.get();
  Owned->CurrentRoom = Room;
}

}  // namespace
}  // namespace orv
