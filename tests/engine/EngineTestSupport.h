#pragma once
// Shared pieces of the engine tests: a world on a fake panel with fake dialogs and services,
// an image library in memory with recognisable pictures, and a room script fed line by line
// or through the script files in a folder of its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Room.h"
#include "engine/RoomScript.h"
#include "engine/World.h"
#include "images/KV8Library.h"
#include "images/KV8Writer.h"
#include "platform/FakeAppServices.h"
#include "platform/FakeDialogs.h"
#include "platform/FakePaintBox.h"

namespace orv::test {

// The pixel value of the test pictures at (x, y): every picture has its own pattern, so a shown
// pixel tells which picture, and which place of it, it came from.
inline uint8_t PicturePixel(int picture, int x, int y) {
  return static_cast<uint8_t>((x * 7 + y * 13 + picture * 101) % 251);
}

// A library in memory with the 560 x 674 pictures "hall" (pattern 0) and "tower" (pattern 1)
// and the 8 x 8 picture "tiny" (pattern 2). Palette entry i is (i, 255 - i, i / 2).
inline std::unique_ptr<TKV8Library> MakeTestLibrary() {
  TKV8ColourTable palette{};
  for (int i = 0; i < 256; ++i)
    palette[i] = TKV8Colour{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i / 2)};
  std::vector<TKV8LibraryEntry> entries;
  const struct {
    const char* Name;
    uint16_t Width, Height;
  } kPictures[] = {{"hall", 560, 674}, {"tower", 560, 674}, {"tiny", 8, 8}};
  int picture = 0;
  for (const auto& p : kPictures) {
    TKV8LibraryEntry entry;
    entry.Name = p.Name;
    entry.Width = p.Width;
    entry.Height = p.Height;
    entry.Compress = false;
    entry.Pixels.resize(size_t{p.Width} * p.Height);
    for (int y = 0; y < p.Height; ++y)
      for (int x = 0; x < p.Width; ++x) entry.Pixels[size_t(y) * p.Width + x] = PicturePixel(picture, x, y);
    entries.push_back(std::move(entry));
    ++picture;
  }
  auto library = std::make_unique<TKV8Library>();
  library->OpenStream(std::make_unique<TMemoryStream>(MakeKV8Library(palette, entries)), "test.kv8");
  return library;
}

// A fresh, empty folder for one test below the build tree.
inline std::string MakeTestFolder(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(ORVANTO_BINARY_DIR) / "test-tmp" / "engine" / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder.string() + "/";
}

inline void WriteText(const std::string& fileName, const std::string& text) {
  WriteWholeFile(fileName, std::vector<uint8_t>(text.begin(), text.end()));
}

// A world as the main window makes it: the view capped at 400 x 300, on a fake panel, with
// fake dialogs and services installed and the global World set. With a library, ImageLibrary
// is set as well.
class TWorldHarness {
 public:
  explicit TWorldHarness(bool withLibrary = true) {
    if (withLibrary) {
      Library = MakeTestLibrary();
      ImageLibrary = Library.get();
    }
    MaxViewWidth = 400;
    MaxViewHeight = 300;
    Owned = std::make_unique<TWorld>(Panel);
    World = Owned.get();
  }
  ~TWorldHarness() {
    // The hooks of a test may reach for the world, which goes first.
    Services.OnProcessMessages = nullptr;
    Dialogs.WhileOpen = nullptr;
    Owned.reset();
    World = nullptr;
    ImageLibrary = nullptr;
    DataFolder.clear();
  }
  TWorldHarness(const TWorldHarness&) = delete;
  TWorldHarness& operator=(const TWorldHarness&) = delete;

  TWorld& W() { return *Owned; }
  TFakePaintBox& Box() { return *Panel.Box(); }
  TRecordingScreenTarget& Screen() { return Box().Recording(); }

  // Feeds the lines to the loader one by one, the way LoadRoomScript does.
  void Parse(const std::vector<std::string>& lines) {
    TRoom* current = nullptr;
    for (const auto& line : lines) current = ParseScriptLine(line, current, World);
  }

  // Makes "WORK" and builds the rooms from the lines (as Initialize does, without files).
  void Build(const std::vector<std::string>& lines) {
    W().MakeWorkSurface(ViewWidth, ViewHeight);
    Parse(lines);
  }

  TRoom* Room(const std::string& name) { return W().FindRoom(name); }
  std::string CurrentID() { return W().CurrentRoom ? W().CurrentRoom->GetID() : std::string("(none)"); }
  // The IDs on the room stack, oldest first.
  std::vector<std::string> Stack() {
    std::vector<std::string> ids;
    for (TIxoNode* n = W().RoomStack.First; n; n = n->Next) ids.push_back(static_cast<TRoomStackNode*>(n)->Room->GetID());
    return ids;
  }

  TFakeDialogs Dialogs;
  TFakeAppServices Services;
  std::unique_ptr<TKV8Library> Library;
  TFakeViewPanel Panel;
  std::unique_ptr<TWorld> Owned;
};

}  // namespace orv::test
