#pragma once
// A paint box and panel for tests. The paint box shows transfers on a recording screen target
// of its own size, records every cursor it is given and every frame drawn, lets the test place
// it on the screen and choose the clip rectangle of a paint, and fires its four events into
// whatever is connected. Like a real view it keeps the pointer's place from its mouse events,
// and a pointer refresh repeats the last move there.
#include <memory>
#include <vector>

#include "platform/PaintBox.h"
#include "platform/RecordingScreenTarget.h"

namespace orv {

class TFakePaintBox final : public TPaintBox {
 public:
  TFakePaintBox() = default;

  void SetBounds(int left, int top, int width, int height) override;
  void SetCursor(int16_t cursor) override;
  int16_t GetCursor() const override { return Cursor; }
  Point ClientOrigin() const override { return Origin; }
  void SetEvents(TPaintBoxEvents* events) override { Events = events; }
  Rect ClipRect() const override;
  TScreenTarget& Screen() override;
  void FrameRect(const Rect& rect) override { Frames.push_back(rect); }
  void RefreshPointer() override;

  // The events, as the platform would send them; nothing happens while none are connected.
  // Each puts the pointer at (x, y).
  void MouseDown(int x, int y, uint8_t button = mbLeft, uint8_t shift = 0);
  void MouseMove(int x, int y, uint8_t shift = 0);
  void MouseUp(int x, int y, uint8_t button = mbLeft, uint8_t shift = 0);
  // The pointer leaves the paint box: refreshes deliver nothing until it comes back.
  void MouseLeave() { PointerOver = false; }
  // A paint of the part clip (the whole paint box when omitted).
  void Paint();
  void Paint(const Rect& clip);

  // The recording screen, made at the paint box's size on first use (402 x 302 before any
  // SetBounds).
  TRecordingScreenTarget& Recording();
  // Sends the screen output to screen instead of the recording screen; nullptr goes back to it.
  void UseScreen(TScreenTarget* screen) { OtherScreen = screen; }

  Rect Bounds;
  int16_t Cursor = 0;
  std::vector<int16_t> CursorHistory;
  Point Origin;
  std::vector<Rect> Frames;
  TPaintBoxEvents* Events = nullptr;
  // Where the pointer was last seen (client co-ordinates), and whether that is over the paint
  // box.
  Point Pointer;
  bool PointerOver = false;
  int PointerRefreshes = 0;

 private:
  void PlacePointer(int x, int y);

  std::unique_ptr<TRecordingScreenTarget> Target;
  TScreenTarget* OtherScreen = nullptr;
  bool Painting = false;
  Rect PaintClip;
};

class TFakeViewPanel final : public TViewPanel {
 public:
  TPaintBox* CreatePaintBox() override;
  void SetClientSize(int width, int height) override;

  // The last paint box made (owned here), or nullptr.
  TFakePaintBox* Box() const { return Boxes.empty() ? nullptr : Boxes.back().get(); }

  int ClientWidth = 0;
  int ClientHeight = 0;
  std::vector<std::unique_ptr<TFakePaintBox>> Boxes;
};

}  // namespace orv
