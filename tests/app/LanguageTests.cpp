// The learner's language: read from the locale's variables as gettext reads them, or the
// learner's own choice in the settings file; the whole program started in it; the Help menu
// that shows it and keeps a new choice for the next start.
#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>

#include "AppTestSupport.h"
#include "LanguageTestSupport.h"
#include "app/DlgAbout.h"
#include "app/DlgHelp.h"
#include "app/FormMain.h"
#include "app/FormTeaching.h"
#include "app/Globals.h"
#include "app/Language.h"
#include "app/Program.h"
#include "app/Settings.h"
#include "foundation/Stream.h"

namespace orv::test {
namespace {

// Checks which language LocaleLanguage picks from the locale variables. The cases show the order:
// LANGUAGE first, then LC_ALL, LC_MESSAGES and LANG. A variable that is set but empty counts as
// unset, and "C" or "POSIX" gives "en". A LANG in a language the program does not speak falls back
// to "en". In LANGUAGE, the first entry the program speaks wins. For example, "sv:pt_BR:nl:de"
// skips sv and pt and gives "nl". Empty entries such as ":de:" are skipped, and when no entry is
// spoken the locale variables decide.
TEST(Language, TheLocaleVariablesCountInGettextsOrder) {
  struct TCase {
    std::map<std::string, std::string> Environment;
    const char* Language;
  } cases[] = {
      {{}, "en"},
      {{{"LANG", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "fr_CA"}}, "fr"},
      {{{"LANG", "nl_BE.UTF-8@euro"}}, "nl"},
      {{{"LANG", "C.UTF-8"}}, "en"},
      {{{"LANG", "POSIX"}}, "en"},
      {{{"LANG", "sv_SE.UTF-8"}}, "en"},  // a language the program does not speak
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "pl_PL.UTF-8"}}, "pl"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "pl_PL.UTF-8"}, {"LC_ALL", "it_IT.UTF-8"}}, "it"},
      {{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, "en"},  // LC_ALL set: it decides
      {{{"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"}}, "de"},   // set but empty: not set
      {{{"LANGUAGE", "es"}, {"LC_ALL", "it_IT.UTF-8"}}, "es"},
      {{{"LANGUAGE", "sv:pt_BR:nl:de"}, {"LANG", "fr_FR.UTF-8"}}, "nl"},  // the first it speaks
      {{{"LANGUAGE", "sv:pt"}, {"LANG", "fr_FR.UTF-8"}}, "fr"},           // none: the locale's
      {{{"LANGUAGE", "en_GB:de"}, {"LANG", "fr_FR.UTF-8"}}, "en"},
      {{{"LANGUAGE", ":de:"}}, "de"},
  };
  for (const TCase& c : cases) {
    // LocaleLanguage reads variables through this lookup, not the real environment. Unknown names
    // return an empty string, so a missing variable and one set to "" look the same, which the
    // LC_ALL="" case relies on.
    const std::string language = LocaleLanguage([&](const char* name) {
      const auto found = c.Environment.find(name);
      return found == c.Environment.end() ? std::string() : found->second;
    });
    // Builds a failure message from the case's variables in key order, e.g. "LANG=de_DE.UTF-8
    // LC_MESSAGES=pl_PL.UTF-8 ".
    std::string described;
    for (const auto& [name, value] : c.Environment) described += name + "=" + value + " ";
    EXPECT_EQ(language, c.Language) << described;
  }
}

// A saved choice is kept only when it names a language the program speaks; anything else reads
// back as no choice.
TEST(Language, TheChoiceInTheSettingsIsALanguageOfTheProgram) {
  const QString file = QString::fromStdString(MakeTestFolder("LanguageChoice") + "Orvanto.ini");
  TSettingsStore settings(file);
  // An empty result means nothing was chosen, so the locale decides.
  EXPECT_EQ(ChosenLanguage(settings), "") << "none: the locale's";
  ASSERT_TRUE(SaveChosenLanguage(settings, "pl"));
  EXPECT_EQ(ChosenLanguage(settings), "pl");
  // Reads the raw key from the file, to confirm the choice was written to disk and not only held
  // by the store.
  EXPECT_EQ(SettingsValue(file, "Software/Ixo/Orvanto/Language").toString(), "pl");
  // Writes an unknown code straight into the file behind the store, then opens a fresh store so
  // the value is read back from disk.
  SetSettingsValue(file, "Software/Ixo/Orvanto/Language", "klingon");
  TSettingsStore reread(file);
  EXPECT_EQ(ChosenLanguage(reread), "") << "a language the program does not speak is no choice";
}

