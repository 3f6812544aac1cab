#pragma once
// The message boxes on Qt: the engine's two error boxes, plus the warning question and the
// plain message box the program's start-up uses. Every box is application-modal, parented to
// the active window when there is one, and titled with the caption given at construction.
#include <QString>
#include <string>

#include "platform/Dialogs.h"

namespace orv {

class TQtDialogs final : public TDialogs {
 public:
  explicit TQtDialogs(QString title = QStringLiteral("Orvanto")) : Title(std::move(title)) {}

  void ErrorOk(const std::string& text) override;
  bool ErrorYesNo(const std::string& text) override;
  // A warning with Yes and No; true when the user chose Yes.
  bool WarningYesNo(const std::string& text);
  // A message box without an icon and one OK button.
  void Plain(const std::string& text);

  void SetTitle(const QString& title) { Title = title; }

 private:
  QString Title;
};

// Texts of the program are bytes in the system code page; on this platform that is UTF-8,
// and a byte sequence that is not valid UTF-8 is shown as Latin-1 rather than as garbage.
QString ToQString(const std::string& text);
std::string FromQString(const QString& text);

}  // namespace orv
