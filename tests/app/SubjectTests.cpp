// The subjects beyond the countries, with the real map: the capitals' table and the flags built
// into the program, whole Find and Identify rounds about capitals and flags in English and
// German, Explore showing the capital or flag of the country pointed at, every text fitting its
// place in every language, the subject kept for the next start and the progress kept per subject.
#include <gtest/gtest.h>

#include <QAction>
#include <QCollator>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../learning/LearningTestSupport.h"
#include "LanguageTestSupport.h"
#include "app/FormTeaching.h"
#include "app/IsoCountryNames.h"
#include "app/ProgramTexts.h"
#include "app/QuizController.h"
#include "app/QuizView.h"
#include "app/Settings.h"
#include "app/Subjects.h"
#include "app/TeachTexts.h"
#include "engine/World.h"
#include "foundation/Stream.h"
#include "maproom/MapRoom.h"
#include "maproom/MapTables.h"

namespace orv::test {
namespace {

// ---- the capitals' table ----

TEST(Capitals, TheTableHoldsEveryCountryInEveryLanguageWithNoNameTwiceInALanguage) {
  // BuiltInCapitals holds one row per country in the order of the country list, each with one name
  // per language of kCapitalLanguages; its Problems list, expected empty here, collects what the
  // reader found wrong in the built-in text.
  const TCapitalTable& table = BuiltInCapitals();
  EXPECT_TRUE(table.Problems.empty()) << table.Problems.front();
  ASSERT_EQ(table.Names.size(), static_cast<size_t>(CountryCount));
  for (int country = 0; country < CountryCount; ++country) {
    SCOPED_TRACE(CountryNames[country]);
    ASSERT_EQ(table.Names[static_cast<size_t>(country)].size(), std::size(kCapitalLanguages));
    for (const std::string& name : table.Names[static_cast<size_t>(country)]) EXPECT_FALSE(name.empty());
  }
  // CapitalNames gives one name per country index for a language; the same name twice would put
  // two rows with identical text in the capitals list.
  for (const char* language : kCapitalLanguages) {
    SCOPED_TRACE(language);
    const std::vector<std::string> names = CapitalNames(language);
    ASSERT_EQ(names.size(), static_cast<size_t>(CountryCount));
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "a capital named twice";
  }
  // The names of today, in the languages' own spelling.
  struct TNameCase {
    const char* Language;
    const char* Code;
    const char* Capital;
  } const kNames[] = {
      {"en", "AT", "Vienna"},   {"de", "AT", "Wien"},      {"en", "UA", "Kyiv"},      {"de", "UA", "Kyjiw"},
      {"pl", "UA", "Kijów"},    {"en", "MD", "Chișinău"},  {"en", "MK", "Skopje"},    {"en", "IS", "Reykjavík"},
      {"fr", "GR", "Athènes"},  {"es", "DK", "Copenhague"}, {"it", "HR", "Zagabria"}, {"nl", "HU", "Boedapest"},
      {"pl", "ES", "Madryt"},   {"en", "GB", "London"},
  };
  // A country's index is its position in kCountryIsoCodes, and the same index selects its entry in
  // CapitalNames.
  for (const TNameCase& c : kNames) {
    const auto code = std::find_if(std::begin(kCountryIsoCodes), std::end(kCountryIsoCodes),
                                   [&](const char* k) { return std::string(k) == c.Code; });
    ASSERT_NE(code, std::end(kCountryIsoCodes));
    EXPECT_EQ(CapitalNames(c.Language)[static_cast<size_t>(code - std::begin(kCountryIsoCodes))], c.Capital)
        << c.Language << " " << c.Code;
  }
  // A language the table does not have takes the English names.
  EXPECT_EQ(CapitalNames("sv"), CapitalNames("en"));
}

TEST(Capitals, ATableWithAFaultSaysWhere) {
  const std::string header = "# a comment\ncode\tde\ten\tes\tfr\tit\tnl\tpl\n";
  std::string whole = header;
  // Placeholder names a to g fill the seven language columns for every code, giving a table that
  // must read without problems, so each fault below is the only one in its text.
  for (const char* code : kCountryIsoCodes) whole += std::string(code) + "\ta\tb\tc\td\te\tf\tg\n";
  ASSERT_TRUE(ReadCapitalTable(whole).Problems.empty());
  struct TFaultCase {
    const char* What;
    std::string Text;
    const char* Problem;  // the first problem said
  } const kFaults[] = {
      {"other columns", "code\ten\n" + whole.substr(header.size()), "line 1: the columns are not code, de, en, es, fr, it, nl, pl"},
      {"a country twice", whole + "AT\ta\tb\tc\td\te\tf\tg\n", "line 42: AT is named twice"},
      {"no such country", whole + "XX\ta\tb\tc\td\te\tf\tg\n", "line 42: \"XX\" is not the code of a country of the list"},
      {"a name missing", header + "AL\ta\tb\t\td\te\tf\tg\n", "line 3: AL needs one name in each of the 7 languages"},
      {"a language short", header + "AL\ta\tb\tc\n", "line 3: AL needs one name in each of the 7 languages"},
      {"a country missing", header, "AL: no capital"},
      {"nothing", "", "no columns named"},
  };
  // Only the first problem is compared; a missing country is reported by its code with no line
  // number, and an empty text has no header at all.
  for (const TFaultCase& c : kFaults) {
    const TCapitalTable table = ReadCapitalTable(c.Text);
    ASSERT_FALSE(table.Problems.empty()) << c.What;
    EXPECT_EQ(table.Problems.front(), c.Problem) << c.What;
  }
}

// ---- the flags ----

// Not blank: the picture covers its whole place and shows more than one colour.
void ExpectDrawn(const QPixmap& picture, int scale, const std::string& what) {
  ASSERT_FALSE(picture.isNull()) << what;
  EXPECT_EQ(picture.devicePixelRatio(), scale) << what;
  const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(image.size(), QSize(36 * scale, 27 * scale)) << what << ": drawn in the screen's own pixels";
  int opaque = 0;
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (qAlpha(pixel) == 255) ++opaque;
      colours.insert(pixel);
    }
  EXPECT_EQ(opaque, image.width() * image.height()) << what;
  EXPECT_GE(colours.size(), 2) << what;
}

// Every country has its own flag file in the resources and a picture at scales 1 and 2; the
// indexes just outside 0 to CountryCount - 1 give a null picture.
TEST(Flags, EveryFlagIsBuiltInAndDrawnAtScaleOneAndTwo) {
  std::set<QString> files;
  for (int country = 0; country < CountryCount; ++country) {
    SCOPED_TRACE(CountryNames[country]);
    files.insert(FlagFile(country));
    ASSERT_TRUE(QFile::exists(FlagFile(country))) << FlagFile(country).toStdString();
    for (const int scale : {1, 2}) ExpectDrawn(FlagPicture(country, 27, scale), scale, "scale " + std::to_string(scale));
  }
  EXPECT_EQ(files.size(), static_cast<size_t>(CountryCount)) << "a flag of its own for every country";
  EXPECT_TRUE(QFile::exists(QStringLiteral(":/orvanto/flags/LICENSE"))) << "flag-icons' licence goes with them";
  EXPECT_TRUE(FlagPicture(-1, 27, 1).isNull());
  EXPECT_TRUE(FlagPicture(CountryCount, 27, 1).isNull());
  // The same flags at twice the scale: four device pixels in the place of one, each drawn (the
  // 2x picture is no enlarged copy of the 1x one: its pixels do not come in equal pairs).
  const QImage uk = FlagPicture(38, 27, 2).toImage();
  int unlikePairs = 0;
  for (int y = 0; y < uk.height(); ++y)
    for (int x = 0; x + 1 < uk.width(); x += 2) unlikePairs += uk.pixel(x, y) != uk.pixel(x + 1, y);
  EXPECT_GT(unlikePairs, 0);
}

// ---- rounds in the window ----

// What the quiz says in a subject, written out as a learner reads it; %1.. as in the texts.
struct TSubjectWords {
  const char* Language;
  const char* CapitalFindQuestion, *CapitalFindRight, *CapitalFindWrong, *CapitalFindFinished;
  const char* CapitalIdentifyQuestion, *CapitalIdentifyRight, *CapitalIdentifyWrong, *CapitalIdentifyFinished;
  const char* FlagFindQuestion, *FlagFindRight, *FlagFindWrong, *FlagFindFinished;
  const char* FlagIdentifyQuestion, *FlagIdentifyRight, *FlagIdentifyWrong, *FlagIdentifyFinished;
  const char* CapitalPointed, *FlagPointed;
};

// One entry each for English and German; each entry runs every SubjectRound test once.
const TSubjectWords kSubjectWords[] = {
    {"en", "%1. Click the country whose capital is %2.", "Yes! %2 is the capital of %1.",
     "Sorry - %2 is the capital of %1.", "You have finished the Find Capitals quiz.",
     "%1. Pick the highlighted country's capital in the list.", "Yes! The capital of %1 is %2.",
     "Sorry - the capital of %1 is %2.", "You have finished the Identify Capitals quiz.",
     "%1. Click the country of this flag.", "Yes! That was the flag of %1.",
     "Sorry - that was the flag of %1.", "You have finished the Find Flags quiz.",
     "%1. Pick the highlighted country's flag in the list.", "Yes! That is the flag of %1.",
     "Sorry - you picked the flag of %3.", "You have finished the Identify Flags quiz.",
     "The capital of %1 is %2.", "The flag of %1."},
    {"de", "%1. Klicke auf das Land mit der Hauptstadt %2.", "Ja, richtig! %2 ist die Hauptstadt von %1.",
     "Leider falsch: %2 ist die Hauptstadt von %1.", "„Hauptstädte finden“ ist geschafft.",
     "%1. Wähle in der Liste die Hauptstadt des markierten Landes.", "Ja, richtig! Die Hauptstadt von %1 ist %2.",
     "Nein, die Hauptstadt von %1 ist %2.", "„Hauptstädte nennen“ ist geschafft.",
     "%1. Klicke auf das Land dieser Flagge.", "Ja, richtig! Das war die Flagge von %1.",
     "Leider falsch: Das war die Flagge von %1.", "Das Quiz „Flaggen finden“ ist geschafft.",
     "%1. Wähle in der Liste die Flagge des markierten Landes.", "Ja, richtig! Das ist die Flagge von %1.",
     "Nein, das ist die Flagge von %3.", "Das Quiz „Flaggen nennen“ ist geschafft.",
     "Die Hauptstadt von %1 ist %2.", "Die Flagge von %1."},
};

// Google Test uses this to print a parameter, so failure messages name the language instead of
// dumping the struct.
void PrintTo(const TSubjectWords& words, std::ostream* out) { *out << words.Language; }

// Opens the main window in the parameter's language and keeps that language's capitals; languages
// other than English also need the ISO code data before the window opens.
class SubjectRound : public ::testing::TestWithParam<TSubjectWords>, protected TLocalisedWindow {
 protected:
  void SetUp() override {
    if (std::string(GetParam().Language) != "en") ORVANTO_NEEDS_ISO_CODES();
    OpenIn(GetParam().Language);
    Capitals = CapitalNames(GetParam().Language);
    Quiz = Form->Quiz.get();
  }
  void TearDown() override { Close(); }