// The whole program started in a folder like the build tree's: the map, the room script and the
// translations beside it.
class ProgramLanguage : public ::testing::Test {
 protected:
  // Builds a per-test program folder, named after the test, holding the map, the room script and
  // the built translations. Each test can then change its own copy, as WithoutItsTranslation does
  // by deleting a .qm file.
  void SetUp() override {
    Name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    Folder = MakeTestFolder(Name);
    std::filesystem::create_directories(Folder + "dat");
    std::filesystem::copy_file(std::string(ORVANTO_SOURCE_DIR) + "/data/orvanto.kv8", Folder + "orvanto.kv8");
    std::filesystem::copy_file(std::string(ORVANTO_SOURCE_DIR) + "/data/dat/ovt_init.txt", Folder + "dat/ovt_init.txt");
    std::filesystem::copy(kBuiltTranslations, Folder + "translations");
    // The settings file lives in a separate folder from the program folder.
    SettingsFile = QString::fromStdString(MakeTestFolder(Name + "-settings") + "Orvanto.ini");
    SetSettingsValue(SettingsFile, "Software/Ixo/Orvanto/SplashScreen", 0);
    Options = TestProgramOptions(Name, SettingsFile, Boxes);
    Options.ProgramFolder = Folder;
    Options.SkipEventLoop = true;
  }

  // Starts the program and reads what its windows say.
  void Start(const std::function<void(TFormMain&, TDlgAbout&, TDlgHelp&)>& look) {
    // The checks run inside this callback, while the program's windows exist and its language is
    // installed.
    Options.OnWindowsCreated = look;
    const TProgramResult result = RunProgram(Options);
    EXPECT_EQ(result.End, TProgramEnd::Finished);
    // After the run the current language is back to "en", so a later Start or test does not
    // inherit this run's language.
    EXPECT_EQ(CurrentLanguage(), "en") << "the language goes with the run";
  }

  std::string Name;
  std::string Folder;
  QString SettingsFile;
  TProgramOptions Options;
  TFakeAppBoxes Boxes;
  TFakeDialogs EngineDialogs;
  TFakeAppServices EngineServices;
};

TEST_F(ProgramLanguage, StartsInTheLocalesLanguage) {
  // The German country names come from iso-codes, so the test is skipped where their translations
  // are missing.
  ORVANTO_NEEDS_ISO_CODES();
  const TScopedEnvironment lang("LANG", "de_DE.UTF-8");
  Start([](TFormMain& form, TDlgAbout& about, TDlgHelp& help) {
    EXPECT_EQ(form.rbFind->text(), QStringLiteral("Länder finden"));
    // Rows are sorted for German: Albanien first and Österreich at row 23, not Austria's built-in
    // second place.
    EXPECT_EQ(form.lbxCountries->item(0)->text(), QStringLiteral("Albanien"));
    EXPECT_EQ(form.lbxCountries->item(23)->text(), QStringLiteral("Österreich"));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Über Orvanto"));
    EXPECT_EQ(help.windowTitle(), QStringLiteral("Anleitung"));
    EXPECT_EQ(form.Teaching->mnuLanguage->title(), QStringLiteral("&Sprache: Deutsch"));
  });
}

// The German labels' layout and names are written at the first start and read, not made and
// written again, at the next; a damaged file is written anew.
TEST_F(ProgramLanguage, LaterStartsTakeTheLabelsFromTheCache) {
  ORVANTO_NEEDS_ISO_CODES();
  const TScopedEnvironment lang("LANG", "de_DE.UTF-8");
  // Lists cache files whose names begin with the prefix; rfind(prefix, 0) == 0 is a starts-with
  // test. An empty prefix matches every file, and a missing cache folder gives an empty list.
  const auto cacheFiles = [&](const std::string& prefix) {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(Options.CacheFolder))
      for (const auto& entry : std::filesystem::directory_iterator(Options.CacheFolder))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) files.push_back(entry.path());
    return files;
  };
  // The file's inode, or 0 when stat fails.
  const auto inode = [](const std::filesystem::path& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? st.st_ino : ino_t{0};
  };
  // Nothing is cached before the first start.
  EXPECT_TRUE(cacheFiles("").empty());
  QStringList firstList;
  const auto listed = [](TFormMain& form) {
    QStringList items;
    for (int i = 0; i < form.lbxCountries->count(); ++i) items << form.lbxCountries->item(i)->text();
    return items;
  };
  Start([&](TFormMain& form, TDlgAbout&, TDlgHelp&) { firstList = listed(form); });
  const std::vector<std::filesystem::path> written = cacheFiles("labels-");
  ASSERT_EQ(written.size(), 1u);
  const std::vector<uint8_t> bytes = ReadWholeFile(written[0].string());
  const ino_t first = inode(written[0]);
  // The names and the list's order too.
  const std::vector<std::filesystem::path> names = cacheFiles("names-");
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].filename(), "names-de.txt");
  const ino_t firstNames = inode(names[0]);
  // The whole cache after one German start is the labels file and names-de.txt.
  EXPECT_EQ(cacheFiles("").size(), 2u);

  // Every write replaces the file whole, under a new inode: the same one means it was only read.
  Start([&](TFormMain& form, TDlgAbout&, TDlgHelp&) { EXPECT_EQ(listed(form), firstList); });
  // Same paths and same inodes after the second start show both files were only read.
  EXPECT_EQ(cacheFiles("labels-"), written);
  EXPECT_EQ(inode(written[0]), first);
  EXPECT_EQ(inode(names[0]), firstNames);
  EXPECT_EQ(firstList.value(0), QStringLiteral("Albanien"));
  EXPECT_EQ(firstList.value(23), QStringLiteral("Österreich"));

  // Inverts every bit of the middle byte, so the file can no longer match what was written.
  std::vector<uint8_t> damaged = bytes;
  damaged[damaged.size() / 2] ^= 0xff;
  WriteWholeFile(written[0].string(), damaged);
  Start([](TFormMain&, TDlgAbout&, TDlgHelp&) {});
  // The third start rewrote the damaged file byte for byte as the first start wrote it.
  EXPECT_EQ(ReadWholeFile(written[0].string()), bytes);
}

