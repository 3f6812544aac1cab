/*
 * Runs the room engine's world: the constructor sizes and wires the view, Initialize makes the
 * "WORK" surface, loads the rooms and reads the saved game, and GoRoom moves between rooms. Mouse
 * events from the paint box go to the hit box under the pointer or to the box that holds the
 * mouse. Tick refreshes the pointer, ticks the held box and shows damaged parts of "WORK". Engine
 * failures (IxoException) become a quit-or-continue box; other failures pass on with a tag naming
 * where they arose. Flags holds the busy, active, quit and refresh states.
 */
#include "engine/World.h"

#include <exception>
#include <stdexcept>

#include "engine/RoomScript.h"
#include "foundation/Exceptions.h"
#include "foundation/ResText.h"
#include "foundation/Stream.h"
#include "foundation/Text.h"
#include "images/KV8Library.h"
#include "platform/AppServices.h"
#include "platform/Dialogs.h"
#include "platform/ScreenTarget.h"
#include "surface/KV8ImageData.h"

namespace orv {

TWorld* World = nullptr;
TKV8Library* ImageLibrary = nullptr;
uint16_t MaxViewWidth = 400;
uint16_t MaxViewHeight = 300;
uint16_t ViewWidth = 0;
uint16_t ViewHeight = 0;

namespace {

// Called inside a catch block: passes the failure being handled on with the suffix appended
// to its message, keeping its kind. The silent abort and failures without a message pass on
// unchanged.
[[noreturn]] void RethrowWithSuffix(const std::string& suffix) {
  // The bare throw re-raises the exception being handled so the clauses below can sort it by kind.
  // IxoException derives from std::runtime_error, so it must be matched before the std::exception
  // fallback, which turns every remaining kind into std::runtime_error. A thrown object outside
  // std::exception matches no clause and leaves unchanged.
  try {
    throw;
  } catch (const AbortException&) {
    throw;
  } catch (const IxoException&) {
    throw;
  } catch (const ConvertException& e) {
    throw ConvertException(e.what() + suffix);
  } catch (const FileException& e) {
    throw FileException(e.what() + suffix);
  } catch (const AbstractErrorException& e) {
    throw AbstractErrorException(e.what() + suffix);
  } catch (const std::logic_error& e) {
    throw std::logic_error(e.what() + suffix);
  } catch (const std::exception& e) {
    throw std::runtime_error(e.what() + suffix);
  }
}

// Marks the tick as running for its lifetime.
class TTickGuard {
 public:
  // Because the destructor clears the flag, Tick is marked as finished even when it leaves by an
  // exception its own handler does not catch.
  explicit TTickGuard(bool& running) : Running(running) { Running = true; }
  ~TTickGuard() { Running = false; }
  TTickGuard(const TTickGuard&) = delete;
  TTickGuard& operator=(const TTickGuard&) = delete;

