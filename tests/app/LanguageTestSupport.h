#pragma once
// Shared pieces of the tests of the program in other languages: the translations the build
// made, the languages the program speaks, and the main window opened in one of them.
#include <gtest/gtest.h>

#include <QListWidget>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "MainWindowDriver.h"
#include "app/CountryList.h"
#include "app/FormMain.h"
#include "app/Globals.h"
#include "app/Language.h"
#include "platform/FakeAppServices.h"
#include "platform/FakeDialogs.h"

namespace orv::test {

// The .qm files the build made from translations/ (ends in '/').
inline const std::string kBuiltTranslations = std::string(ORVANTO_BINARY_DIR) + "/bin/translations/";
// The languages with translations.
inline const std::vector<std::string> kTranslatedLanguages = {"de", "fr", "es", "it", "pl", "nl"};

// iso-codes' translations of the country names, which the names in other languages come from.
// A system that leaves out translations when it installs packages (dpkg's path-exclude of
// /usr/share/locale) cannot have them.
inline bool IsoCodesTranslated() {
  return std::filesystem::exists("/usr/share/locale/de/LC_MESSAGES/iso_3166-1.mo");
}
#define ORVANTO_NEEDS_ISO_CODES()                                                                          \
  if (!IsoCodesTranslated())                                                                              \
  GTEST_SKIP() << "iso-codes' translations are not installed (/usr/share/locale/*/LC_MESSAGES/iso_3166-1.mo); " \
                  "install iso-codes on a system that keeps /usr/share/locale"

// The main window over the real map in a language: its translation installed for the test's
// length, the window made and shown, the world's tick stopped (the tests tick it themselves).
class TLocalisedWindow : protected TMainWindowDriver {
 protected:
  void OpenIn(const std::string& language) {
    ResetGlobals();
    Language = std::make_unique<TLanguageInstallation>(language, kBuiltTranslations);
    ASSERT_EQ(Language->Code(), language) << "the build's translation " << language << " loads";
    MakeMapFolder(language);
    OpenWindow(StillServices(Boxes));
    Form->tmrTick->stop();
    Names = LocalCountryNames(language);
  }
  void Close() {
    CloseWindow();
    Language.reset();
  }

  // The list index of the country an item shows.
  int CountryOfRow(int row) const { return CountryOfItem(List->item(row)); }
  // The row that shows a name, or -1.
  int RowOf(const std::string& name) const {
    for (int row = 0; row < List->count(); ++row)
      if (List->item(row)->text().toStdString() == name) return row;
    return -1;
  }
  // The list index of the country of that name in the language, or -1.
  int CountryNamed(const std::string& name) const {
    for (size_t i = 0; i < Names.size(); ++i)
      if (Names[i] == name) return static_cast<int>(i);
    return -1;
  }

  std::unique_ptr<TLanguageInstallation> Language;
  // The names in the language, by list index.
  std::vector<std::string> Names;
  TFakeAppBoxes Boxes;
  TFakeDialogs EngineDialogs;
  TFakeAppServices EngineServices;
};

}  // namespace orv::test
