#pragma once
// The main window's side of the quiz: the country list, the instruction and score lines and the
// window's font as TQuizView sees them.
#include <QPointer>
#include <functional>
#include <string>

#include "app/QuizController.h"

class QLabel;
class QListWidget;
class QWidget;

namespace orv {

class TFormQuizView final : public TQuizView {
 public:
  // form: the window whose font measures the feedback; the other controls are its children.
  TFormQuizView(QWidget* form, QListWidget* list, QLabel* instructions, QLabel* score);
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
  int TextWidth(const std::string& text) const override;
  int InstructionsWidth() const override;

  // True while the quiz itself changes the list's selection; the list's selection-change
  // signal is then no click of the user.
  bool Selecting() const { return SelectingDepth > 0; }
  // A selection change of the user waits to be handed to the quiz.
  bool ClickPending = false;
  // True while a mouse button is held down on the list: the selection may still follow the
  // pointer, and the press is handed to the quiz once, when the last button is released.
  bool ListPressed() const { return PressedOnList; }
  // Runs when the last mouse button held on the list is released.
  std::function<void()> ListReleased;

 private:
  QWidget* Form;
  QListWidget* List;
  QLabel* Instructions;
  QLabel* Score;
  int SelectingDepth = 0;
  bool PressedOnList = false;
  // Watches the list's mouse buttons (a child of the list; gone with this view or the list).
  QPointer<QObject> PressWatcher;
  friend class TListPressWatcher;
};

}  // namespace orv
