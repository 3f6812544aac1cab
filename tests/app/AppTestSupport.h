#pragma once
// Shared pieces of the program's GUI tests: recorded message boxes, a program folder with a
// small image library and room script, settings files, and a driver that runs steps while the
// event loop (or a modal dialog's loop) runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QSettings>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/Program.h"
#include "app/Startup.h"
#include "engine/Room.h"
#include "engine/RoomScript.h"
#include "foundation/Stream.h"
#include "images/KV8Writer.h"

namespace orv::test {

// Message boxes that record what they show and answer warnings from a queue (No when empty).
class TFakeAppBoxes final : public TAppBoxes {
 public:
  enum class TKind { ErrorOk, WarningYesNo, Plain };
  struct TBox {
    TKind Kind;
    std::string Text;
  };
  void ErrorOk(const std::string& text) override { Boxes.push_back({TKind::ErrorOk, text}); }
  bool WarningYesNo(const std::string& text) override {
    Boxes.push_back({TKind::WarningYesNo, text});
    if (Answers.empty()) return false;
    const bool answer = Answers.front();
    Answers.pop_front();
    return answer;
  }
  void Plain(const std::string& text) override { Boxes.push_back({TKind::Plain, text}); }

  std::vector<TBox> Boxes;
  std::deque<bool> Answers;
};

// A fresh, empty folder for one test below the build tree; ends in '/'.
inline std::string MakeTestFolder(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(ORVANTO_BINARY_DIR) / "test-tmp" / "app" / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder.string() + "/";
}

inline void WriteText(const std::string& fileName, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(fileName).parent_path());
  WriteWholeFile(fileName, std::vector<uint8_t>(text.begin(), text.end()));
}

// The colour of palette entry i in the test library.
inline TKV8Colour TestColour(int i) {
  return TKV8Colour{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>((i * 3) % 256)};
}
// The pixel of the test picture "hall" at (x, y).
inline uint8_t HallPixel(int x, int y) { return static_cast<uint8_t>((x * 7 + y * 13) % 251); }

// A library with the 560 x 674 picture "hall".
inline void WriteTestLibrary(const std::string& fileName) {
  TKV8ColourTable palette{};
  for (int i = 0; i < 256; ++i) palette[static_cast<size_t>(i)] = TestColour(i);
  TKV8LibraryEntry hall;
  hall.Name = "hall";
  hall.Width = 560;
  hall.Height = 674;
  hall.Pixels.resize(size_t{560} * 674);
  for (int y = 0; y < 674; ++y)
    for (int x = 0; x < 560; ++x) hall.Pixels[size_t(y) * 560 + x] = HallPixel(x, y);
  WriteKV8Library(fileName, palette, {hall});
}

// A room that takes the activation news ("FOCUS") the way the map room does and records them.
class TFocusRoom final : public TRoom {
 public:
  using TRoom::TRoom;
  void RunScript(const std::string& name, const std::string& argument) override {
    if (name == "FOCUS") {
      FocusNews += argument;
      return;
    }
    TRoom::RunScript(name, argument);
  }
  std::string FocusNews;
};

// Lets "FOCUSROOM" lines of a room script make a TFocusRoom.
inline void RegisterFocusRoomClass() {
  RegisterRoomClass("FOCUS", [](std::string_view name) -> TRoom* { return new TFocusRoom(name); });
}

inline const char* kTestScript = "BEGIN hall\nFOCUSROOM hall The Hall\nPIC hall\n";

struct TProgramFiles {
  bool Script = true;
  bool Library = true;
};

// A program folder (ends in '/') with "orvanto.kv8" and "dat/ovt_init.txt" as asked.
inline std::string MakeProgramFolder(const std::string& name, TProgramFiles files = {}) {
  const std::string folder = MakeTestFolder(name);
  std::filesystem::create_directories(folder + "dat");
  if (files.Library) WriteTestLibrary(folder + "orvanto.kv8");
  if (files.Script) WriteText(folder + "dat/ovt_init.txt", kTestScript);
  return folder;
}

