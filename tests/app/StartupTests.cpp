// Start-up before any window: the setting, the folders, the required files, the display check
// and the tick accounting.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <filesystem>
#include <stdexcept>

#include "AppTestSupport.h"
#include "app/Globals.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "app/TickAccounting.h"
#include "foundation/ResText.h"
#include "tests/support/FailureOf.h"

namespace orv::test {
namespace {

using TKind = TFakeAppBoxes::TKind;

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGlobals();
    // DataFolder is cleared here as well as by ResetGlobals, so every test starts with no data
    // folder whatever ResetGlobals covers.
    DataFolder.clear();
    Folder = MakeTestFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    SettingsFile = QString::fromStdString(Folder + "settings/Orvanto.ini");
  }
  void TearDown() override {
    ResetGlobals();
    DataFolder.clear();
  }
  std::string Folder;
  QString SettingsFile;
};

// ElapsedPeriods(now, last, 55) turns the time since last into whole 55 ms periods, rounding to
// the nearest, and moves last on by exactly the periods counted, so the remainder carries to the
// next call. Example: 1000 to 1030 is 30 ms, more than half of 55, so 1 period and last becomes
// 1055, leaving now 25 ms behind it; 1000 to 1027 gives 0 and last stays. A last of 0 only records
// now. Across the wrap, 0x20 minus 0xFFFFFFF0 in 32 bits is 48 ms, which is 1 period.
TEST_F(StartupTest, ElapsedPeriodsRoundsToWholeIntervalsAndKeepsTheRest) {
  struct TCase {
    uint32_t Last, Now;
    int32_t Periods;
    uint32_t LastAfter;
  } cases[] = {
      {0, 5000, 0, 5000},                   // never accounted: the first tick gives nothing
      {1000, 1030, 1, 1055},                // 30 ms is nearer one interval than none
      {1000, 1020, 0, 1000},                // 20 ms is not: the accounted time stays
      {1000, 1027, 0, 1000},                // just below half an interval
      {1000, 1028, 1, 1055},                // half an interval rounds up
      {1000, 1110, 2, 1110},                // two whole intervals
      {1000, 1000 + 55 * 40 + 3, 40, 1000 + 55 * 40},
      {1000, 900, -1, 945},                 // a clock that went back is accounted backwards
      {0xFFFFFFF0u, 0x20u, 1, 0xFFFFFFF0u + 55u},  // the tick count wraps at 2^32
  };
  // The copy is needed because ElapsedPeriods updates last through its reference, while the case
  // must stay as written for the failure messages.
  for (const TCase& c : cases) {
    uint32_t last = c.Last;
    EXPECT_EQ(ElapsedPeriods(c.Now, last, 55), c.Periods) << c.Last << " -> " << c.Now;
    EXPECT_EQ(last, c.LastAfter) << c.Last << " -> " << c.Now;
  }
}

// Whatever the timer's steps, the periods counted times 55 always equal how far last has moved
// from the start, and now stays within half a period of last: at most 27 ms ahead or 28 ms behind,
// as the rounding in the table above leaves it.
TEST_F(StartupTest, ElapsedPeriodsNeverLoseOrGainTimeWhateverTheTimerRhythm) {
  const uint32_t start = 70000;
  // A last of 0 makes the first call only record start and count nothing.
  uint32_t last = 0;
  uint32_t now = start;
  int64_t total = ElapsedPeriods(now, last, 55);
  // Steps below, at and above one period, and on the 27/28 ms rounding edge, so the carried
  // remainder takes both signs.
  const int rhythm[] = {40, 70, 55, 31, 90, 12, 200, 55, 54, 56, 27, 28, 1, 110};
  for (int round = 0; round < 50; ++round)
    for (int step : rhythm) {
      now += static_cast<uint32_t>(step);
      total += ElapsedPeriods(now, last, 55);
      EXPECT_EQ(static_cast<int64_t>(last - start), total * 55);
      EXPECT_LE(static_cast<int64_t>(now) - static_cast<int64_t>(last), 27);
      EXPECT_GE(static_cast<int64_t>(now) - static_cast<int64_t>(last), -28);
    }
}

