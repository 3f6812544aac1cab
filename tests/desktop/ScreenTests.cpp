// The program on a real X server (Xvfb): on a screen scaled by 1.75 (or 2.6) Qt scales by the
// whole factor 2 (or 3), the window keeps its layout at that size and every map pixel is an
// exact square block of what the unscaled window shows; its own cursors come in their scaled
// form; the web browser the About box starts sees the desktop's scaling as the desktop set it,
// with no switch of the program's; and Caps Lock, pressed while the program runs or before it
// starts, shows the version under the map.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QThread>
#include <cstdio>
#include <filesystem>

#include "DesktopTestSupport.h"

namespace orv::test {
namespace {

const QString kProgram = QStringLiteral(ORVANTO_PROGRAM);
const QString kMainTitle = QStringLiteral("Tollivar Orvanto");
// The main window's client area and, inside it, the map panel (the view with its frame).
const QSize kClientArea(579, 408);
const QRect kMapPanel(12, 12, 402, 302);

struct TShownWindow {
  QImage Picture;  // the whole window in device pixels
  QSize Size;      // the window's size in device pixels
};

// Gives the program's main window the focus (so that its timer draws the map) and takes its
// picture once the map is on it.
TShownWindow MapShown(const TXvfb& x, TRunningProgram& program) {
  TShownWindow shown;
  const qulonglong window = x.FindWindow(kMainTitle);
  if (!window) {
    ADD_FAILURE() << "no main window\n" << program.Stop().constData();
    return shown;
  }
  EXPECT_TRUE(x.Focus(window));
  for (int i = 0; i < 50; ++i) {
    shown.Picture = x.Grab(window);
    shown.Size = x.WindowSize(window);
    // The map is on the screen once the middle of the view is no longer black.
    if (!shown.Picture.isNull() && shown.Picture.width() >= kClientArea.width()) {
      const int scale = shown.Picture.width() / kClientArea.width();
      const int top = shown.Picture.height() - scale * kClientArea.height();
      const QPoint middle = kMapPanel.center() * scale + QPoint(0, top);
      if (shown.Picture.valid(middle) && shown.Picture.pixel(middle) != qRgb(0, 0, 0)) break;
    }
    QThread::msleep(200);
  }
  EXPECT_TRUE(program.Running());
  return shown;
}

// Starts the program on the server with the environment given and takes its main window's
// picture once the map is on it.
TShownWindow ShowMainWindow(const TXvfb& x, const QProcessEnvironment& environment, const std::string& home) {
  // The pointer rests away from the window, so the map stays at its first scroll position.
  x.XDoTool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
  TRunningProgram program(kProgram, {}, environment, QString::fromStdString(home));
  return MapShown(x, program);
}

// Each test has an X server of its own, large enough for the window at three times its size.
class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ORV_REQUIRE_TOOL("Xvfb");
    ORV_REQUIRE_TOOL("xdotool");
    ORV_REQUIRE_TOOL("import");
    Server = std::make_unique<TXvfb>(QStringLiteral("2400x1600"));
    ASSERT_TRUE(Server->Ok());
  }
  std::unique_ptr<TXvfb> Server;
};

TEST_F(ScreenTest, FractionalScreenScaleBecomesAWholeFactorWithSquareMapPixels) {
  const TXvfb& x = *Server;
  const std::string home = MakeDesktopTestFolder("scale");
  const TShownWindow plain = ShowMainWindow(x, x.With(ProgramEnvironment(home + "/plain")), home);
  ASSERT_FALSE(plain.Picture.isNull());
  ASSERT_EQ(plain.Size.width(), kClientArea.width());
  ASSERT_GE(plain.Size.height(), kClientArea.height());
  // The client area is the bottom of the window (a menu bar may sit on top of it).
  const int plainTop = plain.Size.height() - kClientArea.height();

  struct TCase {
    const char* Factors;  // as a desktop sets them
    int Scale;            // the whole factor the window is shown at
  } cases[] = {{"1.75", 2}, {"2.6", 3}};
  for (const TCase& c : cases) {
    QProcessEnvironment environment = x.With(ProgramEnvironment(home + "/scaled-" + std::to_string(c.Scale)));
    environment.insert(QStringLiteral("QT_SCREEN_SCALE_FACTORS"), QString::fromLatin1(c.Factors));
    const TShownWindow scaled = ShowMainWindow(x, environment, home);
    ASSERT_FALSE(scaled.Picture.isNull()) << c.Factors;
    scaled.Picture.save(QString::fromStdString(home + "/scaled-" + std::to_string(c.Scale) + ".png"));
    const int n = c.Scale;
    ASSERT_EQ(scaled.Size.width(), n * kClientArea.width()) << c.Factors;
    ASSERT_GE(scaled.Size.height(), n * kClientArea.height()) << c.Factors;
    const int scaledTop = scaled.Size.height() - n * kClientArea.height();
    EXPECT_EQ(scaledTop, n * plainTop) << "the menu bar scales by the same factor";

    // Every pixel of the map panel is a uniform n x n block of the colour the unscaled window
    // shows there: nearest-neighbour scaling by exactly n, nothing smoothed, nothing shifted.
    int blocksNotUniform = 0;
    int blocksOfAnotherColour = 0;
    QSet<QRgb> colours;
    for (int y = kMapPanel.top(); y <= kMapPanel.bottom(); ++y) {
      for (int x0 = kMapPanel.left(); x0 <= kMapPanel.right(); ++x0) {
        const QRgb expected = plain.Picture.pixel(x0, plainTop + y);
        colours.insert(expected);
        const QRgb first = scaled.Picture.pixel(n * x0, scaledTop + n * y);
        bool uniform = true;
        for (int dy = 0; dy < n; ++dy)
          for (int dx = 0; dx < n; ++dx) uniform = uniform && scaled.Picture.pixel(n * x0 + dx, scaledTop + n * y + dy) == first;
        if (!uniform) ++blocksNotUniform;
        if (first != expected) ++blocksOfAnotherColour;
      }
    }
    EXPECT_EQ(blocksNotUniform, 0) << c.Factors;
    EXPECT_EQ(blocksOfAnotherColour, 0) << c.Factors;
    // The panel showed the map, not an empty view.
    EXPECT_GT(colours.size(), 8);
  }
}

