// The main window in the learner's language: the list sorted for the language while every row
// still shows its own country on the map (clicks in Explore, answers in Identify and Find), the
// quiz's texts in the language, and every text of the three windows fitting its place.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "../maproom/IsoCountryNames.h"
#include "../maproom/MapRoomKnownPoints.h"
#include "LanguageTestSupport.h"
#include "app/DlgAbout.h"
#include "app/DlgHelp.h"
#include "app/FormTeaching.h"
#include "app/KnowledgeLegend.h"
#include "app/ProgramTexts.h"
#include "app/QuizController.h"
#include "app/SpeechTexts.h"
#include "app/TeachTexts.h"
#include "app/TextArgs.h"
#include "engine/World.h"
#include "foundation/ResText.h"
#include "foundation/Text.h"
#include "app/CountryList.h"
#include "maproom/CountryLabels.h"
#include "maproom/MapRoom.h"

namespace orv::test {
namespace {

// What the quiz says in a language, written out here as a learner reads it.
struct TQuizWords {
  const char* Language;
  const char* FindQuestion;   // %d, %s
  const char* FindRight;      // %s
  const char* FindWrong;      // clicked %s, asked %s
  const char* FindFinished;
  const char* IdentifyRight;  // %s
  const char* IdentifyWrong;  // asked %s, picked %s
  const char* FirstScore;
};

const TQuizWords kWords[] = {
    {"de", "%d. Finde auf der Karte: %s", "Ja, richtig! Gefunden: %s.", "Leider falsch: %s statt %s.",
     "Das Quiz „Länder finden“ ist geschafft.", "Ja, richtig! Das Land heißt %s.", "Nein, das ist %s, nicht %s.",
     "0 von 0 Fragen richtig, noch 39 Fragen"},
    {"fr", "%d. Trouve sur la carte\u00a0: %s", "Oui, bravo\u00a0! Tu as trouvé\u00a0: %s.",
     "Dommage\u00a0! Tu as cliqué %s, pas %s.", "Tu as terminé le quiz «\u00a0Trouver le pays\u00a0».",
     "Oui, bravo\u00a0! C'était\u00a0: %s.", "Dommage\u00a0! C'était %s, pas %s.",
     "0 bonne réponse sur 0 question, encore 39 questions"},
};

void PrintTo(const TQuizWords& words, std::ostream* out) { *out << words.Language; }

class LocalisedWindow : public ::testing::TestWithParam<TQuizWords>, protected TLocalisedWindow {
 protected:
  void SetUp() override {
    ORVANTO_NEEDS_ISO_CODES();
    OpenIn(GetParam().Language);
  }
  void TearDown() override { Close(); }
  // The instruction line after an answer: the feedback, then the next question.
  std::string After(const std::string& feedback, const std::string& question) const { return Shown(feedback, question); }
};

TEST_P(LocalisedWindow, EveryRowShowsItsOwnCountryOnTheMap) {
  // Sorted for the language: in German, Austria moves from the second row far down.
  ASSERT_EQ(List->count(), 39);
  if (GetParam().Language == std::string("de")) {
    EXPECT_EQ(RowOf("Österreich"), 23);
    EXPECT_EQ(RowOf("Tschechien"), 34);
    EXPECT_EQ(RowOf("Türkei"), 35);
    EXPECT_EQ(RowOf("Vereinigtes Königreich"), 38);
  }
  for (int row = 0; row < CountryCount; ++row) {
    SCOPED_TRACE(Name(row));
    const int country = CountryOfRow(row);
    ASSERT_GE(country, 0);
    EXPECT_EQ(Name(row), Names[static_cast<size_t>(country)]);
    // A click on the name shows its country on the map ...
    ClickListItem(row);
    EXPECT_EQ(Room->Highlighted, TWorld::NationFromListIndex(country));
    EXPECT_EQ(Selected(), row);
    // ... and pointing at the country on the map selects its name.
    HoverMap(kSea);
    EXPECT_EQ(Selected(), -1);
    HoverMap(CountryPoint(country));
    EXPECT_EQ(Selected(), row);
  }
}

TEST_P(LocalisedWindow, AnIdentifyQuizIsAnsweredByTheNamesInTheList) {
  const TQuizWords& words = GetParam();
  Form->rbIdentify->click();
  EXPECT_EQ(Score(), words.FirstScore);
  TQuizController& quiz = *Form->Quiz;
  std::set<int> wrongRows;
  int right = 0;
  for (int turn = 0; turn < CountryCount; ++turn) {
    // The learner reads the map: the highlighted country's name is the right answer.
    ASSERT_TRUE(Room->HasHighlight);
    const int shownCountry = TWorld::ListIndexFromNation(Room->Highlighted);
    const std::string answer = Names[static_cast<size_t>(shownCountry)];
    const bool answerRight = turn % 4 != 1;
    const std::string picked = answerRight ? answer : Name((RowOf(answer) + 5) % CountryCount);
    ClickListItem(RowOf(picked));
    ASSERT_EQ(quiz.Turn, turn + 1);
    if (answerRight) {
      ++right;
      EXPECT_NE(Instructions().find(Format(words.IdentifyRight, answer)), std::string::npos) << Instructions();
    } else {
      wrongRows.insert(RowOf(answer));
      EXPECT_NE(Instructions().find(Format(words.IdentifyWrong, answer, picked)), std::string::npos) << Instructions();
    }
    // The mark is on the row of the country asked, not on the row picked.
    EXPECT_EQ(Marked(), wrongRows);
  }
  EXPECT_EQ(quiz.RightCount, right);
  EXPECT_EQ(Score(), ScoreLine(right, 39, 0));
}

TEST_P(LocalisedWindow, AFindQuizAsksInTheLanguageAndIsAnsweredOnTheMap) {
  const TQuizWords& words = GetParam();
  Form->rbFind->click();
  EXPECT_EQ(Score(), words.FirstScore);
  TQuizController& quiz = *Form->Quiz;
  std::set<int> wrongRows;
  std::string feedback;
  for (int turn = 0; turn < CountryCount; ++turn) {
    // The question names a country and selects its name; the learner finds it on the map.
    const int row = Selected();
    ASSERT_GE(row, 0);
    const std::string name = Name(row);
    const std::string question = Format(words.FindQuestion, turn + 1, name);
    EXPECT_EQ(Instructions(), turn == 0 ? question : After(feedback, question));
    const int asked = CountryNamed(name);
    ASSERT_GE(asked, 0) << name;
    const bool answerRight = turn % 6 != 3;
    const int clicked = answerRight ? asked : (asked + 9) % 39;
    ClickMap(CountryPoint(clicked));
    ASSERT_EQ(quiz.Turn, turn + 1);
    if (answerRight) {
      feedback = Format(words.FindRight, name);
    } else {
      feedback = Format(words.FindWrong, Names[static_cast<size_t>(clicked)], name);
      wrongRows.insert(row);
    }
    EXPECT_EQ(Marked(), wrongRows);
  }
  EXPECT_EQ(Instructions(), After(feedback, words.FindFinished));
  EXPECT_EQ(Score(), ScoreLine(39 - static_cast<int>(wrongRows.size()), 39, 0));
}

TEST_P(LocalisedWindow, ANameWiderThanTheListIsDrawnNarrowerToFit) {
  const int width = List->viewport()->width();
  // A row drawn as an item of that width, on a picture wide enough for anything beyond it.
  const auto drawn = [&](int row, int itemWidth) {
    QImage image(400, 14, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Form->lbxCountriesDrawItem(painter, row, QRect(0, 0, itemWidth, 14), false);
    painter.end();
    return image;
  };
  const auto rightInk = [](const QImage& image) {
    int right = -1;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 160) right = std::max(right, x);
    return right;
  };
  int narrowed = 0;
  for (int row = 0; row < List->count(); ++row) {
    const QImage wide = drawn(row, 399);
    const QImage shown = drawn(row, width);
    ASSERT_GT(rightInk(wide), 0) << Name(row);
    EXPECT_LT(rightInk(shown), width) << Name(row);
    if (rightInk(wide) < width - 1) {
      EXPECT_EQ(shown, wide) << "a name that fits is drawn as it is: " << Name(row);
    } else {
      // Drawn narrower, all of it: not the wide drawing cut off at the item's edge.
      ++narrowed;
      EXPECT_NE(shown.copy(0, 0, width, 14), wide.copy(0, 0, width, 14)) << "cut off: " << Name(row);
      EXPECT_GT(rightInk(shown), width * 9 / 10) << Name(row);
    }
  }
  if (GetParam().Language == std::string("de")) {
    EXPECT_EQ(narrowed, 1) << "Bosnien und Herzegowina";
  }
}

INSTANTIATE_TEST_SUITE_P(GermanAndFrench, LocalisedWindow, ::testing::ValuesIn(kWords),
                         [](const ::testing::TestParamInfo<TQuizWords>& param) { return std::string(param.param.Language); });

// ---- every text in its place ----

class LocalisedLayout : public ::testing::TestWithParam<std::string>, protected TLocalisedWindow {
 protected:
  void SetUp() override { OpenIn(GetParam()); }
  void TearDown() override { Close(); }

