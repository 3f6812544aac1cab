#pragma once
// The learner's language: which of the program's languages the locale asks for, the learner's
// own choice kept in the settings file, and the translations of the program's texts installed
// for the run. English is built in: with English nothing is installed and every text is the
// program's own.
#include <QLocale>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QTranslator;

namespace orv {

class TSettingsStore;

// A language the program speaks: its code ("de") and its name in itself ("Deutsch").
struct TProgramLanguage {
  const char* Code;
  const char* NativeName;
};

inline constexpr const char* kEnglish = "en";
// The settings value of the learner's choice: a language code, or "" (none) for the locale's.
inline constexpr const char* kLanguageValue = "Language";

// English first, then the languages with translations.
const std::vector<TProgramLanguage>& ProgramLanguages();
// The language of that code, or nullptr when the program does not speak it.
const TProgramLanguage* FindProgramLanguage(const std::string& code);

// The program's language that a locale name ("de_AT.UTF-8", "fr", "C") speaks, or "" for none.
std::string LanguageOfLocaleName(const std::string& localeName);

// The language the locale asks for, reading the variables as gettext does: LANGUAGE (a list
// separated by colons, the first language the program speaks counts), then the first of
// LC_ALL, LC_MESSAGES and LANG that is set. English when none names a language of the program.
using TEnvironment = std::function<std::string(const char* name)>;
std::string LocaleLanguage(const TEnvironment& environment);
// The same over the process's environment.
std::string LocaleLanguage();

// The learner's choice from the settings file: a language code, or "" to follow the locale.
std::string ChosenLanguage(TSettingsStore& settings);
// Keeps the choice; false when the settings file cannot be written.
bool SaveChosenLanguage(TSettingsStore& settings, const std::string& code);
// The language a choice asks for: the code chosen, or the locale's for "".
std::string LanguageOfChoice(const std::string& chosen);

// The language of this run, made current for as long as the object lives: the program's
// translation from the translations folder and Qt's own (its dialogs' buttons), and the locale
// that dates and sorting use. A language whose translation cannot be loaded gives English.
class TLanguageInstallation {
 public:
  TLanguageInstallation(const std::string& code, const std::string& translationsFolder);
  ~TLanguageInstallation();
  TLanguageInstallation(const TLanguageInstallation&) = delete;
  TLanguageInstallation& operator=(const TLanguageInstallation&) = delete;

  // The language in use: the one asked for, or English.
  const std::string& Code() const { return InUse; }

 private:
  std::string InUse = kEnglish;
  QLocale PreviousDefault;
  std::vector<std::unique_ptr<QTranslator>> Translators;
};

// The language of the program's texts now (English unless a translation is installed).
const std::string& CurrentLanguage();
bool SpeaksEnglish();

// "<folder>orvanto_<code>.qm": the program's translation into that language.
std::string TranslationFile(const std::string& translationsFolder, const std::string& code);
// HomeFolder + "translations/".
std::string TranslationsFolder();

}  // namespace orv
