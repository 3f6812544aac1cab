// The Qt view: 8-bit segment lines converted through the selected palette into the backing
// picture, cut at every edge, never read outside the segment; cursors, frame and mouse events.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <vector>

#include "platform/PaintBox.h"
#include "platform/qt/QtCursors.h"
#include "platform/qt/QtView.h"

namespace orv::test {
namespace {

// A segment of width x lines pixels, stored bottom-up with 4-byte line strides; the pixel at
// (x, stored line s) is (x + 16 * s) mod 256.
struct TSegment {
  TSegment(int width, int lines) {
    Info.bmiHeader.biWidth = width;
    Info.bmiHeader.biHeight = lines;
    Stride = (width + 3) & ~3;
    Info.bmiHeader.biSizeImage = static_cast<uint32_t>(Stride * lines);
    Bits.assign(static_cast<size_t>(Stride * lines), 0xEE);
    for (int s = 0; s < lines; ++s)
      for (int x = 0; x < width; ++x) Bits[static_cast<size_t>(s * Stride + x)] = static_cast<uint8_t>((x + 16 * s) % 256);
  }
  uint8_t At(int x, int stored) const { return Bits[static_cast<size_t>(stored * Stride + x)]; }
  TSegmentTransfer Transfer(int destX, int destY, int width, int height, int sourceX, int sourceY) const {
    TSegmentTransfer t;
    t.DestX = destX;
    t.DestY = destY;
    t.Width = width;
    t.Height = height;
    t.SourceX = sourceX;
    t.SourceY = sourceY;
    t.Bits = Bits.data();
    t.Info = &Info;
    return t;
  }
  TBitmapInfo Info;
  int Stride = 0;
  std::vector<uint8_t> Bits;
};

// Palette entry i is (i, 255 - i, 7).
TPalette TestPalette() {
  TPalette palette;
  for (int i = 0; i < 256; ++i)
    palette.Entries[static_cast<size_t>(i)] = TPaletteEntry{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 7, 0};
  return palette;
}
QRgb Shown(uint8_t index) { return qRgb(index, 255 - index, 7); }

class ViewTest : public ::testing::Test {
 protected:
  ViewTest() : Panel(nullptr) {
    Box = static_cast<TQtPaintBox*>(Panel.CreatePaintBox());
    Box->SetBounds(0, 0, 40, 30);
  }
  TQtViewPanel Panel;
  TQtPaintBox* Box;
  TPalette Palette = TestPalette();
};

TEST_F(ViewTest, TransferShowsTheRectangleBottomUpThroughThePalette) {
  EXPECT_EQ(Box->SelectPalette(&Palette), nullptr);
  const TSegment segment(13, 10);  // stride 16
  // 5 x 3 pixels from column 2, bottom line = stored line 4, to (7, 6).
  Box->TransferSegment(segment.Transfer(7, 6, 5, 3, 2, 4));
  const QImage& image = Box->Backing();
  ASSERT_EQ(image.size(), QSize(40, 30));
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 5; ++col)
      EXPECT_EQ(image.pixel(7 + col, 6 + row), Shown(segment.At(2 + col, 4 + 2 - row))) << col << "," << row;
  // Nothing around it changed.
  EXPECT_EQ(image.pixel(6, 6), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(12, 6), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(7, 5), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(7, 9), qRgb(0, 0, 0));
  EXPECT_EQ(Box->SelectPalette(nullptr), &Palette);
}

TEST_F(ViewTest, TransfersAreCutAtTheViewAndSegmentEdges) {
  Box->SelectPalette(&Palette);
  const TSegment segment(8, 6);
  struct TCase {
    const char* What;
    int DestX, DestY, Width, Height, SourceX, SourceY;
  } cases[] = {
      {"past the right and bottom of the view", 36, 27, 8, 6, 0, 0},
      {"before the left and top of the view", -3, -2, 8, 6, 0, 0},
      {"wider than the segment", 0, 0, 50, 2, 4, 0},
      {"taller than the segment", 0, 0, 2, 40, 0, 3},
      {"source left of the segment", 10, 10, 5, 2, -3, 0},
      {"source below the segment", 10, 10, 2, 4, 0, -2},
      {"far outside", 1 << 30, 1 << 30, 1 << 30, 5, (1 << 30) + 7, 1 << 30},
  };
  for (const TCase& c : cases) {
    QImage before = Box->Backing().copy();
    Box->TransferSegment(segment.Transfer(c.DestX, c.DestY, c.Width, c.Height, c.SourceX, c.SourceY));
    const QImage& after = Box->Backing();
    for (int y = 0; y < after.height(); ++y)
      for (int x = 0; x < after.width(); ++x) {
        const int col = x - c.DestX;
        const int row = y - c.DestY;
        const int64_t sx = int64_t{c.SourceX} + col;
        const int64_t stored = int64_t{c.SourceY} + (c.Height - 1 - row);
        const bool inside = col >= 0 && col < c.Width && row >= 0 && row < c.Height && sx >= 0 && sx < 8 &&
                            stored >= 0 && stored < 6;
        const QRgb expected = inside ? Shown(segment.At(static_cast<int>(sx), static_cast<int>(stored))) : before.pixel(x, y);
        ASSERT_EQ(after.pixel(x, y), expected) << c.What << " at " << x << "," << y;
      }
  }
}

TEST_F(ViewTest, TransferNeverReadsPastTheDescribedBuffer) {
  Box->SelectPalette(&Palette);
  TSegment segment(8, 6);
  // The header claims fewer bytes than the lines would need: only whole lines inside count.
  segment.Info.bmiHeader.biSizeImage = 8 * 2 + 3;
  segment.Bits.resize(8 * 2 + 3);
  Box->TransferSegment(segment.Transfer(0, 0, 8, 6, 0, 0));
  const QImage& image = Box->Backing();
  for (int row = 0; row < 6; ++row) {
    const int stored = 5 - row;
    const QRgb expected = stored < 2 ? Shown(segment.At(3, stored)) : qRgb(0, 0, 0);
    EXPECT_EQ(image.pixel(3, row), expected) << row;
  }
  // No bits or no header: nothing happens.
  TSegmentTransfer none = segment.Transfer(0, 0, 8, 6, 0, 0);
  none.Bits = nullptr;
  Box->TransferSegment(none);
  none = segment.Transfer(0, 0, 8, 6, 0, 0);
  none.Info = nullptr;
  Box->TransferSegment(none);
}

TEST_F(ViewTest, FrameIsOneBlackPixelInsideTheRectangle) {
  Box->SelectPalette(&Palette);
  const TSegment segment(40, 30);
  Box->TransferSegment(segment.Transfer(0, 0, 40, 30, 0, 0));
  Box->FrameRect(Rect{2, 3, 12, 9});
  const QImage& image = Box->Backing();
  for (const QPoint p : {QPoint(2, 3), QPoint(11, 3), QPoint(2, 8), QPoint(11, 8), QPoint(6, 3), QPoint(2, 5)})
    EXPECT_EQ(image.pixel(p), qRgb(0, 0, 0)) << p.x() << "," << p.y();
  for (const QPoint p : {QPoint(3, 4), QPoint(12, 3), QPoint(2, 9), QPoint(1, 3), QPoint(10, 7)})
    EXPECT_NE(image.pixel(p), qRgb(0, 0, 0)) << p.x() << "," << p.y();
  // A rectangle reaching past the view: the parts of the frame outside are not drawn at the
  // view's edge instead.
  Box->FrameRect(Rect{30, 20, 50, 40});
  const QImage& after = Box->Backing();
  for (const QPoint p : {QPoint(30, 20), QPoint(39, 20), QPoint(30, 29)})
    EXPECT_EQ(after.pixel(p), qRgb(0, 0, 0)) << p.x() << "," << p.y();
  for (const QPoint p : {QPoint(39, 25), QPoint(35, 29), QPoint(31, 21)})
    EXPECT_NE(after.pixel(p), qRgb(0, 0, 0)) << p.x() << "," << p.y();
}

TEST_F(ViewTest, CursorNumbersAndScreenOrigin) {
  RegisterCursor(1, QCursor(Qt::PointingHandCursor));
  Box->SetCursor(1);
  EXPECT_EQ(Box->GetCursor(), 1);
  EXPECT_EQ(Box->cursor().shape(), Qt::PointingHandCursor);
  Box->SetCursor(-1);
  EXPECT_EQ(Box->cursor().shape(), Qt::BlankCursor);
  Box->SetCursor(0);
  EXPECT_EQ(Box->cursor().shape(), Qt::ArrowCursor);
  ClearRegisteredCursors();
  Panel.move(100, 50);
  Panel.show();
  const QPoint origin = Box->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(Box->ClientOrigin(), (Point{origin.x(), origin.y()}));
  EXPECT_EQ(Box->ClipRect(), (Rect{0, 0, 40, 30}));
}

// Records the view's events.
struct TRecordedEvents final : TPaintBoxEvents {
  void ViewMouseDown(uint8_t button, uint8_t shift, int x, int y) override {
    Log.push_back("down " + std::to_string(button) + " " + std::to_string(shift) + " " + std::to_string(x) + "," + std::to_string(y));
  }
  void ViewMouseMove(uint8_t shift, int x, int y) override {
    Log.push_back("move " + std::to_string(shift) + " " + std::to_string(x) + "," + std::to_string(y));
  }
  void ViewMouseUp(uint8_t button, uint8_t shift, int x, int y) override {
    Log.push_back("up " + std::to_string(button) + " " + std::to_string(shift) + " " + std::to_string(x) + "," + std::to_string(y));
    if (ThrowOnUp) throw std::runtime_error("broken release (ViewMouseUp)");
  }
  void ViewPaint() override { Log.push_back("paint"); }
  // The mouse events, without the paints.
  std::vector<std::string> Input() const {
    std::vector<std::string> input;
    for (const std::string& e : Log)
      if (e != "paint") input.push_back(e);
    return input;
  }
  std::vector<std::string> Log;
  bool ThrowOnUp = false;
};

TEST_F(ViewTest, MouseEventsReachTheWorldWithButtonAndShiftState) {
  TRecordedEvents events;
  Box->SetEvents(&events);
  std::vector<std::string> failures;
  auto saved = TQtPaintBox::ShowFailure;
  TQtPaintBox::ShowFailure = [&](const std::string& message) { failures.push_back(message); };
  Panel.show();
  QTest::mousePress(Box, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 6));
  QTest::mouseMove(Box, QPoint(7, 8));
  events.ThrowOnUp = true;
  QTest::mouseRelease(Box, Qt::LeftButton, Qt::ControlModifier, QPoint(9, 10));
  TQtPaintBox::ShowFailure = saved;
  const std::vector<std::string> input = events.Input();
  ASSERT_GE(input.size(), 3u);
  EXPECT_EQ(input.front(), "down 0 9 5,6");  // left button, shift + left held
  EXPECT_EQ(input.back(), "up 0 4 9,10");    // left button released, Ctrl held
  EXPECT_NE(std::find(input.begin(), input.end(), "move 8 7,8"), input.end());
  // A failure that leaves the world is shown, not thrown into Qt.
  EXPECT_EQ(failures, (std::vector<std::string>{"broken release (ViewMouseUp)"}));
  Box->SetEvents(nullptr);
}

