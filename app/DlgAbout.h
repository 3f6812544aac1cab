#pragma once
// The About box: product name, version, the maker's web address (a label that opens it in the
// web browser), a caption that changes every 4 seconds, and "Show this screen on start-up".
#include <QCoreApplication>
#include <QDialog>
#include <QUrl>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

namespace orv {

class TBevel;
class TShape;

class TDlgAbout final : public QDialog {
 public:
  explicit TDlgAbout(QWidget* parent = nullptr);

  TBevel* Bevel1 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* lblVersion = nullptr;
  QLabel* Label2 = nullptr;
  TShape* Shape1 = nullptr;
  QLabel* Label3 = nullptr;
  TShape* Shape2 = nullptr;
  QLabel* Label8 = nullptr;
  TShape* Shape3 = nullptr;
  QLabel* lblURL = nullptr;
  QLabel* lblHomeOf = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label5 = nullptr;
  QCheckBox* chkShowScreen = nullptr;
  QPushButton* cmdOK = nullptr;
  QTimer* tmrFlash = nullptr;

  // The web address label has its pointed-at look.
  bool LinkHot = false;

  void FormCreate();
  void FormMouseMove();
  void lblURLMove();
  void lblURLClick();
  void tmrFlashTimer();
  void chkShowScreenClick();
  void SetLinkHot(bool hot);
  void ShowNextHomeOf();

  // The index of the caption shown (tmrFlash's tag).
  int HomeOfIndex() const;

  // In English; shown in the learner's language.
  static constexpr std::array<const char*, 3> kHomeOfCaptions = {
      QT_TRANSLATE_NOOP("AboutBox", "Home of the Tollivar Star Atlas"),
      QT_TRANSLATE_NOOP("AboutBox", "Home of the Tollivar Word Garden"),
      QT_TRANSLATE_NOOP("AboutBox", "Home of the Tollivar Clock Tutor"),
  };
  static const std::array<QColor, 6>& HomeOfColours();
  static constexpr const char* kMakerAddress = "https://www.example.org/";

  // Opens a web address in the desktop's browser; tests put their own here.
  static std::function<bool(const QUrl&)> OpenUrl;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace orv
