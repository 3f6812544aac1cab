#pragma once
// The image library: one file of named KV8 picture entries sharing a 256-colour palette.
// File layout (little-endian): "KV" magic, 8 (bits), reserved byte, version 2 (u16), a colour
// table of 256 x (blue, green, red, reserved), then image entries (KV8Image.h) to the end.
//
// The library indexes the entries by lowered name, loads and decodes a picture on request,
// shares each loaded picture by reference count, hands out drawing surfaces and makes blank
// pictures for working areas.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/IxoList.h"
#include "foundation/Stream.h"
#include "images/KV8Image.h"
#include "platform/ScreenTarget.h"

namespace orv {

class TKV8ImageData;

constexpr size_t kKV8FileHeaderSize = 6;
constexpr size_t kKV8ColourTableSize = 1024;
constexpr size_t kKV8FirstEntry = kKV8FileHeaderSize + kKV8ColourTableSize;  // 1030
constexpr uint16_t kKV8LibraryVersion = 2;

// ASCII letters lowered; other bytes as they are.
std::string LowerCaseAscii(std::string_view text);

// One picture in memory.
class TImageNode : public TIxoNode {
 public:
  explicit TImageNode(std::string_view name);
  // Releases the surface (if any) and frees the image.
  ~TImageNode() override;

  std::string Name;  // lowered
  int32_t RefCount = 0;
  int32_t LockCount = 0;
  TKV8ImageData* Surface = nullptr;  // owned
  TKV8Image* Image = nullptr;        // owned
};

class TImageList : public TIxoList {
 public:
  // The first node whose Name equals the lowered name, or nullptr.
  TImageNode* FindImage(std::string_view name) const;
};

// The bitmap description every surface shows through: 40-byte header (8 bits, uncompressed)
// and the colour table 0..255 (palette indices).
TBitmapInfo* SharedBitmapInfo();

class TKV8Library {
 public:
  TKV8Library();
  ~TKV8Library();
  TKV8Library(const TKV8Library&) = delete;
  TKV8Library& operator=(const TKV8Library&) = delete;

  // Opens and indexes a library file. Failures: FileException (cannot open),
  // "ValidateKV8FileHeader: header invalid", "Invalid KV8 image header"; the library is closed
  // afterwards.
  void Open(const std::string& fileName);
  // As Open, over a stream of library bytes (fileName only names it).
  void OpenStream(std::unique_ptr<TStream> stream, const std::string& fileName);
  void Close();

  TImageNode* LoadImage(std::string_view name);
  TImageNode* CreateBlankImage(std::string_view name, uint16_t width, uint16_t height);
  void ReleaseImage(TImageNode* node);
  TKV8ImageData* LockSurface(TImageNode* node);
  void UnlockSurface(TImageNode* node);
  // The file offset of the named entry, 0 when absent. "ImageOffset: no library loaded".
  uint32_t ImageOffset(std::string_view name) const;
  bool ImageExists(std::string_view name) const { return ImageOffset(name) > 0; }
  void CheckImageName(std::string_view name, bool mustExist) const;
  // The logical palette (entry 0 black, 255 white, 1..254 from the file with PC_NOCOLLAPSE),
  // made once. "GetHPal: global palette unavailable".
  const TPalette& GetHPal();

  static void ValidateKV8FileHeader(const uint8_t* header);
  void ReadDirectory();
  void FreePalette();

  bool IsOpen() const { return Stream != nullptr; }

  std::string FileName;
  TImageList Images;
  std::map<std::string, uint32_t> Directory;  // lowered name -> entry offset
  std::unique_ptr<TStream> Stream;
  std::optional<std::array<uint8_t, kKV8ColourTableSize>> ColourTable;
  std::optional<TPalette> Palette;
  int64_t FileLength = 0;
};

}  // namespace orv