  // Triggers the subject's menu action, indexed by the enum value, the same path a learner's click
  // takes; the assertion stops the test if the controller did not switch.
  void Choose(TSubject subject) {
    Form->Teaching->actSubjects[static_cast<size_t>(subject)]->trigger();
    ASSERT_EQ(Quiz->Subject, subject);
  }
  const std::string& Capital(int country) const { return Capitals[static_cast<size_t>(country)]; }
  const std::string& Country(int country) const { return Names[static_cast<size_t>(country)]; }
  // A feedback or question text: %1 the country asked (or the question's number), %2 its
  // capital, %3 the country answered, %4 its capital.
  static std::string Fill(const char* text, const std::vector<std::string>& args) { return FillNumbered(text, args); }
  // Every feedback gets all four values, so a text may use any of them: %1 the asked country, %2
  // its capital, %3 the answered country, %4 its capital.
  std::string Feedback(const char* text, int asked, int given) const {
    return Fill(text, {Country(asked), Capital(asked), Country(given), Capital(given)});
  }
  // Linear search over the list rows; -1 when no row shows the country.
  int RowOfCountry(int country) const {
    for (int row = 0; row < List->count(); ++row)
      if (CountryOfRow(row) == country) return row;
    return -1;
  }
  TFormQuizView& View() const { return *Form->QuizView; }

