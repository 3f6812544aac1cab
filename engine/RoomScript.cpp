/*
 * Builds the world's rooms from the room definition script. LoadRoomScript first rebuilds the
 * packed file from the plain one when the plain one is newer, shortening keywords with
 * PackScriptLine. It then reads the packed file line by line. Each line goes to ParseScriptLine
 * together with the room being defined, and the room returned becomes current for the next line.
 * Before the first room line, only BEGIN is accepted. A keyword ending in ROOM creates a room
 * through the factory registered for its prefix. Other keywords set the current room's picture,
 * texts, flags and hit boxes. Many faulty lines are reported through ScriptError and reading goes
 * on.
 */
#include "engine/RoomScript.h"

#include <cstdint>
#include <map>
#include <memory>

#include "engine/HitBox.h"
#include "engine/Room.h"
#include "foundation/Exceptions.h"
#include "foundation/ObfText.h"
#include "foundation/ResText.h"
#include "foundation/Stream.h"
#include "foundation/Text.h"
#include "platform/AppServices.h"
#include "platform/Dialogs.h"

namespace orv {

// Prefixed as it stands to the script file names, with no separator added.
std::string DataFolder;

namespace {

std::map<std::string, TRoomFactory>& RoomClasses() {
  // Built on first use, by whichever registration or lookup comes first.
  static std::map<std::string, TRoomFactory> classes;
  return classes;
}

TRoom* MakePlainRoom(std::string_view name) { return new TRoom(name); }

std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted.append(text);
  quoted += '"';
  return quoted;
}

std::string TakeWord(std::string& rest) {
  std::string word;
  NextToken(rest, word);
  return word;
}

std::string TakeUpperWord(std::string& rest) { return UpperCaseAscii(TakeWord(rest)); }

// The rectangle of a box line: left, top, width, height.
Rect ScriptRect(std::string& rest) {
  Rect r;
  ExtractRect(rest, r);
  return r;
}

// The kinds of box the box lines and HITBOX create.
enum class TBoxKind { Go, Access, Return, RoomScript, Control };

THitBox* MakeBox(TBoxKind kind, const std::string& id, const Rect& bounds) {
  switch (kind) {
    case TBoxKind::Go:
      return new TGoBox(id, bounds);
    case TBoxKind::Access:
      return new TAccessBox(id, bounds);
    case TBoxKind::Return:
      return new TReturnBox(id, bounds);
    case TBoxKind::RoomScript:
      return new TRoomScriptBox(id, bounds);
    case TBoxKind::Control:
      return new TControlBox(id, bounds);
  }
  // HitBoxLine treats nullptr as a failure to report.
  return nullptr;
}

// ROOM / MAPROOM name title...
TRoom* CreateRoom(const std::string& keyword, std::string rest, TRoom* current, TRoomScriptTarget* world) {
  const std::string name = TakeWord(rest);
  try {
    // The keyword without its trailing "ROOM". "ROOM" gives "", which means a plain room, and
    // "MAPROOM" gives "MAP".
    const std::string prefix = keyword.substr(0, keyword.size() - 4);
    TRoomFactory factory = nullptr;
    if (prefix.empty()) {
      factory = MakePlainRoom;
    } else {
      const auto it = RoomClasses().find(prefix);
      if (it != RoomClasses().end()) factory = it->second;
    }
    // These errors are thrown inside the try, so they end up in the report below.
    if (name.empty()) throw SMException("no room name");
    if (!factory || !world) throw SMException("no room class " + Quoted(prefix));
    // The room is owned here until AddRoom returns. If SetTitle or AddRoom throws, the room is
    // freed and the failure reported.
    std::unique_ptr<TRoom> room(factory(name));
    if (!room) throw SMException("no room made");
    room->SetTitle(rest);
    world->AddRoom(room.get());
    return room.release();
  } catch (const AbortException&) {
    // AbortException is caught first so that it escapes the catch-all report.
    throw;
  } catch (const std::exception&) {
    ScriptError("Can't create room " + Quoted(UpperCaseAscii(name)));
    // On failure the previous room stays current, so the lines that follow go to it.
    return current;
  }
}

// GOBOX, ROOMSCRIPTBOX, BACKBOX and the control box keywords.
void BoxLine(TRoom& room, TBoxKind kind, std::string rest) {
  // The fields are read in order: ID, rectangle, then the target or script word, then an optional
  // cursor keyword in whatever text remains.
  const std::string id = TakeUpperWord(rest);
  const Rect bounds = ScriptRect(rest);
  std::unique_ptr<THitBox> box(MakeBox(kind, id, bounds));
  if (kind == TBoxKind::Go) {
    static_cast<TGoBox*>(box.get())->SetTarget(TakeUpperWord(rest));
  } else if (kind == TBoxKind::RoomScript || kind == TBoxKind::Control) {
    static_cast<TRoomScriptBox*>(box.get())->SetScript(TakeUpperWord(rest));
  }
  THitBox* added = box.release();
  // AddFirst puts the new box at the front, so where boxes overlap, a later line's box wins the
  // hit test over an earlier one.
  room.HitBoxes.AddFirst(added);
  if (!rest.empty()) {
    try {
      // The box has already been added, so a bad keyword only leaves it with the cursor its
      // constructor set.
      added->SetCursor(ParseCursorKeyword(rest));
    } catch (const SMException&) {
      ScriptError("Invalid cursor keyword " + Quoted(rest));
    }
  }
}

// HITBOX type id left top width height
void HitBoxLine(TRoom& room, std::string rest) {
  const std::string type = TakeUpperWord(rest);
  const std::string id = TakeUpperWord(rest);
  const Rect bounds = ScriptRect(rest);
  static const std::map<std::string, TBoxKind> kTypes = {
      {"GO", TBoxKind::Go},
      {"RETURN", TBoxKind::Return},
      {"ROOMSCRIPT", TBoxKind::RoomScript},
      {"CONTROL", TBoxKind::Control},
      {"ACCESS", TBoxKind::Access},
  };
  const auto it = kTypes.find(type);
  THitBox* box = nullptr;
  if (it != kTypes.end()) {
    try {
      // An allocation failure is reported the same way as an unknown type.
      box = MakeBox(it->second, id, bounds);
    } catch (const std::bad_alloc&) {
      box = nullptr;
    }
  }
  if (!box) {
    ScriptError("Invalid hitbox type " + Quoted(type) + " (ID=" + Quoted(id) + ")");
    return;
  }
  // HITBOX sets no target, script or cursor. HITACTION and HITCURSOR can set them afterwards.
  room.HitBoxes.AddFirst(box);
}

// HITACTION, HITDISABLE, HITCURSOR: the box named by the next word, or a script error.
THitBox* NamedBox(TRoom& room, std::string& rest) {
  const std::string id = TakeUpperWord(rest);
  THitBox* box = room.FindHitBox(id);
  // The error is shown and nullptr is returned, and every caller then skips the line.
  if (!box) ScriptError("Invalid hitbox ID " + Quoted(id));
  return box;
}

void HitActionLine(TRoom& room, std::string rest) {
  THitBox* box = NamedBox(room, rest);
  if (!box) return;
  // The whole rest of the line is used. TAccessBox matches here as a go box and TControlBox
  // matches the script branch. Return boxes and plain boxes match neither and ignore the line.
  if (auto* go = dynamic_cast<TGoBox*>(box)) {
    go->SetTarget(UpperCaseAscii(rest));
  } else if (auto* script = dynamic_cast<TRoomScriptBox*>(box)) {
    script->SetScript(rest);
  }
}

void HitCursorLine(TRoom& room, std::string rest) {
  const std::string id = TakeUpperWord(rest);
  // Unlike NamedBox, both words are taken before the lookup.
  const std::string word = TakeUpperWord(rest);
  THitBox* box = room.FindHitBox(id);
  if (!box) {
    ScriptError("Invalid hitbox ID " + Quoted(id));
    return;
  }
  try {
    box->SetCursor(ParseCursorKeyword(word));
  } catch (const SMException&) {
    ScriptError("Invalid cursor keyword " + Quoted(word));
  }
}

void RoomFlagLine(TRoom& room, std::string rest) {
  const int32_t flag = StrToInt(TakeWord(rest));
  // Flag 3 sets only the vertical flip. 1 and 2 set nothing, and any other number, 0 for example,
  // sets the horizontal flip.
  if (flag == 3) room.Flags |= rfFlipBackgroundVertical;
  if (flag != 1 && flag != 2 && flag != 3) room.Flags |= rfFlipBackgroundHorizontal;
}

void RoomLine(TRoom& room, const std::string& keyword, std::string rest) {
  if (keyword == "ROOMINIT") {
    // On a plain TRoom this raises AbstractErrorException, which nothing in this file catches.
    room.RoomInit(rest);
  } else if (keyword == "PIC") {
    room.SetPictureName(TakeWord(rest));
  } else if (keyword == "INFORMONENTRY") {
    room.SetEntryInfo(rest);
  } else if (keyword == "ROOMFLAG") {
    RoomFlagLine(room, rest);
  } else if (keyword == "GOBOX") {
    BoxLine(room, TBoxKind::Go, rest);
  } else if (keyword == "ROOMSCRIPTBOX") {
    BoxLine(room, TBoxKind::RoomScript, rest);
  } else if (keyword == "BACKBOX") {
    BoxLine(room, TBoxKind::Return, rest);
  } else if (keyword == "CONTROLBOX" || keyword == "SAYBOX" || keyword == "SCRIPTBOX" ||
             keyword == "XROOMSCRIPTBOX" || keyword == "XCONTROLBOX") {
    BoxLine(room, TBoxKind::Control, rest);
  } else if (keyword == "HITBOX") {
    HitBoxLine(room, rest);
  } else if (keyword == "HITACTION") {
    HitActionLine(room, rest);
  } else if (keyword == "HITDISABLE") {
    if (THitBox* box = NamedBox(room, rest)) box->SetEnabled(false);
  } else if (keyword == "HITCURSOR") {
    HitCursorLine(room, rest);
  } else if (keyword == "HOME") {
    // HOME's number is parsed and then dropped, so a non-integer still raises the conversion
    // error.
    StrToInt(TakeWord(rest));
  }
  // TRAP and every other word: nothing happens.
}

}  // namespace

