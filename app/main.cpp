// The program's entry: the Qt application object, then the program itself.
#include <QApplication>

#include "app/Fonts.h"
#include "app/Program.h"

int main(int argc, char** argv) {
  // The windows are laid out in pixels and are not scaled with the screen's resolution.
  if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING")) qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication application(argc, argv);
  orv::InstallFontSubstitutes();
  orv::TProgramOptions options;
  return orv::RunProgram(options).ExitCode;
}