  // Plays a whole Find round on the map: every fourth answer wrong. Returns the countries
  // missed; checks each question with questionText(turn, asked) and each feedback.
  template <class TQuestion>
  std::set<int> PlayFind(const TQuestion& question, const char* right, const char* wrong, const char* finished) {
    Form->rbFind->click();
    std::set<int> asked, missed;
    std::string feedback;
    for (int turn = 0; turn < CountryCount; ++turn) {
      const int country = Quiz->AskedIndex();
      asked.insert(country);
      const std::string q = question(turn, country);
      // After the first turn the line shows the last feedback followed by the new question, joined
      // as Shown joins them.
      EXPECT_EQ(Instructions(), turn == 0 ? q : Shown(feedback, q));
      // Turns 1, 5, 9 and so on up to 37 are answered wrong: 10 of 39, so the final score line
      // reads 29 right out of 39 turns with 0 to go.
      const bool answerRight = turn % 4 != 1;
      // Adding 7 modulo CountryCount always gives another country, since 7 is not a multiple of
      // 39.
      const int given = answerRight ? country : (country + 7) % CountryCount;
      ClickMap(CountryPoint(given));
      // After a fatal failure inside ClickMap the round stops here instead of playing on.
      if (::testing::Test::HasFatalFailure()) return missed;
      EXPECT_EQ(Quiz->Turn, turn + 1);
      feedback = Feedback(answerRight ? right : wrong, country, given);
      if (!answerRight) missed.insert(country);
    }
    // asked is a set, so 39 entries mean no country came twice.
    EXPECT_EQ(asked.size(), static_cast<size_t>(CountryCount)) << "every country asked once";
    EXPECT_EQ(Instructions(), Shown(feedback, finished));
    EXPECT_EQ(Score(), ScoreLine(CountryCount - static_cast<int>(missed.size()), 39, 0));
    return missed;
  }
  // Plays a whole Identify round in the list: the learner picks the row of the highlighted
  // country; every fourth answer the row five further down.
  std::set<int> PlayIdentify(const char* question, const char* right, const char* wrong, const char* finished) {
    Form->rbIdentify->click();
    std::set<int> missed;
    std::string feedback;
    for (int turn = 0; turn < CountryCount; ++turn) {
      EXPECT_TRUE(Room->HasHighlight);
      // The highlighted nation is turned into a list index, which must be the country the
      // controller asks about.
      const int country = TWorld::ListIndexFromNation(Room->Highlighted);
      EXPECT_EQ(country, Quiz->AskedIndex());
      // The Identify question carries only the turn's number, counted from 1.
      const std::string q = Fill(question, {std::to_string(turn + 1)});
      EXPECT_EQ(Instructions(), turn == 0 ? q : Shown(feedback, q));
      const bool answerRight = turn % 4 != 1;
      // The wrong answer is the row five below the right one, wrapping past the last row; as the
      // list has one row per country, that row always shows another country.
      const int row = answerRight ? RowOfCountry(country) : (RowOfCountry(country) + 5) % CountryCount;
      const int given = CountryOfRow(row);
      ClickListItem(row);
      EXPECT_EQ(Quiz->Turn, turn + 1);
      feedback = Feedback(answerRight ? right : wrong, country, given);
      if (!answerRight) missed.insert(country);
    }
    EXPECT_EQ(Instructions(), Shown(feedback, finished));
    EXPECT_EQ(Score(), ScoreLine(CountryCount - static_cast<int>(missed.size()), 39, 0));
    std::set<int> marked;
    // Rows are turned back into countries, so the comparison with the missed set does not depend
    // on the list's order.
    for (const int row : Marked()) marked.insert(CountryOfRow(row));
    EXPECT_EQ(marked, missed) << "the rows of the countries missed are marked";
    return missed;
  }

