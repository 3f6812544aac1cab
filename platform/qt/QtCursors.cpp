#include "platform/qt/QtCursors.h"

#include <QBitmap>
#include <QImage>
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

QCursor CursorFromRows(const char* const* rows, int rowCount, int size, int hotX, int hotY) {
  // Qt's monochrome cursors: bitmap 1 and mask 1 is black, bitmap 0 and mask 1 is white,
  // mask 0 is transparent.
  QImage bits(size, size, QImage::Format_Mono);
  QImage mask(size, size, QImage::Format_Mono);
  bits.setColor(0, qRgb(255, 255, 255));
  bits.setColor(1, qRgb(0, 0, 0));
  mask.setColor(0, qRgb(255, 255, 255));
  mask.setColor(1, qRgb(0, 0, 0));
  bits.fill(0);
  mask.fill(0);
  for (int y = 0; y < size && y < rowCount; ++y) {
    const char* row = rows[y];
    const int length = static_cast<int>(std::strlen(row));
    for (int x = 0; x < size && x < length; ++x) {
      if (row[x] == '#') {
        bits.setPixel(x, y, 1);
        mask.setPixel(x, y, 1);
      } else if (row[x] == 'o') {
        mask.setPixel(x, y, 1);
      }
    }
  }
  return QCursor(QBitmap::fromImage(bits), QBitmap::fromImage(mask), hotX, hotY);
}

}  // namespace orv