// Setting the pointer where it already is moves nothing on Qt (and cannot be done on Wayland):
// the refresh is a move the view sends itself, at the place the pointer was last seen over it.
TEST_F(ViewTest, PointerRefreshIsAMoveWhereThePointerRests) {
  TRecordedEvents events;
  Box->SetEvents(&events);
  Panel.show();
  const auto send = [this](QEvent::Type type, QPointF at) {
    QMouseEvent event(type, at, Box->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Box, &event);
  };
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(Box, &leave);
  events.Log.clear();
  Box->RefreshPointer();  // the pointer is elsewhere
  EXPECT_TRUE(events.Input().empty());

  send(QEvent::MouseMove, QPointF(12, 9));
  events.Log.clear();
  Box->RefreshPointer();
  Box->RefreshPointer();
  EXPECT_EQ(events.Input(), (std::vector<std::string>{"move 0 12,9", "move 0 12,9"}));
  send(QEvent::MouseButtonPress, QPointF(20, 15));
  events.Log.clear();
  Box->RefreshPointer();  // the button held goes with the move, as with any other
  EXPECT_EQ(events.Input(), (std::vector<std::string>{"move 8 20,15"}));
  send(QEvent::MouseButtonRelease, QPointF(21, 16));
  events.Log.clear();
  Box->RefreshPointer();
  EXPECT_EQ(events.Input(), (std::vector<std::string>{"move 0 21,16"}));

  // A move seen outside the view (as while a button held since a press inside it drags the
  // pointer out) is no resting place over it.
  send(QEvent::MouseMove, QPointF(-5, 16));
  events.Log.clear();
  Box->RefreshPointer();
  EXPECT_TRUE(events.Input().empty());
  // Back over the view, then gone again.
  QEnterEvent enter(QPointF(3, 4), Box->mapToGlobal(QPointF(3, 4)), Box->mapToGlobal(QPointF(3, 4)));
  QCoreApplication::sendEvent(Box, &enter);
  events.Log.clear();
  Box->RefreshPointer();
  EXPECT_EQ(events.Input(), (std::vector<std::string>{"move 0 3,4"}));
  QCoreApplication::sendEvent(Box, &leave);
  events.Log.clear();
  Box->RefreshPointer();
  EXPECT_TRUE(events.Input().empty());
  Box->SetEvents(nullptr);
}

