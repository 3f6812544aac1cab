// The program's translations: every translation source finished and up to date with the
// program's texts, each translation keeping the English text's placeholders (numbered for the
// string table's texts), shortcut letter and columns; the plural forms of the score line;
// English exactly as built in, also when a translation is missing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "LanguageTestSupport.h"
#include "ReversingTranslator.h"
#include "app/Language.h"
#include "app/ProgramTexts.h"
#include "app/KnowledgeTexts.h"
#include "app/SpeechTexts.h"
#include "app/TeachTexts.h"
#include "app/TextArgs.h"
#include "foundation/ResText.h"
#include "foundation/Text.h"

namespace orv::test {
namespace {

// The string table's texts the learner reads: each is translated.
constexpr uint16_t kLearnerTexts[] = {kResMonochrome,      kResSixteenColours, kResFileNotFound,  kResExploreHint,
                                      kResFindQuestion,    kResIdentifyQuestion, kResFindRight,   kResFindWrong,
                                      kResFindFinished,    kResIdentifyRight,  kResIdentifyWrong, kResIdentifyFinished};

// One message of a translation source.
struct TMessage {
  QString Context;
  QString Source;
  QString Comment;
  bool Numerus = false;
  QString Type;                // the translation's type: "" when finished
  QStringList Translations;    // one, or the plural forms
  // What identifies the message to the translation tools.
  QString Key() const { return Context + u'|' + Source + u'|' + Comment; }
};

struct TSource {
  QString Language;
  std::vector<TMessage> Messages;
};

// Reads a translation source; fails the test on XML it cannot read.
TSource ReadSource(const QString& fileName) {
  TSource source;
  QFile file(fileName);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
  QXmlStreamReader xml(&file);
  QString context;
  TMessage message;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) {
      if (xml.isEndElement() && xml.name() == u"message") source.Messages.push_back(message);
      continue;
    }
    const QStringView name = xml.name();
    if (name == u"TS") {
      source.Language = xml.attributes().value(QLatin1String("language")).toString();
    } else if (name == u"name") {
      context = xml.readElementText();
    } else if (name == u"message") {
      message = TMessage{};
      message.Context = context;
      message.Numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
    } else if (name == u"source") {
      message.Source = xml.readElementText();
    } else if (name == u"comment") {
      message.Comment = xml.readElementText();
    } else if (name == u"translation") {
      message.Type = xml.attributes().value(QLatin1String("type")).toString();
      if (!message.Numerus) message.Translations << xml.readElementText();
    } else if (name == u"numerusform") {
      message.Translations << xml.readElementText();
    }
  }
  EXPECT_FALSE(xml.hasError()) << fileName.toStdString() << ": " << xml.errorString().toStdString();
  return source;
}

QString SourceFile(const std::string& language) {
  return QString::fromUtf8(ORVANTO_SOURCE_DIR) + QStringLiteral("/translations/orvanto_") +
         QString::fromStdString(language) + QStringLiteral(".ts");
}

// The placeholders of a text: the printf ones (%s, %d) in their order, since the program fills
// them in order, then Qt's (%n, %1...) in any order.
QStringList Placeholders(const QString& text) {
  QStringList ordered;
  QStringList numbered;
  static const QRegularExpression pattern(QStringLiteral("%([sd]|n|[1-9])"));
  for (const QRegularExpressionMatch& match : pattern.globalMatch(text)) {
    const QString found = match.captured(0);
    (found == u"%s" || found == u"%d" ? ordered : numbered) << found;
  }
  numbered.sort();
  return ordered + QStringList{QStringLiteral("|")} + numbered;
}

// A string table text with its n-th %s or %d written %n, as its translation must place them.
QString Numbered(const QString& english) {
  QString out;
  int n = 0;
  for (qsizetype i = 0; i < english.size(); ++i) {
    if (english[i] == u'%' && i + 1 < english.size() && (english[i + 1] == u's' || english[i + 1] == u'd')) {
      out += u'%' + QString::number(++n);
      ++i;
    } else {
      out += english[i];
    }
  }
  return out;
}

// The placeholders a message's translation must have.
QStringList ExpectedPlaceholders(const TMessage& message) {
  return Placeholders(message.Context == QLatin1String(kResTextContext) ? Numbered(message.Source) : message.Source);
}

// The letters marked as menu shortcuts ("&Quiz"), not a literal ampersand ("Help & About").
int ShortcutMarks(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("&[^ &]"));
  return static_cast<int>(text.count(pattern));
}

