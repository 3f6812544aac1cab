// The program's entry: the Qt application object, then the program itself.
#include "app/DesktopApp.h"
#include "app/Program.h"

int main(int argc, char** argv) {
  orv::TDesktopApplication application(argc, argv);
  orv::TProgramOptions options;
  return orv::RunProgram(options).ExitCode;
}