void RegisterRoomClass(std::string_view prefix, TRoomFactory factory) {
  const std::string key = UpperCaseAscii(prefix);
  // An empty prefix is ignored. A null factory removes the registration.
  if (key.empty()) return;
  if (factory)
    RoomClasses()[key] = factory;
  else
    RoomClasses().erase(key);
}

int16_t ParseCursorKeyword(const std::string& word) {
  static const std::map<std::string, int16_t> kCursors = {
      {"NONE", -1}, {"DEFAULT", 0}, {"ACTION", 1}, {"URL", 2}, {"DYNAMIC1", 100}, {"DYNAMIC2", 101},
  };
  const auto it = kCursors.find(UpperCaseAscii(word));
  // Callers catch SMException and report the word as an invalid cursor keyword.
  if (it == kCursors.end()) throw SMException("Invalid cursor keyword");
  return it->second;
}

std::string AbbreviateKeyword(const std::string& word) {
  const std::string upper = UpperCaseAscii(word);
  const std::string_view table = kKeywordAbbreviations;
  // An entry is written between blanks as the full word, an underscore and the abbreviation. The
  // abbreviation runs to the next blank, or to the table's end.
  const size_t at = table.find(" " + upper + "_");
  // An empty word or an unlisted word comes back upper-cased and otherwise unchanged.
  if (upper.empty() || at == std::string_view::npos) return upper;
  const size_t start = at + upper.size() + 2;
  const size_t end = table.find(' ', start);
  return std::string(table.substr(start, end - start));
}