// Only a stored "0" turns the about box off; no value, an empty value, any other number and a
// non-number all keep it shown.
TEST_F(StartupTest, SettingDefaultsToShowingTheAboutBox) {
  struct TCase {
    const char* Stored;  // nullptr: no value
    bool Expected;
  } cases[] = {{nullptr, true}, {"1", true}, {"0", false}, {"7", true}, {"-1", true}, {"yes", true}, {"", true}};
  for (const TCase& c : cases) {
    QFile::remove(SettingsFile);
    if (c.Stored) SetSettingsValue(SettingsFile, "Software/Ixo/Orvanto/SplashScreen", QString::fromLatin1(c.Stored));
    TSettingsStore store(SettingsFile);
    // Set to the opposite of the expected value, so a LoadSettings that left it alone fails the
    // check.
    ShowAboutAtStart = !c.Expected;
    LoadSettings(store);
    EXPECT_EQ(ShowAboutAtStart, c.Expected) << (c.Stored ? c.Stored : "(none)");
  }
}

// Unparsable settings give the defaults: the about box is shown and HomeFolder is the program
// folder passed in.
TEST_F(StartupTest, DamagedSettingsFileReadsAsDefaults) {
  // The first string is built with an explicit length because it holds a NUL byte, which would end
  // a plain C string literal early.
  const std::string garbage[] = {std::string("\x00\xff[[[=\n\x01", 8), "[Software\nIxo\\DevHome", "=====\n[]\n=x"};
  for (const std::string& bytes : garbage) {
    WriteText(SettingsFile.toStdString(), bytes);
    TSettingsStore store(SettingsFile);
    ShowAboutAtStart = false;
    LoadSettings(store);
    EXPECT_TRUE(ShowAboutAtStart);
    LocateFolders(store, Folder);
    EXPECT_EQ(HomeFolder, Folder);
  }
}

// A file with a line that cannot be read: the values it holds are read, and writing the setting
// at the end makes it a clean file that keeps them.
TEST_F(StartupTest, DamagedSettingsFileGivesWhatItHoldsAndIsWrittenClean) {
  // The readable keys come before a section header with no closing bracket and a key under it.
  const std::string dev = Folder + "dev";
  std::filesystem::create_directories(dev + "/orvanto");
  WriteText(SettingsFile.toStdString(), "[Software]\nIxo\\Orvanto\\SplashScreen=0\nIxo\\DevHome=" + dev +
                                            "\n[unfinished\nbroken=1\n");
  {
    TSettingsStore store(SettingsFile);
    LoadSettings(store);
    EXPECT_FALSE(ShowAboutAtStart);
    LocateFolders(store, Folder);
    EXPECT_EQ(HomeFolder, dev + "/orvanto/");
    // Changing the value makes SaveSettings write it, which rewrites the whole file.
    ShowAboutAtStart = true;
    SaveSettings(store);
  }
  // QSettings' own parser reports NoError, so the rewritten file has no damaged line, and the
  // DevHome key that the program only reads is kept.
  QSettings written(SettingsFile, QSettings::IniFormat);
  EXPECT_EQ(written.status(), QSettings::NoError);
  EXPECT_EQ(written.value("Software/Ixo/Orvanto/SplashScreen").toString(), "1");
  EXPECT_EQ(written.value("Software/Ixo/DevHome").toString().toStdString(), dev);
  // Saved again the other way, from the clean file.
  {
    TSettingsStore store(SettingsFile);
    LoadSettings(store);
    EXPECT_TRUE(ShowAboutAtStart);
    ShowAboutAtStart = false;
    SaveSettings(store);
  }
  EXPECT_EQ(SettingsValue(SettingsFile, "Software/Ixo/Orvanto/SplashScreen").toString(), "0");
}

// The setting is stored as the integers 1 and 0; each save's store ends with its block before the
// file is read back.
TEST_F(StartupTest, SettingIsWrittenAsOneOrZero) {
  for (bool show : {false, true}) {
    {
      TSettingsStore store(SettingsFile);
      ShowAboutAtStart = show;
      SaveSettings(store);
    }
    EXPECT_EQ(SettingsValue(SettingsFile, "Software/Ixo/Orvanto/SplashScreen").toString(), show ? "1" : "0");
  }
}