// The number of plural forms Qt's translations have for a language.
int PluralForms(const std::string& language) { return language == "pl" ? 3 : 2; }

TEST(Translations, EverySourceIsFinishedAndKeepsTheEnglishPlaceholders) {
  for (const std::string& language : kTranslatedLanguages) {
    SCOPED_TRACE(language);
    const TSource source = ReadSource(SourceFile(language));
    EXPECT_EQ(source.Language.toStdString(), language);
    ASSERT_FALSE(source.Messages.empty());
    for (const TMessage& message : source.Messages) {
      const std::string what = message.Context.toStdString() + ": " + message.Source.toStdString();
      EXPECT_TRUE(message.Type.isEmpty()) << "translation " << message.Type.toStdString() << ": " << what;
      ASSERT_EQ(message.Translations.size(), message.Numerus ? PluralForms(language) : 1) << what;
      for (const QString& translation : message.Translations) {
        EXPECT_FALSE(translation.trimmed().isEmpty()) << what;
        EXPECT_EQ(Placeholders(translation), ExpectedPlaceholders(message))
            << what << "\n  translated: " << translation.toStdString();
        EXPECT_EQ(ShortcutMarks(translation), ShortcutMarks(message.Source)) << translation.toStdString();
        EXPECT_EQ(translation.count(u'\n'), message.Source.count(u'\n')) << translation.toStdString();
      }
    }
  }
}

TEST(Translations, ThePlaceholderCheckFindsAMissingOrAnUnusedPlaceholder) {
  EXPECT_EQ(Placeholders("%d. Finde auf der Karte: %s"), Placeholders("%d. Click %s on the map."));
  EXPECT_NE(Placeholders("%d. Finde auf der Karte."), Placeholders("%d. Click %s on the map."));
  EXPECT_NE(Placeholders("%s. Finde %d"), Placeholders("%d. Click %s on the map.")) << "the order counts";
  EXPECT_EQ(Placeholders("%2 und %1, %n"), Placeholders("%n right out of %1, %2"));
  EXPECT_NE(Placeholders("%n richtig von %1"), Placeholders("%n right out of %1, %2"));
  EXPECT_NE(Placeholders("%n richtig von %1, %2, %3"), Placeholders("%n right out of %1, %2"));
  EXPECT_EQ(ShortcutMarks("&Help"), 1);
  EXPECT_EQ(ShortcutMarks("Help & About"), 0);
  // A string table text's translation numbers the placeholders, in any order.
  const auto table = [](const char* source, const char* translation) {
    TMessage message;
    message.Context = QLatin1String(kResTextContext);
    message.Source = QString::fromUtf8(source);
    return Placeholders(QString::fromUtf8(translation)) == ExpectedPlaceholders(message);
  };
  EXPECT_EQ(Numbered("%d. Click %s on the map."), "%1. Click %2 on the map.");
  EXPECT_EQ(Numbered("100%% sure: %s"), "100%% sure: %1");
  EXPECT_TRUE(table("%d. Click %s on the map.", "%1. Finde auf der Karte: %2"));
  EXPECT_TRUE(table("Sorry - you clicked %s instead of %s.", "%2 war gefragt, nicht %1."));
  EXPECT_FALSE(table("%d. Click %s on the map.", "%1. Finde auf der Karte.")) << "missing";
  EXPECT_FALSE(table("Yes! The country was %s.", "Ja! %1, %2.")) << "unused";
  EXPECT_FALSE(table("Yes! The country was %s.", "Ja! %1, %1.")) << "twice";
  EXPECT_FALSE(table("%d. Click %s on the map.", "%d. Finde auf der Karte: %s")) << "not numbered";
  EXPECT_FALSE(table("Yes! The country was %s.", "Ja! %s.")) << "not numbered";
}

TEST(Translations, ResultsKeepTheirEightColumns) {
  for (const std::string& language : kTranslatedLanguages) {
    const TLanguageInstallation installed(language, kBuiltTranslations);
    ASSERT_EQ(installed.Code(), language);
    const QString header = KnowledgeQText(TKnowledgeText::ResultsHeader);
    EXPECT_EQ(header.split(u',').size(), 8) << header.toStdString();
    EXPECT_NE(header, QStringLiteral("Time,Subject,Quiz,Round,Country asked,Answer given,Result,Seconds taken"))
        << language;
  }
}