std::string ExpandKeyword(const std::string& word) {
  const std::string_view table = kKeywordAbbreviations;
  // The reverse lookup, matching the abbreviation exactly as given, with no upper-casing.
  const size_t at = table.find("_" + word + " ");
  if (word.empty() || at == std::string_view::npos) return word;
  // The blank before the underscore marks where the full word begins.
  const size_t blank = table.rfind(' ', at);
  return std::string(table.substr(blank + 1, at - blank - 1));
}

bool PackScriptLine(std::string& line) {
  std::string rest = Trim(line);
  std::string word;
  NextToken(rest, word);
  word = AbbreviateKeyword(word);
  // The keyword is replaced by its abbreviation and the rest of the line is kept. A line that is
  // empty after trimming gives false.
  line = rest.empty() ? word : word + " " + rest;
  return !line.empty();
}

void ScriptError(const std::string& message) { Dialogs().ErrorOk("Script Error:\r\n\r\n" + message); }

TRoom* ParseScriptLine(const std::string& line, TRoom* current, TRoomScriptTarget* world) {
  std::string rest = Trim(line);
  // Blank lines and lines starting with '#' leave the current room unchanged.
  if (rest.empty() || rest[0] == '#') return current;
  // Abbreviations from the packed file are expanded back, and full keywords pass through as they
  // are.
  const std::string keyword = ExpandKeyword(TakeWord(rest));
  if (keyword.size() >= 4 && keyword.compare(keyword.size() - 4, 4, "ROOM") == 0)
    return CreateRoom(keyword, rest, current, world);
  if (!current) {
    if (keyword == "BEGIN") {
      if (world) world->SetStartRoom(TakeUpperWord(rest));
    } else {
      ScriptError("Unknown command " + Quoted(keyword) + " in prologue");
    }
    // Staying nullptr keeps the following lines in the prologue until a room line.
    return nullptr;
  }
  RoomLine(*current, keyword, rest);
  return current;
}

void LoadRoomScript(TRoomScriptTarget& world) {
  const std::string plain = DataFolder + "ovt_init.txt";
  const std::string packed = DataFolder + "ovt_init.dat";
  TAppServices& services = AppServices();
  // The packed file is rebuilt only when the plain file exists and the packed one is missing or
  // older. Without a plain file, the packed file is read as it stands.
  if (FileExists(plain) && (!FileExists(packed) || services.FileAge(packed) < services.FileAge(plain)))
    TObfText::MakeObfFile(plain, packed, PackScriptLine);
  TObfText reader(packed);
  TRoom* current = nullptr;
  std::string line;
  // At least one line is read and parsed before EndOfText is checked.
  do {
    reader.ReadLine(line);
    current = ParseScriptLine(line, current, &world);
    // Lets the application handle its pending events between lines.
    AppServices().ProcessMessages();
  } while (!reader.EndOfText());
}

}  // namespace orv