  static bool FitsOneLine(const QWidget* widget, const QString& text, int width) {
    return QFontMetrics(widget->font()).horizontalAdvance(text) <= width;
  }
  // Every label's text in its box: one line, or wrapped at words within its lines.
  static void ExpectLabelsFit(const QWidget& window) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
      if (label->text().isEmpty()) continue;
      const QRect box = label->contentsRect();
      if (label->wordWrap()) {
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, box.width(), 10000), Qt::TextWordWrap,
                                                               label->text());
        EXPECT_LE(needed.height(), box.height()) << label->text().toStdString();
        EXPECT_LE(needed.width(), box.width()) << "a word wider than the label: " << label->text().toStdString();
      } else {
        EXPECT_TRUE(FitsOneLine(label, label->text(), box.width())) << label->text().toStdString();
      }
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
      if (button->text().isEmpty()) continue;
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = button->text();
      int room = button->width() - 8;
      if (qobject_cast<const QRadioButton*>(button))
        room = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button).width();
      else if (qobject_cast<const QCheckBox*>(button))
        room = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button).width();
      EXPECT_TRUE(FitsOneLine(button, button->text(), room)) << button->text().toStdString();
    }
  }
};

TEST_P(LocalisedLayout, EveryTextFitsItsPlace) {
  ExpectLabelsFit(*Form);
  const QLabel* instructions = Form->lblInstructions;
  const auto fitsInstructions = [&](const std::string& text) {
    const QRect needed = instructions->fontMetrics().boundingRect(QRect(0, 0, instructions->width(), 10000),
                                                                  Qt::TextWordWrap, QString::fromStdString(text));
    return needed.height() <= instructions->height();
  };
  EXPECT_TRUE(fitsInstructions(LocalResText(kResExploreHint))) << LocalResText(kResExploreHint);
  for (const std::string& name : Names)
    EXPECT_TRUE(FitsOneLine(instructions, QString::fromStdString(LocalResText(kResFindQuestion, 39, name)),
                            instructions->width()))
        << name;
  EXPECT_TRUE(FitsOneLine(instructions, QString::fromStdString(LocalResText(kResIdentifyQuestion, 39)),
                          instructions->width()));
  for (const uint16_t finished : {kResFindFinished, kResIdentifyFinished})
    EXPECT_TRUE(fitsInstructions(LocalResText(finished) + " " + TeachText(TTeachText::RoundOnMap))) << finished;
  for (int turn = 0; turn <= CountryCount; ++turn)
    for (int right = 0; right <= turn; ++right)
      ASSERT_TRUE(FitsOneLine(Form->lblScore, QString::fromStdString(ScoreLine(right, turn, 39 - turn)),
                              Form->lblScore->width()))
          << ScoreLine(right, turn, 39 - turn);

  TDlgAbout about;
  ExpectLabelsFit(about);
  for (const char* caption : TDlgAbout::kHomeOfCaptions)
    EXPECT_TRUE(FitsOneLine(about.lblHomeOf, QCoreApplication::translate("AboutBox", caption), about.lblHomeOf->width()))
        << caption;
  TDlgHelp help(&about);
  ExpectLabelsFit(help);
}

