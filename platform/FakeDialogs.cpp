/*
 * Records every box in order, runs the open-box hook after recording it, and answers Yes/No boxes
 * from the test's queue.
 */
#include "platform/FakeDialogs.h"

namespace orv {

TFakeDialogs::TFakeDialogs() { SetDialogs(this); }

TFakeDialogs::~TFakeDialogs() { SetDialogs(nullptr); }

void TFakeDialogs::ErrorOk(const std::string& text) {
  Boxes.push_back({TKind::ErrorOk, text});
  if (WhileOpen) WhileOpen();
}

bool TFakeDialogs::ErrorYesNo(const std::string& text) {
  Boxes.push_back({TKind::ErrorYesNo, text});
  if (WhileOpen) WhileOpen();
  // An empty queue answers No, as the headless default does.
  if (Answers.empty()) return false;
  const bool answer = Answers.front();
  Answers.pop_front();
  return answer;
}

std::vector<std::string> TFakeDialogs::Texts() const {
  std::vector<std::string> texts;
  for (const auto& box : Boxes) texts.push_back(box.Text);
  return texts;
}

}  // namespace orv
