/*
 * Each constructor needs a library, either the one passed in or DefaultLibrary, and takes one node
 * from it: a named picture through LoadImage, or a new blank picture through CreateBlankImage
 * named from the shared counter. GetSurface locks the node's surface on first use and keeps it.
 * Release hands the node back through ReleaseImage, and the destructor calls it. The copy
 * constructor draws a rectangle of the source, then restores transparency on both surfaces.
 */
#include "images/HotImage.h"

#include "foundation/Exceptions.h"
#include "images/KV8Library.h"
#include "surface/KV8ImageData.h"

namespace orv {

TKV8Library* THotImage::DefaultLibrary = nullptr;
int32_t THotImage::HotImageCounter = 0;

namespace {
// Checked before any call on the library, so a missing library fails before any node is taken.
TKV8Library* NeedLibrary(TKV8Library* library) {
  if (!library) throw KV8Exception("THotImage: no image library");
  return library;
}
}  // namespace

std::string THotImage::NextHotImageName() {
  // The counter is static and shared by every instance, so the first name is "1", then "2", and so
  // on.
  ++HotImageCounter;
  return std::to_string(HotImageCounter);
}

THotImage::THotImage(std::string_view name) : THotImage(name, DefaultLibrary) {}

THotImage::THotImage(std::string_view name, TKV8Library* library) {
  Library = NeedLibrary(library);
  Node = Library->LoadImage(name);
}

THotImage::THotImage(TKV8ImageData& source, const Rect& rect) : THotImage(source, DefaultLibrary, rect) {}

THotImage::THotImage(TKV8ImageData& source, TKV8Library* library, const Rect& rect) {
  Library = NeedLibrary(library);
  const std::string name = NextHotImageName();
  // For example, rect {10, 20, 50, 80} gives a 40 x 60 picture.
  const auto width = static_cast<uint16_t>(rect.Right - rect.Left);
  const auto height = static_cast<uint16_t>(rect.Bottom - rect.Top);
  Node = Library->CreateBlankImage(name, width, height);
  // SetTransparent(t, t >= 0) turns transparency back on only when t is not negative.
  const int t = source.TransparentColor();
  try {
    source.SetTransparent(t, false);
    try {
      TKV8ImageData* surface = GetSurface();
      if (!surface) throw KV8Exception("THotImage: no surface for the copy");
      surface->Draw(Point{0, 0}, source, rect);
    } catch (...) {
      // Surface is still null here when GetSurface failed, hence the check.
      if (Surface) Surface->SetTransparent(t, t >= 0);
      source.SetTransparent(t, t >= 0);
      throw;
    }
    Surface->SetTransparent(t, t >= 0);
    source.SetTransparent(t, t >= 0);
  } catch (...) {
    // A throwing constructor never runs the destructor, so the node is released here.
    Release();
    throw;
  }
}

THotImage::THotImage(uint16_t width, uint16_t height) {
  Library = NeedLibrary(DefaultLibrary);
  Node = Library->CreateBlankImage(NextHotImageName(), width, height);
}

THotImage::~THotImage() { Release(); }

void THotImage::Release() {
  // Both pointers are cleared, so a second call does nothing.
  if (Library && Node) Library->ReleaseImage(Node);
  Node = nullptr;
  Surface = nullptr;
}

TKV8ImageData* THotImage::GetSurface() {
  if (!Surface) Surface = Library->LockSurface(Node);
  return Surface;
}

}  // namespace orv
