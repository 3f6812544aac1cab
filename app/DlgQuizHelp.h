#pragma once
// "Using the Quiz menu": the second help box, beside the Instructions box, telling what the Quiz
// menu does, how to play with the keyboard, and where the learner's progress and history are kept.
#include <QDialog>
#include <string>

class QPushButton;
class QTextBrowser;

namespace orv {

class TDlgQuizHelp final : public QDialog {
 public:
  // dataFolder: the folder of the progress and history files, as the learner should read it.
  TDlgQuizHelp(const std::string& dataFolder, QWidget* parent = nullptr);

  QTextBrowser* txtHelp = nullptr;
  QPushButton* cmdOK = nullptr;
};

}  // namespace orv
