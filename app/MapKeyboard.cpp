#include "app/MapKeyboard.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>
#include <exception>

#include "app/TeachTexts.h"
#include "engine/World.h"
#include "maproom/MapRoom.h"
#include "platform/qt/QtDialogs.h"

namespace orv {

namespace {

// Keyboard play needs the map room: other rooms do not know its commands.
TMapRoom* KeyboardRoom() {
  return World && !World->InputBlocked() ? dynamic_cast<TMapRoom*>(World->CurrentRoom) : nullptr;
}

// The highlight is the question of an Identify round.
void MoveHighlight(TMapMove move) {
  if (TMapTeaching* map = CurrentMapTeaching()) map->MoveHighlight(move);
}

void PressHighlight() {
  if (TMapTeaching* map = CurrentMapTeaching()) map->PressHighlight();
}

bool HighlightIsQuestion(TMapRoom& room) { return room.Mode == QuizModeIdentify && !World->MapHoverAllowed(); }

// The arrows move the highlight unless a flash holds the map still or the highlight is the
// question.
bool MovesHighlight(TMapRoom& room) { return !room.HoldsStill() && !HighlightIsQuestion(room); }

// Enter answers only a Find question.
bool Answers(TMapRoom& room) { return !room.HoldsStill() && room.Mode == QuizModeFind && !World->MapHoverAllowed(); }

}  // namespace

TMapKeyboard::TMapKeyboard(QWidget* view, std::function<void(const std::string&)> failure)
    : QObject(view), View(view), Failure(std::move(failure)) {
  // Not by a click: a learner who clicks the map keeps answering with the list's keys.
  View->setFocusPolicy(Qt::TabFocus);
  View->setAccessibleName(TeachQText(TTeachText::MapName));
  View->setAccessibleDescription(TeachQText(TTeachText::MapDescription));
  View->installEventFilter(this);
}

void TMapKeyboard::SetPointedName(const std::string& countryName) {
  View->setAccessibleName(countryName.empty() ? TeachQText(TTeachText::MapName) : ToQString(countryName));
}

void TMapKeyboard::MapChanged() {
  TMapRoom* room = KeyboardRoom();
  if (!room) return;
  // No country's name without a highlight, nor for a question: it would give the answer away.
  if (!room->HasHighlight || HighlightIsQuestion(*room)) SetPointedName(std::string());
  if (!room->HasHighlight && View->hasFocus() && MovesHighlight(*room))
    Guarded([] { MoveHighlight(TMapMove::Centre); });
}

template <class F>
void TMapKeyboard::Guarded(F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    if (Failure) Failure(e.what());
  }
}

bool TMapKeyboard::eventFilter(QObject* watched, QEvent* event) {
  if (watched == View) {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier)
        if (MapKey(key->key())) return true;
    } else if (event->type() == QEvent::FocusIn) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        FocusGained();
    }
  }
  return QObject::eventFilter(watched, event);
}

bool TMapKeyboard::MapKey(int key) {
  TMapMove move = TMapMove::Centre;
  switch (key) {
    case Qt::Key_Left: move = TMapMove::Left; break;
    case Qt::Key_Right: move = TMapMove::Right; break;
    case Qt::Key_Up: move = TMapMove::Up; break;
    case Qt::Key_Down: move = TMapMove::Down; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
      TMapRoom* room = KeyboardRoom();
      if (!room || !Answers(*room)) return false;
      // With no country highlighted (the pointer over the sea) the key first shows the one it
      // would answer with.
      if (room->HasHighlight)
        Guarded([] { PressHighlight(); });
      else
        Guarded([] { MoveHighlight(TMapMove::Centre); });
      return true;
    }
    default:
      return false;
  }
  TMapRoom* room = KeyboardRoom();
  if (!room || !MovesHighlight(*room)) return false;
  Guarded([move] { MoveHighlight(move); });
  return true;
}

void TMapKeyboard::FocusGained() {
  TMapRoom* room = KeyboardRoom();
  if (room && MovesHighlight(*room)) Guarded([] { MoveHighlight(TMapMove::Centre); });
}

}  // namespace orv
