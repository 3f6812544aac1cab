#include "app/QuizView.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>

#include "app/FormMain.h"
#include "platform/qt/QtDialogs.h"

namespace orv {

// Follows the mouse buttons held down on the list's items.
class TListPressWatcher final : public QObject {
 public:
  TListPressWatcher(TFormQuizView& view, QObject* parent) : QObject(parent), View(view) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        View.PressedOnList = true;
        break;
      case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton && View.PressedOnList) {
          View.PressedOnList = false;
          if (View.ListReleased) View.ListReleased();
        }
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TFormQuizView& View;
};

TFormQuizView::TFormQuizView(QWidget* form, QListWidget* list, QLabel* instructions, QLabel* score)
    : Form(form), List(list), Instructions(instructions), Score(score) {
  PressWatcher = new TListPressWatcher(*this, List);
  List->viewport()->installEventFilter(PressWatcher);
}

TFormQuizView::~TFormQuizView() { delete PressWatcher.data(); }

int TFormQuizView::ItemCount() const { return List->count(); }

std::string TFormQuizView::ItemText(int index) const {
  const QListWidgetItem* item = List->item(index);
  return item ? FromQString(item->text()) : std::string();
}

int TFormQuizView::Selection() const {
  // The selected item, not merely the current one: the list makes its first item current when
  // it takes the focus, which selects nothing.
  const QList<QListWidgetItem*> selected = List->selectedItems();
  return selected.isEmpty() ? -1 : List->row(selected.first());
}

void TFormQuizView::SetSelection(int index) {
  ++SelectingDepth;
  if (index >= 0 && index < List->count()) {
    List->setCurrentRow(index);
    List->scrollToItem(List->item(index));
  } else {
    List->setCurrentRow(-1);
    List->clearSelection();
  }
  --SelectingDepth;
}

bool TFormQuizView::IsMarked(int index) const {
  const QListWidgetItem* item = List->item(index);
  return item && item->data(kCountryMarkRole).toBool();
}

void TFormQuizView::SetMarked(int index, bool marked) {
  if (QListWidgetItem* item = List->item(index)) item->setData(kCountryMarkRole, marked);
}

void TFormQuizView::RepaintList() { List->viewport()->update(); }

void TFormQuizView::SetInstructions(const std::string& text) {
  QString shown = ToQString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Instructions->setText(shown);
}

void TFormQuizView::SetScore(const std::string& text) { Score->setText(ToQString(text)); }

int TFormQuizView::TextWidth(const std::string& text) const {
  return QFontMetrics(Form->font()).horizontalAdvance(ToQString(text));
}

int TFormQuizView::InstructionsWidth() const { return Instructions->width(); }

}  // namespace orv
