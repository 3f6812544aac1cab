// The GUI tests run inside one Qt application on the offscreen platform, with a temporary
// folder of their own (so their single-instance lock never meets a running program's), in the
// C.UTF-8 locale.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <filesystem>
#include <unistd.h>

#include "AppTestSupport.h"
#include "app/Fonts.h"

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  // The program speaks the locale's language: the tests run in English whatever the machine's
  // locale, and the tests of other languages set their own.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) qunsetenv(name);
  qputenv("LANG", "C.UTF-8");
  const std::filesystem::path temp = orv::test::MakePrivateFolder(
      (std::filesystem::path(ORVANTO_BINARY_DIR) / "test-tmp" / "app" / ("tmp-" + std::to_string(::getpid()))).string());
  qputenv("TMPDIR", QByteArray::fromStdString(temp.string()));
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((temp / "config").string()));
  qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(temp.string()));
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString((temp / "data").string()));
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  orv::InstallFontSubstitutes();
  orv::test::RegisterFocusRoomClass();
  const int result = RUN_ALL_TESTS();
  std::error_code error;
  std::filesystem::remove_all(temp, error);
  return result;
}
