// The program's own pictures in their forms for a screen scaled by a whole factor: the cursors
// the same hand with every pixel an exact square block and the hot spot where the unscaled one
// has it; the help glyph and the About picture drawn anew at the screen's resolution.
#include <gtest/gtest.h>

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <cmath>

#include "app/Resources.h"

namespace orv::test {
namespace {

TEST(CursorFormTest, ScaledCursorIsTheSameHandInExactSquareBlocks) {
  for (const int resource : {kCursorResourcePointingHand, kCursorResourceCuffedHand}) {
    QCursor plainCursor;
    ASSERT_TRUE(LoadCursorResource(resource, plainCursor));
    const QImage plain = plainCursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(plain.size(), QSize(32, 32));
    for (const int scale : {2, 3}) {
      QCursor cursor;
      ASSERT_TRUE(LoadCursorResource(resource, cursor, scale));
      const QPixmap pixmap = cursor.pixmap();
      EXPECT_EQ(pixmap.devicePixelRatio(), scale) << resource;
      const QImage scaled = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
      ASSERT_EQ(scaled.size(), QSize(32 * scale, 32 * scale)) << resource;
      int differing = 0;
      for (int y = 0; y < scaled.height(); ++y)
        for (int x = 0; x < scaled.width(); ++x)
          if (scaled.pixel(x, y) != plain.pixel(x / scale, y / scale)) ++differing;
      EXPECT_EQ(differing, 0) << resource << " at " << scale;
      // On this platform the hot spot is given in the window's pixels, as for the plain form.
      EXPECT_EQ(cursor.hotSpot(), plainCursor.hotSpot()) << resource;
    }
    // The hot spot is the black tip of the finger.
    EXPECT_EQ(plain.pixel(plainCursor.hotSpot()), qRgb(0, 0, 0)) << resource;
  }
}

TEST(ScaledPictureTest, GlyphAndAboutPictureAreDrawnAtTheScreensResolution) {
  struct TCase {
    const char* What;
    QPixmap Plain, Scaled;
  } cases[] = {
      {"help glyph", HelpGlyph(true, 1), HelpGlyph(true, 2)},
      {"disabled help glyph", HelpGlyph(false, 1), HelpGlyph(false, 2)},
      {"About picture", AboutPicture(1), AboutPicture(2)},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(c.Scaled.devicePixelRatio(), 2) << c.What;
    EXPECT_EQ(c.Scaled.deviceIndependentSize(), c.Plain.deviceIndependentSize()) << c.What;
    const QImage plain = c.Plain.toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage scaled = c.Scaled.toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(scaled.size(), plain.size() * 2) << c.What;
    // The same picture: each 2 x 2 block averages to about the unscaled pixel ...
    double difference = 0;
    // ... but not the unscaled picture blown up: its edges have the finer steps of the screen.
    int notBlocks = 0;
    for (int y = 0; y < plain.height(); ++y) {
      for (int x = 0; x < plain.width(); ++x) {
        const QRgb block[] = {scaled.pixel(2 * x, 2 * y), scaled.pixel(2 * x + 1, 2 * y), scaled.pixel(2 * x, 2 * y + 1),
                              scaled.pixel(2 * x + 1, 2 * y + 1)};
        int sum = 0;
        for (QRgb p : block) sum += qGray(p) * qAlpha(p) / 255;
        const QRgb p = plain.pixel(x, y);
        difference += std::abs(sum / 4.0 - qGray(p) * qAlpha(p) / 255);
        if (block[0] != block[1] || block[0] != block[2] || block[0] != block[3]) ++notBlocks;
      }
    }
    EXPECT_LT(difference / (plain.width() * plain.height()), 12.0) << c.What;
    EXPECT_GT(notBlocks, plain.width()) << c.What;
  }
}

}  // namespace
}  // namespace orv::test
