/*
 * Shows the program's message boxes through one helper. The helper builds a modal QMessageBox,
 * runs it in its own event loop and returns the button pressed. The Yes/No variants return true
 * only for Yes. ToQString turns the program's byte strings into Qt text for these boxes.
 */
#include "platform/qt/QtDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringDecoder>

namespace orv {

QString ToQString(const std::string& text) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString result = decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  // Any invalid sequence makes the whole text Latin-1, where each byte becomes one character.
  if (decoder.hasError()) return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  return result;
}

std::string FromQString(const QString& text) { return text.toStdString(); }

namespace {

QMessageBox::StandardButton Show(QMessageBox::Icon icon, const QString& title, const std::string& text,
                                 QMessageBox::StandardButtons buttons, QMessageBox::StandardButton preset) {
  QMessageBox box(icon, title, ToQString(text), buttons, QApplication::activeWindow());
  // Plain text, so that characters such as < in a message are shown rather than read as markup.
  box.setTextFormat(Qt::PlainText);
  // The preset button is the one Enter presses.
  box.setDefaultButton(preset);
  box.setWindowModality(Qt::ApplicationModal);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void TQtDialogs::ErrorOk(const std::string& text) {
  Show(QMessageBox::Critical, Title, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool TQtDialogs::ErrorYesNo(const std::string& text) {
  return Show(QMessageBox::Critical, Title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
         QMessageBox::Yes;
}

bool TQtDialogs::WarningYesNo(const std::string& text) {
  return Show(QMessageBox::Warning, Title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
         QMessageBox::Yes;
}

void TQtDialogs::Plain(const std::string& text) {
  Show(QMessageBox::NoIcon, Title, text, QMessageBox::Ok, QMessageBox::Ok);
}

}  // namespace orv