TEST_P(LocalisedLayout, TheWindowsSpeakTheLanguage) {
  TDlgAbout about;
  TDlgHelp help(&about);
  // Nothing the learner reads is left in English (names and the product's own words aside).
  const std::set<std::string> english = {"Explore Europe", "Find countries", "Identify countries",
                                         "Show this screen on start-up", "Instructions", "About",
                                         "Freeware from the Tollivar Web Center"};
  for (const QWidget* window : std::initializer_list<const QWidget*>{Form.get(), &about, &help}) {
    for (const QLabel* label : window->findChildren<QLabel*>())
      EXPECT_FALSE(english.count(label->text().toStdString())) << label->text().toStdString();
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
      EXPECT_FALSE(english.count(button->text().toStdString())) << button->text().toStdString();
  }
  EXPECT_FALSE(english.count(help.windowTitle().toStdString()));
  EXPECT_NE(about.windowTitle(), QStringLiteral("Orvanto: About"));
  EXPECT_NE(Form->cmdHelp->toolTip(), QStringLiteral("Help & About"));
  EXPECT_EQ(Instructions(), LocalResText(kResExploreHint));
  EXPECT_NE(Instructions(), GetResText(kResExploreHint));
}

// The countries whose map label stays English in a language although the list names them
// otherwise (the map has no room for the Polish name of North Macedonia); every other name that
// differs from the English one is written on the map.
const std::map<std::string, std::set<std::string>> kEnglishLabels = {
    {"de", {}}, {"fr", {}}, {"es", {}}, {"it", {}}, {"pl", {"Macedonia Północna"}}, {"nl", {}},
};