// Qt reports a double-click as press, release, double-click, release: it is one press of the
// view, the first, so that a press that answers a question answers once.
TEST_F(ViewTest, DoubleClickIsOnePress) {
  TRecordedEvents events;
  Box->SetEvents(&events);
  Panel.show();
  const QPointF at(10, 11);
  const QPointF global = Box->mapToGlobal(at);
  const QEvent::Type sequence[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                   QEvent::MouseButtonRelease};
  for (QEvent::Type type : sequence) {
    const bool down = type != QEvent::MouseButtonRelease;
    QMouseEvent event(type, at, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Box, &event);
  }
  EXPECT_EQ(events.Input(), (std::vector<std::string>{"down 0 8 10,11", "up 0 0 10,11", "up 0 0 10,11"}));
  Box->SetEvents(nullptr);
}

// ---- what Qt shows: scrolls, repaints, whole scale factors ----

// Lets Qt paint what is pending.
void Flush() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// What Qt shows of a window: its backing store, in device pixels. (The offscreen platform
// hands out the window's logical size in device pixels: on a scaled screen, the top-left part.)
QImage WhatQtShows(QWidget& window) {
  Flush();
  return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// What the widget paints, rendered afresh at its scale.
QImage WhatItPaints(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Records the parts of a widget that Qt repaints.
struct TPaintSpy : QObject {
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) Painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
  QRegion Painted;
};

int PaintedPixels(const QRegion& region) {
  int n = 0;
  for (const QRect& r : region) n += r.width() * r.height();
  return n;
}

// The view's device pixels per logical pixel, a whole number.
int ScaleOf(const QWidget& widget) {
  const qreal ratio = widget.devicePixelRatioF();
  EXPECT_EQ(ratio, qRound(ratio)) << "only whole factors are supported";
  if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
    EXPECT_EQ(qRound(ratio), qEnvironmentVariableIntValue("QT_SCALE_FACTOR")) << "the screen was not scaled";
  }
  return qRound(ratio);
}

