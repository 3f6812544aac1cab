/*
 * Makes the program's pictures in code. The cursor tables are handed to CursorFromRows. The help
 * glyph, its icon and the About globe are painted with QPainter into transparent pixmaps. Every
 * pixmap comes from ScaledPixmap at the screen's whole factor with a matching device pixel ratio,
 * so painting uses window coordinates while the stored pixels are scale times as many. The help
 * icon's engine draws a glyph only when a mode and scale are first asked for, and keeps it for
 * later requests.
 */
#include "app/Resources.h"

#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "platform/qt/QtCursors.h"

#include <algorithm>
#include <map>
#include <utility>

namespace orv {

namespace {

// A hand pointing up with its index finger; the finger tip is the hot spot.
const char* const kPointingHand[32] = {
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "............###.................",
    "...........#ooo#................",
    "...........#ooo#................",
    "...........#ooo#................",
    "...........#ooo#................",
    "...........#ooo####.............",
    "...........#ooo#ooo###..........",
    "...........#ooo#ooo#oo###.......",
    "...........#ooo#ooo#oo#oo#......",
    ".......##..#ooo#ooo#oo#oo#......",
    "......#oo#.#ooooooooooooo#......",
    "......#ooo##ooooooooooooo#......",
    ".......#ooo#ooooooooooooo#......",
    "........#ooooooooooooooo#.......",
    "........#ooooooooooooooo#.......",
    ".........#oooooooooooooo#.......",
    ".........#ooooooooooooo#........",
    "..........#oooooooooooo#........",
    "...........#oooooooooo#.........",
    "...........#oooooooooo#.........",
    "...........############.........",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

// The same hand a little lower and to the right, with a buttoned shirt cuff at the wrist.
const char* const kCuffedHand[32] = {
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    ".............###................",
    "............#ooo#...............",
    "............#ooo#...............",
    "............#ooo#...............",
    "............#ooo#...............",
    "............#ooo####............",
    "............#ooo#ooo###.........",
    "............#ooo#ooo#oo###......",
    "............#ooo#ooo#oo#oo#.....",
    "........##..#ooo#ooo#oo#oo#.....",
    ".......#oo#.#ooooooooooooo#.....",
    ".......#ooo##ooooooooooooo#.....",
    "........#ooo#ooooooooooooo#.....",
    ".........#ooooooooooooooo#......",
    ".........#ooooooooooooooo#......",
    "..........#oooooooooooooo#......",
    "..........#ooooooooooooo#.......",
    "...........#oooooooooooo#.......",
    "............#oooooooooo#........",
    "............#oooooooooo#........",
    "...........##############.......",
    "...........#oooooooooooo#.......",
    "...........#o#o#o#o#o#oo#.......",
    "...........#oooooooooooo#.......",
    "...........##############.......",
};

}  // namespace

// Fills hotX and hotY only for a known resource. For any other number they keep what the caller
// put in, and nullptr comes back.
const char* const* CursorResourceRows(int resource, int& hotX, int& hotY) {
  switch (resource) {
    case kCursorResourcePointingHand:
      hotX = 12;
      hotY = 5;
      return kPointingHand;
    case kCursorResourceCuffedHand:
      hotX = 13;
      hotY = 7;
      return kCuffedHand;
    default:
      return nullptr;
  }
}

// Both tables are 32 rows of 32 characters, hence the 32 by 32 size. The cursor is left untouched
// when the resource is unknown.
bool LoadCursorResource(int resource, QCursor& cursor, int scale) {
  int hotX = 0;
  int hotY = 0;
  const char* const* rows = CursorResourceRows(resource, hotX, hotY);
  if (!rows) return false;
  cursor = CursorFromRows(rows, 32, 32, hotX, hotY, scale);
  return true;
}

namespace {
// An empty picture of width x height window pixels, drawn at the screen's whole factor.
QPixmap ScaledPixmap(int width, int height, int scale) {
  // A scale of zero or below is treated as 1, so the pixmap is never empty. Example: 19 x 19 at
  // scale 2 gives 38 x 38 pixels with ratio 2, and painting still uses 19 x 19 coordinates.
  scale = qMax(1, scale);
  QPixmap pixmap(width * scale, height * scale);
  pixmap.setDevicePixelRatio(scale);
  pixmap.fill(Qt::transparent);
  return pixmap;
}
}  // namespace

QPixmap HelpGlyph(bool enabled, int scale) {
  // A round badge with a question mark: blue when enabled, grey and flat when disabled.
  QPixmap pixmap = ScaledPixmap(19, 19, scale);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Offset by 1.5 so that the 1-pixel outline, centred on the disc's edge, covers 1 to 18 and
  // stays inside the 19-pixel picture.
  const QRectF disc(1.5, 1.5, 16, 16);
  if (enabled) {
    // The gradient's centre lies above and left of the disc's middle (9.5, 9.5), so the light
    // falls on the upper left.
    QRadialGradient fill(QPointF(7, 6), 12);
    fill.setColorAt(0, QColor(120, 170, 255));
    fill.setColorAt(1, QColor(0, 50, 170));
    p.setBrush(fill);
    p.setPen(QPen(QColor(0, 30, 110), 1));
  } else {
    p.setBrush(QColor(200, 200, 200));
    p.setPen(QPen(QColor(128, 128, 128), 1));
  }
  p.drawEllipse(disc);
  QFont font(QStringLiteral("Liberation Sans"));
  // A pixel size, not a point size, keeps the mark the same in window pixels; the pixmap's ratio
  // does the scaling.
  font.setPixelSize(13);
  font.setBold(true);
  p.setFont(font);
  p.setPen(enabled ? Qt::white : QColor(128, 128, 128));
  p.drawText(disc.adjusted(0, 0, 0, 0), Qt::AlignCenter, QStringLiteral("?"));
  return pixmap;
}

namespace {

class THelpGlyphEngine : public QIconEngine {
 public:
  QIconEngine* clone() const override { return new THelpGlyphEngine(*this); }

