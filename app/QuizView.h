#pragma once
// The main window's side of the quiz: the country list and the instruction and score lines as
// TQuizView sees them.
#include <QPointer>
#include <QRect>
#include <functional>
#include <string>

#include "app/QuizController.h"

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace orv {

// The quiz speaks of countries by list index; the list may show them in another order (sorted
// for the learner's language), and each item keeps the list index of its country.
class TFormQuizView final : public TQuizView {
 public:
  // The controls are the main window's.
  TFormQuizView(QListWidget* list, QLabel* instructions, QLabel* score);
  ~TFormQuizView() override;
  TFormQuizView(const TFormQuizView&) = delete;
  TFormQuizView& operator=(const TFormQuizView&) = delete;

  int ItemCount() const override;
  std::string ItemText(int index) const override;
  int Selection() const override;
  void SetSelection(int index) override;
  bool IsMarked(int index) const override;
  void SetMarked(int index, bool marked) override;
  void RepaintList() override;
  // The label shows a "\r\n" line break as one line break.
  void SetInstructions(const std::string& text) override;
  void SetScore(const std::string& text) override;
  // In the instruction line's own (bold) font: that is where the text wraps.
  int TextWidth(const std::string& text) const override;
  int InstructionsWidth() const override;
  // The flag stands at the start of the instruction line, which makes room for it.
  void SetInstructionFlag(int listIndex) override;
  // The flag shown beside the instruction line (-1: none), and its picture's label.
  int InstructionFlag() const { return FlagShown; }
  QLabel* FlagLabel() const { return Flag; }
  // The flag's size beside the instruction line.
  static constexpr int kFlagWidth = 36;
  static constexpr int kFlagHeight = 27;

  // True while the quiz itself changes the list's selection; the list's selection-change
  // signal is then no click of the user.
  bool Selecting() const { return SelectingDepth > 0; }
  // A selection change of the user waits to be handed to the quiz.
  bool ClickPending = false;
  // True while the left mouse button is held down on the list: the selection may still follow
  // the pointer, and the press is handed to the quiz once, when the button is released. The
  // other buttons pick nothing, as in a native list.
  bool ListPressed() const { return PressedOnList; }
  // Runs when the left button held on the list is released away from every name.
  std::function<void()> ListReleased;
  // Runs when the user picks a name: the left button released over it, or Enter on the name
  // the keyboard focus is on (which then becomes the selection). A name already selected is
  // picked as well.
  std::function<void()> ListPicked;
  // Space picks the name the keyboard focus is on, as Enter does (with careful answers, where the
  // keyboard's moves through the list answer nothing).
  bool SpacePicks = false;

 private:
  // The item that shows the country of that list index, or nullptr.
  QListWidgetItem* ItemOf(int listIndex) const;

  QListWidget* List;
  QLabel* Instructions;
  QLabel* Score;
  int SelectingDepth = 0;
  QLabel* Flag = nullptr;
  int FlagShown = -1;
  QRect InstructionsPlace;
  bool PressedOnList = false;
  // Watches the list's mouse buttons and Enter key (a child of the list; gone with this view
  // or the list).
  QPointer<QObject> PressWatcher;
  friend class TListPressWatcher;
};

}  // namespace orv
