// The program, started as main() starts it, with every fixed-size window asked to be maximised
// once it is on the screen: the main window by showMaximized() and by a window state change,
// the About box by showMaximized() while it is open. A Wayland compositor answers a maximise
// request with the screen's size and drops a client whose window does not take it; the program
// must stay alive with each window at its own size. Prints what it saw and exits 0 when every
// window kept its size, none stayed maximised, none offers a maximise button, and the program
// ran its event loop to the end.
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "app/DesktopApp.h"
#include "app/DlgAbout.h"
#include "app/DlgHelp.h"
#include "app/FormMain.h"
#include "app/Program.h"

namespace {

struct TSeen {
  bool Exposed = false;
  bool SizeKept = true;
  bool Maximised = false;
  bool MaximiseButton = false;
};

// Asks the window to be maximised in the way given, lets the compositor answer, and notes what
// became of the window.
void Maximise(QWidget& window, const char* name, bool byState, TSeen& seen) {
  const QSize size = window.size();
  // Without CustomizeWindowHint the window system chooses the buttons, maximise among them.
  seen.MaximiseButton = seen.MaximiseButton || !(window.windowFlags() & Qt::CustomizeWindowHint) ||
                        (window.windowFlags() & Qt::WindowMaximizeButtonHint);
  if (byState)
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
  else
    window.showMaximized();
  QTest::qWait(1500);
  seen.SizeKept = seen.SizeKept && window.size() == size && window.isVisible();
  seen.Maximised = seen.Maximised || window.isMaximized();
  std::printf("%s by %s: %dx%d -> %dx%d, maximised %d\n", name, byState ? "state" : "show",
              size.width(), size.height(), window.width(), window.height(), window.isMaximized() ? 1 : 0);
  std::fflush(stdout);
}

bool WaitExposed(QWidget& window) {
  for (int i = 0; i < 200; ++i) {
    if (window.windowHandle() && window.windowHandle()->isExposed()) return true;
    QTest::qWait(50);
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  orv::TDesktopApplication application(argc, argv);
  TSeen main;
  TSeen about;
  orv::TProgramOptions options;
  options.OnWindowsCreated = [&](orv::TFormMain& form, orv::TDlgAbout& box, orv::TDlgHelp&) {
    QTimer::singleShot(0, &form, [&] {
      main.Exposed = WaitExposed(form);
      Maximise(form, "main window", false, main);
      Maximise(form, "main window", true, main);
      // The About box runs its own event loop: what happens inside it is set up beforehand.
      QTimer::singleShot(0, &box, [&] {
        about.Exposed = WaitExposed(box);
        Maximise(box, "about box", false, about);
        box.reject();
      });
      box.exec();
      form.close();
    });
  };
  const orv::TProgramResult result = orv::RunProgram(options);
  std::printf("platform %s, main exposed %d kept %d, about exposed %d kept %d, end %d\n",
              qPrintable(QGuiApplication::platformName()), main.Exposed ? 1 : 0, main.SizeKept ? 1 : 0,
              about.Exposed ? 1 : 0, about.SizeKept ? 1 : 0, static_cast<int>(result.End));
  const bool ok = result.End == orv::TProgramEnd::Finished && main.Exposed && about.Exposed && main.SizeKept &&
                  about.SizeKept && !main.Maximised && !about.Maximised && !main.MaximiseButton &&
                  !about.MaximiseButton;
  return ok ? 0 : 1;
}
