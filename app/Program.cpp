#include "app/Program.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <exception>
#include <memory>

#include "app/DlgAbout.h"
#include "app/DlgHelp.h"
#include "app/FormMain.h"
#include "app/Globals.h"
#include "app/Language.h"
#include "app/Random.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "engine/RoomScript.h"
#include "maproom/LabelCache.h"
#include "platform/qt/QtAppServices.h"
#include "platform/qt/QtCursors.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtInstanceLock.h"
#include "platform/qt/QtKeyState.h"
#include "platform/qt/QtSpeaker.h"
#include "platform/qt/QtWindowActivation.h"

namespace orv {

namespace {

// The Qt message boxes as the program's boxes.
class TQtAppBoxes final : public TAppBoxes {
 public:
  void ErrorOk(const std::string& text) override { Boxes.ErrorOk(text); }
  bool WarningYesNo(const std::string& text) override { return Boxes.WarningYesNo(text); }
  void Plain(const std::string& text) override { Boxes.Plain(text); }

 private:
  TQtDialogs Boxes{QString::fromLatin1(ApplicationTitle)};
};

// Says on standard error that the program runs without single-instance protection, and why.
void WithoutSingleInstance(const QString& problem) {
  std::fprintf(stderr, "orvanto: %s; running without single-instance protection\n", problem.toLocal8Bit().constData());
}

int ScreenDepth() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->depth() : 32;
}

}  // namespace