  // size is in the screen's pixels: 19 for a scale of 1, 38 for 2, ...
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    // Adding 9 and dividing by 19 rounds to the nearest whole factor: 19 and 28 give 1, 29 and 38
    // give 2. Sizes under 10 give 0, which max lifts to 1.
    const int scale = std::max(1, (std::max(size.width(), size.height()) + 9) / 19);
    // Active and Selected modes share the enabled look; only Disabled draws the grey one.
    const bool enabled = mode != QIcon::Disabled;
    // operator[] makes an empty entry on first use, so a null pixmap marks a glyph not yet drawn;
    // later calls return the stored one.
    QPixmap& drawn = Drawn[{enabled, scale}];
    if (drawn.isNull()) drawn = HelpGlyph(enabled, scale);
    return drawn;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // rect is in window pixels; multiplying by the device's ratio asks for the screen's scale. For
    // example, a 19 x 19 rect on a ratio-2 device asks for 38 x 38, which pixmap turns into scale
    // 2. drawPixmap then fits it back into rect.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
  }

  // Never reports more than the glyph's 19 x 19 window pixels; a smaller request keeps its own
  // size.
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size.boundedTo(QSize(19, 19)); }

 private:
  std::map<std::pair<bool, int>, QPixmap> Drawn;
};

}  // namespace

// QIcon takes ownership of the engine it is given.
QIcon HelpGlyphIcon() { return QIcon(new THelpGlyphEngine); }

QPixmap AboutPicture(int scale) {
  // A globe turned to Europe: sea, a few land shapes, the lines of latitude and longitude.
  QPixmap pixmap = ScaledPixmap(64, 64, scale);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The globe fills 58 of the 64 pixels, leaving 3 on each side for the outline drawn last.
  const QRectF globe(3, 3, 58, 58);
  QRadialGradient sea(QPointF(24, 22), 40);
  sea.setColorAt(0, QColor(140, 200, 255));
  sea.setColorAt(1, QColor(20, 70, 160));
  p.setPen(Qt::NoPen);
  p.setBrush(sea);
  p.drawEllipse(globe);

  // save and restore bound the clip, so only the land is cut at the globe's round edge; the shapes
  // reach past it, as to x = 62.
  p.save();
  QPainterPath clip;
  clip.addEllipse(globe);
  p.setClipPath(clip);
  p.setBrush(QColor(70, 160, 60));
  // A continent with a peninsula to the south-west and one to the south.
  QPainterPath land;
  land.moveTo(14, 30);
  land.cubicTo(16, 22, 26, 18, 34, 20);
  land.cubicTo(42, 14, 54, 16, 62, 20);
  land.lineTo(62, 44);
  land.cubicTo(54, 44, 50, 40, 46, 46);
  land.cubicTo(44, 50, 40, 54, 38, 50);
  land.cubicTo(38, 44, 34, 42, 30, 42);
  land.cubicTo(26, 46, 20, 46, 16, 42);
  land.cubicTo(12, 38, 12, 34, 14, 30);
  p.drawPath(land);
  // An island to the north-west and a peninsula to the north.
  p.drawEllipse(QRectF(9, 18, 6, 9));
  QPainterPath north;
  north.moveTo(30, 19);
  north.cubicTo(30, 10, 38, 4, 44, 6);
  north.cubicTo(40, 10, 38, 16, 36, 20);
  north.closeSubpath();
  p.drawPath(north);
  p.restore();

  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 90), 1));
  for (int i = 1; i < 4; ++i) {
    // Each band is an ellipse of the globe's full width. For example, i = 2 gives h = 29 and the
    // rect (3, 17.5, 58, 29) centred on the equator; i = 1 and 3 give heights 14.5 and 43.5.
    const double h = 58.0 * i / 4;
    p.drawEllipse(QRectF(3, 3 + h - 29.0 * 0.25 * i, 58, 58.0 * 0.25 * i).intersected(globe));
  }
  // The one meridian ellipse is 28 wide and centred on x = 32, the same line as the straight
  // meridian below.
  p.drawEllipse(QRectF(18, 3, 28, 58));
  p.drawLine(QPointF(32, 3), QPointF(32, 61));
  p.drawLine(QPointF(3, 32), QPointF(61, 32));
  // The darker rim is drawn last so that it covers the grid lines' ends at the edge.
  p.setPen(QPen(QColor(10, 40, 100), 1.5));
  p.drawEllipse(globe);
  return pixmap;
}

}  // namespace orv