  std::vector<std::string> Capitals;
  TQuizController* Quiz = nullptr;
};

// In Capitals the rows show the capitals, each country once, ordered by a QCollator for the
// language, so accents and case sort as that language sorts them.
TEST_P(SubjectRound, CapitalsTheListShowsTheCapitalsSortedForTheLanguage) {
  Choose(TSubject::Capitals);
  ASSERT_EQ(List->count(), CountryCount);
  QCollator collator{QLocale(QString::fromLatin1(GetParam().Language))};
  std::set<int> countries;
  for (int row = 0; row < CountryCount; ++row) {
    const int country = CountryOfRow(row);
    countries.insert(country);
    EXPECT_EQ(Name(row), Capital(country));
    if (row > 0) {
      EXPECT_LE(collator.compare(QString::fromStdString(Name(row - 1)), QString::fromStdString(Name(row))), 0)
          << Name(row - 1) << " before " << Name(row);
    }
  }
  EXPECT_EQ(countries.size(), static_cast<size_t>(CountryCount));
  // Explore: the country pointed at and its capital; a capital picked in the list shows its
  // country on the map and says the same.
  const int austria = 1;
  // Country 1, named austria here, pointed at on the map selects its capital's row and shows
  // CapitalPointed filled with the country and its capital.
  HoverMap(CountryPoint(austria));
  EXPECT_EQ(Selected(), RowOfCountry(austria));
  EXPECT_EQ(Instructions(), Fill(GetParam().CapitalPointed, {Country(austria), Capital(austria)}));
  // Moving to the sea clears the pointed country and brings back the subject's Explore hint.
  HoverMap(kSea);
  EXPECT_EQ(Instructions(), SubjectText(TSubjectText::CapitalsExplore));
  // Picking a list row goes the other way: the map highlights the nation of country 38 and the
  // same kind of text appears.
  ClickListItem(RowOfCountry(38));
  EXPECT_EQ(Room->Highlighted, TWorld::NationFromListIndex(38));
  EXPECT_EQ(Instructions(), Fill(GetParam().CapitalPointed, {Country(38), Capital(38)}));
  // Back to the countries, everything as it was.
  Choose(TSubject::Countries);
  EXPECT_EQ(Instructions(), LocalResText(kResExploreHint));
  for (int row = 0; row < CountryCount; ++row) EXPECT_EQ(Name(row), Country(CountryOfRow(row)));
}

// A capitals Find question gives its number and the capital; the learner clicks that capital's
// country on the map.
TEST_P(SubjectRound, CapitalsAWholeFindRound) {
  const TSubjectWords& words = GetParam();
  Choose(TSubject::Capitals);
  PlayFind(
      [&](int turn, int country) { return Fill(words.CapitalFindQuestion, {std::to_string(turn + 1), Capital(country)}); },
      words.CapitalFindRight, words.CapitalFindWrong, words.CapitalFindFinished);
}

TEST_P(SubjectRound, CapitalsAWholeIdentifyRound) {
  const TSubjectWords& words = GetParam();
  Choose(TSubject::Capitals);
  PlayIdentify(words.CapitalIdentifyQuestion, words.CapitalIdentifyRight, words.CapitalIdentifyWrong,
               words.CapitalIdentifyFinished);
}

// In Flags the Find question gives only its number; the flag is shown in its own label at the left
// edge of the instruction line, which then starts right of the flag and keeps its right edge. The
// flag's scale is the screen's device pixel ratio rounded, at least 1, so the label's pixmap must
// equal the picture drawn at that scale.
TEST_P(SubjectRound, FlagsAWholeFindRoundShowsEachFlagBesideTheQuestion) {
  const TSubjectWords& words = GetParam();
  Choose(TSubject::Flags);
  const QRect line = Form->lblInstructions->geometry();
  const int scale = std::max(1, qRound(Form->screen()->devicePixelRatio()));
  PlayFind(
      [&](int turn, int country) {
        // The question's flag, drawn for the screen, at the start of the line, which makes room.
        EXPECT_EQ(View().InstructionFlag(), country);
        const QLabel* flag = View().FlagLabel();
        EXPECT_TRUE(flag && flag->isVisible());
        if (flag) {
          EXPECT_EQ(flag->pixmap().toImage(), FlagPicture(country, 27, scale).toImage());
          EXPECT_EQ(flag->geometry().left(), line.left());
          EXPECT_LT(flag->geometry().right(), Form->lblInstructions->geometry().left());
          EXPECT_EQ(Form->lblInstructions->geometry().right(), line.right());
        }
        // The list names no country: that would be the answer.
        EXPECT_EQ(Selected(), -1);
        return Fill(words.FlagFindQuestion, {std::to_string(turn + 1)});
      },
      words.FlagFindRight, words.FlagFindWrong, words.FlagFindFinished);
  // With the round over no flag is set, the label is hidden and the instruction label has its
  // first geometry back.
  EXPECT_EQ(View().InstructionFlag(), -1);
  EXPECT_FALSE(View().FlagLabel()->isVisible());
  EXPECT_EQ(Form->lblInstructions->geometry(), line) << "the line has its whole width again";
}

// The Flags list keeps the country names in the countries' order and draws a 12-pixel-high flag
// before each name; the first three rows are checked in a grab of the list.
TEST_P(SubjectRound, FlagsAWholeIdentifyRoundInAListOfFlagsWithTheNames) {
  const TSubjectWords& words = GetParam();
  Choose(TSubject::Flags);
  // The list: the names sorted as for the countries, each with its flag before it.
  for (int row = 0; row < CountryCount; ++row) EXPECT_EQ(Name(row), Country(CountryOfRow(row)));
  // Processing events lets the list lay out and paint before it is grabbed.
  QCoreApplication::processEvents();
  const QImage shown = List->grab().toImage();
  // The grab is in device pixels, so logical points are multiplied by the list's rounded device
  // pixel ratio.
  const int scale = std::max(1, qRound(List->devicePixelRatioF()));
  for (int row = 0; row < 3; ++row) {
    const QRect place = List->visualItemRect(List->item(row));
    const QImage flag = FlagPicture(CountryOfRow(row), 12, scale).toImage();
    // Sample the flag's pixels where the list drew it (2 pixels in, centred in the row).
    for (const QPoint p : {QPoint(3, 3), QPoint(8, 6), QPoint(13, 9)}) {
      // The three sample points lie inside the flag; each is read from the flag picture at its own
      // scale.
      const QRgb want = flag.pixel(p * scale);
      // Item rects are in viewport coordinates while the grab covers the whole list widget, frame
      // included, hence the mapping.
      const QPoint at = List->viewport()->mapTo(List, QPoint(place.left() + 2, place.top() + 1) + p);
      const QRgb got = shown.pixel(at * scale);
      // The colours may differ by at most 24, summed over red, green and blue.
      EXPECT_LE(std::abs(qRed(want) - qRed(got)) + std::abs(qGreen(want) - qGreen(got)) + std::abs(qBlue(want) - qBlue(got)), 24)
          << Name(row) << " at " << p.x() << "," << p.y();
    }
  }
  PlayIdentify(words.FlagIdentifyQuestion, words.FlagIdentifyRight, words.FlagIdentifyWrong,
               words.FlagIdentifyFinished);
  // Explore shows the flag of the country pointed at beside its words.
  Form->rbExplore->click();
  EXPECT_EQ(Instructions(), SubjectText(TSubjectText::FlagsExplore));
  HoverMap(CountryPoint(11));
  EXPECT_EQ(View().InstructionFlag(), 11);
  EXPECT_EQ(Instructions(), Fill(words.FlagPointed, {Country(11)}));
  HoverMap(kSea);
  EXPECT_EQ(View().InstructionFlag(), -1);
}

// Tests are named by the parameter's language, such as en and de.
INSTANTIATE_TEST_SUITE_P(EnglishAndGerman, SubjectRound, ::testing::ValuesIn(kSubjectWords),
                         [](const ::testing::TestParamInfo<TSubjectWords>& param) { return std::string(param.param.Language); });

// ---- every text fits, in every language ----

class SubjectTexts : public ::testing::TestWithParam<std::string>, protected TLocalisedWindow {
 protected:
  void SetUp() override { OpenIn(GetParam()); }
  void TearDown() override { Close(); }
  // Width in pixels of the text in the instruction label's font.
  int Width(const std::string& text) const {
    return QFontMetrics(Form->lblInstructions->font()).horizontalAdvance(QString::fromStdString(text));
  }
  // The lines the instruction label needs for its text; whatever needs more than two is cut.
  bool Fits() const {
    const QLabel* label = Form->lblInstructions;
    const QFontMetrics metrics(label->font());
    const QRect needed = metrics.boundingRect(label->contentsRect(), int(label->alignment() | Qt::TextWordWrap), label->text());
    // The needed height is divided by the line spacing, rounding up: 40 pixels at 17 per line
    // gives (40 + 16) / 17 = 3 lines, which fails; the label's own heightForWidth must also fit
    // its height.
    return (needed.height() + metrics.lineSpacing() - 1) / metrics.lineSpacing() <= 2 &&
           label->heightForWidth(label->width()) <= label->height();
  }
};

// Each feedback with the names that make it widest, then the widest question that can follow
// it, or the end of the round with the round on the map: two lines, the feedback's and the
// question's. The list's names and capitals fit the list, drawn narrower if need be, as the
// countries' names are; Explore's texts fit the line.
TEST_P(SubjectTexts, EveryQuestionFeedbackAndExploreTextFitsTheInstructionLine) {
  TQuizController& quiz = *Form->Quiz;
  const std::vector<std::string> capitals = CapitalNames(GetParam());
  const std::string legend = TeachText(TTeachText::RoundOnMap);
  const auto widest = [&](const std::vector<std::string>& names) {
    return *std::max_element(names.begin(), names.end(), [&](const auto& a, const auto& b) { return Width(a) < Width(b); });
  };
  struct TCase {
    TSubject Subject;
    int Mode;
    TSubjectText Question, Right, Wrong, Finished;
  } const kCases[] = {
      {TSubject::Capitals, 1, TSubjectText::CapitalFindQuestion, TSubjectText::CapitalFindRight,
       TSubjectText::CapitalFindWrong, TSubjectText::CapitalFindFinished},
      {TSubject::Capitals, 2, TSubjectText::CapitalIdentifyQuestion, TSubjectText::CapitalIdentifyRight,
       TSubjectText::CapitalIdentifyWrong, TSubjectText::CapitalIdentifyFinished},
      {TSubject::Flags, 1, TSubjectText::FlagFindQuestion, TSubjectText::FlagFindRight, TSubjectText::FlagFindWrong,
       TSubjectText::FlagFindFinished},
      {TSubject::Flags, 2, TSubjectText::FlagIdentifyQuestion, TSubjectText::FlagIdentifyRight,
       TSubjectText::FlagIdentifyWrong, TSubjectText::FlagIdentifyFinished},
  };
  for (const TCase& c : kCases) {
    SCOPED_TRACE(std::string(SubjectKey(c.Subject)) + (c.Mode == 1 ? " Find" : " Identify"));
    // The subject is chosen directly, then Find for mode 1 or Identify for mode 2.
    Form->Teaching->ChooseSubject(c.Subject);
    (c.Mode == 1 ? Form->rbFind : Form->rbIdentify)->click();
    // The flag beside a Find question takes its room first.
    for (const TSubjectText feedbackText : {c.Right, c.Wrong}) {
      std::string words;
      // Every asked and answered pair is tried: for the right text only the 39 pairs of a country
      // with itself, for the wrong text the 1482 others; the widest result in the label's font is
      // kept.
      for (int a = 0; a < CountryCount; ++a)
        for (int g = 0; g < CountryCount; ++g) {
          if ((a == g) != (feedbackText == c.Right)) continue;
          const std::string text = SubjectText(feedbackText, {Names[size_t(a)], capitals[size_t(a)], Names[size_t(g)], capitals[size_t(g)]});
          if (Width(text) > Width(words)) words = text;
        }
      // The widest question uses 39, the largest question number, and the widest capital; the flag
      // questions do not use %2.
      const std::string question = SubjectText(c.Question, {"39", widest(capitals)});
      for (const bool end : {false, true}) {
        // With end set, the round-on-map legend follows the Finished text in place of a question.
        quiz.RoundOnMapText = end ? legend : std::string();
        // Country 0's flag stands for any flag: in a Flags Find question the flag label takes its
        // room from the line first, as in the round above.
        Form->QuizView->SetInstructionFlag(c.Subject == TSubject::Flags && c.Mode == 1 && !end ? 0 : -1);
        // Feedback that is itself wider than the line is joined with a space so that it wraps;
        // otherwise a line break puts the question on the second line. Fits then allows two lines
        // at most, and the next checks want each part within the line's width on its own.
        Form->QuizView->SetInstructions(words + (Width(words) > Form->lblInstructions->width() ? " " : "\r\n") +
                                        (end ? SubjectText(c.Finished) + " " + legend : question));
        EXPECT_TRUE(Fits()) << Instructions();
        EXPECT_LE(Width(words), Form->lblInstructions->width()) << words << " keeps its line to itself";
        EXPECT_LE(Width(end ? SubjectText(c.Finished) + " " + legend : question), Form->lblInstructions->width())
            << (end ? SubjectText(c.Finished) : question);
      }
    }
    // The legend is cleared and Explore chosen before the next case, so each starts from the same
    // state.
    quiz.RoundOnMapText.clear();
    Form->rbExplore->click();
  }
  // Explore's texts, the longest capital and the flag with the longest name.
  Form->Teaching->ChooseSubject(TSubject::Capitals);
  EXPECT_TRUE(Fits()) << Instructions();
  for (int i = 0; i < CountryCount; ++i) {
    Form->QuizView->SetInstructions(SubjectText(TSubjectText::CapitalPointed, {Names[size_t(i)], capitals[size_t(i)]}));
    EXPECT_TRUE(Fits()) << Instructions();
  }
  Form->Teaching->ChooseSubject(TSubject::Flags);
  EXPECT_TRUE(Fits()) << Instructions();
  Form->QuizView->SetInstructionFlag(0);
  Form->QuizView->SetInstructions(SubjectText(TSubjectText::FlagPointed, {widest(Names)}));
  EXPECT_TRUE(Fits()) << Instructions();
  Form->QuizView->SetInstructionFlag(-1);
  // The window keeps its size below the menu bar.
  EXPECT_EQ(Form->Teaching->pnlClient->size(), QSize(579, 408));
}

// English and the six translations.
INSTANTIATE_TEST_SUITE_P(EnglishAndEveryTranslation, SubjectTexts,
                         ::testing::Values("en", "de", "fr", "es", "it", "pl", "nl"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

// ---- the subject kept, progress per subject ----

class SubjectKept : public ::testing::Test, protected TMainWindowDriver {
 protected:
  // Each Make builds a new main window on the same settings and progress files, so a second Make
  // stands for the next start of the program; the clock reads Now, which the tests move forward to
  // make cards due.
  void SetUp() override {
    ResetGlobals();
    Folder = MakeMapFolder("Subjects-");
    SettingsFile = QString::fromStdString(Folder + "settings/Orvanto.ini");
    ProgressFile = Folder + "data/progress.json";
  }
  void TearDown() override {
    CloseWindow();
    Settings.reset();
  }
  void Make() {
    // The old window goes before a new store is opened on the same settings file.
    Form.reset();
    Settings = std::make_unique<TSettingsStore>(SettingsFile);
    TFormMain::TServices services = StillServices(Boxes);
    services.Teaching.ProgressFile = ProgressFile;
    // Capturing this lets the running window see later changes to Now.
    services.Teaching.Clock = [this] { return Now; };
    services.Teaching.Settings = Settings.get();
    // The scheduler runs nothing, so no delayed demonstration starts during a test.
    services.Teaching.ShowMeScheduler = [](int, std::function<void()>) {};
    OpenWindow(services);
    // Stopping the tick timer keeps timed updates out of the checks.
    Form->tmrTick->stop();
    Quiz = Form->Quiz.get();
  }
  QJsonObject ProgressJson() const {
    // The file is read whole and parsed; text that is not a JSON object gives an empty object.
    const std::vector<uint8_t> bytes = ReadWholeFile(ProgressFile);
    return QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()))).object();
  }

