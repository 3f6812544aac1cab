#pragma once
// The view the world shows its rooms on: a paint box placed on a panel of the main window.
// The world sizes it, sets the cursor shown over it, reads its screen position, receives its
// four events (mouse down, move, up and paint), asks it for a fresh pointer move, transfers
// 8-bit pictures onto it through its screen target and draws the one-pixel black frame around
// it.
//
// Co-ordinates are the paint box's client co-ordinates: (0, 0) is its top-left pixel.
#include <cstdint>

#include "foundation/Geometry.h"

namespace orv {

class TScreenTarget;

// Mouse buttons as the platform reports them.
enum : uint8_t { mbLeft = 0, mbRight = 1, mbMiddle = 2 };
// The shift-state set: keys and buttons held during a mouse event, one bit each.
enum : uint8_t {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssRight = 16,
  ssMiddle = 32,
  ssDouble = 64,
};

// Cursor numbers: -1 no visible cursor, 0 the default arrow, 1 and 2 the two cursors the main
// window registers (a pointing hand, and a pointing hand with a cuff). Other numbers show the
// default arrow.
enum : int16_t { crNone = -1, crDefault = 0, crAction = 1, crURL = 2 };

// Receives the paint box's events. The paint box calls these from the platform's event loop.
class TPaintBoxEvents {
 public:
  virtual ~TPaintBoxEvents() = default;
  virtual void ViewMouseDown(uint8_t button, uint8_t shift, int x, int y) = 0;
  virtual void ViewMouseMove(uint8_t shift, int x, int y) = 0;
  virtual void ViewMouseUp(uint8_t button, uint8_t shift, int x, int y) = 0;
  // The platform asks for (part of) the paint box to be drawn again; ClipRect says which part.
  virtual void ViewPaint() = 0;
};

class TPaintBox {
 public:
  virtual ~TPaintBox() = default;

  // Places the paint box in its panel (panel client co-ordinates) and sizes it.
  virtual void SetBounds(int left, int top, int width, int height) = 0;
  // The cursor shown while the pointer is over the paint box (cursor numbers above).
  virtual void SetCursor(int16_t cursor) = 0;
  virtual int16_t GetCursor() const = 0;
  // The screen position of the paint box's client point (0, 0).
  virtual Point ClientOrigin() const = 0;
  // Connects the four events; nullptr disconnects them (the paint box then ignores its events).
  virtual void SetEvents(TPaintBoxEvents* events) = 0;
  // During ViewPaint: the part of the paint box being drawn again. At other times: the whole
  // client area.
  virtual Rect ClipRect() const = 0;
  // The target that receives 8-bit segment transfers (screen output) onto the paint box.
  virtual TScreenTarget& Screen() = 0;
  // Draws a one-pixel black frame just inside the rectangle.
  virtual void FrameRect(const Rect& rect) = 0;
  // Delivers a mouse move at the pointer's present place when the pointer is over the paint
  // box, so that whatever now lies under a still pointer is tested again (after a room change
  // or a scroll). Nothing happens while the pointer is elsewhere.
  virtual void RefreshPointer() = 0;
};

// The panel that holds the world's paint box.
class TViewPanel {
 public:
  virtual ~TViewPanel() = default;
  // Creates the paint box with the panel as its owner and parent, at (0, 0). The panel owns it
  // and frees it with itself; the caller must disconnect its events before the panel goes.
  virtual TPaintBox* CreatePaintBox() = 0;
  // Resizes the panel's client area.
  virtual void SetClientSize(int width, int height) = 0;
};

}  // namespace orv
