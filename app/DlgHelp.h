#pragma once
// The Instructions box: the fixed help text, OK, and a button that opens the About box over it.
#include <QDialog>

class QLabel;
class QPushButton;

namespace orv {

class TBevel;
class TDlgAbout;

class TDlgHelp final : public QDialog {
 public:
  explicit TDlgHelp(TDlgAbout* about, QWidget* parent = nullptr);

  TBevel* Bevel1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdAbout = nullptr;

  void cmdAboutClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TDlgAbout* AboutBox;
};

}  // namespace orv