TEST_F(ProgramLanguage, TheLearnersChoiceComesBeforeTheLocale) {
  ORVANTO_NEEDS_ISO_CODES();
  const TScopedEnvironment lang("LANG", "de_DE.UTF-8");
  // The saved choice "fr" must win over LANG's German.
  SetSettingsValue(SettingsFile, "Software/Ixo/Orvanto/Language", "fr");
  Start([](TFormMain& form, TDlgAbout&, TDlgHelp&) {
    EXPECT_EQ(form.rbFind->text(), QStringLiteral("Trouver le pays"));
    EXPECT_EQ(form.lbxCountries->item(0)->text(), QStringLiteral("Albanie"));
    // Index 2 is Français in the menu order English, Deutsch, Français, ...
    EXPECT_TRUE(form.Teaching->actLanguages[2]->isChecked()) << "Français is the choice";
    EXPECT_FALSE(form.Teaching->actSystemLanguage->isChecked());
    // The system-language entry names the locale's language in the chosen language's words.
    EXPECT_EQ(form.Teaching->actSystemLanguage->text(), QStringLiteral("Langue de l'ordinateur (Deutsch)"));
  });
}

// No iso-codes check is needed here: without the German .qm the program uses its built-in English
// names.
TEST_F(ProgramLanguage, WithoutItsTranslationTheProgramSpeaksEnglish) {
  const TScopedEnvironment lang("LANG", "de_DE.UTF-8");
  std::filesystem::remove(Folder + "translations/orvanto_de.qm");
  Start([](TFormMain& form, TDlgAbout& about, TDlgHelp&) {
    EXPECT_EQ(form.rbFind->text(), QStringLiteral("Find countries"));
    // Every name, and the order, is the built-in English list's.
    for (int row = 0; row < CountryCount; ++row) EXPECT_EQ(form.CountryName(row), CountryNames[row]);
    EXPECT_EQ(form.lbxCountries->item(1)->text(), QStringLiteral("Austria")) << "in the built-in order";
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Orvanto: About"));
    EXPECT_EQ(form.Teaching->mnuLanguage->title(), QStringLiteral("&Language: English"));
  });
}

TEST_F(ProgramLanguage, TheHelpMenuKeepsANewChoiceForTheNextStart) {
  Start([&](TFormMain& form, TDlgAbout&, TDlgHelp&) {
    TFormTeaching& teaching = *form.Teaching;
    EXPECT_EQ(teaching.mnuLanguage->title(), QStringLiteral("&Language: English"));
    EXPECT_TRUE(teaching.actSystemLanguage->isChecked());
    ASSERT_EQ(teaching.actLanguages.size(), ProgramLanguages().size());
    std::vector<std::string> shown;
    for (QAction* action : teaching.actLanguages) shown.push_back(action->text().toStdString());
    EXPECT_EQ(shown, (std::vector<std::string>{"English", "Deutsch", "Français", "Español", "Italiano", "Polski",
                                               "Nederlands"}));
    // Index 5 is Polski; the choice is saved at once, and one box says it takes effect at the next
    // start.
    teaching.actLanguages[5]->trigger();  // Polski
    EXPECT_TRUE(teaching.actLanguages[5]->isChecked());
    EXPECT_EQ(SettingsValue(SettingsFile, "Software/Ixo/Orvanto/Language").toString(), "pl");
    ASSERT_EQ(Boxes.Boxes.size(), 1u);
    EXPECT_EQ(Boxes.Boxes[0].Text, "Orvanto will speak Polski from the next time it starts.");
    // The window goes on in English until then.
    EXPECT_EQ(form.rbFind->text(), QStringLiteral("Find countries"));
    // Back to the computer's language, which is the one in use: nothing to say.
    teaching.actSystemLanguage->trigger();
    // Choosing the computer's language clears the key to "", and the box count stays at 1.
    EXPECT_EQ(SettingsValue(SettingsFile, "Software/Ixo/Orvanto/Language").toString(), "");
    EXPECT_EQ(Boxes.Boxes.size(), 1u);
    // Polski is chosen again, so the second Start below runs in Polish.
    teaching.actLanguages[5]->trigger();
  });
  // Clears the first run's boxes so they do not carry into the second run.
  Boxes.Boxes.clear();
  Start([](TFormMain& form, TDlgAbout&, TDlgHelp&) {
    EXPECT_EQ(form.rbFind->text(), QStringLiteral("Znajdź kraje"));
    EXPECT_EQ(form.Teaching->mnuLanguage->title(), QStringLiteral("&Język: Polski"));
  });
}

}  // namespace
}  // namespace orv::test