TEST_F(ScreenTest, BrowserStartedFromTheAboutBoxSeesTheDesktopsScalingUnchanged) {
  const TXvfb& x = *Server;
  const std::string home = MakeDesktopTestFolder("browser");
  // A browser of our own, found first on PATH, writes down what it was started with.
  const QString seen = QString::fromStdString(home + "/browser-saw.txt");
  const QString browser = QString::fromStdString(home + "/bin/xdg-open");
  QDir().mkpath(QString::fromStdString(home + "/bin"));
  {
    QFile script(browser);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\n{ echo \"url=$1\"; env; } > \"" + seen.toUtf8() + ".part\"\nmv \"" + seen.toUtf8() +
                 ".part\" \"" + seen.toUtf8() + "\"\n");
  }
  QFile::setPermissions(browser, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QProcessEnvironment environment = x.With(ProgramEnvironment(home, true));
  environment.insert(QStringLiteral("QT_SCREEN_SCALE_FACTORS"), QStringLiteral("1.75"));
  environment.insert(QStringLiteral("PATH"), QString::fromStdString(home + "/bin:") + environment.value("PATH"));

  TRunningProgram program(kProgram, {}, environment, QString::fromStdString(home));
  const qulonglong about = x.FindWindow(QStringLiteral("Orvanto: About"));
  ASSERT_NE(about, 0u) << program.Stop().constData();
  ASSERT_TRUE(x.Focus(about));
  // A click on the web address (its label is at 101, 132, 224 x 19 in the box, scaled by 2).
  x.XDoTool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(about), QStringLiteral("426"),
             QStringLiteral("282")});
  QThread::msleep(300);
  x.XDoTool({QStringLiteral("click"), QStringLiteral("1")});
  for (int i = 0; i < 100 && !QFile::exists(seen); ++i) QThread::msleep(100);
  QFile file(seen);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the browser was not started\n" << program.Stop().constData();
  const QByteArray saw = file.readAll();
  EXPECT_TRUE(saw.startsWith("url=https://www.example.org")) << saw.constData();
  EXPECT_FALSE(saw.contains("QT_ENABLE_HIGHDPI_SCALING")) << saw.constData();
  EXPECT_TRUE(saw.contains("\nQT_SCREEN_SCALE_FACTORS=1.75\n")) << saw.constData();
  EXPECT_TRUE(saw.contains("\nDISPLAY=" + x.Display().toUtf8() + "\n"));
}

// The version label (92 x 14 at 27, 313 of the client area) as the window shows it.
QImage VersionLabelShown(const TXvfb& x, qulonglong window) {
  const QImage picture = x.Grab(window);
  const int top = picture.height() - kClientArea.height();
  return picture.copy(QRect(27, 313 + top, 92, 14));
}

// The label as soon as it is (same) or is no longer (!same) the reference; waits up to 5 s.
QImage VersionLabelOnce(const TXvfb& x, qulonglong window, const QImage& reference, bool same) {
  QImage label;
  for (int i = 0; i < 25; ++i) {
    label = VersionLabelShown(x, window);
    if ((label == reference) == same) break;
    QThread::msleep(200);
  }
  return label;
}

