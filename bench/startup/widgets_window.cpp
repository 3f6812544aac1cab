// The second baseline of the start-up benchmark: what Qt itself costs for a window like the
// program's, without any of the program. A window of the given size with the same kinds of
// widgets, the same fonts and the same texts in English: a menu bar of three menus (the Quiz
// menu's entries with their shortcuts), a list of the 39 country names, three radio buttons, a
// tool button, a score line and a bold instruction line, and a plain panel where the map goes.
// As the program does, it measures the menu bar before it shows the window, and sets the texts
// before the window is shown; it draws no map and reads no file.
#include <QAction>
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>
#include <cstdlib>

namespace {

QFont Font(const char* family, int pixels, bool bold = false) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

const char* const kNames[] = {
    "Albania", "Austria", "Belarus", "Belgium", "Bosnia and Herzegovina", "Bulgaria", "Croatia", "Czech Republic",
    "Denmark", "Estonia", "Finland", "France", "Germany", "Greece", "Hungary", "Iceland", "Ireland", "Italy",
    "Latvia", "Lithuania", "Luxembourg", "North Macedonia", "Moldova", "Montenegro", "Netherlands", "Norway",
    "Poland", "Portugal", "Romania", "Russia", "Serbia", "Slovakia", "Slovenia", "Spain", "Sweden", "Switzerland",
    "Turkey", "Ukraine", "United Kingdom"};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int width = argc > 2 ? std::atoi(argv[1]) : 579;
  const int height = argc > 2 ? std::atoi(argv[2]) : 427;
  QWidget window;
  window.setWindowTitle(QStringLiteral("widgets"));
  window.setFont(Font("Liberation Sans", 12));

  auto* menus = new QMenuBar(&window);
  QMenu* file = menus->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&Export results..."));
  file->addAction(QStringLiteral("E&xit"));
  QMenu* quiz = menus->addMenu(QStringLiteral("&Quiz"));
  const char* const entries[] = {"&Explore Europe", "&Find countries", "&Identify countries", "&Listen and find",
                                 "Practise my &mistakes", "Practise &due countries", "Show &me", "Play again"};
  int key = Qt::Key_1;
  for (const char* entry : entries) {
    QAction* action = quiz->addAction(QString::fromLatin1(entry));
    action->setShortcut(QKeySequence(Qt::CTRL | key++));
  }
  QMenu* help = menus->addMenu(QStringLiteral("&Help"));
  help->addAction(QStringLiteral("&Instructions"))->setShortcut(QKeySequence(Qt::Key_F1));
  help->addAction(QStringLiteral("&About Orvanto"));
  const int menuHeight = menus->sizeHint().height();
  menus->setGeometry(0, 0, width, menuHeight);
  window.setFixedSize(width, height);

  auto* map = new QWidget(&window);
  map->setGeometry(12, menuHeight + 12, 402, 302);
  map->setAutoFillBackground(true);

  auto* list = new QListWidget(&window);
  list->setGeometry(width - 140, menuHeight, 140, height - menuHeight);
  list->setFont(Font("Liberation Sans", 11));
  list->setUniformItemSizes(true);
  for (const char* name : kNames) list->addItem(QString::fromLatin1(name));

  const char* const modes[] = {"Explore Europe", "Find countries", "Identify countries"};
  int left = 40;
  for (const char* mode : modes) {
    auto* button = new QRadioButton(QString::fromLatin1(mode), &window);
    button->setGeometry(left, menuHeight + 332, 113, 17);
    left += 116;
  }
  auto* helpButton = new QToolButton(&window);
  helpButton->setGeometry(400, menuHeight + 343, 25, 25);
  helpButton->setText(QStringLiteral("?"));

  auto* score = new QLabel(QStringLiteral("0 right out of 0, 39 to go"), &window);
  score->setGeometry(12, menuHeight + 352, 381, 15);
  auto* instructions = new QLabel(QStringLiteral("Move the mouse over the map to see the names of the countries."), &window);
  instructions->setGeometry(12, menuHeight + 372, 414, 30);
  instructions->setWordWrap(true);
  instructions->setFont(Font("Liberation Sans", 12, true));

  window.show();
  return QApplication::exec();
}
