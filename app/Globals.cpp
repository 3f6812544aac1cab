/*
 * Defines the start-up globals and restores their first values, matching the initialisers, for
 * repeated starts.
 */
#include "app/Globals.h"

namespace orv {

std::string HomeFolder;
bool ShowAboutAtStart = true;
bool StartupFailed = false;

void ResetGlobals() {
  HomeFolder.clear();
  DataFolder.clear();
  ShowAboutAtStart = true;
  StartupFailed = false;
}

}  // namespace orv
