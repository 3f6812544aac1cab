/*
 * Prepares the program before its window opens. It reads and saves the splash-screen setting and
 * finds the data folders. LocateFolders sets the global HomeFolder and DataFolder, so it must run
 * before CheckRequiredFiles, which looks for its files under them. Problems found by the checks
 * are shown through the boxes the caller passes in, and each check returns false to stop the
 * start.
 */
#include "app/Startup.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "app/Globals.h"
#include "app/ProgramTexts.h"
#include "app/Settings.h"
#include "foundation/ResText.h"
#include "foundation/Stream.h"
#include "foundation/Text.h"

namespace orv {

namespace {

// The required files: script base names in DataFolder (".dat", else ".txt"), library file
// names in HomeFolder.
const char* const kScriptFiles[] = {"ovt_init"};
const char* const kLibraryFiles[] = {"orvanto.kv8"};

// An empty folder becomes "/".
std::string WithSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

bool FolderExists(const std::string& folder) {
  if (folder.empty()) return false;
  std::error_code error;
  return std::filesystem::is_directory(std::filesystem::path(folder), error);
}

std::string UserCacheFolder() {
  // Only absolute paths are used: a relative or unset XDG_CACHE_HOME falls back to HOME/.cache,
  // and without either the result is an empty string.
  const char* cache = std::getenv("XDG_CACHE_HOME");
  if (cache && cache[0] == '/') return WithSlash(cache) + "Orvanto/";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return WithSlash(home) + ".cache/Orvanto/";
  return std::string();
}

void LoadSettings(TSettingsStore& settings) {
  // The setting is on by default. A missing or non-integer value leaves it on, and any nonzero
  // value counts as on.
  ShowAboutAtStart = true;
  if (settings.OpenKey(kOrvantoKey, true)) {
    int32_t value = 1;
    if (settings.ReadInteger(kOrvantoKey, kSplashScreenValue, value)) ShowAboutAtStart = value != 0;
  }
}

void SaveSettings(TSettingsStore& settings) {
  if (!settings.OpenKey(kOrvantoKey, true)) return;
  settings.WriteInteger(kOrvantoKey, kSplashScreenValue, ShowAboutAtStart ? 1 : 0);
}

std::string ProgramDataHome(const std::string& programFolder) {
  // For "/usr/bin/", normalising leaves no file name, so the folder is taken as "/usr/bin". The
  // data home is then "/usr/share/orvanto/" if that folder exists; otherwise it is the program
  // folder itself.
  std::filesystem::path program = std::filesystem::path(programFolder).lexically_normal();
  if (!program.has_filename()) program = program.parent_path();
  const std::filesystem::path installed = program.parent_path() / "share" / "orvanto";
  if (FolderExists(installed.string())) return WithSlash(installed.string());
  return WithSlash(programFolder);
}

void LocateFolders(TSettingsStore& settings, const std::string& programFolder) {
  HomeFolder = ProgramDataHome(programFolder);
  std::string devHome;
  std::string installFolder;
  // Without canCreate, the Ixo key is read only if it already holds a value.
  if (settings.OpenKey(kIxoKey, false)) {
    if (!settings.ReadString(kIxoKey, kDevHomeValue, devHome)) devHome.clear();
  }
  if (settings.OpenKey(kOrvantoKey, true)) {
    if (!settings.ReadString(kOrvantoKey, kDirectoryValue, installFolder)) installFolder.clear();
  }
  // A Directory value naming an existing folder, or having no DevHome, keeps the program's data
  // home. Only a DevHome with no usable Directory redirects the data.
  if ((!installFolder.empty() && FolderExists(installFolder)) || devHome.empty()) {
    installFolder = HomeFolder;
  } else {
    // The developer's redirect: the data of a working copy instead of the installed data.
    installFolder = devHome + "/orvanto";
    HomeFolder = installFolder;
  }
  if (!FolderExists(installFolder))
    throw std::runtime_error(
        Format("Unable to locate installation folder \"%s\". Please re-install and try again.", installFolder));
  // WithSlash is applied here because devHome + "/orvanto" has no trailing slash.
  HomeFolder = WithSlash(HomeFolder);
  DataFolder = HomeFolder + "dat/";
}

// Stops at the first missing file, so one error box is shown at most. For a script, the box names
// the ".dat" file even when ".txt" would also do.
bool CheckRequiredFiles(TAppBoxes& boxes) {
  for (const char* entry : kScriptFiles) {
    const std::string base = DataFolder + entry;
    if (!FileExists(base + ".dat") && !FileExists(base + ".txt")) {
      boxes.ErrorOk(LocalResText(kResFileNotFound, base + ".dat"));
      return false;
    }
  }
  for (const char* entry : kLibraryFiles) {
    const std::string path = HomeFolder + entry;
    if (!FileExists(path)) {
      boxes.ErrorOk(LocalResText(kResFileNotFound, path));
      return false;
    }
  }
  return true;
}

bool CheckDisplayDepth(int depth, TAppBoxes& boxes) {
  // A depth of 1 is refused outright. A depth of 4 asks, and the learner's answer decides whether
  // to go on. Any other depth passes.
  if (depth == 1) {
    boxes.ErrorOk(LocalResText(kResMonochrome));
    return false;
  }
  if (depth == 4) return boxes.WarningYesNo(LocalResText(kResSixteenColours));
  return true;
}

}  // namespace orv
