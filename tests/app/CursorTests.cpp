// The program's own cursors in the form for a screen scaled by a whole factor: the same hand,
// every pixel an exact square block, the hot spot where the unscaled one has it.
#include <gtest/gtest.h>

#include <QCursor>
#include <QImage>
#include <QPixmap>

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

}  // namespace
}  // namespace orv::test