TEST_P(LocalisedLayout, TheMapsLabelsAreTheListsNames) {
  // The map holds the list's names for its labels, and draws them from its own sheet.
  ASSERT_NE(World, nullptr);
  EXPECT_EQ(Room->CountryLabels(), Names);
  ASSERT_NE(Room->LabelSheet, nullptr);
  const std::vector<std::string> english = LocalCountryNames("en");
  const std::set<std::string>& keptEnglish = kEnglishLabels.at(GetParam());
  for (int label = 0; label < LabelCount; ++label) {
    const int country = LabelListIndex(label);
    if (country < 0) continue;
    const std::string& name = Names[static_cast<size_t>(country)];
    const bool sameName = name == english[static_cast<size_t>(country)];
    EXPECT_EQ(Room->LabelPlan.Translated(label), !sameName && !keptEnglish.count(name)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LocalisedLayout, ::testing::ValuesIn(kTranslatedLanguages),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

// The map room's tests lay out the labels of the names the list shows.
TEST(MapTestNames, AreTheListsNames) {
  ORVANTO_NEEDS_ISO_CODES();
  for (const TLanguageNames& language : test::IsoCountryNames())
    EXPECT_EQ(LocalCountryNames(language.Language), language.Names) << language.Language;
}

// ---- the quiz's texts in every language, English included ----

class EveryLanguage : public ::testing::TestWithParam<std::string>, protected TLocalisedWindow {
 protected:
  void SetUp() override { OpenIn(GetParam()); }
  void TearDown() override { Close(); }

  // The lines the instruction label needs for its text, laid out as the label lays it out when
  // it paints (word wrap in its contents); whatever needs more than the label's height is cut.
  int InstructionLines() const {
    const QLabel* label = Form->lblInstructions;
    const QFontMetrics metrics(label->font());
    const QRect needed = metrics.boundingRect(label->contentsRect(), int(label->alignment() | Qt::TextWordWrap),
                                              label->text());
    return (needed.height() + metrics.lineSpacing() - 1) / metrics.lineSpacing();
  }
  bool InstructionsFit() const {
    const QLabel* label = Form->lblInstructions;
    return InstructionLines() <= 2 && label->heightForWidth(label->width()) <= label->height();
  }
  int Width(const std::string& text) const {
    return QFontMetrics(Form->lblInstructions->font()).horizontalAdvance(QString::fromStdString(text));
  }
  int RowOfCountry(int country) const {
    for (int row = 0; row < List->count(); ++row)
      if (CountryOfRow(row) == country) return row;
    return -1;
  }

  // The instruction line after the quiz of that mode asked `asked` as its 38th question and the
  // learner answered `given`: the feedback, then the 39th question (about `next`), or, with
  // `next` -1, the end of the round.
  std::string AfterAnswer(int mode, int asked, int given, int next) {
    TQuizController& quiz = *Form->Quiz;
    const auto moveTo = [&](int country, int position) {
      const auto found = std::find(quiz.QuestionOrder.begin(), quiz.QuestionOrder.end(), country);
      std::iter_swap(found, quiz.QuestionOrder.begin() + position);
    };
    if (next >= 0) {
      moveTo(asked, 37);
      moveTo(next, 38);
      quiz.Turn = 37;
    } else {
      moveTo(asked, 38);
      quiz.Turn = 38;
    }
    if (mode == 1) {
      quiz.CountryClickedOnMap(given);
    } else {
      quiz.AskIdentifyQuestion(std::nullopt);
      ClickListItem(RowOfCountry(given));
    }
    EXPECT_EQ(quiz.Turn, next >= 0 ? 38 : 39);
    return Instructions();
  }
};

// Every feedback a learner can meet, followed by what comes after it: the feedback takes the
// first line and the question or the end of the round the second. Each template is tried with
// the names that make it widest (every pair of different names for a wrong answer): when that
// feedback fits one line, every other does too and is followed by a line break.
TEST_P(EveryLanguage, EveryFeedbackAndWhatFollowsItFitTwoLines) {
  struct TTemplate {
    const char* What;
    int Mode;
    uint16_t Text;
    bool Wrong;
  } const templates[] = {
      {"Find, right", 1, kResFindRight, false},
      {"Find, wrong", 1, kResFindWrong, true},
      {"Identify, right", 2, kResIdentifyRight, false},
      {"Identify, wrong", 2, kResIdentifyWrong, true},
  };
  // The feedback of an answer as the quiz words it (Find names the country clicked first,
  // Identify the country asked).
  const auto feedback = [&](const TTemplate& t, int asked, int given) {
    const std::string& askedName = Names[static_cast<size_t>(asked)];
    const std::string& givenName = Names[static_cast<size_t>(given)];
    if (!t.Wrong) return LocalResText(t.Text, askedName);
    return t.Mode == 1 ? LocalResText(t.Text, givenName, askedName)
                       : LocalResText(t.Text, askedName, givenName);
  };
  const std::string legend = TeachText(TTeachText::RoundOnMap);
  for (const TTemplate& t : templates) {
    SCOPED_TRACE(t.What);
    int asked = 0;
    int given = 0;
    for (int a = 0; a < CountryCount; ++a)
      for (int g = 0; g < CountryCount; ++g)
        if ((a != g) == t.Wrong && Width(feedback(t, a, g)) > Width(feedback(t, asked, given))) {
          asked = a;
          given = g;
        }
    if (t.Wrong) {
      ASSERT_NE(asked, given);
    }
    // The next question: in Find the widest name left, in Identify the question has none.
    int next = asked == 0 ? 1 : 0;
    for (int n = 0; n < CountryCount; ++n)
      if (n != asked && Width(Names[static_cast<size_t>(n)]) > Width(Names[static_cast<size_t>(next)])) next = n;
    const std::string words = feedback(t, asked, given);

    (t.Mode == 1 ? Form->rbFind : Form->rbIdentify)->click();
    for (const int follower : {next, -1})
      for (const bool roundOnMap : {false, true}) {
        if (follower >= 0 && roundOnMap) continue;
        Form->Quiz->RoundOnMapText = roundOnMap ? legend : std::string();
        const std::string shown = AfterAnswer(t.Mode, asked, given, follower);
        SCOPED_TRACE(shown);
        EXPECT_EQ(shown.rfind(words, 0), 0u) << "the feedback comes first, whole";
        if (roundOnMap) {
          EXPECT_NE(shown.find(legend), std::string::npos) << "the legend is shown";
        }
        EXPECT_TRUE(InstructionsFit()) << InstructionLines() << " lines, the feedback " << Width(words)
                                       << " pixels wide of " << Form->lblInstructions->width();
      }
    Form->Quiz->RoundOnMapText.clear();
    Form->rbExplore->click();
  }
  // Every Find question on one line, so that it keeps the second line to itself.
  for (const std::string& name : Names)
    EXPECT_LE(Width(LocalResText(kResFindQuestion, 39, name)), Form->lblInstructions->width()) << name;
  // Listen and find's question and its end, each on one line, after the widest feedback of Find.
  EXPECT_LE(Width(FillText(SpeechQText(TSpeechText::ListenQuestion), 39)), Form->lblInstructions->width());
  EXPECT_LE(Width(SpeechText(TSpeechText::ListenFinished)), Form->lblInstructions->width());
}

// The letter after "&": the one a menu item or title is chosen by (0 for none).
QChar ShortcutLetter(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] != u'&') return text[i + 1].toLower();
    ++i;
  }
  return QChar();
}