// Sets an environment variable for its lifetime, then puts back what was there.
class TScopedEnvironment {
 public:
  TScopedEnvironment(const char* name, const std::string& value)
      : Name(name), Was(qEnvironmentVariableIsSet(name)), Old(qgetenv(name)) {
    qputenv(name, QByteArray::fromStdString(value));
  }
  ~TScopedEnvironment() {
    if (Was)
      qputenv(Name, Old);
    else
      qunsetenv(Name);
  }
  TScopedEnvironment(const TScopedEnvironment&) = delete;
  TScopedEnvironment& operator=(const TScopedEnvironment&) = delete;

 private:
  const char* Name;
  bool Was;
  QByteArray Old;
};

// A folder that only its owner may enter (mode 0700), as a runtime folder is; ends without '/'.
inline std::string MakePrivateFolder(const std::string& folder) {
  std::filesystem::create_directories(folder);
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  return folder;
}

// Values of the settings file, read afresh.
inline QVariant SettingsValue(const QString& file, const QString& key) {
  QSettings settings(file, QSettings::IniFormat);
  return settings.value(key);
}
inline void SetSettingsValue(const QString& file, const QString& key, const QVariant& value) {
  QSettings settings(file, QSettings::IniFormat);
  settings.setValue(key, value);
  settings.sync();
}

// Runs steps one after the other from the event loop: each step is polled until it returns
// true, then the next one starts. Runs inside whatever loop is active (also a modal dialog's).
// A safety limit ends the program when the steps hang, so a failing test cannot block.
class TStepDriver : public QObject {
 public:
  using TStep = std::function<bool()>;
  explicit TStepDriver(std::vector<TStep> steps, int limitMs = 20000) : Steps(std::move(steps)), Limit(limitMs) {
    Timer.setInterval(5);
    connect(&Timer, &QTimer::timeout, this, [this] { Poll(); });
    Timer.start();
  }
  bool Done() const { return Next >= Steps.size(); }
  bool TimedOut() const { return Expired; }

 private:
  void Poll() {
    if (Busy) return;
    if (Limit.hasExpired()) {
      Expired = true;
      Timer.stop();
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->close();
      QCoreApplication::quit();
      return;
    }
    // Steps never block: a step that opens a modal dialog does so from a single-shot timer
    // (OpenModal), and polling goes on inside the dialog's loop.
    Busy = true;
    while (Next < Steps.size()) {
      if (Steps[Next] && !Steps[Next]()) break;
      ++Next;
    }
    Busy = false;
    if (Done()) Timer.stop();
  }

  std::vector<TStep> Steps;
  size_t Next = 0;
  QDeadlineTimer Limit;
  QTimer Timer;
  bool Busy = false;
  bool Expired = false;
};

// Runs a step that opens a modal dialog: the call returns only when the dialog is closed, so
// it is started from a single-shot timer and the step finishes at once.
inline TStepDriver::TStep OpenModal(std::function<void()> open) {
  return [open] {
    QTimer::singleShot(0, open);
    return true;
  };
}

// Options for starting the whole program in a test: a settings file and an instance name of the
// test's own, boxes recorded, the engine's services left to the test, a 32-bit display, Caps Lock
// off.
inline TProgramOptions TestProgramOptions(const std::string& testName, const QString& settingsFile, TFakeAppBoxes& boxes) {
  TProgramOptions options;
  options.SettingsFile = settingsFile;
  // The test process's number too: the same test run from two build trees at once must not
  // find the other's copy running.
  options.InstanceName = QStringLiteral("OVT32-test-%1-").arg(::getpid()) + QString::fromStdString(testName);
  options.Boxes = &boxes;
  options.InstallEngineServices = false;
  options.DisplayDepth = 32;
  options.CapsLock = [] { return false; };
  // The map's translated labels are kept in the test's own folder, never in the user's cache.
  options.CacheFolder = MakeTestFolder(testName + "-cache") + "Orvanto/";
  return options;
}

}  // namespace orv::test
