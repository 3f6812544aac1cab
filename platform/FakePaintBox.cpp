/*
 * Drives a test paint box: mouse events place the pointer before reaching the connected events, a
 * paint sets the clip for the duration of ViewPaint, and screen output goes to a recording target
 * sized to the bounds or to a screen the test supplies.
 */
#include "platform/FakePaintBox.h"

namespace orv {

void TFakePaintBox::SetBounds(int left, int top, int width, int height) {
  Bounds = Rect{left, top, left + width, top + height};
  // A target of the old size no longer fits; Recording makes a fresh, empty one at the new size on
  // next use.
  if (Target && (Target->Width() != width || Target->Height() != height)) Target.reset();
}

void TFakePaintBox::SetCursor(int16_t cursor) {
  Cursor = cursor;
  CursorHistory.push_back(cursor);
}

Rect TFakePaintBox::ClipRect() const {
  if (Painting) return PaintClip;
  return Rect{0, 0, RectWidth(Bounds), RectHeight(Bounds)};
}

TRecordingScreenTarget& TFakePaintBox::Recording() {
  if (!Target) {
    const int width = IsRectEmpty(Bounds) ? 402 : RectWidth(Bounds);
    const int height = IsRectEmpty(Bounds) ? 302 : RectHeight(Bounds);
    Target = std::make_unique<TRecordingScreenTarget>(width, height);
  }
  return *Target;
}

TScreenTarget& TFakePaintBox::Screen() { return OtherScreen ? *OtherScreen : Recording(); }

void TFakePaintBox::PlacePointer(int x, int y) {
  Pointer = Point{x, y};
  // The pointer is in client co-ordinates, so it is tested against (0, 0, width, height) rather
  // than Bounds.
  PointerOver = PtInRect(Rect{0, 0, RectWidth(Bounds), RectHeight(Bounds)}, Pointer);
}

void TFakePaintBox::RefreshPointer() {
  ++PointerRefreshes;
  // Repeating the last move places the pointer again at the same spot.
  if (PointerOver) MouseMove(Pointer.X, Pointer.Y);
}

void TFakePaintBox::MouseDown(int x, int y, uint8_t button, uint8_t shift) {
  PlacePointer(x, y);
  if (Events) Events->ViewMouseDown(button, shift, x, y);
}

void TFakePaintBox::MouseMove(int x, int y, uint8_t shift) {
  PlacePointer(x, y);
  if (Events) Events->ViewMouseMove(shift, x, y);
}

void TFakePaintBox::MouseUp(int x, int y, uint8_t button, uint8_t shift) {
  PlacePointer(x, y);
  if (Events) Events->ViewMouseUp(button, shift, x, y);
}

void TFakePaintBox::Paint() { Paint(Rect{0, 0, RectWidth(Bounds), RectHeight(Bounds)}); }

void TFakePaintBox::Paint(const Rect& clip) {
  if (!Events) return;
  Painting = true;
  PaintClip = clip;
  try {
    Events->ViewPaint();
  } catch (...) {
    Painting = false;
    throw;
  }
  Painting = false;
}

TPaintBox* TFakeViewPanel::CreatePaintBox() {
  Boxes.push_back(std::make_unique<TFakePaintBox>());
  return Boxes.back().get();
}

void TFakeViewPanel::SetClientSize(int width, int height) {
  ClientWidth = width;
  ClientHeight = height;
}

}  // namespace orv
