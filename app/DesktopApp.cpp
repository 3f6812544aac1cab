#include "app/DesktopApp.h"

#include <QGuiApplication>

namespace orv {

void PrepareDesktopScaling() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

void IdentifyDesktopApplication() { QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopAppId)); }

}  // namespace orv