TEST(ShortcutLetters, AreTheLettersAfterTheAmpersand) {
  EXPECT_EQ(ShortcutLetter("&Quiz"), u'q');
  EXPECT_EQ(ShortcutLetter("Ripassa i miei err&ori"), u'o');
  EXPECT_EQ(ShortcutLetter("Help && About"), QChar());
  EXPECT_EQ(ShortcutLetter("English"), QChar());
}

// Within the menu bar and within each menu, no two entries are chosen by the same letter.
TEST_P(EveryLanguage, EachMenusShortcutLettersDiffer) {
  std::vector<const QWidget*> menus = {Form->Teaching->mnuMain};
  for (size_t i = 0; i < menus.size(); ++i) {
    std::map<QChar, QString> taken;
    for (const QAction* action : menus[i]->actions()) {
      if (action->menu()) menus.push_back(action->menu());
      const QChar letter = ShortcutLetter(action->text());
      if (letter.isNull()) continue;
      const auto [at, added] = taken.emplace(letter, action->text());
      EXPECT_TRUE(added) << "\"" << action->text().toStdString() << "\" and \"" << at->second.toStdString()
                         << "\" share the letter " << QString(letter).toStdString();
    }
  }
  EXPECT_GE(menus.size(), 4u) << "the menu bar, Quiz, Help and the language menu";
}