TProgramResult RunProgram(const TProgramOptions& options) {
  ResetGlobals();
  TProgramResult result;
  // The event loop ends when the main window closes, not when the last window closes: a box
  // closed before the main window shows must not end the loop in advance.
  QApplication::setQuitOnLastWindowClosed(false);

  TQtAppBoxes qtBoxes;
  TAppBoxes& boxes = options.Boxes ? *options.Boxes : qtBoxes;
  std::unique_ptr<TQtDialogs> engineDialogs;
  std::unique_ptr<TQtAppServices> engineServices;
  if (options.InstallEngineServices) {
    engineDialogs = std::make_unique<TQtDialogs>(QString::fromLatin1(ApplicationTitle));
    SetDialogs(engineDialogs.get());
    engineServices = std::make_unique<TQtAppServices>();
  }

  const std::string programFolder = options.ProgramFolder.empty()
                                        ? FromQString(QCoreApplication::applicationDirPath())
                                        : options.ProgramFolder;

  // Initialisation: random numbers, the settings, the folders, the learner's language.
  std::unique_ptr<TSettingsStore> settings;
  std::unique_ptr<TLanguageInstallation> language;
  try {
    SeedRandomFromClock();
    settings = std::make_unique<TSettingsStore>(options.SettingsFile.isEmpty() ? DefaultSettingsFile()
                                                                               : options.SettingsFile);
    LoadSettings(*settings);
    // Also sets DataFolder, where the engine reads the room definition script.
    LocateFolders(*settings, programFolder);
    SetLabelCacheFolder(options.CacheFolder.empty() ? UserCacheFolder() : options.CacheFolder);
    language = std::make_unique<TLanguageInstallation>(LanguageOfChoice(ChosenLanguage(*settings)), TranslationsFolder());
  } catch (const std::exception& e) {
    boxes.Plain(e.what());
    StartupFailed = true;
  }

  std::unique_ptr<TQtInstanceLock> instance;
  std::unique_ptr<TQtKeyState> keyState;
  // Speaks the country names; it asks for the speech service only when speech is first wanted.
  TQtSpeaker speaker;
  std::unique_ptr<TDlgHelp> help;
  std::unique_ptr<TDlgAbout> about;
  std::unique_ptr<TFormMain> form;

  // The main block.
  if (StartupFailed) {
    result.End = TProgramEnd::InitialisationFailed;
  } else {
    QDir::setCurrent(ToQString(programFolder));
    const int depth = options.DisplayDepth > 0 ? options.DisplayDepth : ScreenDepth();
    if (!CheckDisplayDepth(depth, boxes)) {
      result.End = TProgramEnd::DisplayRefused;
    } else {
      instance = std::make_unique<TQtInstanceLock>(options.InstanceName.isEmpty() ? InstanceNameForUser()
                                                                                 : options.InstanceName);
      bool alreadyRunning = false;
      QString problem;
      switch (instance->Acquire()) {
        case TQtInstanceLock::TResult::First:
          if (!instance->ListenProblem().isEmpty())
            std::fprintf(stderr, "orvanto: %s; a copy started later cannot reach this one\n",
                         instance->ListenProblem().toLocal8Bit().constData());
          break;
        case TQtInstanceLock::TResult::Running:
          alreadyRunning = instance->Notify(ComposeInstanceNotice(
              QByteArray(InstanceMessage), StartupActivationToken(), StartupNotificationId()));
          // The launcher waits for this start to complete; the running copy's window answers it.
          if (alreadyRunning) CompleteStartupNotification(StartupNotificationId());
          if (!alreadyRunning)
            problem = instance->LockFile() + QStringLiteral(": the copy that holds the lock does not answer");
          break;
        case TQtInstanceLock::TResult::Failed:
          problem = instance->Problem();
          break;
      }
      // A program that will not start is worse than two windows: without a lock it runs all the
      // same, and says so.
      if (!problem.isEmpty()) {
        WithoutSingleInstance(problem);
        instance.reset();
        result.SingleInstance = false;
      }
      if (alreadyRunning) {
        result.End = TProgramEnd::AlreadyRunning;
      } else if (!CheckRequiredFiles(boxes)) {
        result.End = TProgramEnd::FileMissing;
      } else {
        QGuiApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
        TFormMain::TServices services;
        services.Boxes = &boxes;
        services.Teaching.Settings = settings.get();
        services.Teaching.Speaker = &speaker;
        if (options.CapsLock) {
          services.CapsLock = options.CapsLock;
        } else {
          // Opened at the first tick, once the window is up: the first paint needs no key state.
          services.CapsLock = [&keyState] {
            if (!keyState) keyState = std::make_unique<TQtKeyState>();
            return keyState->CapsLockOn();
          };
        }
        form = std::make_unique<TFormMain>(services);
        about = std::make_unique<TDlgAbout>(form.get());
        help = std::make_unique<TDlgHelp>(about.get(), form.get());
        form->AboutBox = about.get();
        form->HelpBox = help.get();
        // The three windows have fixed sizes: no maximise button, and no maximised state.
        for (QWidget* window : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(about.get()),
                                static_cast<QWidget*>(help.get())})
          KeepFixedSize(*window);
        if (instance)
          instance->OnNotice = [f = form.get()](const QByteArray& line) {
            QByteArray notice;
            QByteArray activationToken;
            QByteArray startupId;
            SplitInstanceNotice(line, notice, activationToken, startupId);
            const TRaiseStartupId raisedFor(startupId);
            f->AppMessage(notice, activationToken);
          };
        if (options.OnWindowsCreated) options.OnWindowsCreated(*form, *about, *help);
        if (StartupFailed) {
          result.End = TProgramEnd::WindowSetupFailed;
        } else {
          if (QScreen* screen = QGuiApplication::primaryScreen())
            form->move(screen->availableGeometry().center() - QPoint(form->width() / 2, form->height() / 2));
          form->show();
          if (!options.SkipEventLoop) QApplication::exec();
          result.End = TProgramEnd::Finished;
        }
      }
    }
  }

  // Shutdown: the setting goes back first, then the windows (the main window frees the world
  // and the image library).
  if (settings) SaveSettings(*settings);
  settings.reset();
  if (instance) instance->OnNotice = nullptr;
  help.reset();
  about.reset();
  form.reset();
  ClearRegisteredCursors();
  instance.reset();
  keyState.reset();
  if (engineDialogs) SetDialogs(nullptr);
  engineServices.reset();
  engineDialogs.reset();
  language.reset();
  return result;
}

}  // namespace orv