  TLocalZone Zone{kCentralEurope};
  TClockTime Now = Utc(2025, 3, 5, 9);
  std::string Folder, ProgressFile;
  QString SettingsFile;
  std::unique_ptr<TSettingsStore> Settings;
  TFakeAppBoxes Boxes;
  TFakeDialogs EngineDialogs;
  TFakeAppServices EngineServices;
  TQuizController* Quiz = nullptr;
};

// Countries is checked and chosen at first, and no Subject key exists until a subject is picked.
// Each pick writes its key at once; the next start restores the subject, its checked action and
// its list, and the first row shows which list it is: capitals sorted by their names, flags and
// countries by the country names.
TEST_F(SubjectKept, TheSubjectIsKeptForTheNextStartAndCountriesIsTheDefault) {
  Make();
  const std::vector<QAction*>& subjects = Form->Teaching->actSubjects;
  ASSERT_EQ(subjects.size(), 3u);
  EXPECT_TRUE(subjects[0]->isChecked()) << "Countries at first";
  EXPECT_EQ(Quiz->Subject, TSubject::Countries);
  std::string kept;
  EXPECT_FALSE(Settings->ReadString(kOrvantoKey, "Subject", kept)) << "nothing written before the learner chooses";

  struct TStep {
    TSubject Subject;
    const char* Key;
    const char* FirstRow;  // the list's first row in English
  } const kSteps[] = {{TSubject::Capitals, "capitals", "Amsterdam"},
                      {TSubject::Flags, "flags", "Albania"},
                      {TSubject::Countries, "countries", "Albania"}};
  for (const TStep& step : kSteps) {
    SCOPED_TRACE(step.Key);
    Form->Teaching->actSubjects[static_cast<size_t>(step.Subject)]->trigger();
    ASSERT_TRUE(Settings->ReadString(kOrvantoKey, "Subject", kept));
    EXPECT_EQ(kept, step.Key);
    Make();
    EXPECT_EQ(Quiz->Subject, step.Subject);
    EXPECT_TRUE(Form->Teaching->actSubjects[static_cast<size_t>(step.Subject)]->isChecked());
    EXPECT_EQ(Name(0), step.FirstRow);
  }
  // A value the program does not know is the countries.
  Settings->WriteString(kOrvantoKey, "Subject", "rivers");
  // An unknown stored key starts in Countries with its Explore hint.
  Make();
  EXPECT_EQ(Quiz->Subject, TSubject::Countries);
  EXPECT_EQ(Instructions(), LocalResText(kResExploreHint));
}