TEST_F(StartupTest, UnwritableSettingsAreSilentlyNotSaved) {
  // The settings "folder" is a file, so nothing can be written below it.
  WriteText(Folder + "blocked", "x");
  const QString file = QString::fromStdString(Folder + "blocked/Orvanto.ini");
  // The store is opened on a path whose parent folder cannot exist.
  TSettingsStore store(file);
  ShowAboutAtStart = false;
  // SaveSettings must return without throwing or showing anything, and no file appears.
  SaveSettings(store);
  EXPECT_FALSE(QFile::exists(file));
  // The store's own write reports the failure as false.
  EXPECT_FALSE(store.WriteInteger(kOrvantoKey, kSplashScreenValue, 1));
}

// HomeFolder is the program folder with a slash added unless DevHome is stored; then it is
// DevHome/orvanto/, but only while the stored install Directory is absent or missing on disk. A
// Directory with no DevHome changes nothing. DataFolder is always HomeFolder plus dat/.
TEST_F(StartupTest, FoldersFollowTheProgramUnlessTheDeveloperRedirects) {
  const std::string program = Folder + "program";
  const std::string dev = Folder + "dev";
  std::filesystem::create_directories(program);
  std::filesystem::create_directories(dev + "/orvanto");
  const std::string other = Folder + "other";
  std::filesystem::create_directories(other);
  struct TCase {
    const char* What;
    std::string DevHome, Directory;  // empty: not stored
    std::string Home;
  } cases[] = {
      {"no settings", "", "", program + "/"},
      {"developer home, no install folder", dev, "", dev + "/orvanto/"},
      {"developer home and an existing install folder", dev, other, program + "/"},
      {"developer home and a missing install folder", dev, Folder + "gone", dev + "/orvanto/"},
      {"install folder alone", "", Folder + "gone", program + "/"},
  };
  for (const TCase& c : cases) {
    QFile::remove(SettingsFile);
    if (!c.DevHome.empty()) SetSettingsValue(SettingsFile, "Software/Ixo/DevHome", QString::fromStdString(c.DevHome));
    if (!c.Directory.empty())
      SetSettingsValue(SettingsFile, "Software/Ixo/Orvanto/Directory", QString::fromStdString(c.Directory));
    TSettingsStore store(SettingsFile);
    LocateFolders(store, program);
    EXPECT_EQ(HomeFolder, c.Home) << c.What;
    EXPECT_EQ(DataFolder, c.Home + "dat/") << c.What;
  }
}

// When a share/orvanto folder sits beside the program's folder, that becomes HomeFolder; otherwise
// the program folder itself is used. A trailing slash on the program folder makes no difference.
TEST_F(StartupTest, InstalledProgramFindsItsDataInShareBesideItsFolder) {
  // PREFIX/bin/orvanto reads PREFIX/share/orvanto/; a build tree keeps the data beside the
  // program; the developer's redirect still wins over both.
  const std::string prefix = Folder + "prefix";
  const std::string build = Folder + "build";
  const std::string dev = Folder + "dev";
  // The folders must exist on disk because the lookup tests which of them are there.
  for (const std::string& folder : {prefix + "/bin", prefix + "/share/orvanto", build + "/bin", dev + "/orvanto"})
    std::filesystem::create_directories(folder);
  struct TCase {
    const char* What;
    std::string Program, DevHome, Home;
  } cases[] = {
      {"installed", prefix + "/bin", "", prefix + "/share/orvanto/"},
      {"installed, folder given with a slash", prefix + "/bin/", "", prefix + "/share/orvanto/"},
      {"build tree", build + "/bin", "", build + "/bin/"},
      {"installed, developer redirect", prefix + "/bin", dev, dev + "/orvanto/"},
  };
  for (const TCase& c : cases) {
    QFile::remove(SettingsFile);
    if (!c.DevHome.empty()) SetSettingsValue(SettingsFile, "Software/Ixo/DevHome", QString::fromStdString(c.DevHome));
    TSettingsStore store(SettingsFile);
    LocateFolders(store, c.Program);
    EXPECT_EQ(HomeFolder, c.Home) << c.What;
    EXPECT_EQ(DataFolder, c.Home + "dat/") << c.What;
  }
}

