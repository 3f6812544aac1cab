/*
 * Opens a library of named pictures from a stream and checks its 6-byte header. It keeps the
 * 1024-byte colour table and indexes the entries by lowered name, walking their stored sizes from
 * byte 1030 to the end. LoadImage decodes an entry on first request into a TImageNode kept in
 * Images, and ReleaseImage frees the node when its RefCount reaches zero. LockSurface and
 * UnlockSurface count locks on one surface per node. Every failure while opening or indexing calls
 * Close, so the object is left either fully open or empty.
 */
#include "images/KV8Library.h"

#include <cstring>

#include "foundation/Exceptions.h"
#include "surface/KV8ImageData.h"

namespace orv {

// Only bytes 'A' to 'Z' change, so names compare without regard to ASCII case. Example: "Map1"
// becomes "map1".
std::string LowerCaseAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Built once, on the first call, and shared by every surface. Colour slot k holds k, the
// palette-index form, rather than a colour.
TBitmapInfo* SharedBitmapInfo() {
  static TBitmapInfo info = [] {
    TBitmapInfo i;
    i.bmiHeader = TBitmapInfoHeader{};
    // The other header fields keep the zeros from the value-initialisation above, compression
    // among them.
    i.bmiHeader.biSize = 40;
    i.bmiHeader.biPlanes = 1;
    i.bmiHeader.biBitCount = 8;
    for (uint16_t k = 0; k < 256; ++k) i.bmiColors[k] = k;
    return i;
  }();
  return &info;
}

// ---------------------------------------------------------------------------------------------

TImageNode::TImageNode(std::string_view name) : Name(LowerCaseAscii(name)) {}

// The surface is handed back before the image is deleted, because ReleaseSurface is called on the
// image. A surface without an image is deleted directly.
TImageNode::~TImageNode() {
  if (Surface) {
    if (Image)
      Image->ReleaseSurface(Surface);
    else
      delete Surface;
    Surface = nullptr;
  }
  delete Image;
  Image = nullptr;
}

// The name is lowered once, so it can be compared directly with the stored lowered names. When
// several nodes share a name, the first in list order wins.
TImageNode* TImageList::FindImage(std::string_view name) const {
  const std::string key = LowerCaseAscii(name);
  for (TIxoNode* p = First; p; p = p->Next) {
    auto* node = static_cast<TImageNode*>(p);
    if (node->Name == key) return node;
  }
  return nullptr;
}

// ---------------------------------------------------------------------------------------------

TKV8Library::TKV8Library() = default;

TKV8Library::~TKV8Library() { Close(); }

// Only bytes 0 to 2 and the little-endian version in bytes 4 and 5 are checked; byte 3 is ignored.
// The caller must supply at least kKV8FileHeaderSize bytes.
void TKV8Library::ValidateKV8FileHeader(const uint8_t* h) {
  if (h[0] != 0x4B || h[1] != 0x56 || h[2] != 8 || (h[4] | (h[5] << 8)) != kKV8LibraryVersion)
    throw KV8Exception("ValidateKV8FileHeader: header invalid");
}

// Closes first, so no earlier library survives a failed open. A failure to open the file closes
// again, which also clears FileName, and rethrows.
void TKV8Library::Open(const std::string& fileName) {
  Close();
  FileName = fileName;
  std::unique_ptr<TStream> stream;
  try {
    stream = std::make_unique<TFileStream>(fileName);
  } catch (...) {
    Close();
    throw;
  }
  OpenStream(std::move(stream), fileName);
}

// Order matters here. The size check guards both reads, ColourTable must be set before GetHPal
// builds from it, and FileLength must be set before ReadDirectory walks up to it. Any exception
// closes the library and is rethrown.
void TKV8Library::OpenStream(std::unique_ptr<TStream> stream, const std::string& fileName) {
  Close();
  FileName = fileName;
  try {
    Stream = std::move(stream);
    // A null stream is reported as an invalid header.
    if (!Stream) throw KV8Exception("ValidateKV8FileHeader: header invalid");
    Stream->Seek(0);
    uint8_t header[kKV8FileHeaderSize];
    // A file too short for the header and the colour table is no library.
    if (Stream->Size() < static_cast<int64_t>(kKV8FirstEntry) || Stream->Read(header, sizeof header) != sizeof header)
      throw KV8Exception("ValidateKV8FileHeader: header invalid");
    ValidateKV8FileHeader(header);
    std::array<uint8_t, kKV8ColourTableSize> table{};
    if (Stream->Read(table.data(), table.size()) != table.size())
      throw KV8Exception("ValidateKV8FileHeader: header invalid");
    ColourTable = table;
    // Building the palette now caches it, so later calls only return it.
    GetHPal();
    FileLength = Stream->Size();
    ReadDirectory();
  } catch (...) {
    Close();
    throw;
  }
}

// Each entry is read three times from its start: for its name, for its raw header (byte 12 gives
// the number of 4-byte end-table slots), and for its size. The next entry starts size bytes
// further on; for example, a 500-byte entry at 1030 puts the next at 1530. The header array has at
// least 13 bytes, so the check rejects sizes below that, pos always advances and the loop ends.
void TKV8Library::ReadDirectory() {
  try {
    Directory.clear();
    if (!Stream) throw KV8Exception("ImageOffset: no library loaded");
    int64_t pos = static_cast<int64_t>(kKV8FirstEntry);
    while (pos < FileLength) {
      Stream->Seek(pos);
      const std::string name = TKV8Image::ReadEntryName(*Stream);
      Stream->Seek(pos);
      uint8_t bytes[kKV8EntryHeaderSize] = {};
      Stream->Read(bytes, sizeof bytes);
      const uint8_t count = bytes[12];
      Stream->Seek(pos);
      const uint32_t size = TKV8Image::ReadEntrySize(*Stream);
      // An entry must hold its own header and end table and lie within the file.
      if (size < kKV8EntryHeaderSize + 4u * count || static_cast<int64_t>(size) > FileLength - pos)
        throw KV8Exception("Invalid KV8 image header");
      // Offsets are kept in 32 bits: an entry past them could only be found at a wrong place.
      if (pos > static_cast<int64_t>(UINT32_MAX)) throw KV8Exception("Invalid KV8 image header");
      // When two entries have the same lowered name, the later one's offset replaces the earlier
      // one.
      Directory[LowerCaseAscii(name)] = static_cast<uint32_t>(pos);
      pos += size;
    }
  } catch (...) {
    Close();
    throw;
  }
}

// With the colour table gone as well, GetHPal throws until a library is opened again.
void TKV8Library::FreePalette() {
  Palette.reset();
  ColourTable.reset();
}

// This is also the failure path of every opening step. Resetting Stream is what makes IsOpen false
// and ImageOffset throw.
void TKV8Library::Close() {
  Stream.reset();
  Images.Clear();
  Directory.clear();
  FreePalette();
  FileName.clear();
  FileLength = 0;
}

// 0 can mean "absent" because no entry starts before byte 1030; ImageExists relies on this.
uint32_t TKV8Library::ImageOffset(std::string_view name) const {
  if (!Stream) throw KV8Exception("ImageOffset: no library loaded");
  auto it = Directory.find(LowerCaseAscii(name));
  return it == Directory.end() ? 0 : it->second;
}

// Returns quietly when the name's existence matches mustExist. It throws ImageOffset's error when
// no library is open.
void TKV8Library::CheckImageName(std::string_view name, bool mustExist) const {
  if (ImageExists(name) == mustExist) return;
  if (mustExist) throw KV8Exception("Image \"" + std::string(name) + "\" does not exist");
  throw KV8Exception("Image name \"" + std::string(name) + "\" is already in use");
}

// A node already in Images is shared, and only its RefCount rises. Otherwise the entry is read and
// fully decoded at its directory offset. The unique_ptr frees the node and its image if any step
// throws, and the node enters Images only after decoding succeeds. Each call needs one matching
// ReleaseImage.
TImageNode* TKV8Library::LoadImage(std::string_view name) {
  TImageNode* node = Images.FindImage(name);
  if (!node) {
    CheckImageName(name, true);
    auto fresh = std::make_unique<TImageNode>(name);
    Stream->Seek(ImageOffset(name));
    fresh->Image = new TKV8Image();
    fresh->Image->LoadFromStream(*Stream);
    fresh->Image->DecodeAll();
    node = fresh.release();
    Images.AddLast(node);
  }
  ++node->RefCount;
  return node;
}

// There is no name check. The node is returned with RefCount 0, so one ReleaseImage frees it, and
// a LoadImage of the same name finds and shares it.
TImageNode* TKV8Library::CreateBlankImage(std::string_view name, uint16_t width, uint16_t height) {
  auto node = std::make_unique<TImageNode>(name);
  node->Image = new TKV8Image();
  node->Image->Build("", nullptr, width, height);
  Images.AddLast(node.get());
  return node.release();
}

// RefCount never goes below zero. At zero the node leaves Images and is deleted, which also frees
// its surface and its image.
void TKV8Library::ReleaseImage(TImageNode* node) {
  if (!node) return;
  if (node->RefCount > 0) --node->RefCount;
  if (node->RefCount == 0) {
    if (Images.Contains(node)) Images.Remove(node);
    delete node;
  }
}

// The first lock creates the surface from the image, using the shared bitmap description; later
// locks only count. A node without an image yields null.
TKV8ImageData* TKV8Library::LockSurface(TImageNode* node) {
  if (!node) return nullptr;
  if (!node->Surface) {
    node->Surface = node->Image ? node->Image->CreateSurface(SharedBitmapInfo()) : nullptr;
    node->LockCount = 0;
  }
  ++node->LockCount;
  return node->Surface;
}

// The surface is released at the last unlock, so every lock needs one matching unlock.
void TKV8Library::UnlockSurface(TImageNode* node) {
  if (!node || !node->Surface) return;
  if (node->LockCount > 0) --node->LockCount;
  if (node->LockCount == 0) {
    node->Image->ReleaseSurface(node->Surface);
    node->Surface = nullptr;
  }
}

// Cached after the first build. Entry i takes slot i of the table, whose 4 bytes hold blue, green,
// red and a reserved byte; these are reordered into red, green, blue. Example: entry 5 reads table
// bytes 20 to 22.
const TPalette& TKV8Library::GetHPal() {
  if (Palette) return *Palette;
  if (!ColourTable) throw KV8Exception("GetHPal: global palette unavailable");
  // No device palettes here: the two reserved colours are black and white, every other entry
  // is the library's own colour.
  TPalette pal;
  // With half at 1 the loop covers entries 1 to 254, and 0 and 255 are set below.
  const int half = 1;
  for (int i = half; i <= 255 - half; ++i) {
    const uint8_t* c = ColourTable->data() + 4 * i;
    pal.Entries[static_cast<size_t>(i)] = TPaletteEntry{c[2], c[1], c[0], PC_NOCOLLAPSE};
  }
  pal.Entries[0] = TPaletteEntry{0, 0, 0, 0};
  pal.Entries[255] = TPaletteEntry{255, 255, 255, 0};
  Palette = pal;
  return *Palette;
}

}  // namespace orv