TEST_F(ScreenTest, CapsLockShowsTheVersionAfterEachPressAndFromTheStart) {
  const TXvfb& x = *Server;
  const std::string home = MakeDesktopTestFolder("capslock");
  const QStringList capsLock{QStringLiteral("key"), QStringLiteral("Caps_Lock")};
  x.XDoTool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
  // The server keeps Caps Lock as the first program leaves it (it does not reset when its last
  // client leaves).
  QImage hidden, shown;
  {
    TRunningProgram program(kProgram, {}, x.With(ProgramEnvironment(home + "/first")), QString::fromStdString(home));
    ASSERT_FALSE(MapShown(x, program).Picture.isNull());
    const qulonglong window = x.FindWindow(kMainTitle);
    hidden = VersionLabelShown(x, window);
    ASSERT_FALSE(hidden.isNull());
    // Every press turns the label on or off within a few ticks.
    x.XDoTool(capsLock);
    shown = VersionLabelOnce(x, window, hidden, false);
    EXPECT_NE(shown, hidden) << "Caps Lock on: the version appears";
    x.XDoTool(capsLock);
    EXPECT_EQ(VersionLabelOnce(x, window, hidden, true), hidden) << "Caps Lock off: the version goes";
    x.XDoTool(capsLock);
    EXPECT_EQ(VersionLabelOnce(x, window, shown, true), shown) << "Caps Lock on again";
  }
  // Caps Lock was on before the program started: the version shows from the start.
  TRunningProgram program(kProgram, {}, x.With(ProgramEnvironment(home + "/second")), QString::fromStdString(home));
  ASSERT_FALSE(MapShown(x, program).Picture.isNull());
  EXPECT_EQ(VersionLabelOnce(x, x.FindWindow(kMainTitle), shown, true), shown);
}

struct TXCursor {
  QSize Size;
  QPoint HotSpot;
  QList<QByteArray> Rows;  // '#' black, 'o' white, '.' transparent
};

// The cursor the X server shows while the pointer rests on the About box's web address, which
// shows the program's cursor 2 (the cuffed hand), with the screen scaled as given.
TXCursor CursorOverTheWebAddress(const TXvfb& x, const std::string& home, const QString& scaleFactors) {
  QProcessEnvironment environment = x.With(ProgramEnvironment(home, true));
  if (!scaleFactors.isEmpty()) environment.insert(QStringLiteral("QT_SCREEN_SCALE_FACTORS"), scaleFactors);
  TRunningProgram program(kProgram, {}, environment, QString::fromStdString(home));
  TXCursor cursor;
  const qulonglong about = x.FindWindow(QStringLiteral("Orvanto: About"));
  if (!about) {
    ADD_FAILURE() << "no About box\n" << program.Stop().constData();
    return cursor;
  }
  x.Focus(about);
  const int scale = x.WindowSize(about).width() / 427;
  x.XDoTool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(about),
             QString::number(213 * scale), QString::number(141 * scale)});
  QThread::msleep(500);
  const TCommandResult probe = RunCommand(QStringLiteral(X_CURSOR_PROBE), {}, x.With(environment));
  QList<QByteArray> lines = probe.Output.split('\n');
  int width = 0, height = 0, hotX = 0, hotY = 0;
  if (probe.ExitCode != 0 || std::sscanf(lines.value(0).constData(), "size %dx%d hot %d,%d", &width, &height, &hotX, &hotY) != 4) {
    ADD_FAILURE() << probe.Output.constData();
    return cursor;
  }
  cursor.Size = QSize(width, height);
  cursor.HotSpot = QPoint(hotX, hotY);
  cursor.Rows = lines.mid(1, height);
  return cursor;
}

TEST_F(ScreenTest, OwnCursorsComeInTheirTwiceAsLargeFormOnAScreenScaledByTwo) {
  const TXvfb& x = *Server;
  const std::string home = MakeDesktopTestFolder("cursor");
  const TXCursor plain = CursorOverTheWebAddress(x, home + "/plain", QString());
  const TXCursor scaled = CursorOverTheWebAddress(x, home + "/scaled", QStringLiteral("1.75"));
  ASSERT_EQ(plain.Size, QSize(32, 32));
  ASSERT_EQ(plain.Rows.size(), 32);
  ASSERT_EQ(scaled.Size, QSize(64, 64));
  ASSERT_EQ(scaled.Rows.size(), 64);
  // The cuffed hand's hot spot, the black tip of its finger, at twice the distance.
  EXPECT_EQ(plain.HotSpot, QPoint(13, 7));
  EXPECT_EQ(scaled.HotSpot, QPoint(26, 14));
  EXPECT_EQ(plain.Rows[7][13], '#');
  // Every pixel of the unscaled cursor is an exact 2 x 2 block of the scaled one.
  int differing = 0;
  for (int y = 0; y < 64; ++y)
    for (int xx = 0; xx < 64; ++xx)
      if (scaled.Rows[y].size() != 64 || scaled.Rows[y][xx] != plain.Rows[y / 2][xx / 2]) ++differing;
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace orv::test
