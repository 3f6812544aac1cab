// Whole-factor scaling: the factors a desktop sets are rounded for Qt while it starts, and the
// environment the program hands on keeps the desktop's own values.
#include <gtest/gtest.h>

#include <QByteArray>

#include "app/DesktopApp.h"

namespace orv::test {
namespace {

TEST(DesktopAppTest, ScaleFactorsRoundToWholeNumbersOfAtLeastOne) {
  struct TCase {
    const char* Given;
    const char* Whole;
  } cases[] = {
      {"1.75", "2"},
      {"1.25", "1"},
      {"1.5", "2"},
      {"2", "2"},
      {"3.2", "3"},
      {"0.6", "1"},
      {"2;1.3", "2;1"},
      {"DP-1=1.75;HDMI-1=1", "DP-1=2;HDMI-1=1"},
      {"eDP-1=2.5", "eDP-1=3"},
      {"auto", "auto"},
      {"", ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(WholeScaleFactors(c.Given), QByteArray(c.Whole)) << c.Given;
}

TEST(DesktopAppTest, DesktopFactorsAreRoundedWhileQtStartsAndGivenBackAfterwards) {
  qputenv("QT_SCREEN_SCALE_FACTORS", "1.75");
  qputenv("QT_SCALE_FACTOR", "1.4");
  qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
  {
    TWholeFactorScaling scaling;
    EXPECT_EQ(qgetenv("QT_SCREEN_SCALE_FACTORS"), "2");
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "1");
    scaling.Restore();
    EXPECT_EQ(qgetenv("QT_SCREEN_SCALE_FACTORS"), "1.75");
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), "1.4");
  }
  // Unset stays unset; nothing turns scaling off.
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  qunsetenv("QT_SCALE_FACTOR");
  {
    TWholeFactorScaling scaling;
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"));
  }
  EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"));
  EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
  EXPECT_FALSE(qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"));
}

}  // namespace
}  // namespace orv::test
