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
bool MapIsCurrent() {
  return World && !World->InputBlocked() && dynamic_cast<TMapRoom*>(World->CurrentRoom) != nullptr;
}
}  // namespace

TMapKeyboard::TMapKeyboard(QWidget* view, std::function<void(const std::string&)> failure)
    : QObject(view), View(view), Failure(std::move(failure)) {
  View->setFocusPolicy(Qt::StrongFocus);
  View->setAccessibleName(TeachQText(TTeachText::MapName));
  View->setAccessibleDescription(TeachQText(TTeachText::MapDescription));
  View->installEventFilter(this);
}

void TMapKeyboard::SetPointedName(const std::string& countryName) {
  View->setAccessibleName(countryName.empty() ? TeachQText(TTeachText::MapName) : ToQString(countryName));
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
      // A click takes the focus too, but the click itself points and answers.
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
    case Qt::Key_Space:
      if (MapIsCurrent()) Guarded([] { World->PressMapHighlight(); });
      return true;
    default:
      return false;
  }
  if (MapIsCurrent()) Guarded([move] { World->MoveMapHighlight(move); });
  return true;
}

void TMapKeyboard::FocusGained() {
  if (MapIsCurrent()) Guarded([] { World->MoveMapHighlight(TMapMove::Centre); });
}

}  // namespace orv
