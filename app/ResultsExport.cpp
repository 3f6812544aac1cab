/*
 * Builds the answer-history table from the command line, without the window. ExportResultsCommand
 * loads the settings, the learner's language and the country names, then reads the history file.
 * It hands the answers and the localised words from LocalResultWords to ResultsCsv. WriteResults
 * then writes the text to a file or to standard output. Any failure is reported on standard error
 * and gives exit code 1.
 */
#include "app/ResultsExport.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

#include "app/CountryList.h"
#include "app/Countries.h"
#include "app/Globals.h"
#include "app/KnowledgeTexts.h"
#include "app/Language.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "app/TeachTexts.h"
#include "foundation/Exceptions.h"
#include "foundation/Stream.h"
#include "learning/History.h"
#include "platform/qt/QtDialogs.h"

namespace orv {

TResultWords LocalResultWords(std::function<std::string(int listIndex)> countryName) {
  TResultWords words;
  // The header's column names come as one comma-separated text and are split at each comma.
  for (const QString& column : KnowledgeQText(TKnowledgeText::ResultsHeader).split(u','))
    words.Header.push_back(FromQString(column));
  words.Find = QuizKindName(TQuizKind::Find);
  words.Identify = QuizKindName(TQuizKind::Identify);
  words.Listen = QuizKindName(TQuizKind::Listen);
  words.FullRound = KnowledgeText(TKnowledgeText::ResultFullRound);
  words.Practice = KnowledgeText(TKnowledgeText::ResultPractice);
  words.Right = TeachText(TTeachText::ResultRight);
  words.Wrong = TeachText(TTeachText::ResultWrong);
  // The subjects' names; a subject this version does not know keeps its key.
  words.SubjectName = [](const std::string& key) {
    const std::optional<TSubject> subject = SubjectOfKey(key);
    // An unknown key is returned as it stands. Any known subject other than Capitals and Flags is
    // named as Countries.
    if (!subject) return key;
    return KnowledgeText(*subject == TSubject::Capitals ? TKnowledgeText::SubjectCapitals
                         : *subject == TSubject::Flags  ? TKnowledgeText::SubjectFlags
                                                        : TKnowledgeText::SubjectCountries);
  };
  words.CountryName = std::move(countryName);
  return words;
}

void WriteResults(const std::string& fileName, const std::string& csv) {
  // The name "-" means standard output; the text is written as it is, with nothing added.
  if (fileName == "-") {
    const bool written = std::fwrite(csv.data(), 1, csv.size(), stdout) == csv.size();
    // The flush runs even after a short write, so either failure throws; the message carries
    // errno's text at that point.
    if (std::fflush(stdout) != 0 || !written)
      throw FileException(std::string("Cannot write to standard output: ") + std::strerror(errno));
    return;
  }
  // Any other name goes to WriteWholeFile, whose failures reach the caller.
  WriteWholeFile(fileName, std::vector<uint8_t>(csv.begin(), csv.end()));
}

std::string DefaultHistoryFile() {
  return FromQString(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) + "/" + kHistoryFileName;
}

int ExportResultsCommand(const std::string& fileName) {
  // The names the window gives the program and its data folder.
  QCoreApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
  std::unique_ptr<TLanguageInstallation> language;
  std::vector<std::string> names;
  try {
    // The learner's language and names, as the window would show them; without the program's
    // files the table is written in English.
    TSettingsStore settings(DefaultSettingsFile());
    LoadSettings(settings);
    // A failure while locating folders, loading the language or reading countries.txt is ignored;
    // the name check below then falls back.
    try {
      LocateFolders(settings, FromQString(QCoreApplication::applicationDirPath()));
      language = std::make_unique<TLanguageInstallation>(LanguageOfChoice(ChosenLanguage(settings)), TranslationsFolder());
      const std::string countriesFile = HomeFolder + "countries.txt";
      if (FileExists(countriesFile)) names = ReadCountryLines(countriesFile);
    } catch (const std::exception&) {
    }
    // A countries file with the wrong number of lines is replaced whole by the built-in names of
    // the current language.
    if (static_cast<int>(names.size()) != kCountryCount) names = LocalCountryNames(CurrentLanguage());
    const std::string history = DefaultHistoryFile();
    std::vector<TAnswerRecord> answers;
    // A history that cannot be read ends the command with code 1, and nothing is written.
    try {
      answers = THistoryFile(history).ReadAll();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "orvanto: %s\n", e.what());
      return 1;
    }
    // names is captured by reference and outlives words within this block. An index outside the
    // list yields an empty name.
    const TResultWords words = LocalResultWords([&names](int index) {
      return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<size_t>(index)] : std::string();
    });
    WriteResults(fileName, ResultsCsv(answers, words));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "orvanto: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace orv
