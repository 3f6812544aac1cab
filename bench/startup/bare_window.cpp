// The baseline of the start-up benchmark: a bare Qt Widgets window of the given size, shown at
// once.
#include <QApplication>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int width = argc > 2 ? std::atoi(argv[1]) : 579;
  const int height = argc > 2 ? std::atoi(argv[2]) : 408;
  QWidget window;
  window.setWindowTitle(QStringLiteral("bare"));
  window.setFixedSize(width, height);
  window.show();
  return QApplication::exec();
}
