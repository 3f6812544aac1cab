#pragma once
// Hit boxes: rectangles of a room that react to the mouse. Each chooses the cursor shown over
// it and acts when clicked: go to a room, go back, send a script to the room, or (control
// boxes) hand every press, drag, release, hover and tick to the room's ControlEvent.
// A room's THitBoxList owns its boxes; its order is the order of hit testing and of lookup by
// ID, front first.
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/Geometry.h"
#include "foundation/IxoList.h"

namespace orv {

// The events a control box passes to its room's ControlEvent.
enum : uint8_t {
  ControlPress = 0,    // a button went down on the box
  ControlDrag = 1,     // the mouse moved while the box held the mouse
  ControlRelease = 2,  // a button went up while the box held the mouse
  ControlTick = 3,     // a tick while the box held the mouse
  ControlHover = 4,    // the mouse moved over the box while nothing held the mouse
};

class THitBox : public TIDNode {
 public:
  // ID := id upper-cased; Cursor 0; all flags false.
  THitBox(std::string_view id, const Rect& bounds);

  // 0 when disabled; else Cursor when it is below 100; else 0.
  virtual int16_t GetCursor(int x, int y) const;
  // True when enabled and the point lies in Bounds (right and bottom outside).
  virtual bool HitTest(int x, int y) const;
  virtual void Click();
  virtual bool MouseDown(uint8_t button, uint8_t shift, int x, int y);
  virtual bool MouseDrag(int x, int y);
  virtual bool MouseHover(int x, int y);
  virtual bool MouseUp(int x, int y);
  virtual void Tick(int32_t ticks);

  void SetEnabled(bool enabled) { Disabled = !enabled; }
  void SetCursor(int16_t cursor) { Cursor = cursor; }

  int16_t Cursor = 0;
  bool Disabled = false;
  Rect Bounds;
  // A press goes to MouseDown instead of Click.
  bool TracksPress = false;
  // A move over the box while nothing holds the mouse is offered to MouseHover.
  bool TracksHover = false;
};

// Goes to the room named by Target when clicked.
class TGoBox : public THitBox {
 public:
  TGoBox(std::string_view id, const Rect& bounds);
  void Click() override;
  const std::string& GetTarget() const { return Target; }
  // Stores the name unchanged (callers upper-case it).
  void SetTarget(std::string_view name) { Target = std::string(name); }

 protected:
  std::string Target;
};

// Behaves exactly as a go box.
class TAccessBox : public TGoBox {
 public:
  using TGoBox::TGoBox;
};

// Goes back to the room visited before when clicked.
class TReturnBox : public THitBox {
 public:
  TReturnBox(std::string_view id, const Rect& bounds);
  void Click() override;
};

// Sends its Script, with its own ID as the argument, to the current room when clicked.
class TRoomScriptBox : public THitBox {
 public:
  TRoomScriptBox(std::string_view id, const Rect& bounds);
  void Click() override;
  const std::string& GetScript() const { return Script; }
  // Stores the name upper-cased.
  void SetScript(std::string_view name) { Script = UpperCaseAscii(name); }

 protected:
  std::string Script;
};

// Passes every mouse event and tick to the current room's ControlEvent, after storing the
// event's details in its fields.
class TControlBox : public TRoomScriptBox {
 public:
  TControlBox(std::string_view id, const Rect& bounds);
  bool MouseDown(uint8_t button, uint8_t shift, int x, int y) override;
  bool MouseDrag(int x, int y) override;
  bool MouseHover(int x, int y) override;
  bool MouseUp(int x, int y) override;
  void Tick(int32_t ticks) override;

  // The mouse position relative to the box's top-left corner at the last event.
  int32_t LocalX = 0;
  int32_t LocalY = 0;
  // The shift state and the button of the last press.
  uint8_t Shift = 0;
  uint8_t Button = 0;
  // The value of the last tick.
  int32_t TickValue = 0;

 private:
  bool SendEvent(uint8_t event);
  void SetLocal(int x, int y);
};

// A named-node list of game objects; adds nothing to TIDList.
class TGameIDList : public TIDList {};

class THitBoxList : public TGameIDList {
 public:
  // The first box from the front whose HitTest holds, or nullptr.
  THitBox* BoxAt(int x, int y) const;
  // The box with that ID, without regard to case; raises IxoException "NIL pointer detected"
  // when there is none.
  THitBox* FindBox(std::string_view id) const;
};

}  // namespace orv
