// The program's entry: the Qt application object, then the program itself.
#include <QApplication>

#include "app/DesktopApp.h"
#include "app/Fonts.h"
#include "app/Program.h"

int main(int argc, char** argv) {
  orv::TWholeFactorScaling scaling;
  QApplication application(argc, argv);
  scaling.Restore();
  orv::IdentifyDesktopApplication();
  orv::InstallFontSubstitutes();
  orv::TProgramOptions options;
  return orv::RunProgram(options).ExitCode;
}