// The legend of "Show what I know" sizes itself to its texts: in every language it lies inside
// the map's view, in its bottom-left corner, and leaves most of the map to see.
TEST_P(EveryLanguage, TheLegendOfWhatIKnowFitsInACornerOfTheMap) {
  Form->Teaching->actShowKnown->trigger();
  const TKnowledgeLegend* legend = Form->Teaching->pnlKnown;
  ASSERT_NE(legend, nullptr);
  ASSERT_TRUE(legend->isVisible());
  const QWidget* view = legend->parentWidget();
  EXPECT_TRUE(view->rect().contains(legend->geometry()));
  EXPECT_LE(legend->geometry().left(), 1);
  EXPECT_GE(legend->geometry().bottom(), view->height() - 2);
  EXPECT_LE(legend->width(), view->width() / 2) << legend->Title().toStdString();
  EXPECT_LE(legend->height(), view->height() / 2);
  const QFontMetrics metrics(legend->font());
  EXPECT_LE(metrics.horizontalAdvance(legend->Title()), legend->width());
  for (const QString& text : legend->Texts()) EXPECT_LT(metrics.horizontalAdvance(text), legend->width()) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EnglishAndEveryTranslation, EveryLanguage,
                         ::testing::Values("en", "de", "fr", "es", "it", "pl", "nl"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
}  // namespace orv::test