// Every logical pixel of the backing picture shows as an exact square block of device pixels,
// over the whole picture or over the top-left part that shown holds.
void ExpectShownInBlocks(const QImage& shown, const QImage& backing, int scale, bool whole = true) {
  if (whole) {
    ASSERT_EQ(shown.size(), backing.size() * scale);
  } else {
    ASSERT_TRUE(shown.width() >= backing.width() && shown.width() <= backing.width() * scale &&
                shown.height() >= backing.height() && shown.height() <= backing.height() * scale);
  }
  int wrong = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x)
      if (shown.pixel(x, y) != backing.pixel(x / scale, y / scale)) ++wrong;
  EXPECT_EQ(wrong, 0);
}

TEST_F(ViewTest, WhatQtShowsFollowsScrollsAndOnlyTheUncoveredStripsAreRepainted) {
  Panel.resize(40, 30);
  Panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
  const int scale = ScaleOf(*Box);
  Box->SelectPalette(&Palette);
  const TSegment first(40, 30);
  Box->TransferSegment(first.Transfer(0, 0, 40, 30, 0, 0));
  Box->FrameRect(Rect{0, 0, 40, 30});
  ExpectShownInBlocks(WhatQtShows(Panel), Box->Backing(), scale, scale == 1);

  // The world's scroll inside the frame, then the strips it uncovered, sent anew.
  TPaintSpy spy;
  Box->installEventFilter(&spy);
  const QImage before = Box->Backing();
  Box->ScrollArea(Rect{1, 1, 39, 29}, -3, 2);
  TSegment strips(40, 30);
  for (uint8_t& b : strips.Bits) b = static_cast<uint8_t>(255 - b);
  Box->TransferSegment(strips.Transfer(36, 1, 3, 28, 0, 0));
  Box->TransferSegment(strips.Transfer(1, 1, 38, 2, 0, 0));
  Box->FrameRect(Rect{0, 0, 40, 30});
  const QImage shown = WhatQtShows(Panel);
  Box->removeEventFilter(&spy);

  const QImage after = Box->Backing();
  for (int y = 3; y < 29; ++y)
    for (int x = 1; x < 36; ++x) ASSERT_EQ(after.pixel(x, y), before.pixel(x + 3, y - 2)) << x << "," << y;
  for (const QPoint p : {QPoint(0, 0), QPoint(39, 29), QPoint(0, 15), QPoint(20, 29)})
    EXPECT_EQ(after.pixel(p), qRgb(0, 0, 0)) << "the frame stays";
  ExpectShownInBlocks(shown, after, scale, scale == 1);
  ExpectShownInBlocks(WhatItPaints(*Box), after, scale);
  // Qt moved what it showed itself: only the strips were painted again.
  EXPECT_LE(PaintedPixels(spy.Painted), 3 * 28 + 38 * 2);
  EXPECT_GT(PaintedPixels(spy.Painted), 0);
}

