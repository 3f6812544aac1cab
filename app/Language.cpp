/*
 * Decides which of the program's languages a run uses, then installs it. ProgramLanguages is the
 * fixed list that every lookup checks. LocaleLanguage reads the environment in gettext's order,
 * and ChosenLanguage and SaveChosenLanguage keep the learner's own choice in the settings store.
 * LanguageOfChoice prefers that choice and otherwise takes the locale's language.
 * TLanguageInstallation loads the translators, sets Qt's default locale and records the code in
 * one process-wide value that CurrentLanguage reports; its destructor puts these back.
 */
#include "app/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <algorithm>
#include <cstdlib>

#include "app/Globals.h"
#include "app/Settings.h"
#include "platform/qt/QtDialogs.h"

namespace orv {

namespace {

// A function-local static, so the value is there, as English, before any installation sets it.
std::string& LanguageInUse() {
  static std::string code = kEnglish;
  return code;
}

}  // namespace

const std::vector<TProgramLanguage>& ProgramLanguages() {
  static const std::vector<TProgramLanguage> languages = {
      {kEnglish, "English"},           {"de", "Deutsch"},  {"fr", "Français"},
      {"es", "Español"},     {"it", "Italiano"}, {"pl", "Polski"},
      {"nl", "Nederlands"},
  };
  return languages;
}

const TProgramLanguage* FindProgramLanguage(const std::string& code) {
  for (const TProgramLanguage& language : ProgramLanguages())
    if (code == language.Code) return &language;
  return nullptr;
}

std::string LanguageOfLocaleName(const std::string& localeName) {
  // language[_territory][.codeset][@modifier]; "C" and "POSIX" name no language.
  const std::string language = localeName.substr(0, localeName.find_first_of("_.@"));
  const TProgramLanguage* found = FindProgramLanguage(language);
  return found ? found->Code : std::string();
}

std::string LocaleLanguage(const TEnvironment& environment) {
  const std::string list = environment("LANGUAGE");
  size_t start = 0;
  while (start < list.size()) {
    // find gives npos after the last entry, and min turns that into the end of the list. For
    // "xx:fr_FR", "xx" gives "" and the loop moves on, then "fr_FR" gives "fr".
    const size_t end = std::min(list.find(':', start), list.size());
    const std::string language = LanguageOfLocaleName(list.substr(start, end - start));
    if (!language.empty()) return language;
    start = end + 1;
  }
  // Only the first variable that is set decides. With LC_ALL=C and LANG=de the answer is English,
  // because LC_ALL comes first and names no language.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string value = environment(name);
    if (value.empty()) continue;
    const std::string language = LanguageOfLocaleName(value);
    return language.empty() ? kEnglish : language;
  }
  return kEnglish;
}

std::string LocaleLanguage() {
  return LocaleLanguage([](const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
  });
}

std::string ChosenLanguage(TSettingsStore& settings) {
  std::string code;
  // A stored code the program does not speak counts as no choice, so the locale is followed.
  if (!settings.ReadString(kOrvantoKey, kLanguageValue, code) || !FindProgramLanguage(code)) return std::string();
  return code;
}

bool SaveChosenLanguage(TSettingsStore& settings, const std::string& code) {
  return settings.WriteString(kOrvantoKey, kLanguageValue, code);
}

std::string LanguageOfChoice(const std::string& chosen) { return chosen.empty() ? LocaleLanguage() : chosen; }

std::string TranslationFile(const std::string& translationsFolder, const std::string& code) {
  return translationsFolder + "orvanto_" + code + ".qm";
}

std::string TranslationsFolder() { return HomeFolder + "translations/"; }

TLanguageInstallation::TLanguageInstallation(const std::string& code, const std::string& translationsFolder)
    : PreviousDefault(QLocale()) {
  // Nothing is installed for English or an unknown code, so InUse stays English and the destructor
  // returns at once.
  if (code == kEnglish || !FindProgramLanguage(code)) return;
  auto own = std::make_unique<QTranslator>();
  if (!own->load(ToQString(TranslationFile(translationsFolder, code)))) return;
  Translators.push_back(std::move(own));
  // Qt's own texts (the Yes and No of a question, the file dialog) where Qt has them.
  auto qt = std::make_unique<QTranslator>();
  // Qt's own translation is optional; without it the program's translation is still installed.
  if (qt->load(QStringLiteral("qtbase_") + ToQString(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    Translators.push_back(std::move(qt));
  for (const auto& translator : Translators) QCoreApplication::installTranslator(translator.get());
  QLocale::setDefault(QLocale(ToQString(code)));
  InUse = code;
  LanguageInUse() = code;
}

TLanguageInstallation::~TLanguageInstallation() {
  // An empty list means the locale and the current language were never changed, so there is
  // nothing to undo.
  if (Translators.empty()) return;
  for (const auto& translator : Translators) QCoreApplication::removeTranslator(translator.get());
  QLocale::setDefault(PreviousDefault);
  LanguageInUse() = kEnglish;
}

const std::string& CurrentLanguage() { return LanguageInUse(); }

bool SpeaksEnglish() { return CurrentLanguage() == kEnglish; }

}  // namespace orv
