/*
 * Gives a room its default behaviour. Entering places the scroll-relative boxes, and leaving
 * resets the cursor and gives the background back. Display loads the background from the image
 * library when none is held, corrects a scroll position that is out of range, and draws the
 * view-sized window at that position. It then draws the overlays. The background node stays locked
 * for the whole drawing and is unlocked on every path, and DisplayClipped puts back the surface's
 * clip rectangle in the same way. The scroll setters clamp to the extent and move the boxes whose
 * IDs hold picture coordinates.
 */
#include "engine/Room.h"

#include <algorithm>
#include <cstdint>

#include "engine/World.h"
#include "foundation/Exceptions.h"
#include "foundation/ResText.h"
#include "foundation/Text.h"
#include "images/KV8Library.h"
#include "surface/KV8ImageData.h"

namespace orv {

TRoom::TRoom(std::string_view name) : TIDNode(name) {}

// The qualified call runs this class's ReleaseImages and not an override, since a subclass's part
// is already destroyed by the time this runs.
TRoom::~TRoom() { TRoom::ReleaseImages(true); }

void TRoom::Enter(const std::string&) { PlaceScrollBoxes(); }

void TRoom::Leave() {
  if (World) World->SetDefaultCursor(0);
  ReleaseImages(false);
}

void TRoom::RunScript(const std::string& name, const std::string& argument) {
  if (name == "NIL") return;
  // Any name other than "NIL" is an error that names both the script and the sender.
  throw IxoException(Format(GetResText(kResUnknownScript), name, argument));
}

bool TRoom::ControlEvent(TControlBox*, uint8_t) { return false; }

void TRoom::Display(TKV8ImageData* surface) {
  if (!surface) throw IxoException(GetResText(kResInvalidImageData));
  TKV8Library* library = ImageLibrary;
  if (!library) throw IxoException("Display: no image library");
  // The background is loaded lazily on the first Display, and again after ReleaseImages has
  // cleared it.
  if (!GetBackground()) SetBackground(library->LoadImage(GetPictureName()));
  // The node locked here is the one unlocked below, whatever the drawing does to Background.
  TImageNode* node = GetBackground();
  TKV8ImageData* background = library->LockSurface(node);
  // A failed lock is still unlocked before the error is raised, so locks and unlocks stay paired.
  if (!background) {
    library->UnlockSurface(node);
    throw IxoException(GetResText(kResInvalidImageData));
  }
  try {
    // Only an out-of-range position is corrected here, and the correction also moves the boxes.
    // The sum is taken in 64 bits so that it cannot overflow.
    if (ScrollX < 0 || int64_t{ScrollX} + ViewWidth > ExtentWidth) SetScrollX(ScrollX);
    if (ScrollY < 0 || int64_t{ScrollY} + ViewHeight > ExtentHeight) SetScrollY(ScrollY);
    background->FlipVertical = (Flags & rfFlipBackgroundVertical) != 0;
    background->FlipHorizontal = (Flags & rfFlipBackgroundHorizontal) != 0;
    // The source is the window of the picture at the scroll position, and it is drawn at the
    // surface's origin.
    surface->Draw(Point{0, 0}, *background, Rect{ScrollX, ScrollY, ScrollX + ViewWidth, ScrollY + ViewHeight});
    DisplayOverlays(surface);
  } catch (...) {
    library->UnlockSurface(node);
    throw;
  }
  library->UnlockSurface(node);
}

void TRoom::DisplayOverlays(TKV8ImageData*) {}

void TRoom::ReleaseImages(bool) { SetBackground(nullptr); }

void TRoom::SetBackground(TImageNode* node) {
  if (Background && ImageLibrary) ImageLibrary->ReleaseImage(Background);
  Background = node;
}

void TRoom::RoomInit(const std::string&) { throw AbstractErrorException(); }

void TRoom::SetScrollX(int32_t x) {
  if (x < 0) x = 0;
  // The lower bound is applied first, then the upper one. With extent 560 and view 400, x 300
  // becomes 160 and x -5 becomes 0.
  if (int64_t{x} + ViewWidth > ExtentWidth) x = ExtentWidth - ViewWidth;
  ScrollX = x;
  PlaceScrollBoxes();
}

void TRoom::SetScrollY(int32_t y) {
  if (y < 0) y = 0;
  if (int64_t{y} + ViewHeight > ExtentHeight) y = ExtentHeight - ViewHeight;
  ScrollY = y;
  PlaceScrollBoxes();
}

void TRoom::DisplayClipped(TKV8ImageData* surface, const Rect& clipRect) {
  if (!surface) {
    // Display raises for a null surface, so no clip rectangle is ever touched.
    Display(surface);  // raises the invalid-surface error
    return;
  }
  const Rect saved = surface->ClipRect;
  surface->SetClipRect(clipRect);
  try {
    Display(surface);
  } catch (...) {
    surface->SetClipRect(saved);
    throw;
  }
  surface->SetClipRect(saved);
}

namespace {
// Moves a box keeping its size; a far edge beyond the 32-bit range stays at the range's end.
void MoveBox(Rect& bounds, int64_t left, int64_t top) {
  const auto clamp = [](int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
  };
  const int64_t width = int64_t{bounds.Right} - bounds.Left;
  const int64_t height = int64_t{bounds.Bottom} - bounds.Top;
  // The width and height are kept. For example, left 100 with width 50 gives right 150, unless it
  // is clamped.
  bounds = Rect{clamp(left), clamp(top), clamp(left + width), clamp(top + height)};
}
}  // namespace

void TRoom::PlaceScrollBoxes() {
  for (TIxoNode* node = HitBoxes.First; node; node = node->Next) {
    auto* box = static_cast<THitBox*>(node);
    const std::string& id = box->GetID();
    // Empty IDs are skipped, since id[0] would be out of range.
    if (id.empty()) continue;
    const std::string_view digits = std::string_view(id).substr(1);
    switch (id[0]) {
      case '#':
        // ID "#120" with ScrollX 40 puts the left edge at 80 and leaves the top as it is.
        MoveBox(box->Bounds, int64_t{StrToInt(digits.substr(0, 3))} - ScrollX, box->Bounds.Top);
        break;
      case '$':
        MoveBox(box->Bounds, box->Bounds.Left, int64_t{StrToInt(digits.substr(0, 3))} - ScrollY);
        break;
      case '%': {
        const int32_t x = StrToInt(digits.substr(0, 3));
        // The y digits start at index 3 of the digits, or at their end when there are fewer. For
        // example, "%050200" with scroll (10, 20) gives left 40 and top 180.
        const int32_t y = StrToInt(digits.substr(std::min<size_t>(3, digits.size()), 3));
        MoveBox(box->Bounds, int64_t{x} - ScrollX, int64_t{y} - ScrollY);
        break;
      }
      default:
        break;
    }
  }
}

// Returns nullptr when the ID is absent, unlike THitBoxList::FindBox.
THitBox* TRoom::FindHitBox(std::string_view id) const { return static_cast<THitBox*>(HitBoxes.FindID(id)); }

}  // namespace orv
