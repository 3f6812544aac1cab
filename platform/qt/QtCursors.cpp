#include "platform/qt/QtCursors.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <cstring>
#include <map>

namespace orv {

namespace {
std::map<int, QCursor>& Table() {
  static std::map<int, QCursor> table;
  return table;
}
}  // namespace

void RegisterCursor(int number, const QCursor& cursor) {
  if (number > 0) Table()[number] = cursor;
}

bool IsCursorRegistered(int number) { return Table().count(number) != 0; }

QCursor CursorFromNumber(int number) {
  if (number < 0) return QCursor(Qt::BlankCursor);
  auto it = Table().find(number);
  if (it == Table().end()) return QCursor(Qt::ArrowCursor);
  return it->second;
}

void ClearRegisteredCursors() { Table().clear(); }

QCursor CursorFromRows(const char* const* rows, int rowCount, int size, int hotX, int hotY, int scale) {
  // Black, white and transparent pixels, each an exact scale x scale block. A picture with
  // colours (rather than a bitmap and mask) is what every platform plugin can show: Qt's Wayland
  // plugin shows only pictures, and takes their pixel ratio as the cursor's buffer scale.
  if (scale < 1) scale = 1;
  QImage picture(size * scale, size * scale, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  for (int y = 0; y < size && y < rowCount; ++y) {
    const char* row = rows[y];
    const int length = static_cast<int>(std::strlen(row));
    for (int x = 0; x < size && x < length; ++x) {
      const QRgb colour = row[x] == '#' ? qRgb(0, 0, 0) : row[x] == 'o' ? qRgb(255, 255, 255) : 0;
      if (qAlpha(colour) == 0) continue;
      for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx) picture.setPixel(x * scale + dx, y * scale + dy, colour);
    }
  }
  picture.setDevicePixelRatio(scale);
  // Qt's X11 plugin hands the picture to the X server as it is, hot spot included, so there
  // the hot spot is given in the picture's own pixels; the other plugins take it in the
  // window's pixels.
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    hotX *= scale;
    hotY *= scale;
  }
  return QCursor(QPixmap::fromImage(picture), hotX, hotY);
}

}  // namespace orv
