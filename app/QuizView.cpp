#include "app/QuizView.h"

#include <QEvent>
#include <algorithm>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>

#include "app/FormMain.h"
#include "app/Subjects.h"
#include "platform/qt/QtDialogs.h"

namespace orv {

// Follows the left mouse button held down on the list's names, keeps the other buttons from
// the list, and picks the name the keyboard focus is on when Enter (or Space, when it picks) is
// pressed.
class TListPressWatcher final : public QObject {
 public:
  TListPressWatcher(TFormQuizView& view, QObject* parent) : QObject(parent), View(view) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == View.List->viewport()) {
      if (MouseEvent(*event)) return true;
    } else if (watched == View.List && event->type() == QEvent::KeyPress) {
      if (EnterKey(*static_cast<QKeyEvent*>(event))) return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // True when the event is kept from the list.
  bool MouseEvent(QEvent& event) {
    switch (event.type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent&>(event).button() != Qt::LeftButton) return true;
        View.PressedOnList = true;
        return false;
      case QEvent::MouseButtonRelease: {
        const auto& release = static_cast<QMouseEvent&>(event);
        if (release.button() != Qt::LeftButton) return true;
        if (!View.PressedOnList) return false;
        View.PressedOnList = false;
        // The quiz hears of it once the list has finished with the release.
        const bool onName = View.List->indexAt(release.position().toPoint()).isValid();
        const std::function<void()>& heard = onName ? View.ListPicked : View.ListReleased;
        if (heard) heard();
        return false;
      }
      default:
        return false;
    }
  }
  bool EnterKey(const QKeyEvent& key) {
    const bool space = View.SpacePicks && key.key() == Qt::Key_Space && key.modifiers() == Qt::NoModifier;
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter && !space) return false;
    const int row = View.List->currentRow();
    if (row < 0) return false;
    View.List->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    if (View.ListPicked) View.ListPicked();
    return true;
  }

  TFormQuizView& View;
};

TFormQuizView::TFormQuizView(QListWidget* list, QLabel* instructions, QLabel* score)
    : List(list), Instructions(instructions), Score(score) {
  PressWatcher = new TListPressWatcher(*this, List);
  List->viewport()->installEventFilter(PressWatcher);
  List->installEventFilter(PressWatcher);
}

TFormQuizView::~TFormQuizView() { delete PressWatcher.data(); }

int TFormQuizView::ItemCount() const { return List->count(); }

QListWidgetItem* TFormQuizView::ItemOf(int listIndex) const {
  for (int row = 0; row < List->count(); ++row) {
    QListWidgetItem* item = List->item(row);
    if (CountryOfItem(item) == listIndex) return item;
  }
  return nullptr;
}

std::string TFormQuizView::ItemText(int index) const {
  const QListWidgetItem* item = ItemOf(index);
  return item ? FromQString(item->text()) : std::string();
}

int TFormQuizView::Selection() const {
  // The selected item, not merely the current one: the list makes its first item current when
  // it takes the focus, which selects nothing.
  const QList<QListWidgetItem*> selected = List->selectedItems();
  return selected.isEmpty() ? -1 : CountryOfItem(selected.first());
}

void TFormQuizView::SetSelection(int index) {
  ++SelectingDepth;
  if (QListWidgetItem* item = index >= 0 ? ItemOf(index) : nullptr) {
    List->setCurrentRow(List->row(item));
    List->scrollToItem(item);
  } else {
    // The current row stays where it is, as in a native list: the arrow keys go on from there.
    List->clearSelection();
  }
  --SelectingDepth;
}

bool TFormQuizView::IsMarked(int index) const {
  const QListWidgetItem* item = ItemOf(index);
  return item && item->data(kCountryMarkRole).toBool();
}

void TFormQuizView::SetMarked(int index, bool marked) {
  if (QListWidgetItem* item = ItemOf(index)) item->setData(kCountryMarkRole, marked);
}

void TFormQuizView::RepaintList() { List->viewport()->update(); }

void TFormQuizView::SetInstructions(const std::string& text) {
  QString shown = ToQString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Instructions->setText(shown);
}

void TFormQuizView::SetScore(const std::string& text) { Score->setText(ToQString(text)); }

int TFormQuizView::TextWidth(const std::string& text) const {
  return QFontMetrics(Instructions->font()).horizontalAdvance(ToQString(text));
}

int TFormQuizView::InstructionsWidth() const { return Instructions->width(); }

void TFormQuizView::SetInstructionFlag(int listIndex) {
  if (listIndex == FlagShown) return;
  if (!Flag) {
    InstructionsPlace = Instructions->geometry();
    Flag = new QLabel(Instructions->parentWidget());
    Flag->setObjectName(QStringLiteral("imgFlag"));
    Flag->setGeometry(InstructionsPlace.left(), InstructionsPlace.top() + (InstructionsPlace.height() - kFlagHeight) / 2,
                      kFlagWidth, kFlagHeight);
  }
  FlagShown = listIndex;
  if (listIndex < 0) {
    Flag->hide();
    Instructions->setGeometry(InstructionsPlace);
    return;
  }
  // Drawn for the screen's whole scale factor, as the window's other pictures are.
  const QScreen* screen = Flag->screen();
  const int scale = std::max(1, qRound(screen ? screen->devicePixelRatio() : 1.0));
  Flag->setPixmap(FlagPicture(listIndex, kFlagHeight, scale));
  const int gap = 6;
  Instructions->setGeometry(InstructionsPlace.adjusted(kFlagWidth + gap, 0, 0, 0));
  Flag->show();
}

}  // namespace orv
