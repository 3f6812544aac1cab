// The program, started as main() starts it, on whatever platform Qt is given (the Wayland test
// runs it under a headless Weston). Once the main window is shown and exposed: the pointer
// sweeps over the map through Qt's own test input into the window (a headless compositor has
// no pointer to move, and Wayland lets no program place the pointer), a "Find countries" quiz
// takes a few clicks, the help button opens the Instructions box and its About button the About
// box, and the window closes. Prints what it saw and exits 0 when the program ran its event loop
// to the end, the map was drawn, the sweep named countries, the quiz counted the clicks and
// both boxes came on the screen.
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <cstdio>
#include <set>
#include <string>

#include "app/DesktopApp.h"
#include "app/DlgAbout.h"
#include "app/DlgHelp.h"
#include "app/FormMain.h"
#include "app/Program.h"
#include "platform/qt/QtView.h"

int main(int argc, char** argv) {
  orv::TDesktopApplication application(argc, argv);

  bool exposed = false;
  bool helpShown = false;
  bool aboutShown = false;
  bool active = false;
  int mapColours = 0;
  std::set<std::string> named;
  int answered = 0;
  orv::TProgramOptions options;
  options.OnWindowsCreated = [&](orv::TFormMain& form, orv::TDlgAbout&, orv::TDlgHelp&) {
    auto* poll = new QTimer(&form);
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, &form, [&, poll, waited = 0]() mutable {
      QWindow* window = form.windowHandle();
      if ((!window || !window->isExposed()) && ++waited < 200) return;  // up to 10 s
      poll->stop();
      exposed = window && window->isExposed();
      // A headless compositor has no seat, so it never gives a window the keyboard focus, and
      // the program's timer drives the map only while its window is active: the window is made
      // Qt's active window here, as a user's click would make it on a real desktop.
      QApplication::setActiveWindow(&form);
      QTest::qWait(300);
      active = form.isActiveWindow();
      QWidget* view = form.pnlFrame->PaintBox();
      QPoint onCountry;
      // Explore: the country under the pointer is selected in the list.
      for (int y = 40; y < 300; y += 60) {
        for (int x = 2; x < 400; x += 6) {
          QTest::mouseMove(window, view->mapTo(&form, QPoint(x, y)));
          if (QListWidgetItem* item = form.lbxCountries->currentItem(); item && item->isSelected()) {
            named.insert(item->text().toStdString());
            onCountry = QPoint(x, y);
          }
        }
        QTest::qWait(60);
      }
      // What the view shows once the ticks have copied the map to it.
      const QImage shown = view->grab().toImage();
      QSet<QRgb> colours;
      for (int y = 0; y < shown.height(); y += 3)
        for (int x = 0; x < shown.width(); x += 3) colours.insert(shown.pixel(x, y));
      mapColours = static_cast<int>(colours.size());
      // Find: each click on the map answers one question.
      form.rbFind->click();
      const QString before = form.lblScore->text();
      for (int i = 0; i < 3; ++i) {
        QTest::mouseMove(window, view->mapTo(&form, onCountry));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, view->mapTo(&form, onCountry));
        QTest::qWait(100);
        if (form.lblScore->text() != before) ++answered;
      }
      // Both boxes: the help button opens the Instructions box, whose About button opens the
      // About box; each is closed once it is on the screen. The clicks run the boxes' own
      // event loops, so what happens inside them is set up beforehand.
      const auto shownModal = [](QDialog* box) {
        return box && QApplication::activeModalWidget() == box && box->windowHandle() &&
               box->windowHandle()->isExposed();
      };
      QTimer::singleShot(500, &form, [&, shownModal] {
        helpShown = shownModal(form.HelpBox);
        if (!helpShown) {
          if (form.HelpBox) form.HelpBox->reject();
          return;
        }
        QTimer::singleShot(500, &form, [&, shownModal] {
          aboutShown = shownModal(form.AboutBox);
          if (form.AboutBox) form.AboutBox->reject();
        });
        QPushButton* about = form.HelpBox->cmdAbout;
        QTest::mouseClick(form.HelpBox->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          about->mapTo(form.HelpBox, about->rect().center()));
        form.HelpBox->reject();
      });
      QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                        form.cmdHelp->mapTo(&form, form.cmdHelp->rect().center()));
      form.close();
    });
    poll->start();
  };
  const orv::TProgramResult result = orv::RunProgram(options);
  std::printf(
      "platform %s, exposed %d, active %d, map colours %d, countries named %zu, quiz answered %d, "
      "instructions shown %d, about shown %d, end %d\n",
      qPrintable(QGuiApplication::platformName()), exposed ? 1 : 0, active ? 1 : 0, mapColours, named.size(), answered,
      helpShown ? 1 : 0, aboutShown ? 1 : 0, static_cast<int>(result.End));
  const bool ok = result.End == orv::TProgramEnd::Finished && exposed && active && mapColours > 8 &&
                  named.size() >= 5 && answered > 0 && helpShown && aboutShown;
  return ok ? 0 : 1;
}
