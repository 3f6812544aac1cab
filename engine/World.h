#pragma once
// The world: root of the room engine. It owns the view (a paint box on a panel), the composed
// view surface "WORK", every room, the stack of rooms visited before and the hit box that holds
// the mouse. It changes rooms, routes the view's mouse events to the current room's hit boxes,
// shows the damaged parts of "WORK" on the screen at each tick, and turns engine errors into a
// box that asks whether to quit.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/HitBox.h"
#include "engine/QuizFacts.h"
#include "engine/Room.h"
#include "engine/RoomScript.h"
#include "foundation/Geometry.h"
#include "foundation/IxoList.h"
#include "platform/PaintBox.h"

namespace orv {

class TImageNode;
class TKV8ImageData;
class TKV8Library;
class TStream;
class TWorld;

// The one world, or nullptr before it is made and after it is freed. Its owner (the main
// window) sets it; the world's destructor clears it when it still points at that world.
extern TWorld* World;
// The program's one image library. The main window creates and opens it and sets this before
// the world is initialised; rooms and the world load their pictures from it.
extern TKV8Library* ImageLibrary;
// Caps on the view size; the main window sets them before it creates the world.
extern uint16_t MaxViewWidth;
extern uint16_t MaxViewHeight;
// The size of the room view and of "WORK", set when the world is created:
// min(560, MaxViewWidth) x min(674, MaxViewHeight).
extern uint16_t ViewWidth;
extern uint16_t ViewHeight;

// World states (bits of TWorld::Flags).
enum : uint16_t {
  wfQuitRequested = 1u << 0,         // the user chose to quit after an error
  wfBusy = 1u << 1,                  // a room change or load/save runs; view input is ignored
  wfCursorRefreshPending = 1u << 2,  // the next tick delivers a fresh pointer move
  wfActive = 1u << 9,                // the main window is active (as last reported)
};

class TRoomStackNode : public TIxoNode {
 public:
  explicit TRoomStackNode(TRoom* room) : Room(room) {}
  TRoom* Room;  // not owned
};

// Rooms visited before the current one, newest last, at most 10.
class TRoomStack : public TIxoList {
 public:
  static constexpr int kMaxEntries = 10;
  // Appends the room; drops the oldest entry when more than 10 are held.
  void Push(TRoom* room);
  // Removes the newest entry and returns its room; nullptr when empty.
  TRoom* Pop();
};

// The quiz side of the bridge between the quiz controller and the map room: the main window
// implements it and hands it to the world (TWorld::SetQuizHost).
class TQuizHost {
 public:
  virtual ~TQuizHost() = default;
  // The map pointer entered a country (its list index) or left every country (-1).
  virtual void CountryPointedAt(int listIndex) = 0;
  // A country (its list index) was clicked on the map.
  virtual void CountryClickedOnMap(int listIndex) = 0;
  // True while the map may follow the pointer (Explore, or every question asked).
  virtual bool IsBrowsing() = 0;
};

class TWorld final : public TPaintBoxEvents, public TRoomScriptTarget {
 public:
  // Builds the world on the panel: sets ViewWidth/ViewHeight from the caps, creates the paint
  // box (owned by the panel), sizes panel and paint box to the view plus a one-pixel frame and
  // connects the paint box's events. "WORK" is made by Initialize.
  explicit TWorld(TViewPanel& panel);
  // Leaves the current room, runs the save hook, frees every room and gives "WORK" back.
  ~TWorld() override;
  TWorld(const TWorld&) = delete;
  TWorld& operator=(const TWorld&) = delete;

  // Makes "WORK", reads the room definition script, remembers the save file, LoadGame.
  void Initialize(const std::string& saveFileName);
  // GoRoom(StartRoomName).
  void Start();
  // Leaves the current room and enters the named one (case-insensitive).
  void GoRoom(const std::string& name);
  // Returns to the most recently visited room; nothing when none was visited.
  void GoBack();
  // The periodic step, with the number of whole timer intervals since the last call.
  void Tick(int32_t elapsed);
  // The main window's activation changed; the current room gets the script "FOCUS" "T"/"F".
  void SetActive(bool active);
  // The error box: message, a blank line, "Quit game?", Yes and No. Yes sets QuitRequested.
  void ReportError(const std::string& message);
  // Processes pending messages, then shows or hides the hourglass and sets or clears Busy.
  void SetBusy(bool busy);
  // Shows the damaged rectangles of "WORK" and draws the frame around the view.
  void UpdateView();
  // True when there is no current room or Busy is set.
  bool InputBlocked() const;
  void SetDefaultCursor(int16_t cursor) { DefaultCursor = cursor; }
  void RequestCursorRefresh() { Flags |= wfCursorRefreshPending; }
  // Appends a room to Rooms; the world owns it from here on (script loader).
  void AddRoom(TRoom* room) override;
  // Replaces StartRoomName (script loader).
  void SetStartRoom(const std::string& name) override { StartRoomName = name; }
  // (Re)creates "WORK" with that size and keeps its surface locked.
  void MakeWorkSurface(uint16_t width, uint16_t height);
  // Saved-game hooks, each inside the busy bracket; with an empty SaveFileName nothing is
  // read or written.
  void LoadGame();
  void SaveGame();

  // The paint box's events.
  void ViewMouseDown(uint8_t button, uint8_t shift, int x, int y) override;
  void ViewMouseMove(uint8_t shift, int x, int y) override;
  void ViewMouseUp(uint8_t button, uint8_t shift, int x, int y) override;
  void ViewPaint() override;

  // Bridge between the quiz and the map room. Toward the map: the scripts "SELECT_COUNTRY" (a
  // nation number) and "SET_MODE" (0, 1 or 2) to the current room; nothing without a current
  // room. Back from the map: the quiz host's operations; without a host the reports go nowhere
  // and the map may follow the pointer.
  // List indexes 0..38 skip the nations 9, 13 and 32 (second parts of nations 8, 12 and 31).
  static int NationFromListIndex(int listIndex);
  static int ListIndexFromNation(int nation);
  void SelectCountry(int listIndex);
  // Values other than 0, 1 and 2 are ignored.
  void SetQuizMode(int mode);
  void ReportCountryPointed(int nation, bool present);
  void ReportCountryClicked(int nation);
  bool MapHoverAllowed();
  // The quiz host (not owned), or nullptr.
  void SetQuizHost(TQuizHost* host) { QuizHost = host; }

  bool QuitRequested() const { return (Flags & wfQuitRequested) != 0; }
  bool Busy() const { return (Flags & wfBusy) != 0; }
  bool Active() const { return (Flags & wfActive) != 0; }
  TRoom* FindRoom(std::string_view name) const { return static_cast<TRoom*>(Rooms.FindID(name)); }

  TPaintBox* View = nullptr;
  TImageNode* WorkNode = nullptr;
  TKV8ImageData* Work = nullptr;
  TRoom* CurrentRoom = nullptr;
  int32_t TickCount = 0;
  TIDList Rooms;
  TRoomStack RoomStack;
  std::string StartRoomName;
  THitBox* CapturedBox = nullptr;
  int16_t DefaultCursor = 0;
  std::string SaveFileName;
  uint16_t Flags = 0;

 private:
  // Reads the saved state; empty in this system.
  void ReadGameState(TStream& stream);
  // Writes the saved state; empty in this system.
  void WriteGameState(std::string& bytes);
  // Sets the view's cursor for the box under (x, y), or DefaultCursor where there is none.
  void SetViewCursorFor(THitBox* box, int x, int y);

  bool TickRunning = false;
  TQuizHost* QuizHost = nullptr;
};

}  // namespace orv
