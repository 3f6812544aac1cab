#pragma once
// Modal message boxes. The engine shows its errors through these two boxes only: an error with
// an OK button (room script errors) and an error with Yes and No buttons (the world's "Quit
// game?" question). Both are modal: they return only when the user has answered, and the
// platform may run its message loop meanwhile (timer events and paints can arrive).
//
// The box that is in use is installed with SetDialogs. Without one, a headless default is used:
// it writes each text to standard error and answers No.
#include <string>

namespace orv {

class TDialogs {
 public:
  virtual ~TDialogs() = default;

  // An error box with the text and one OK button.
  virtual void ErrorOk(const std::string& text) = 0;
  // An error box with the text and the buttons Yes and No; true when the user chose Yes.
  virtual bool ErrorYesNo(const std::string& text) = 0;
};

// The installed dialogs, or the headless default when none is installed.
TDialogs& Dialogs();
// Installs dialogs (not owned; they must outlive their use); nullptr restores the default.
void SetDialogs(TDialogs* dialogs);

}  // namespace orv
