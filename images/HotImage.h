#pragma once
// A room's handle on a picture: one reference of a library picture plus its drawing surface,
// made either from a named picture of the library file or as a private copy of a rectangle of
// any surface (a scratch picture). Destroying it gives the picture back to the library.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/Geometry.h"

namespace orv {

class TKV8Library;
class TKV8ImageData;
class TImageNode;

class THotImage {
 public:
  // The named picture of DefaultLibrary (any letter case). Fails as LoadImage fails; with no
  // default library set, "THotImage: no image library".
  explicit THotImage(std::string_view name);
  THotImage(std::string_view name, TKV8Library* library);
  // A copy of rect of source: a new blank picture named by NextHotImageName with the source's
  // transparency; the source's transparency is kept.
  THotImage(TKV8ImageData& source, const Rect& rect);
  THotImage(TKV8ImageData& source, TKV8Library* library, const Rect& rect);
  // A new blank picture of DefaultLibrary of that size, named by NextHotImageName, without a
  // transparent colour (its pixels are to be filled).
  THotImage(uint16_t width, uint16_t height);
  ~THotImage();
  THotImage(const THotImage&) = delete;
  THotImage& operator=(const THotImage&) = delete;

  static std::unique_ptr<THotImage> CreateCopy(TKV8ImageData& source, const Rect& rect) {
    return std::make_unique<THotImage>(source, rect);
  }
  static std::unique_ptr<THotImage> CreateCopy(TKV8ImageData& source, TKV8Library* library, const Rect& rect) {
    return std::make_unique<THotImage>(source, library, rect);
  }

  static std::unique_ptr<THotImage> CreateBlank(uint16_t width, uint16_t height) {
    return std::make_unique<THotImage>(width, height);
  }

  // The picture's surface, locked once on the first call.
  TKV8ImageData* GetSurface();

  static void SetDefaultLibrary(TKV8Library* library) { DefaultLibrary = library; }
  // Adds 1 to HotImageCounter and returns it as decimal digits.
  static std::string NextHotImageName();

  TKV8Library* Library = nullptr;
  TImageNode* Node = nullptr;
  TKV8ImageData* Surface = nullptr;

  static TKV8Library* DefaultLibrary;
  static int32_t HotImageCounter;

 private:
  void Release();
};

}  // namespace orv