 private:
  bool& Running;
};

}  // namespace

// ---- TRoomStack ----

void TRoomStack::Push(TRoom* room) {
  // The list counts by walking it, so the 11th push finds 11 entries and deletes the oldest node;
  // the room itself is not freed.
  AddLast(new TRoomStackNode(room));
  if (Count() > kMaxEntries) delete RemoveFirst();
}

TRoom* TRoomStack::Pop() {
  // Pop removes the newest entry, which is the room most recently left.
  TIxoNode* node = RemoveLast();
  if (!node) return nullptr;
  TRoom* room = static_cast<TRoomStackNode*>(node)->Room;
  delete node;
  return room;
}

// ---- TWorld: life ----

TWorld::TWorld(TViewPanel& panel) {
  // The view is the map picture's size, cut down to the caps set by the main window.
  ViewWidth = static_cast<uint16_t>(IMin(MapPictureWidth, MaxViewWidth));
  ViewHeight = static_cast<uint16_t>(IMin(MapPictureHeight, MaxViewHeight));
  View = panel.CreatePaintBox();
  DefaultCursor = 0;
  // The extra 2 pixels leave room for a one-pixel frame on each side; the surface is drawn at
  // (1,1) inside it.
  panel.SetClientSize(ViewWidth + 2, ViewHeight + 2);
  View->SetBounds(0, 0, ViewWidth + 2, ViewHeight + 2);
  View->SetEvents(this);
}

TWorld::~TWorld() {
  // Nothing may reach the world while it is taken apart: neither the view's events nor the
  // timer and boxes that find it through the global.
  if (World == this) World = nullptr;
  if (View) View->SetEvents(nullptr);
  try {
    if (CurrentRoom) CurrentRoom->Leave();
  } catch (...) {
  }
  CurrentRoom = nullptr;
  CapturedBox = nullptr;
  try {
    SaveGame();
  } catch (...) {
  }
  for (TIxoNode* node = Rooms.First; node; node = node->Next) {
    try {
      // Every room gives its pictures back before Rooms.Clear deletes the rooms, because the list
      // owns its nodes.
      static_cast<TRoom*>(node)->ReleaseImages(true);
    } catch (...) {
    }
  }
  Rooms.Clear();
  // Only the stack's nodes are deleted here; the rooms they point to were freed with Rooms.
  RoomStack.Clear();
  if (WorkNode && ImageLibrary) {
    try {
      ImageLibrary->ReleaseImage(WorkNode);
    } catch (...) {
    }
  }
  WorkNode = nullptr;
  Work = nullptr;
}

void TWorld::Initialize(const std::string& saveFileName) {
  // LoadGame must come after SaveFileName is set, because it reads that name.
  MakeWorkSurface(ViewWidth, ViewHeight);
  LoadRoomScript(*this);
  SaveFileName = saveFileName;
  LoadGame();
}

void TWorld::MakeWorkSurface(uint16_t width, uint16_t height) {
  if (!ImageLibrary) throw IxoException("MakeWorkSurface: no image library");
  if (WorkNode) {
    // The pointers are cleared before the old node is released, so a throwing release leaves no
    // dangling Work.
    TImageNode* old = WorkNode;
    WorkNode = nullptr;
    Work = nullptr;
    ImageLibrary->ReleaseImage(old);
  }
  WorkNode = ImageLibrary->CreateBlankImage("WORK", width, height);
  // The world holds "WORK" as one reference, as LoadImage would give it: a room whose picture
  // bears the same name then shares the node, and giving that picture back when the room is
  // left does not free the view surface under the world.
  ++WorkNode->RefCount;
  Work = ImageLibrary->LockSurface(WorkNode);
}

void TWorld::Start() { GoRoom(StartRoomName); }

void TWorld::AddRoom(TRoom* room) { Rooms.AddLast(room); }

// ---- room changes ----

void TWorld::GoRoom(const std::string& name) {
  // Each stage below reports an engine failure and goes on to the next stage; any other failure
  // gets a stage tag and leaves. The outer handler appends " (GoRoom.F)" to it, so the message
  // reads, for example, "... (GoRoom.A5) (GoRoom.F)".
  SetBusy(true);
  try {
    TRoom* room = nullptr;
    std::string previousName;

    // A: find the room.
    int progress = 0;
    try {
      room = FindRoom(name);
      progress = 1;
      // A missing room raises an SMException, which the handler below reports as an engine error,
      // and GoRoom then returns with the current room unchanged.
      if (!room) throw SMException(GetResText(kResNilPointer));
      progress = 5;
      AppServices().ProcessMessages();
    } catch (const IxoException& e) {
      ReportError(e.what());
    } catch (...) {
      RethrowWithSuffix(Format(" (GoRoom.A%d)", progress));
    }
    if (!room) {
      SetBusy(false);
      return;
    }

    // B: leave the current room.
    try {
      if (CurrentRoom) {
        // The held box belongs to the room being left, so it is released before Leave runs.
        CapturedBox = nullptr;
        CurrentRoom->Leave();
        // The room is pushed even when its Leave reported an error, so GoBack can still return to
        // it.
        RoomStack.Push(CurrentRoom);
        previousName = CurrentRoom->GetID();
      }
    } catch (const IxoException& e) {
      ReportError(e.what());
    } catch (...) {
      RethrowWithSuffix(" (GoRoom.B)");
    }

    // C: enter the new one.
    try {
      // Enter receives the ID of the room just left, or an empty string on the first room change.
      room->Enter(previousName);
    } catch (const IxoException& e) {
      ReportError(e.what());
    } catch (...) {
      RethrowWithSuffix(" (GoRoom.C)");
    }

    // D: draw it and set the cursor for where the mouse is now.
    try {
      room->Display(Work);
      // The screen position of the mouse minus the view's client origin gives view coordinates for
      // the hit test.
      const Point at = PointSub(AppServices().GetMousePos(), View->ClientOrigin());
      SetViewCursorFor(room->HitBoxes.BoxAt(at.X, at.Y), at.X, at.Y);
    } catch (const IxoException& e) {
      ReportError(e.what());
    } catch (...) {
      RethrowWithSuffix(" (GoRoom.D)");
    }

    // E: it is current.
    try {
      // The new room becomes current only after it has been entered and drawn.
      CurrentRoom = room;
    } catch (const IxoException& e) {
      ReportError(e.what());
    } catch (...) {
      RethrowWithSuffix(" (GoRoom.E)");
    }
  } catch (const IxoException& e) {
    try {
      ReportError(e.what());
    } catch (...) {
      SetBusy(false);
      throw;
    }
  } catch (...) {
    SetBusy(false);
    RethrowWithSuffix(" (GoRoom.F)");
  }
  SetBusy(false);
}

void TWorld::GoBack() {
  // If stack [A] has current room B, Pop leaves []; GoRoom(A) pushes B, giving [B]. Once the room
  // has changed, the second Pop removes B, so going back does not record the room it left. If
  // GoRoom could not change rooms, A is put back.
  TRoom* popped = RoomStack.Pop();
  if (!popped) return;
  TRoom* before = CurrentRoom;
  GoRoom(popped->GetID());
  if (CurrentRoom == before)
    RoomStack.Push(popped);
  else
    RoomStack.Pop();
}

// ---- tick, activation, errors, busy ----

void TWorld::Tick(int32_t elapsed) {
  // A tick that starts while another is still running, for example one started from a message loop
  // inside a script, returns at once.
  if (TickRunning) return;
  TTickGuard guard(TickRunning);
  try {
    if (Flags & wfCursorRefreshPending) {
      // A fresh move under the still pointer: hover, highlight and cursor follow what now lies
      // there.
      Flags &= static_cast<uint16_t>(~wfCursorRefreshPending);
      if (View) View->RefreshPointer();
    }
    // The held box sees the total as it was before this tick's elapsed intervals are added.
    if (CurrentRoom && CapturedBox) CapturedBox->Tick(TickCount);
    // Damage left by hover, drag or script work is shown once per tick instead of at each change.
    if (Work && Work->HasDamage()) UpdateView();
    // A running total that wraps instead of overflowing after years of ticks.
    TickCount = static_cast<int32_t>(static_cast<uint32_t>(TickCount) + static_cast<uint32_t>(elapsed));
  } catch (const IxoException& e) {
    ReportError(e.what());
  }
}

void TWorld::SetActive(bool active) {
  // A repeated report of the same state runs no script; the room's script runs before the flag
  // changes.
  if (active == Active()) return;
  if (CurrentRoom) CurrentRoom->RunScript("FOCUS", active ? "T" : "F");
  if (active)
    Flags |= wfActive;
  else
    Flags &= static_cast<uint16_t>(~wfActive);
}

void TWorld::ReportError(const std::string& message) {
  // Answering Yes only sets the flag; the main window decides when to quit.
  if (Dialogs().ErrorYesNo(message + "\r\n\r\n" + "Quit game?")) Flags |= wfQuitRequested;
}

void TWorld::SetBusy(bool busy) {
  // Pending messages are processed on every call, even when the busy state does not change.
  AppServices().ProcessMessages();
  if (busy == Busy()) return;
  if (busy) {
    Flags |= wfBusy;
    AppServices().SetScreenCursor(TScreenCursor::HourGlass);
  } else {
    Flags &= static_cast<uint16_t>(~wfBusy);
    AppServices().SetScreenCursor(TScreenCursor::Default);
  }
}

// Mouse-down and mouse-move return here; mouse-up does not test it, so a box that holds the mouse
// still receives the release.
bool TWorld::InputBlocked() const { return !CurrentRoom || Busy(); }

// ---- screen ----

void TWorld::UpdateView() {
  // There is nothing to show before Initialize has made "WORK" or when the view is missing.
  if (!Work || !View) return;
  TScreenTarget& screen = View->Screen();
  // The library palette is selected while the surface is drawn, and the previous one is restored
  // on both the normal and the failing path.
  const TPalette* kept = screen.SelectPalette(ImageLibrary ? &ImageLibrary->GetHPal() : nullptr);
  try {
    Work->DisplayDamage(screen, Point{1, 1});
    View->FrameRect(Rect{0, 0, ViewWidth + 2, ViewHeight + 2});
  } catch (...) {
    screen.SelectPalette(kept);
    throw;
  }
  screen.SelectPalette(kept);
}

void TWorld::ViewPaint() {
  if (!Work) return;
  // For a clip rectangle {0,0,50,50}, shown becomes {1,1,50,50}; shifting by (-1,-1) into surface
  // coordinates marks {0,0,49,49} as exposed.
  Rect shown{1, 1, 1 + ViewWidth, 1 + ViewHeight};
  IntersectRect(shown, shown, View->ClipRect());
  Work->AddExposed(RectAdd(shown, Point{-1, -1}));
  UpdateView();
}

// ---- mouse ----

void TWorld::SetViewCursorFor(THitBox* box, int x, int y) {
  // A box can choose its cursor by position within itself; where there is no box, the world's
  // default is used.
  View->SetCursor(box ? box->GetCursor(x, y) : DefaultCursor);
}

void TWorld::ViewMouseDown(uint8_t button, uint8_t shift, int x, int y) {
  try {
    if (InputBlocked()) return;
    THitBox* box = CurrentRoom->HitBoxes.BoxAt(x, y);
    // A new press always releases any box that still held the mouse.
    CapturedBox = nullptr;
    if (!box) return;
    // A box that does not track presses acts at once on the click; a tracking box keeps the mouse
    // only while its MouseDown returns true.
    if (!box->TracksPress) {
      box->Click();
    } else if (box->MouseDown(button, shift, x, y)) {
      CapturedBox = box;
      View->SetCursor(box->GetCursor(x, y));
    }
    // The click may have changed what lies under the pointer, so the next tick tests the point
    // again.
    RequestCursorRefresh();
  } catch (const IxoException& e) {
    ReportError(e.what());
  } catch (const AbortException&) {
    throw;
  } catch (...) {
    RethrowWithSuffix(" (ViewMouseMove)");
  }
}

void TWorld::ViewMouseMove(uint8_t, int x, int y) {
  try {
    if (InputBlocked()) return;
    // While a box holds the mouse, every move goes to that box alone. A false return from
    // MouseDrag releases it, and it still sets the cursor one last time.
    if (CapturedBox) {
      THitBox* box = CapturedBox;
      if (!box->MouseDrag(x, y)) CapturedBox = nullptr;
      View->SetCursor(box->GetCursor(x, y));
      return;
    }
    TRoom* room = CurrentRoom;
    const Point scroll{room->ScrollX, room->ScrollY};
    THitBox* box = room->HitBoxes.BoxAt(x, y);
    // A hovering box that returns true keeps receiving moves as the held box, until one of its
    // MouseDrag calls returns false.
    if (box && box->TracksHover && box->MouseHover(x, y)) CapturedBox = box;
    // A room that scrolled under the pointer has something else under it now: the next tick
    // tests the point again.
    if (room->ScrollX != scroll.X || room->ScrollY != scroll.Y) RequestCursorRefresh();
    // The screen cursor goes back to default so that only the view's per-box cursor shows.
    AppServices().SetScreenCursor(TScreenCursor::Default);
    SetViewCursorFor(box, x, y);
  } catch (const IxoException& e) {
    ReportError(e.what());
  } catch (...) {
    RethrowWithSuffix(" (ViewMouseMove)");
  }
}

void TWorld::ViewMouseUp(uint8_t, uint8_t, int x, int y) {
  try {
    if (!CapturedBox) return;
    THitBox* box = CapturedBox;
    // A false return ends the hold; a true one keeps the box receiving moves and releases.
    if (!box->MouseUp(x, y)) CapturedBox = nullptr;
    View->SetCursor(box->GetCursor(x, y));
  } catch (const IxoException& e) {
    ReportError(e.what());
  } catch (...) {
    RethrowWithSuffix(" (ViewMouseUp)");
  }
}

// ---- the bridge between the quiz and the map room ----

int TWorld::NationFromListIndex(int listIndex) { return NationOfListIndex(listIndex); }

int TWorld::ListIndexFromNation(int nation) { return ListIndexOfNation(nation); }

void TWorld::SelectCountry(int listIndex) {
  // The list index is turned into a nation number before it is passed to the map room's script.
  if (CurrentRoom) CurrentRoom->RunScript("SELECT_COUNTRY", std::to_string(NationFromListIndex(listIndex)));
}

void TWorld::SetQuizMode(int mode) {
  if (!IsQuizMode(mode)) return;
  if (CurrentRoom) CurrentRoom->RunScript("SET_MODE", std::to_string(mode));
}

void TWorld::ReportCountryPointed(int nation, bool present) {
  // Leaving every country is reported to the host as list index -1.
  if (QuizHost) QuizHost->CountryPointedAt(present ? ListIndexFromNation(nation) : -1);
}

void TWorld::ReportCountryClicked(int nation) {
  if (QuizHost) QuizHost->CountryClickedOnMap(ListIndexFromNation(nation));
}

// Without a quiz host the map always follows the pointer.
bool TWorld::MapHoverAllowed() { return QuizHost ? QuizHost->IsBrowsing() : true; }

// ---- saved games ----

void TWorld::LoadGame() {
  SetBusy(true);
  try {
    // A missing save file is not an error: the world keeps the state its script built.
    if (!SaveFileName.empty() && FileExists(SaveFileName)) {
      TFileStream stream(SaveFileName);
      ReadGameState(stream);
    }
  } catch (...) {
    // The busy state is reset before the failure passes on, so the hourglass never stays on.
    SetBusy(false);
    throw;
  }
  SetBusy(false);
}

void TWorld::SaveGame() {
  SetBusy(true);
  try {
    if (!SaveFileName.empty()) {
      std::string bytes;
      // The state is gathered into a string and then written as bytes in one whole-file write.
      WriteGameState(bytes);
      WriteWholeFile(SaveFileName, std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
  } catch (...) {
    SetBusy(false);
    throw;
  }
  SetBusy(false);
}

void TWorld::ReadGameState(TStream&) {}
void TWorld::WriteGameState(std::string&) {}

}  // namespace orv
