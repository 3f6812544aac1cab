/*
 * Tests the room script: the cursor and abbreviation keyword tables, how PackScriptLine normalises
 * a line, and how ParseScriptLine turns lines into rooms and hit boxes of the world. Each call
 * returns the room the next call is given. A line the parser can skip appears as a "Script Error"
 * dialog collected by the harness's fake dialogs. Conversion and bounds failures throw instead and
 * end the loading. LoadFixture runs LoadRoomScript on real files to check when the packed file is
 * written from the plain one, and how many message-processing calls reading makes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "foundation/Exceptions.h"
#include "foundation/ObfText.h"
#include "tests/support/FailureOf.h"

namespace orv {
namespace {

using test::FailureOf;
using test::TWorldHarness;

// Prefix of every dialog text raised for a script line that the parser reports and skips; each
// expected text appends the message to it.
const std::string kScriptError = "Script Error:\r\n\r\n";

// The kind of a box by its class; the most derived classes are tested first.
std::string BoxKind(THitBox* box) {
  // Each dynamic_cast also accepts derived classes, so the order of the chain decides the kind.
  // Control boxes pass the TRoomScriptBox cast as well, as the action check in
  // BoxLinesMakeEachKindAtTheFront shows.
  return dynamic_cast<TControlBox*>(box)      ? "control"
         : dynamic_cast<TRoomScriptBox*>(box) ? "script"
         : dynamic_cast<TAccessBox*>(box)     ? "access"
         : dynamic_cast<TGoBox*>(box)         ? "go"
         : dynamic_cast<TReturnBox*>(box)     ? "return"
                                              : "plain";
}

// Keywords match without regard to case but only as a whole word. The empty word, leading spaces,
// two words or an unlisted word such as DYNAMIC3 all throw SMException with the same message.
TEST(RoomScript, CursorKeywords) {
  const struct {
    const char* Word;
    int16_t Cursor;
  } kCases[] = {
      {"NONE", -1}, {"none", -1}, {"DEFAULT", 0}, {"Default", 0}, {"ACTION", 1},
      {"action", 1}, {"URL", 2}, {"url", 2}, {"DYNAMIC1", 100}, {"DYNAMIC2", 101},
  };
  for (const auto& c : kCases) EXPECT_EQ(ParseCursorKeyword(c.Word), c.Cursor) << c.Word;
  for (const char* bad : {"", "HAND", "ACTION URL", "DYNAMIC3", " ACTION"}) {
    EXPECT_EQ(FailureOf<SMException>([&] { ParseCursorKeyword(bad); }), "Invalid cursor keyword") << "'" << bad << "'";
  }
}

// AbbreviateKeyword upper-cases any word and replaces only an exact long word from the table.
// ExpandKeyword is case-sensitive: it replaces only an exact upper-case short form and otherwise
// returns the word as given, so "hbx" stays lower-case.
TEST(RoomScript, AbbreviateAndExpandKeywords) {
  const struct {
    const char* Long;
    const char* Short;
  } kTable[] = {
      {"HITBOX", "HBX"},  {"INFORMONENTRY", "IOE"}, {"HITACTION", "HACT"},       {"HITCURSOR", "HCUR"},
      {"FRAMESET", "FS"}, {"ROOMSCRIPTBOX", "RSB"}, {"XROOMSCRIPTBOX", "XRB"},
  };
  for (const auto& k : kTable) {
    EXPECT_EQ(AbbreviateKeyword(k.Long), k.Short);
    EXPECT_EQ(ExpandKeyword(k.Short), k.Long);
    EXPECT_EQ(ExpandKeyword(k.Long), k.Long);  // a long keyword expands to itself
  }
  const struct {
    const char* Word;
    const char* Abbreviated;
    const char* Expanded;
  } kOthers[] = {
      {"hitbox", "HBX", "hitbox"},          // abbreviation upper-cases, expansion keeps the case
      {"hbx", "HBX", "hbx"},                // a short form abbreviates to itself
      {"gobox", "GOBOX", "gobox"},          // not in the table
      {"", "", ""},
      {"HITBOX_HBX", "HITBOX_HBX", "HITBOX_HBX"},  // no partial matches across the table
      {"RB", "RB", "RB"},
      {"BOX", "BOX", "BOX"},
      {"ROOMSCRIPTBOX_RSB", "ROOMSCRIPTBOX_RSB", "ROOMSCRIPTBOX_RSB"},
  };
  for (const auto& k : kOthers) {
    EXPECT_EQ(AbbreviateKeyword(k.Word), k.Abbreviated) << k.Word;
    EXPECT_EQ(ExpandKeyword(k.Word), k.Expanded) << k.Word;
  }
}

// Both ends are trimmed, only the first word is upper-cased and abbreviated, and the rest is kept
// byte for byte, inner double spaces included. A line of only whitespace returns false and is left
// empty. In a comment line the first word runs up to the first space, so "#lower" becomes "#LOWER"
// while "# a comment" keeps its case.
TEST(RoomScript, PackScriptLine) {
  const struct {
    const char* In;
    const char* Out;
    bool Kept;
  } kCases[] = {
      {"  hbx go d1 1 2 3 4  ", "HBX go d1 1 2 3 4", true},
      {"hitbox GO x 1 2 3 4", "HBX GO x 1 2 3 4", true},
      {"InformOnEntry Welcome  home", "IOE Welcome  home", true},
      {"room hall The Hall", "ROOM hall The Hall", true},
      {"trap", "TRAP", true},
      {"# a comment", "# a comment", true},
      {"#lower case", "#LOWER case", true},
      {"", "", false},
      {"   \t ", "", false},
  };
  for (const auto& c : kCases) {
    std::string line = c.In;
    EXPECT_EQ(PackScriptLine(line), c.Kept) << c.In;
    EXPECT_EQ(line, c.Out) << c.In;
  }
}

// Blank lines and lines starting with '#' change nothing. ParseScriptLine hands back the room it
// was given, even nullptr.
TEST(RoomScript, CommentsAndEmptyLinesChangeNothing) {
  TWorldHarness h(false);
  h.Parse({"", "   ", "# ROOM hidden", "#BEGIN x"});
  EXPECT_TRUE(h.W().Rooms.IsEmpty());
  EXPECT_EQ(h.W().StartRoomName, "");
  EXPECT_TRUE(h.Dialogs.Boxes.empty());
  TRoom room("r");
  EXPECT_EQ(ParseScriptLine("# comment", &room, World), &room);
  EXPECT_EQ(ParseScriptLine("", nullptr, World), nullptr);
}

// Before the first ROOM line only BEGIN is accepted and stored upper-case. Any other word is
// reported by its expanded upper-case name (HBX shows as HITBOX) in an OK-only error dialog, and
// parsing goes on.
TEST(RoomScript, PrologueTakesBeginAndRejectsOtherWords) {
  TWorldHarness h(false);
  h.Parse({"BEGIN hall", "BEGIN tower", "GOBOX a 1 2 3 4 b", "HBX GO a 1 2 3 4", "PIC x", "ROOM hall", "BEGIN cellar"});
  EXPECT_EQ(h.W().StartRoomName, "TOWER");  // the later prologue line wins; a room section ignores BEGIN
  EXPECT_EQ(h.Dialogs.Texts(), (std::vector<std::string>{
                                   kScriptError + "Unknown command \"GOBOX\" in prologue",
                                   kScriptError + "Unknown command \"HITBOX\" in prologue",
                                   kScriptError + "Unknown command \"PIC\" in prologue",
                               }));
  for (const auto& box : h.Dialogs.Boxes) EXPECT_EQ(box.Kind, TFakeDialogs::TKind::ErrorOk);
}

TEST(RoomScript, RoomLinesCreateRoomsInOrder) {
  TWorldHarness h(false);
  // The ID is the upper-cased name. The title is the rest of the line with its ends trimmed and
  // its inner spaces kept.
  TRoom* hall = ParseScriptLine("ROOM hall  The  Great Hall ", nullptr, World);
  ASSERT_NE(hall, nullptr);
  EXPECT_EQ(hall->GetID(), "HALL");
  EXPECT_EQ(hall->GetTitle(), "The  Great Hall");
  TRoom* tower = ParseScriptLine("ROOM Tower", hall, World);
  ASSERT_NE(tower, nullptr);
  EXPECT_NE(tower, hall);
  EXPECT_EQ(tower->GetTitle(), "");
  // Rooms are appended to the world's list in script order, and FindRoom ignores case.
  EXPECT_EQ(h.W().Rooms.First, hall);
  EXPECT_EQ(h.W().Rooms.Last, tower);
  EXPECT_EQ(h.W().FindRoom("tower"), tower);
}

// A room class of its own, registered under a prefix of the room keyword.
class TCellarRoom : public TRoom {
 public:
  using TRoom::TRoom;
  // Records what a ROOMINIT line passes: the rest of the line after the keyword, without its
  // leading spaces.
  void RoomInit(const std::string& text) override { Init = text; }
  std::string Init;
};

// A word ending in ROOM picks the room class registered under the rest of the word, matched
// without regard to case, and registering nullptr removes the class. A missing class is reported
// with the upper-case room name, nothing is added to the world, and the previous room is returned,
// so later lines still describe it.
TEST(RoomScript, PrefixChoosesRegisteredClassOrFailsNamingTheRoom) {
  TWorldHarness h(false);
  RegisterRoomClass("cellar", [](std::string_view name) -> TRoom* { return new TCellarRoom(name); });
  TRoom* hall = ParseScriptLine("ROOM hall", nullptr, World);
  TRoom* cellar = ParseScriptLine("CELLARROOM vault Dark", hall, World);
  ASSERT_NE(dynamic_cast<TCellarRoom*>(cellar), nullptr);
  EXPECT_EQ(cellar->GetTitle(), "Dark");
  ParseScriptLine("ROOMINIT  light the torches", cellar, World);
  EXPECT_EQ(static_cast<TCellarRoom*>(cellar)->Init, "light the torches");
  RegisterRoomClass("CELLAR", nullptr);

  EXPECT_EQ(ParseScriptLine("CELLARROOM crypt", cellar, World), cellar);
  EXPECT_EQ(ParseScriptLine("XROOM attic Up there", cellar, World), cellar);
  EXPECT_EQ(ParseScriptLine("PIC tower", cellar, World), cellar);  // still describes the previous room
  EXPECT_EQ(cellar->GetPictureName(), "tower");
  EXPECT_EQ(ParseScriptLine("XROOM attic", nullptr, World), nullptr);
  EXPECT_EQ(h.W().Rooms.Count(), 2);
  EXPECT_EQ(h.Dialogs.Texts(), (std::vector<std::string>{
                                   kScriptError + "Can't create room \"CRYPT\"",
                                   kScriptError + "Can't create room \"ATTIC\"",
                                   kScriptError + "Can't create room \"ATTIC\"",
                               }));
}

// A room line without a name makes no room, of any class; the lines after it still describe
// the room before. A go box without a target then fails to find its room instead of entering
// one with an empty name.
TEST(RoomScript, RoomLineWithoutANameMakesNoRoom) {
  TWorldHarness h;
  RegisterRoomClass("cellar", [](std::string_view name) -> TRoom* { return new TCellarRoom(name); });
  // The bare ROOM line and the CELLARROOM line followed only by spaces both fail, so PIC hall
  // still reaches the hall.
  h.Build({"BEGIN hall", "ROOM hall", "GOBOX door 0 0 50 50", "ROOM", "  CELLARROOM  ", "PIC hall"});
  RegisterRoomClass("cellar", nullptr);
  EXPECT_EQ(h.W().Rooms.Count(), 1);
  EXPECT_EQ(h.W().FindRoom(""), nullptr);
  EXPECT_EQ(h.Room("hall")->GetPictureName(), "hall");
  EXPECT_EQ(h.Dialogs.Texts(), (std::vector<std::string>{kScriptError + "Can't create room \"\"",
                                                         kScriptError + "Can't create room \"\""}));
  h.W().Start();
  ASSERT_EQ(h.CurrentID(), "HALL");
  h.Dialogs.Boxes.clear();
  // The door box was given no target, so the click is reported as a NIL pointer and the hall stays
  // current.
  h.Box().MouseDown(10, 10);
  EXPECT_EQ(h.CurrentID(), "HALL");
  EXPECT_EQ(h.Dialogs.Texts(), (std::vector<std::string>{"NIL pointer detected\r\n\r\nQuit game?"}));
}

// Inside a room, PIC takes only the first word and IOE takes the rest of the line. TRAP, HOME,
// FS/FRAMESET, unknown words and BEGIN leave the checked fields unchanged and raise no dialog,
// unlike in the prologue.
TEST(RoomScript, RoomTextsAndIgnoredWords) {
  TWorldHarness h(false);
  h.Parse({"ROOM hall", "PIC Hall.Pic extra", "IOE Welcome to  the hall", "TRAP", "HOME 12", "FS 1 2 3",
           "FRAMESET x", "FOO bar", "BEGIN tower"});
  TRoom* hall = h.Room("hall");
  ASSERT_NE(hall, nullptr);
  EXPECT_EQ(hall->GetPictureName(), "Hall.Pic");
  EXPECT_EQ(hall->GetEntryInfo(), "Welcome to  the hall");
  EXPECT_EQ(hall->Flags, 0);
  EXPECT_TRUE(hall->HitBoxes.IsEmpty());
  EXPECT_EQ(h.W().StartRoomName, "");
  EXPECT_TRUE(h.Dialogs.Boxes.empty());
  h.Parse({"ROOM b", "INFORMONENTRY long form"});
  EXPECT_EQ(h.Room("b")->GetEntryInfo(), "long form");
}

// ROOMFLAG parses an integer and ORs the bit chosen by this table into Flags; values 1 and 2 add
// no bit.
TEST(RoomScript, RoomFlagValues) {
  const struct {
    const char* Value;
    uint16_t Flags;
  } kCases[] = {
      {"0", rfFlipBackgroundHorizontal}, {"1", 0}, {"2", 0}, {"3", rfFlipBackgroundVertical},
      {"4", rfFlipBackgroundHorizontal}, {"-1", rfFlipBackgroundHorizontal},
  };
  for (const auto& c : kCases) {
    TRoom room("r");
    ParseScriptLine(std::string("ROOMFLAG ") + c.Value, &room, World);
    EXPECT_EQ(room.Flags, c.Flags) << c.Value;
  }
  TRoom room("r");
  ParseScriptLine("ROOMFLAG 3", &room, World);
  ParseScriptLine("ROOMFLAG 1", &room, World);  // flags are never cleared
  ParseScriptLine("ROOMFLAG 7", &room, World);
  EXPECT_EQ(room.Flags, rfFlipBackgroundVertical | rfFlipBackgroundHorizontal);
}

// These failures throw instead of being reported. A non-integer value for ROOMFLAG or HOME throws
// ConvertException naming the text. A box line with fewer than four numbers, a non-numeric or
// negative size, or a left plus width or top plus height beyond the 32-bit range throws
// IxoException before any box is added.
TEST(RoomScript, FailuresThatEndTheLoading) {
  TRoom room("r");
  const struct {
    const char* Line;
    const char* Message;
  } kConversions[] = {
      {"ROOMFLAG x", "'x' is not a valid integer value"},
      {"ROOMFLAG", "'' is not a valid integer value"},
      {"HOME 1.5", "'1.5' is not a valid integer value"},
  };
  for (const auto& c : kConversions) {
    EXPECT_EQ(FailureOf<ConvertException>([&] { ParseScriptLine(c.Line, &room, World); }), c.Message) << c.Line;
  }
  for (const char* line : {"GOBOX a 1 2 x 4 t", "BACKBOX a 1 2 -3 4", "RSB a 1 2 3 -1 s", "HBX GO a 1 2 3",
                           "CONTROLBOX a", "GOBOX a 2000000000 0 2000000000 1 t", "HBX GO a 0 2147483647 1 1"}) {
    EXPECT_EQ(FailureOf<IxoException>([&] { ParseScriptLine(line, &room, World); }), "ExtractBounds: invalid rectangle")
        << line;
  }
  EXPECT_TRUE(room.HitBoxes.IsEmpty());
  EXPECT_EQ(FailureOf<AbstractErrorException>([&] { ParseScriptLine("ROOMINIT anything", &room, World); }), "Abstract Error");
}

// Each box line inserts its box at the front of the list, so HitBoxes.First is the box just parsed
// and the first line's box ends up Last. Numbers are left, top, width, height: 10 20 30 40 gives
// Rect{10, 20, 40, 60}. Targets and scripts are upper-cased. An optional last word sets the
// cursor; otherwise go and return boxes get 0 and script and control boxes get 1.
TEST(RoomScript, BoxLinesMakeEachKindAtTheFront) {
  TWorldHarness h(false);
  TRoom room("r");
  const struct {
    const char* Line;
    const char* ID;
    const char* Kind;
    const char* Action;  // target or script
    int16_t Cursor;
  } kCases[] = {
      {"GOBOX door 10 20 30 40 tower", "DOOR", "go", "TOWER", 0},
      {"GOBOX door2 10 20 30 40 Tower ACTION", "DOOR2", "go", "TOWER", 1},
      {"RSB lever 0 0 5 5 pull", "LEVER", "script", "PULL", 1},
      {"ROOMSCRIPTBOX lever2 0 0 5 5 nil url", "LEVER2", "script", "NIL", 2},
      {"BACKBOX out 1 1 2 2", "OUT", "return", "", 0},
      {"BACKBOX out2 1 1 2 2 none", "OUT2", "return", "", -1},
      {"CONTROLBOX c1 0 0 9 9 drag", "C1", "control", "DRAG", 1},
      {"SAYBOX c2 0 0 9 9 say default", "C2", "control", "SAY", 0},
      {"SCRIPTBOX c3 0 0 9 9 s3", "C3", "control", "S3", 1},
      {"XRB c4 0 0 9 9 s4 dynamic1", "C4", "control", "S4", 100},
      {"XROOMSCRIPTBOX c5 0 0 9 9 s5", "C5", "control", "S5", 1},
      {"XCONTROLBOX c6 0 0 9 9 s6 DYNAMIC2", "C6", "control", "S6", 101},
  };
  for (const auto& c : kCases) {
    ASSERT_EQ(ParseScriptLine(c.Line, &room, World), &room);
    auto* box = static_cast<THitBox*>(room.HitBoxes.First);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetID(), c.ID) << c.Line;
    EXPECT_EQ(box->Cursor, c.Cursor) << c.Line;
    const std::string kind = BoxKind(box);
    EXPECT_EQ(kind, c.Kind) << c.Line;
    std::string action;
    if (auto* go = dynamic_cast<TGoBox*>(box)) action = go->GetTarget();
    if (auto* script = dynamic_cast<TRoomScriptBox*>(box)) action = script->GetScript();
    EXPECT_EQ(action, c.Action) << c.Line;
  }
  EXPECT_EQ(static_cast<THitBox*>(room.HitBoxes.Last)->GetID(), "DOOR");
  EXPECT_EQ(static_cast<THitBox*>(room.HitBoxes.Last)->Bounds, (Rect{10, 20, 40, 60}));
  EXPECT_EQ(room.HitBoxes.Count(), 12);
  EXPECT_TRUE(h.Dialogs.Boxes.empty());
}

// An unknown cursor word, or two words, is reported as written. The box is still added and keeps
// its kind's default cursor.
TEST(RoomScript, BadCursorWordKeepsTheBoxWithItsDefaultCursor) {
  TWorldHarness h(false);
  TRoom room("r");
  ParseScriptLine("GOBOX a 0 0 5 5 hall hand", &room, World);
  ParseScriptLine("GOBOX b 0 0 5 5 hall ACTION URL", &room, World);
  ParseScriptLine("RSB c 0 0 5 5 nil pointer", &room, World);
  EXPECT_EQ(room.FindHitBox("a")->Cursor, 0);
  EXPECT_EQ(room.FindHitBox("b")->Cursor, 0);
  EXPECT_EQ(room.FindHitBox("c")->Cursor, 1);
  EXPECT_EQ(h.Dialogs.Texts(), (std::vector<std::string>{
                                   kScriptError + "Invalid cursor keyword \"hand\"",
                                   kScriptError + "Invalid cursor keyword \"ACTION URL\"",
                                   kScriptError + "Invalid cursor keyword \"pointer\"",
                               }));
}

// HBX/HITBOX names the box type as a case-insensitive word before the ID and gives no target or
// script; words after the rectangle are ignored. An unknown type is reported upper-case together
// with the ID, and no box is made.
TEST(RoomScript, HitBoxLinesMakeBoxesOfTheNamedType) {
  TWorldHarness h(false);
  TRoom room("r");
  const struct {
    const char* Line;
    const char* Kind;
    int16_t Cursor;
  } kCases[] = {
      {"HBX GO g 1 2 3 4", "go", 0},           {"HITBOX return r 1 2 3 4", "return", 0},
      {"HBX ROOMSCRIPT s 1 2 3 4", "script", 1}, {"HBX Control c 1 2 3 4 ignored words", "control", 1},
      {"HBX ACCESS a 1 2 3 4", "access", 0},
  };
  for (const auto& c : kCases) {
    ParseScriptLine(c.Line, &room, World);
    auto* box = static_cast<THitBox*>(room.HitBoxes.First);
    const std::string kind = BoxKind(box);
    EXPECT_EQ(kind, c.Kind) << c.Line;
    EXPECT_EQ(box->Cursor, c.Cursor) << c.Line;
    EXPECT_EQ(box->Bounds, (Rect{1, 2, 4, 6})) << c.Line;
  }
  EXPECT_EQ(static_cast<TGoBox*>(room.FindHitBox("g"))->GetTarget(), "");
  EXPECT_EQ(static_cast<TRoomScriptBox*>(room.FindHitBox("c"))->GetScript(), "");
  ParseScriptLine("HBX portal p 1 2 3 4", &room, World);
  EXPECT_EQ(room.FindHitBox("p"), nullptr);
  EXPECT_EQ(h.Dialogs.Texts(),
            (std::vector<std::string>{kScriptError + "Invalid hitbox type \"PORTAL\" (ID=\"P\")"}));
}

// These lines find the box with FindHitBox, which returns the box added most recently because
// boxes sit at the front, so the older twin is untouched. HACT upper-cases the rest of the line
// and keeps inner spaces. Each line with an unknown ID is reported once. A bad HCUR word is
// reported upper-case and the cursor stays as it was.
TEST(RoomScript, HitActionDisableAndCursorReachTheLaterBoxOfAnID) {
  TWorldHarness h(false);
  TRoom room("r");
  for (const char* line : {"HBX GO g 0 0 5 5", "HBX ACCESS a 0 0 5 5", "HBX ROOMSCRIPT s 0 0 5 5",
                           "HBX CONTROL c 0 0 5 5", "HBX RETURN r 0 0 5 5", "GOBOX twin 0 0 5 5 first",
                           "GOBOX twin 0 0 5 5 second"})
    ParseScriptLine(line, &room, World);
  // The second twin was inserted last, so it is First and the first twin follows it.
  auto* firstTwin = static_cast<TGoBox*>(room.HitBoxes.First->Next);
  auto* laterTwin = static_cast<TGoBox*>(room.HitBoxes.First);
  for (const char* line : {"HACT g  tower  top", "HITACTION a Hall", "HACT s open door", "HACT c drag",
                           "HACT r somewhere", "HACT twin third", "HITDISABLE twin", "HCUR twin url",
                           "HITCURSOR s none", "HCUR g hand", "HACT nope x", "HITDISABLE nope", "HCUR nope url"})
    ParseScriptLine(line, &room, World);
  EXPECT_EQ(static_cast<TGoBox*>(room.FindHitBox("g"))->GetTarget(), "TOWER  TOP");
  EXPECT_EQ(static_cast<TGoBox*>(room.FindHitBox("a"))->GetTarget(), "HALL");
  EXPECT_EQ(static_cast<TRoomScriptBox*>(room.FindHitBox("s"))->GetScript(), "OPEN DOOR");
  EXPECT_EQ(static_cast<TRoomScriptBox*>(room.FindHitBox("c"))->GetScript(), "DRAG");
  EXPECT_EQ(laterTwin->GetTarget(), "THIRD");
  EXPECT_TRUE(laterTwin->Disabled);
  EXPECT_EQ(laterTwin->Cursor, 2);
  EXPECT_EQ(firstTwin->GetTarget(), "FIRST");
  EXPECT_FALSE(firstTwin->Disabled);
  EXPECT_EQ(firstTwin->Cursor, 0);
  EXPECT_EQ(room.HitBoxes.BoxAt(1, 1), firstTwin);  // the disabled twin is passed over
  EXPECT_EQ(room.FindHitBox("s")->Cursor, -1);
  EXPECT_EQ(room.FindHitBox("g")->Cursor, 0);
  EXPECT_EQ(h.Dialogs.Texts(), (std::vector<std::string>{
                                   kScriptError + "Invalid cursor keyword \"HAND\"",
                                   kScriptError + "Invalid hitbox ID \"NOPE\"",
                                   kScriptError + "Invalid hitbox ID \"NOPE\"",
                                   kScriptError + "Invalid hitbox ID \"NOPE\"",
                               }));
}

// LoadRoomScript over real files in a folder of its own.
struct LoadFixture : ::testing::Test {
  // Each test gets a folder named after itself, and DataFolder points there so LoadRoomScript
  // reads and writes in it.
  void SetUp() override {
    Folder = test::MakeTestFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    DataFolder = Folder;
  }
  std::string Plain() const { return Folder + "ovt_init.txt"; }
  std::string Packed() const { return Folder + "ovt_init.dat"; }
  // Drops empty records so the expected list holds only the script lines.
  std::vector<std::string> PackedLines() const {
    TObfText reader(Packed());
    std::vector<std::string> lines;
    std::string line;
    while (!reader.EndOfText()) {
      reader.ReadLine(line);
      if (!line.empty()) lines.push_back(line);
    }
    return lines;
  }
  TWorldHarness H{false};
  std::string Folder;
};

// With neither ovt_init.txt nor ovt_init.dat present, no room is made and no packed file is
// written, yet one read still happens. Start then finds no start room and reports it.
TEST_F(LoadFixture, NeitherFileGivesNoRoomsAndStartReportsTheMissingRoom) {
  LoadRoomScript(*World);
  EXPECT_TRUE(H.W().Rooms.IsEmpty());
  EXPECT_FALSE(FileExists(Packed()));
  EXPECT_EQ(H.Services.ProcessMessagesCalls, 1);  // one empty line is read
  H.Services.ProcessMessagesCalls = 0;
  H.W().Start();
  EXPECT_EQ(H.Dialogs.Texts(), (std::vector<std::string>{"NIL pointer detected\r\n\r\nQuit game?"}));
  EXPECT_EQ(H.W().CurrentRoom, nullptr);
  EXPECT_FALSE(H.W().Busy());
}

TEST_F(LoadFixture, PlainFileIsPackedWithAbbreviationsAndRead) {
  // The packed lines below show PackScriptLine's work: the blank line is gone, first words are
  // upper-cased and abbreviated (hitaction becomes HACT), and the indentation before hbx is
  // trimmed.
  test::WriteText(Plain(),
                  "# rooms\n"
                  "begin hall\n"
                  "\n"
                  "room hall The Hall\n"
                  "  hbx go door 1 2 3 4\n"
                  "hitaction door tower\n"
                  "Room tower\n"
                  "backbox out 0 0 9 9\n");
  LoadRoomScript(*World);
  EXPECT_EQ(PackedLines(), (std::vector<std::string>{"# rooms", "BEGIN hall", "ROOM hall The Hall",
                                                     "HBX go door 1 2 3 4", "HACT door tower", "ROOM tower",
                                                     "BACKBOX out 0 0 9 9"}));
  EXPECT_EQ(H.W().StartRoomName, "HALL");
  ASSERT_EQ(H.W().Rooms.Count(), 2);
  auto* door = dynamic_cast<TGoBox*>(H.Room("hall")->FindHitBox("door"));
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->GetTarget(), "TOWER");
  EXPECT_NE(dynamic_cast<TReturnBox*>(H.Room("tower")->FindHitBox("out")), nullptr);
  // Messages are processed once for every record read, padding included.
  TObfText reader(Packed());
  int records = 0;
  std::string line;
  // The do-while also counts the read that makes EndOfText true, so every record, padding
  // included, is counted once.
  do {
    reader.ReadLine(line);
    ++records;
  } while (!reader.EndOfText());
  EXPECT_EQ(H.Services.ProcessMessagesCalls, records);
  EXPECT_TRUE(H.Dialogs.Boxes.empty());
}

// The fake services report file ages from FileAges. The packed file is rebuilt only when the plain
// file's value is larger, so 100 against 100 keeps the packed FRESH room and 300 against 200 loads
// NEWER.
TEST_F(LoadFixture, PackedFileIsRewrittenOnlyWhenOlderThanThePlainFile) {
  test::WriteText(Plain(), "ROOM fresh\n");
  TObfText::MakeObfFile(Plain(), Packed(), PackScriptLine);
  test::WriteText(Plain(), "ROOM newer\n");
  const struct {
    int64_t PlainAge, PackedAge;
    const char* Room;
  } kCases[] = {{100, 200, "FRESH"}, {100, 100, "FRESH"}, {300, 200, "NEWER"}};
  for (const auto& c : kCases) {
    // Cleared each round, so every load must give exactly one room.
    H.W().Rooms.Clear();
    H.Services.FileAges[Plain()] = c.PlainAge;
    H.Services.FileAges[Packed()] = c.PackedAge;
    LoadRoomScript(*World);
    ASSERT_EQ(H.W().Rooms.Count(), 1);
    EXPECT_EQ(static_cast<TRoom*>(H.W().Rooms.First)->GetID(), c.Room) << c.PlainAge << " " << c.PackedAge;
  }
  // Deleting the packed file makes the loader write it again.
  test::WriteText(Plain(), "ROOM again\n");
  std::filesystem::remove(Packed());
  // With no packed file and no ages set, the loader has to build the packed file from the plain
  // one.
  H.Services.FileAges.clear();
  LoadRoomScript(*World);
  EXPECT_EQ(PackedLines(), (std::vector<std::string>{"ROOM again"}));
}

// Only a packed file exists: it is read as it is and no plain file is created.
TEST_F(LoadFixture, PackedFileAloneIsUsedAsItIs) {
  test::WriteText(Folder + "source.txt", "ROOM only\nPIC hall\n");
  TObfText::MakeObfFile(Folder + "source.txt", Packed(), PackScriptLine);
  LoadRoomScript(*World);
  ASSERT_NE(H.Room("only"), nullptr);
  EXPECT_EQ(H.Room("only")->GetPictureName(), "hall");
  EXPECT_FALSE(FileExists(Plain()));
}

TEST_F(LoadFixture, AFailingLineEndsTheLoadingAndKeepsTheRoomsBeforeIt) {
  // The third line has a non-numeric size, so IxoException ends the load after rooms a and b, and
  // ROOM c is never read.
  test::WriteText(Plain(), "ROOM a\nROOM b\nGOBOX x 1 2 three 4 a\nROOM c\n");
  EXPECT_THROW(LoadRoomScript(*World), IxoException);
  EXPECT_EQ(H.W().Rooms.Count(), 2);
  EXPECT_EQ(H.Room("c"), nullptr);
}

}  // namespace
}  // namespace orv