// lupdate over a copy of each source: a text of the program that no source has yet arrives
// unfinished, and a text the program no longer has leaves; either fails.
TEST(Translations, EverySourceHoldsExactlyTheProgramsTexts) {
  const std::string folder = MakeTestFolder("TranslationsUpToDate");
  for (const std::string& language : kTranslatedLanguages) {
    SCOPED_TRACE(language);
    const QString copy = QString::fromStdString(folder) + QStringLiteral("orvanto_") + QString::fromStdString(language) +
                         QStringLiteral(".ts");
    ASSERT_TRUE(QFile::copy(SourceFile(language), copy));
    QProcess lupdate;
    // The build's own options and inputs, as the orvanto_lupdate target runs them.
    QStringList arguments = QStringLiteral(ORVANTO_LUPDATE_OPTIONS).split(u'|');
    arguments << QStringLiteral("-ts") << copy;
    lupdate.start(QStringLiteral(ORVANTO_LUPDATE), arguments);
    ASSERT_TRUE(lupdate.waitForFinished(60000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    std::map<QString, TMessage> kept;
    for (const TMessage& message : ReadSource(SourceFile(language)).Messages) kept[message.Key()] = message;
    std::map<QString, TMessage> updated;
    for (const TMessage& message : ReadSource(copy).Messages) updated[message.Key()] = message;
    for (const auto& [key, message] : updated) {
      EXPECT_TRUE(message.Type.isEmpty()) << "not translated yet: " << key.toStdString();
      EXPECT_TRUE(kept.count(key)) << "new text: " << key.toStdString();
    }
    for (const auto& [key, message] : kept) EXPECT_TRUE(updated.count(key)) << "text gone from the program: " << key.toStdString();
  }
}

// The string table is the one English source: each source translates exactly its texts the
// learner reads, under its context, keyed by the table's English.
TEST(Translations, TheTranslatedTableHoldsTheStringTablesEnglishTexts) {
  for (const std::string& language : kTranslatedLanguages) {
    SCOPED_TRACE(language);
    std::vector<QString> translated;
    for (const TMessage& message : ReadSource(SourceFile(language)).Messages)
      if (message.Context == QLatin1String(kResTextContext)) translated.push_back(message.Source);
    std::vector<QString> english;
    for (const uint16_t number : kLearnerTexts) english.push_back(QString::fromStdString(GetResText(number)));
    std::sort(translated.begin(), translated.end());
    std::sort(english.begin(), english.end());
    EXPECT_EQ(translated, english);
  }
}

TEST(Translations, EnglishIsTheProgramsOwnAlsoWhenATranslationIsMissing) {
  const std::string empty = MakeTestFolder("NoTranslations");
  for (const std::string& asked : {std::string("en"), std::string("de"), std::string("xx")}) {
    SCOPED_TRACE(asked);
    const TLanguageInstallation installed(asked, asked == "de" ? empty : kBuiltTranslations);
    EXPECT_EQ(installed.Code(), "en");
    EXPECT_TRUE(SpeaksEnglish());
    for (const uint16_t number : kLearnerTexts) EXPECT_EQ(LocalResText(number), GetResText(number));
    EXPECT_EQ(LocalResText(kResFindQuestion, 3, "France"), "3. Click France on the map.");
    EXPECT_EQ(LocalResText(kResFindWrong, "Spain", "100% France"), "Sorry - you clicked Spain instead of 100% France.");
    EXPECT_EQ(ScoreLine(0, 0, 39), "0 right out of 0 turns, 39 turns to go");
    EXPECT_EQ(ScoreLine(1, 1, 38), "1 right out of 1 turn, 38 turns to go");
    EXPECT_EQ(ScoreLine(20, 38, 1), "20 right out of 38 turns, 1 turn to go");
    EXPECT_EQ(TeachText(TTeachText::MenuQuiz), "&Quiz");
    EXPECT_EQ(QLocale().name(), QLocale::system().name()) << "the locale stays the system's";
  }
}

TEST(Translations, InstallingALanguageLastsAsLongAsTheInstallation) {
  {
    const TLanguageInstallation german("de", kBuiltTranslations);
    EXPECT_EQ(CurrentLanguage(), "de");
    EXPECT_EQ(LocalResText(kResFindFinished), "Das Quiz „Länder finden“ ist geschafft.");
    EXPECT_EQ(QLocale().language(), QLocale::German);
  }
  EXPECT_EQ(CurrentLanguage(), "en");
  EXPECT_EQ(LocalResText(kResFindFinished), GetResText(kResFindFinished));
}

// A translation places the table's arguments by number, wherever its sentence needs them.
TEST(Translations, TranslatedTemplatesTakeTheirArgumentsByNumber) {
  {
    const TLanguageInstallation german("de", kBuiltTranslations);
    ASSERT_EQ(german.Code(), "de");
    EXPECT_EQ(LocalResText(kResFindQuestion, 3, "Frankreich"), "3. Finde auf der Karte: Frankreich");
    EXPECT_EQ(LocalResText(kResFindWrong, "Spanien", "Frankreich"), "Leider falsch: Spanien statt Frankreich.");
    EXPECT_EQ(LocalResText(kResFileNotFound, "/a/b.dat"), "Entschuldigung! Die benötigte Datei „/a/b.dat“ wurde nicht gefunden.");
    // Texts the translation does not have stay English and keep the table's own placeholders.
    EXPECT_FALSE(TranslatedResText(kResUnknownScript));
    EXPECT_EQ(LocalResText(kResUnknownScript, "A", "B"), Format(GetResText(kResUnknownScript), "A", "B"));
    EXPECT_FALSE(TranslatedResText(9999));
  }
  struct TCase {
    const char* Text;
    std::vector<std::string> Args;
    const char* Filled;
  } const cases[] = {
      {"%1. Finde %2", {"3", "Malta"}, "3. Finde Malta"},
      {"%2 statt %1.", {"Spanien", "Frankreich"}, "Frankreich statt Spanien."},
      {"%1 und %1", {"A"}, "A und A"},
      {"%1 und %2", {"50%2", "B"}, "50%2 und B"},  // an argument's own % signs are not places
      {"%1 und %3", {"A", "B"}, "A und %3"},
      {"100% %1 %", {"A"}, "100% A %"},
      {"%0 %1", {"A"}, "%0 A"},
  };
  for (const TCase& c : cases) EXPECT_EQ(FillNumbered(c.Text, c.Args), c.Filled) << c.Text;
}

// The program's own texts number their places, so that a translation can put them in its
// language's order; only the string table keeps its %s and %d, numbered by its translations.
TEST(Translations, TheProgramsOwnTextsNumberTheirPlaces) {
  static const QRegularExpression printf(QStringLiteral("%[sd]"));
  for (const std::string& language : kTranslatedLanguages) {
    SCOPED_TRACE(language);
    int numbered = 0;
    for (const TMessage& message : ReadSource(SourceFile(language)).Messages) {
      if (message.Context == QLatin1String(kResTextContext)) continue;
      EXPECT_FALSE(message.Source.contains(printf)) << message.Context.toStdString() << ": " << message.Source.toStdString();
      for (const QString& translation : message.Translations)
        EXPECT_FALSE(translation.contains(printf)) << translation.toStdString();
      if (message.Source.contains(QStringLiteral("%1"))) ++numbered;
    }
    EXPECT_GE(numbered, 22) << "the texts of the teaching tools, what I know, speech and the main window";
  }
}

// The arguments go where the text's numbers say, all in one pass: an argument's own "%1" or
// "%s" is not a place.
TEST(Translations, FilledTextsTakeTheirArgumentsByNumberInOnePass) {
  EXPECT_EQ(FillText(QStringLiteral("%1 (practice)"), "Find countries"), "Find countries (practice)");
  EXPECT_EQ(FillText(QStringLiteral("%2 statt %1."), "Spanien", "Frankreich"), "Frankreich statt Spanien.");
  EXPECT_EQ(FillText(QStringLiteral("[%3] [%2] [%1]"), std::string("a"), "b", QStringLiteral("c")), "[c] [b] [a]");
  EXPECT_EQ(FillText(QStringLiteral("%1 und %1"), "A"), "A und A");
  EXPECT_EQ(FillText(QStringLiteral("Fach %1"), 3), "Fach 3");
  EXPECT_EQ(FillText(QStringLiteral("%1. Listen"), 39), "39. Listen");
  EXPECT_EQ(FillText(QStringLiteral("\"%1\" (%2), kept as \"%3\""), "/a/%1 %2 %s.json", "100% %d", "/a/%3.damaged"),
            "\"/a/%1 %2 %s.json\" (100% %d), kept as \"/a/%3.damaged\"");
  EXPECT_EQ(FillText(QStringLiteral("%2: %1"), "%2", "%1"), "%1: %2");
  EXPECT_EQ(FillText(QStringLiteral("„%1“"), "Österreich"), "„Österreich“");
  const std::string latin1("Caf\xe9");  // not UTF-8: shown as Latin-1, as everywhere else
  EXPECT_EQ(FillText(QStringLiteral("%1"), latin1), "Caf\xc3\xa9");
  // The tables' texts in the learner's language, filled the same way: the build's translation,
  {
    const TLanguageInstallation german("de", kBuiltTranslations);
    ASSERT_EQ(german.Code(), "de");
    EXPECT_EQ(FillText(TeachQText(TTeachText::NothingDueUntil), "Länder finden", "Montag, 10. März 2025"),
              "Bei „Länder finden“ ist gerade kein Land zum Üben fällig. Das nächste ist am Montag, 10. März 2025 dran.");
    EXPECT_EQ(FillText(KnowledgeQText(TKnowledgeText::LegendBox), 3), "Fach 3");
    EXPECT_EQ(FillText(SpeechQText(TSpeechText::ListenCapitalQuestion), 12),
              "12. Hör zu und klicke das Land an, dessen Hauptstadt du hörst.");
  }
  // and one with the arguments the other way round.
  const TReversingTranslator reversing;
  EXPECT_EQ(FillText(TeachQText(TTeachText::NothingDueUntil), "Find countries", "Monday"), "[Monday] [Find countries]");
  EXPECT_EQ(FillText(KnowledgeQText(TKnowledgeText::HistoryUnreadable), "/h/%2.jsonl", "cut"), "[cut] [/h/%2.jsonl]");
  EXPECT_EQ(FillText(SpeechQText(TSpeechText::ListenQuestion), 7), "[7]");
}

TEST(Translations, TheScoreLineTakesEachLanguagesPluralForms) {
  struct TCase {
    const char* Language;
    int Right, Turns, Left;
    const char* Line;
  } cases[] = {
      // Polish: one, a few (2-4, 22-24, ...) and many (5-21, 25-31, ..., 0), a question each.
      {"pl", 1, 1, 38, "Dobrze: 1 z 1 pytania, zostało 38 pytań"},
      {"pl", 2, 2, 37, "Dobrze: 2 z 2 pytań, zostało 37 pytań"},
      {"pl", 5, 5, 34, "Dobrze: 5 z 5 pytań, zostały 34 pytania"},
      {"pl", 22, 22, 17, "Dobrze: 22 z 22 pytań, zostało 17 pytań"},
      {"pl", 17, 17, 22, "Dobrze: 17 z 17 pytań, zostały 22 pytania"},
      {"pl", 0, 0, 39, "Dobrze: 0 z 0 pytań, zostało 39 pytań"},
      {"pl", 20, 38, 1, "Dobrze: 20 z 38 pytań, zostało 1 pytanie"},
      {"pl", 12, 37, 2, "Dobrze: 12 z 37 pytań, zostały 2 pytania"},
      // German counts questions ("Frage"): a "Runde" is the whole quiz.
      {"de", 1, 1, 38, "1 von 1 Frage richtig, noch 38 Fragen"},
      {"de", 0, 38, 1, "0 von 38 Fragen richtig, noch 1 Frage"},
      {"de", 3, 5, 34, "3 von 5 Fragen richtig, noch 34 Fragen"},
      {"fr", 0, 0, 39, "0 bonne réponse sur 0 question, encore 39 questions"},
      {"fr", 2, 3, 36, "2 bonnes réponses sur 3 questions, encore 36 questions"},
      {"es", 1, 2, 37, "1 acierto en 2 turnos, quedan 37 turnos"},
      {"es", 30, 38, 1, "30 aciertos en 38 turnos, queda 1 turno"},
      {"it", 1, 1, 38, "1 giusta su 1 domanda, mancano 38 domande"},
      {"it", 3, 5, 34, "3 giuste su 5 domande, mancano 34 domande"},
      {"nl", 31, 39, 0, "31 goed van 39 beurten, nog 0 beurten"},
  };
  for (const TCase& c : cases) {
    const TLanguageInstallation installed(c.Language, kBuiltTranslations);
    ASSERT_EQ(installed.Code(), c.Language);
    EXPECT_EQ(ScoreLine(c.Right, c.Turns, c.Left), c.Line) << c.Language;
  }
}

}  // namespace
}  // namespace orv::test
