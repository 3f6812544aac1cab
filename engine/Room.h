#pragma once
// A room is one scene of the engine: a background picture larger than the view, a scroll
// position that says which part of it the view shows, the room's hit boxes, and the texts and
// flags the room definition script gives it. TRoom gives every virtual operation a default, so
// a plain room made by the script works without code of its own; special rooms override some.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/HitBox.h"
#include "engine/QuizFacts.h"
#include "foundation/Geometry.h"
#include "foundation/IxoList.h"

namespace orv {

class TImageNode;
class TKV8ImageData;

// Room flags (bit numbers 2 and 3 of TRoom::Flags).
enum : uint16_t {
  rfFlipBackgroundVertical = 1u << 2,    // the background picture is drawn upside down
  rfFlipBackgroundHorizontal = 1u << 3,  // the background picture is drawn mirrored
};

class TRoom : public TIDNode {
 public:
  // ID := name upper-cased; extent the map picture's size; empty hit box list.
  explicit TRoom(std::string_view name);
  // Gives the background back (ReleaseImages(true) of this class) and frees the hit boxes.
  // A subclass that holds pictures of its own gives them back in its own destructor; the world
  // also calls the virtual ReleaseImages(true) of every room before it frees them.
  ~TRoom() override;

  // The room becomes current; previousRoomName is the ID of the room left, "" if none.
  // Default: PlaceScrollBoxes. Overrides call this first.
  virtual void Enter(const std::string& previousRoomName);
  // The room stops being current: World's default cursor back to 0, ReleaseImages(false).
  virtual void Leave();
  // A command sent to the room by name. Default: "NIL" does nothing; any other name raises
  // IxoException "Caught an attempt to run an unknown script called "NAME" (sender = "ARG")".
  virtual void RunScript(const std::string& name, const std::string& argument);
  // An event of one of the room's control boxes; the result asks the world to let the box hold
  // the mouse. Default: false.
  virtual bool ControlEvent(TControlBox* box, uint8_t event);
  // Draws the visible part of the background into the surface, then DisplayOverlays.
  virtual void Display(TKV8ImageData* surface);
  // Draws what lies over the background. Default: nothing.
  virtual void DisplayOverlays(TKV8ImageData* surface);
  // Gives back the pictures the room holds; final is true only when the room is destroyed.
  // Default: SetBackground(nullptr).
  virtual void ReleaseImages(bool final);
  virtual std::string GetTitle() const { return Title; }
  virtual std::string GetPictureName() const { return PictureName; }
  virtual std::string GetEntryInfo() const { return EntryInfo; }
  virtual TImageNode* GetBackground() const { return Background; }
  // Gives the present background node back to the image library, then stores the new one.
  virtual void SetBackground(TImageNode* node);
  // The script line ROOMINIT. No default: a class that accepts the line supplies it; this one
  // raises the run time's abstract-operation error "Abstract Error" (not an IxoException).
  virtual void RoomInit(const std::string& text);
  // Clamp and store the scroll position, then PlaceScrollBoxes. Neither draws.
  virtual void SetScrollX(int32_t x);
  virtual void SetScrollY(int32_t y);

  // Display under a temporary clip rectangle of the surface; the surface's own clip rectangle
  // is put back even when Display fails.
  void DisplayClipped(TKV8ImageData* surface, const Rect& clipRect);
  // Moves the scroll-relative boxes: an ID "#xxx..." keeps its left edge at picture column xxx,
  // "$yyy..." its top edge at picture line yyy, "%xxxyyy..." both. A text that is not an
  // integer at those places raises the run time's conversion error.
  void PlaceScrollBoxes();
  // HitBoxes.FindID(id) without regard to case, or nullptr.
  THitBox* FindHitBox(std::string_view id) const;
  void SetPictureName(std::string_view text) { PictureName = std::string(text); }
  void SetTitle(std::string_view text) { Title = std::string(text); }
  void SetEntryInfo(std::string_view text) { EntryInfo = std::string(text); }

  std::string PictureName;
  std::string Title;
  std::string EntryInfo;
  TImageNode* Background = nullptr;
  int32_t ScrollX = 0;
  int32_t ScrollY = 0;
  uint16_t ExtentWidth = MapPictureWidth;
  uint16_t ExtentHeight = MapPictureHeight;
  THitBoxList HitBoxes;
  uint16_t Flags = 0;
};

// The run time's error for an operation that a class declares but does not provide.
class AbstractErrorException : public std::logic_error {
 public:
  AbstractErrorException() : std::logic_error("Abstract Error") {}
  explicit AbstractErrorException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace orv
