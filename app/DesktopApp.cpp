#include "app/DesktopApp.h"

#include <QGuiApplication>
#include <QList>
#include <algorithm>
#include <cmath>

#include "app/Fonts.h"

namespace orv {

namespace {

constexpr const char* kScreenFactorsVariable = "QT_SCREEN_SCALE_FACTORS";
constexpr const char* kScaleFactorVariable = "QT_SCALE_FACTOR";

QByteArray WholeFactor(const QByteArray& factor) {
  bool ok = false;
  const double value = factor.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) return factor;
  return QByteArray::number(std::max(1.0, std::floor(value + 0.5)));
}

// Replaces the variable's value by its whole factors; returns the value it had.
std::optional<QByteArray> RoundVariable(const char* name) {
  if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
  const QByteArray value = qgetenv(name);
  qputenv(name, WholeScaleFactors(value));
  return value;
}

}  // namespace

QByteArray WholeScaleFactors(const QByteArray& factors) {
  QList<QByteArray> entries = factors.split(';');
  for (QByteArray& entry : entries) {
    const qsizetype equals = entry.indexOf('=');
    entry = equals < 0 ? WholeFactor(entry) : entry.left(equals + 1) + WholeFactor(entry.mid(equals + 1));
  }
  return entries.join(';');
}

TWholeFactorScaling::TWholeFactorScaling() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  ScreenFactors = RoundVariable(kScreenFactorsVariable);
  ScaleFactor = RoundVariable(kScaleFactorVariable);
}

void TWholeFactorScaling::Restore() {
  if (ScreenFactors) qputenv(kScreenFactorsVariable, *ScreenFactors);
  if (ScaleFactor) qputenv(kScaleFactorVariable, *ScaleFactor);
  ScreenFactors.reset();
  ScaleFactor.reset();
}

void IdentifyDesktopApplication() { QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopAppId)); }

TDesktopApplication::TDesktopApplication(int& argc, char** argv) : QApplication(argc, argv) {
  Scaling.Restore();
  IdentifyDesktopApplication();
  InstallFontSubstitutes();
}

}  // namespace orv