// A stand-in for the world: sends the view whatever part it asks for.
struct TSendingEvents final : TPaintBoxEvents {
  void ViewMouseDown(uint8_t, uint8_t, int, int) override {}
  void ViewMouseMove(uint8_t, int, int) override {}
  void ViewMouseUp(uint8_t, uint8_t, int, int) override {}
  void ViewPaint() override {
    const Rect asked = Box->ClipRect();
    Asked.push_back(asked);
    // The segment is the whole picture, stored bottom-up.
    Box->TransferSegment(Segment.Transfer(asked.Left, asked.Top, RectWidth(asked), RectHeight(asked), asked.Left,
                                          30 - asked.Bottom));
    Box->FrameRect(Rect{0, 0, 40, 30});
  }
  TQtPaintBox* Box = nullptr;
  TSegment Segment{40, 30};
  std::vector<Rect> Asked;
};

TEST_F(ViewTest, ARepaintAsksTheWorldOnlyForWhatTheBackingPictureLacks) {
  TSendingEvents world;
  world.Box = Box;
  Box->SetEvents(&world);
  Box->SelectPalette(&Palette);
  Panel.resize(40, 30);
  Panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
  Flush();
  EXPECT_EQ(world.Asked, (std::vector<Rect>{{0, 0, 40, 30}})) << "the first show";

  world.Asked.clear();
  Box->update();
  Flush();
  EXPECT_TRUE(world.Asked.empty()) << "the backing picture holds it all";

  TPalette other = Palette;
  other.Entries[7] = TPaletteEntry{9, 9, 9, 0};
  Box->SelectPalette(&other);
  Flush();
  EXPECT_EQ(world.Asked, (std::vector<Rect>{{0, 0, 40, 30}})) << "a changed palette";

  // A scroll whose strip is not sent: the repaint asks for the strip alone.
  world.Asked.clear();
  Box->ScrollArea(Rect{1, 1, 39, 29}, 4, 0);
  Flush();
  EXPECT_EQ(world.Asked, (std::vector<Rect>{{1, 1, 5, 29}}));
  EXPECT_TRUE(Box->StaleRegion().isEmpty());
  Box->SetEvents(nullptr);
}

}  // namespace
}  // namespace orv::test
