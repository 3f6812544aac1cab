#pragma once
// Dialogs for tests: every box is recorded, and Yes/No questions take their answers from a
// queue the test fills (No when the queue is empty). A hook may run inside each box, the way a
// modal box runs the message loop while it is open.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"

namespace orv {

class TFakeDialogs final : public TDialogs {
 public:
  enum class TKind { ErrorOk, ErrorYesNo };
  struct TBox {
    TKind Kind;
    std::string Text;
  };

  // Installs itself with SetDialogs; the destructor restores the headless default.
  TFakeDialogs();
  ~TFakeDialogs() override;
  TFakeDialogs(const TFakeDialogs&) = delete;
  TFakeDialogs& operator=(const TFakeDialogs&) = delete;

  void ErrorOk(const std::string& text) override;
  bool ErrorYesNo(const std::string& text) override;

  // The answers of the next Yes/No boxes, first to last (true = Yes).
  std::deque<bool> Answers;
  // Every box shown, in order.
  std::vector<TBox> Boxes;
  // Runs while a box is open (after it is recorded, before it is answered).
  std::function<void()> WhileOpen;

  // The texts of all boxes, in order.
  std::vector<std::string> Texts() const;
};

}  // namespace orv