// Progress is stored per subject and mode: the two capitals answered go to "capitals-find", the
// right one in box 2 and the missed one in box 1, while the countries' "find" stays empty.
TEST_F(SubjectKept, ProgressPractiseDueAndMistakesFollowTheSubject) {
  Make();
  TFormTeaching& tools = *Form->Teaching;
  tools.ChooseSubject(TSubject::Capitals);
  // CountryName still names the country while Capitals is chosen.
  EXPECT_EQ(Form->CountryName(1), "Austria") << "the export names the countries, not their capitals";
  Form->rbFind->click();
  // Two capitals: one right, one missed.
  const int first = Quiz->AskedIndex();
  ClickMap(CountryPoint(first));
  const int second = Quiz->AskedIndex();
  // Clicking the country 7 further on answers wrong.
  ClickMap(CountryPoint((second + 7) % CountryCount));
  const QJsonObject file = ProgressJson();
  EXPECT_TRUE(file.value("find").toObject().isEmpty()) << "the countries' boxes are untouched";
  const QJsonObject capitals = file.value("capitals-find").toObject();
  EXPECT_EQ(capitals.size(), 2);
  EXPECT_EQ(capitals.value(CountryNames[first]).toObject().value("box").toInt(), 2);
  EXPECT_EQ(capitals.value(CountryNames[second]).toObject().value("box").toInt(), 1);
  EXPECT_EQ(tools.Session().Progress().Card(TSubject::Capitals, TQuizKind::Find, second).Box, 1);

  // Practise my mistakes: the capital missed, asked as a capital.
  ASSERT_TRUE(tools.actPractiseMistakes->isEnabled());
  // Practise my mistakes asks the missed country again, still as a capital question, numbered 1.
  tools.actPractiseMistakes->trigger();
  EXPECT_EQ(Quiz->AskedIndex(), second);
  EXPECT_EQ(Quiz->Subject, TSubject::Capitals);
  EXPECT_EQ(Instructions(), "1. Click the country whose capital is " + CapitalNames("en")[size_t(second)] + ".");

  // The next day: due in the capitals, nothing due in the countries or the flags.
  Now = Utc(2025, 3, 6, 9);
  // A day later both capitals' cards are due, and the restart comes back in Capitals, the saved
  // subject.
  Make();
  EXPECT_EQ(Quiz->Subject, TSubject::Capitals);
  Form->Teaching->actPractiseDue->trigger();
  // Two turns in all, and the missed card comes first.
  EXPECT_EQ(Score(), "0 right out of 0 turns, 2 turns to go");
  EXPECT_EQ(Quiz->AskedIndex(), second) << "the miss first";
  // Leaving the round and clearing the boxes means only the box shown for Flags is counted.
  Form->rbExplore->click();
  Boxes.Boxes.clear();
  Form->Teaching->ChooseSubject(TSubject::Flags);
  Form->Teaching->actPractiseDue->trigger();
  // Flags has no cards yet, so practising due cards shows one box instead of starting a round.
  ASSERT_EQ(Boxes.Boxes.size(), 1u);
  EXPECT_EQ(Boxes.Boxes[0].Text, "No country is due for practice in Find countries yet: play a round first.");
}

}  // namespace
}  // namespace orv::test