// A DevHome whose orvanto folder is absent throws a runtime_error; FailureOf returns its message,
// which names the folder without a trailing slash.
TEST_F(StartupTest, MissingRedirectFolderStopsWithTheInstallationMessage) {
  const std::string dev = Folder + "nowhere";
  SetSettingsValue(SettingsFile, "Software/Ixo/DevHome", QString::fromStdString(dev));
  TSettingsStore store(SettingsFile);
  EXPECT_EQ(FailureOf<std::runtime_error>([&] { LocateFolders(store, Folder); }),
            "Unable to locate installation folder \"" + dev + "/orvanto\". Please re-install and try again.");
}

TEST_F(StartupTest, RequiredFilesAreTheScriptInEitherFormAndTheLibrary) {
  struct TCase {
    const char* What;
    bool Dat, Txt, Library;
    const char* Missing;  // nullptr: the check passes
  } cases[] = {
      {"all there", true, true, true, nullptr},
      {"plain script only", false, true, true, nullptr},
      {"scrambled script only", true, false, true, nullptr},
      {"no script", false, false, true, "dat/ovt_init.dat"},
      {"no script and no library", false, false, false, "dat/ovt_init.dat"},
      {"no library", false, true, false, "orvanto.kv8"},
  };
  for (const TCase& c : cases) {
    // Each case gets its own folder named by its index in cases, so files written for earlier
    // cases are not found.
    const std::string home = MakeTestFolder(std::string("files-") + std::to_string(&c - cases));
    HomeFolder = home;
    DataFolder = home + "dat/";
    if (c.Dat) WriteText(DataFolder + "ovt_init.dat", "x");
    if (c.Txt) WriteText(DataFolder + "ovt_init.txt", "x");
    if (c.Library) WriteText(HomeFolder + "orvanto.kv8", "x");
    TFakeAppBoxes boxes;
    // The check returns true only when nothing is missing, and then no box is shown; otherwise
    // exactly one error box with OK.
    EXPECT_EQ(CheckRequiredFiles(boxes), c.Missing == nullptr) << c.What;
    if (c.Missing) {
      ASSERT_EQ(boxes.Boxes.size(), 1u) << c.What;
      EXPECT_EQ(boxes.Boxes[0].Kind, TKind::ErrorOk);
      EXPECT_EQ(boxes.Boxes[0].Text, "Sorry! We cannot find the needed file \"" + home + c.Missing + "\".") << c.What;
    } else {
      EXPECT_TRUE(boxes.Boxes.empty()) << c.What;
    }
  }
}

// Depth 1 is refused with an error box; depth 4 asks a yes/no warning and the given answer
// decides; depths 8 and above go on with no box.
TEST_F(StartupTest, DisplayCheckRefusesMonochromeAndAsksAboutSixteenColours) {
  struct TCase {
    int Depth;
    std::deque<bool> Answers;
    bool GoesOn;
    int Boxes;
  } cases[] = {
      {1, {}, false, 1}, {4, {true}, true, 1}, {4, {false}, false, 1}, {8, {}, true, 0},
      {16, {}, true, 0}, {24, {}, true, 0},    {32, {}, true, 0},
  };
  for (const TCase& c : cases) {
    TFakeAppBoxes boxes;
    // Answers for the question box; only the depth 4 cases supply one.
    boxes.Answers = c.Answers;
    EXPECT_EQ(CheckDisplayDepth(c.Depth, boxes), c.GoesOn) << c.Depth;
    ASSERT_EQ(static_cast<int>(boxes.Boxes.size()), c.Boxes) << c.Depth;
    if (c.Depth == 1) {
      EXPECT_EQ(boxes.Boxes[0].Kind, TKind::ErrorOk);
      EXPECT_EQ(boxes.Boxes[0].Text, "\"This game\" cannot be played on a monochrome display.'");
    }
    if (c.Depth == 4) {
      EXPECT_EQ(boxes.Boxes[0].Kind, TKind::WarningYesNo);
      EXPECT_EQ(boxes.Boxes[0].Text, GetResText(kResSixteenColours));
    }
  }
}

}  // namespace
}  // namespace orv::test
