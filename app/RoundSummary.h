#pragma once
// The summary shown when a round ends: the right answers out of those asked (and as a
// percentage), the time taken and the countries missed, with buttons to play the round again
// or to practise the countries missed. Esc or Enter closes it.
#include <QDialog>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace orv {

// What the summary tells of a finished round.
struct TRoundReport {
  int Mode = 0;             // 1 Find, 2 Identify
  bool Practice = false;    // a round over chosen countries
  int Right = 0;
  int Asked = 0;
  std::chrono::milliseconds Taken{0};
  std::vector<std::string> Missed;  // the names of the countries missed, in the order shown
};

class TRoundSummary final : public QDialog {
 public:
  explicit TRoundSummary(QWidget* parent);

  QLabel* lblHeading = nullptr;
  QLabel* lblScore = nullptr;
  QLabel* lblTime = nullptr;
  QLabel* lblMissed = nullptr;
  QListWidget* lstMissed = nullptr;
  QPushButton* cmdPlayAgain = nullptr;
  QPushButton* cmdPractise = nullptr;  // hidden when nothing was missed
  QPushButton* cmdClose = nullptr;     // the default button

  // Run after the summary has closed by its buttons.
  std::function<void()> PlayAgain;
  std::function<void()> PractiseMissed;

  // Fills the summary with the round and opens it over its window (without waiting).
  void ShowRound(const TRoundReport& report);

  // The list's cell for one name: two names a line.
  static constexpr int kCellWidth = 164;
  static constexpr int kCellHeight = 17;
  // At most this many lines of names show at once.
  static constexpr int kMaxListRows = 8;

 private:
  static constexpr int kListTop = 114;
  static constexpr int kListFrame = 4;
  static constexpr int kMaxHeight = kListTop + kMaxListRows * kCellHeight + kListFrame + 12 + 25 + 13;
};

}  // namespace orv
