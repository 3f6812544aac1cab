#pragma once
// The room definition script: "ovt_init.txt" in DataFolder describes every room and hit box.
// The program reads its scrambled form "ovt_init.dat", which it writes again from the plain text
// whenever the plain text is newer. While the scrambled form is written the first word of every
// line is upper-cased and long keywords are replaced by their short forms; while it is read the
// short forms are expanded again.
#include <cstdint>
#include <string>
#include <string_view>

namespace orv {

class TRoom;

// The folder of the room definition script, ending in a path separator (or empty for the
// current folder). Start-up sets it before the world is initialised.
extern std::string DataFolder;

// The short forms of the long keywords, with a blank at both ends.
inline constexpr std::string_view kKeywordAbbreviations =
    " HITBOX_HBX INFORMONENTRY_IOE HITACTION_HACT HITCURSOR_HCUR FRAMESET_FS ROOMSCRIPTBOX_RSB "
    "XROOMSCRIPTBOX_XRB ";

// Makes a room of one class for a room-creating line; the room's ID is the name upper-cased.
using TRoomFactory = TRoom* (*)(std::string_view name);
// Lets the keyword prefix + "ROOM" create rooms with the factory (the map room registers "MAP").
// The empty prefix (ROOM) always makes a plain TRoom; registering it again is ignored.
// nullptr removes a registration.
void RegisterRoomClass(std::string_view prefix, TRoomFactory factory);

// What the loader fills: the world (TWorld is one), which takes each room as it is made and the
// name of the room to start in. The loader is handed it, so that it needs nothing of the world
// beyond these two.
class TRoomScriptTarget {
 public:
  virtual void AddRoom(TRoom* room) = 0;
  virtual void SetStartRoom(const std::string& name) = 0;

 protected:
  ~TRoomScriptTarget() = default;
};

// Writes the scrambled file when the plain one is newer, reads it and builds the rooms into
// world. Called by World->Initialize with itself.
void LoadRoomScript(TRoomScriptTarget& world);
// Interprets one line with the current room (nullptr in the prologue) for world (with none, a
// room line makes no room and BEGIN is ignored); returns the current room after the line.
TRoom* ParseScriptLine(const std::string& line, TRoom* current, TRoomScriptTarget* world);
// NONE -1, DEFAULT 0, ACTION 1, URL 2, DYNAMIC1 100, DYNAMIC2 101 (the word upper-cased first);
// anything else raises SMException "Invalid cursor keyword".
int16_t ParseCursorKeyword(const std::string& word);
// The line filter of the scrambled file: trims the line, abbreviates its first word, returns
// whether the line is not empty.
bool PackScriptLine(std::string& line);
// The word upper-cased, a long keyword replaced by its short form.
std::string AbbreviateKeyword(const std::string& word);
// A short form replaced by its long keyword; any other word unchanged.
std::string ExpandKeyword(const std::string& word);
// The modal box "Script Error:\r\n\r\n" + message with an OK button.
void ScriptError(const std::string& message);

}  // namespace orv
