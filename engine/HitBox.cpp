/*
 * Implements how hit boxes answer the mouse. The base class does the hit test and chooses the
 * cursor, and it ignores every event. Go and return boxes move the world between rooms. Script
 * boxes call the current room's RunScript. Control boxes first record the local position, the
 * button, the shift state or the tick, then pass the event on to the room's ControlEvent. BoxAt
 * scans a list from the front for the first enabled box under a point.
 */
#include "engine/HitBox.h"

#include "engine/Room.h"
#include "engine/World.h"
#include "foundation/Exceptions.h"
#include "foundation/ResText.h"

namespace orv {

// ---- THitBox ----

THitBox::THitBox(std::string_view id, const Rect& bounds) : TIDNode(id), Bounds(bounds) {}

int16_t THitBox::GetCursor(int, int) const {
  if (Disabled) return 0;
  // Values of 100 and up, which are the DYNAMIC cursor keywords, read back as 0, while -1 passes
  // through. For example, Cursor 101 gives 0 and Cursor 1 gives 1.
  return Cursor < 100 ? Cursor : int16_t{0};
}

bool THitBox::HitTest(int x, int y) const {
  // The rectangle is half-open. A box with Left 10 and Right 20 takes x from 10 to 19, but not 20.
  return !Disabled && x >= Bounds.Left && x < Bounds.Right && y >= Bounds.Top && y < Bounds.Bottom;
}

void THitBox::Click() {}
bool THitBox::MouseDown(uint8_t, uint8_t, int, int) { return false; }
bool THitBox::MouseDrag(int, int) { return false; }
bool THitBox::MouseHover(int, int) { return false; }
bool THitBox::MouseUp(int, int) { return false; }
void THitBox::Tick(int32_t) {}

// ---- TGoBox, TReturnBox ----

TGoBox::TGoBox(std::string_view id, const Rect& bounds) : THitBox(id, bounds) { Cursor = 0; }

void TGoBox::Click() {
  if (World) World->GoRoom(Target);
}

TReturnBox::TReturnBox(std::string_view id, const Rect& bounds) : THitBox(id, bounds) { Cursor = 0; }

void TReturnBox::Click() {
  if (World) World->GoBack();
}

// ---- TRoomScriptBox ----

TRoomScriptBox::TRoomScriptBox(std::string_view id, const Rect& bounds) : THitBox(id, bounds) {
  Cursor = 1;
}

void TRoomScriptBox::Click() {
  // The box's own ID is the argument, so the room can tell which box sent the script.
  if (World && World->CurrentRoom) World->CurrentRoom->RunScript(Script, ID);
}

// ---- TControlBox ----

TControlBox::TControlBox(std::string_view id, const Rect& bounds) : TRoomScriptBox(id, bounds) {
  TracksPress = true;
}

bool TControlBox::SendEvent(uint8_t event) {
  if (!World || !World->CurrentRoom) return false;
  // Without a world or a current room, the event is dropped and false is returned.
  return World->CurrentRoom->ControlEvent(this, event);
}

void TControlBox::SetLocal(int x, int y) {
  // Computed wide: a box may lie anywhere in the 32-bit plane.
  LocalX = static_cast<int32_t>(int64_t{x} - Bounds.Left);
  LocalY = static_cast<int32_t>(int64_t{y} - Bounds.Top);
}

bool TControlBox::MouseDown(uint8_t button, uint8_t shift, int x, int y) {
  SetLocal(x, y);
  Shift = shift;
  Button = button;
  return SendEvent(ControlPress);
}

bool TControlBox::MouseDrag(int x, int y) {
  SetLocal(x, y);
  return SendEvent(ControlDrag);
}

bool TControlBox::MouseHover(int x, int y) {
  SetLocal(x, y);
  return SendEvent(ControlHover);
}

bool TControlBox::MouseUp(int x, int y) {
  SetLocal(x, y);
  return SendEvent(ControlRelease);
}

void TControlBox::Tick(int32_t ticks) {
  TickValue = ticks;
  // A tick ignores the room's answer.
  SendEvent(ControlTick);
}

// ---- THitBoxList ----

THitBox* THitBoxList::BoxAt(int x, int y) const {
  for (TIxoNode* node = First; node; node = node->Next) {
    auto* box = static_cast<THitBox*>(node);
    // The first match wins, so where boxes overlap, the box nearest First takes the point.
    if (box->HitTest(x, y)) return box;
  }
  return nullptr;
}

THitBox* THitBoxList::FindBox(std::string_view id) const {
  TIDNode* node = FindID(id);
  // Unlike TRoom::FindHitBox, a missing ID raises an exception here instead of returning nullptr.
  if (!node) throw IxoException(GetResText(kResNilPointer));
  return static_cast<THitBox*>(node);
}

}  // namespace orv
