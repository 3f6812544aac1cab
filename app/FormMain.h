#pragma once
// The main window: the map frame with the world's view, the country list, the three mode
// buttons, the score and instruction lines and the help button. Its creation builds the image
// library and the world; a 55 ms timer then drives the world.
//
// The quiz (TQuizController) answers the mode buttons (rbModeClick), the names picked in the
// list (lbxCountriesClick) and the map's reports; lbxCountriesDrawItem shows its wrong-answer
// marks in bold.
#include <QByteArray>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/FormTeaching.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPainter;
class QRadioButton;
class QTimer;
class QToolButton;

namespace orv {

class TAppBoxes;
class TDlgAbout;
class TDlgHelp;
class TKV8Library;
class TQtViewPanel;
class TFormQuizView;
class TQuizController;

// The role under which a list item keeps its wrong-answer mark (a bool; missing is false).
inline constexpr int kCountryMarkRole = Qt::UserRole + 1;
// The role under which a list item keeps its country's list index (an int): the list shows the
// countries in the order of the learner's language, so a row is not a country.
inline constexpr int kCountryIndexRole = Qt::UserRole + 2;
// The list index of an item's country; -1 for no item.
int CountryOfItem(const QListWidgetItem* item);

class TFormMain final : public QWidget {
 public:
  struct TServices {
    TAppBoxes* Boxes = nullptr;           // required
    std::function<bool()> CapsLock;       // the Caps Lock toggle state; none: always off
    std::function<uint32_t()> TickClock;  // millisecond tick count; none: the system's
    // The teaching tools' settings, files, clock and dialogs (their Boxes are the ones above).
    TTeachingServices Teaching;
  };

  // Lays out the window and runs FormCreate.
  explicit TFormMain(TServices services, QWidget* parent = nullptr);
  // FormDestroy: frees the world, then the image library.
  ~TFormMain() override;

  // The dialogs, made after the window; they open from FormShow and cmdHelpClick.
  TDlgAbout* AboutBox = nullptr;
  TDlgHelp* HelpBox = nullptr;

  // Controls.
  QWidget* rectShadow = nullptr;
  TQtViewPanel* pnlFrame = nullptr;
  QListWidget* lbxCountries = nullptr;
  QRadioButton* rbExplore = nullptr;
  QRadioButton* rbFind = nullptr;
  QRadioButton* rbIdentify = nullptr;
  QLabel* lblScore = nullptr;
  QToolButton* cmdHelp = nullptr;
  QLabel* lblInstructions = nullptr;
  QLabel* lblVersion = nullptr;
  QTimer* tmrTick = nullptr;

  // The quiz behind the mode buttons, the list and the map, and its view of this window.
  std::unique_ptr<TFormQuizView> QuizView;
  std::unique_ptr<TQuizController> Quiz;
  // The menu bar, practice, the learner's record and keyboard play; made last, gone first.
  std::unique_ptr<TFormTeaching> Teaching;

  // Event handlers.
  void FormCreate();
  void FormShow();
  void FormDestroy();
  void tmrTickTimer();
  void cmdHelpClick();
  void lbxCountriesClick();
  // Hands the waiting selection change of the user to lbxCountriesClick once the list has
  // finished with the event that made it.
  void DeliverListClick();
  void lbxCountriesDrawItem(QPainter& canvas, int index, const QRect& rect, bool selected);
  void rbModeClick(QRadioButton* sender);

  // Registers cursors 1 and 2 from the program's cursor resources 3000 and 3001.
  void LoadCursors();
  // Caps the world's view at 400 x 300.
  void SetViewSize();
  // A notice from a later copy of the program: focus this window when it can take the focus,
  // with the activation token the later copy was started with (empty when none).
  void AppMessage(const QByteArray& notice, const QByteArray& activationToken = QByteArray());
  // The program became active: keep the library's colours on the screen.
  void AppActivate();
  // The number of palette entries that had to be realised for the screen (0: none).
  int RealizeLibraryPalette();

  // Shows the list of the subject (the country names; the capitals, sorted for the language; or
  // the flags with the names), gives the quiz the subject, and starts the present mode afresh.
  void ShowSubject(TSubject subject);

  // The name of a country (by list index), the mode number of a mode button.
  std::string CountryName(int index) const;
  static int ModeOf(const QRadioButton* button);

  TKV8Library* Library() const { return ImageLibraryOwned.get(); }
  // How often FormShow ran and how many notices of later copies focused the window.
  int FormShowRuns = 0;
  int InstanceNotices = 0;
  // The activation token that came with the last notice that focused the window.
  QByteArray LastActivationToken;
  // The tick's accounting state (the last accounted time and the last activation passed on).
  uint32_t LastTickTime = 0;
  bool LastActive = false;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void LayOut();
  // Fills the list with the names (by list index) in the learner's order.
  void ShowCountryNames(const std::vector<std::string>& names);
  // Fills the list with the names (by list index) in that order.
  void FillList(const std::vector<std::string>& names, const std::vector<int>& order);
  // The flag drawn in the list beside a country's name, for the list's screen.
  const QPixmap& ListFlag(int listIndex);
  // The list's names at start: those of the names file when it holds one for every country
  // (else it says what is wrong with it), otherwise the names of the learner's language. Throws
  // when the names file cannot be read.
  std::vector<std::string> StartNames();
  // The start-up failure message: the title, then the problem.
  static std::string StartupProblemText();
  // Shows a failure that left the world through the timer (the toolkit's default error box).
  void ShowFailure(const std::string& message);

  TServices Services;
  // The names the list shows, by list index.
  std::vector<std::string> ShownNames;
  std::unique_ptr<TKV8Library> ImageLibraryOwned;
  // The flags of the list, drawn for ListFlagScale.
  std::vector<QPixmap> ListFlags;
  int ListFlagScale = 0;
  bool Shown = false;
  bool WorldCallRunning = false;
};

// Draws the country list's items through the main window's lbxCountriesDrawItem, each
// 14 pixels high.
class TCountryItemDelegate final : public QStyledItemDelegate {
 public:
  TCountryItemDelegate(TFormMain* form, QObject* parent) : QStyledItemDelegate(parent), Form(form) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  TFormMain* Form;
};

}  // namespace orv
