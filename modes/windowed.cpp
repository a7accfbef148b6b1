// The windowed mode: the shared application, the controller as its delegate
// and the event loop, the program's only main loop.
#include <signal.h>

#include <QApplication>
#include <QLocale>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "components/deferred_icon_style.h"
#include "components/fonts.h"
#include "modes/options.h"
#include "modes/start_failure.h"
#include "modes/windowed.h"
#include "platform/qt/qt_main_queue.h"
#include "platform/peer_probe.h"
#include "platform/queues.h"
#include "platform/session_bus.h"
#include "platform/signal_relay.h"
#include "window/installer_controller.h"
#include "window/localization.h"
#include "window/open_file.h"

namespace vlmr {
namespace {

// How long background work may take to end once the loop has ended.
constexpr std::chrono::seconds kBackgroundGrace{3};

QtMessageHandler gQtHandler = nullptr;
// What Qt's platform layer warned of while the application object was made.
QStringList* gPlatformWarnings = nullptr;

#ifndef __APPLE__
// true when Qt would connect to an X display that takes the connection and
// then says nothing.
bool DisplayNeverAnswers() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const char* display = std::getenv("DISPLAY");
  if (platform != nullptr && *platform != '\0' &&
      std::string_view(platform).substr(0, 3) != "xcb") {
    return false;
  }
  return display != nullptr && ProbeDisplay(display) == PeerAnswer::Silent;
}

// Ends the program, which cannot get a window from a display that does not
// answer, as a start that failed ends.
[[noreturn]] void EndWithSilentDisplay() {
  ReportStartFailure("the display " + std::string(std::getenv("DISPLAY")) +
                     " took the connection but did not answer");
  std::fflush(nullptr);
  std::_Exit(1);
}
#endif

// Qt aborts the program (leaving a core file) when no platform plug-in starts:
// no display to connect to, or (on the Mac) a plug-in missing from the bundle
// or refused by the system. While the application object is made, that fatal
// message ends the program with status 1 instead, saying the cause Qt gave
// (ReportStartFailure); Qt's warnings before it still show.
void EndWithoutWindow(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    const char* category = context.category != nullptr ? context.category : "";
    if (gPlatformWarnings != nullptr && std::strncmp(category, "qt.qpa", 6) == 0) {
      gPlatformWarnings->append(message);
    }
    if (gQtHandler != nullptr) {
      gQtHandler(type, context, message);
    } else {
      std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
    return;
  }
  ReportStartFailure(StartFailureCause(
      gPlatformWarnings != nullptr ? *gPlatformWarnings : QStringList(), message));
  std::fflush(nullptr);
  std::_Exit(1);
}

// Makes the application object; a program that cannot get a window ends (EndWithoutWindow).
std::unique_ptr<QApplication> MakeApplication(int& argc, char** argv) {
  QStringList warnings;
  gPlatformWarnings = &warnings;
  gQtHandler = qInstallMessageHandler(EndWithoutWindow);
  auto app = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(gQtHandler);
  gPlatformWarnings = nullptr;
  return app;
}

}  // namespace

int RunWindowedApplication(int argc, char** argv,
                           const std::function<void(InstallerController&)>& launched) {
  // Bound for the rest of the process and never destroyed: worker threads may
  // still hand over results while the program exits, which are dropped once
  // the application object has gone.
  static auto* mainQueue = new QtMainQueue;

  // A logout, a closed terminal or a `kill` must not leave the build running
  // without us: these end the application through its event loop, which
  // stops the build on the way out as Quit does. Until the loop runs there
  // is nothing to stop, and nothing to take them: they end the program at once.
  SignalRelay relay({SIGTERM, SIGHUP, SIGINT});
  relay.setEndsAtOnce(true);

#ifndef __APPLE__
  // Qt asks for the session bus while the window goes up (the menu bar looks
  // for a global menu, the accessibility bridge for a screen reader). In a
  // session without one, the bus library would launch a bus of its own and
  // the first paint would wait for it; told there is none, it answers at once.
  // A bus that does not answer counts as none. Before any thread starts: this
  // sets an environment variable.
  DeclareMissingSessionBus();
  // Qt's connection to the display waits for the server's answer without a
  // bound: a display that takes the connection and never answers ends the
  // program with the sentence of one that cannot be reached.
  if (DisplayNeverAnswers()) EndWithSilentDisplay();
#endif

  const std::unique_ptr<QApplication> app = MakeApplication(argc, argv);
  // The default style, but the menu bar's overflow icon is read only if it
  // is ever drawn: reading it loads every image plug-in before the first paint.
  QApplication::setStyle(new DeferredIconStyle);
  UseSystemFontAsDefault();
  QApplication::setApplicationVersion(QStringLiteral(VLMR_APP_VERSION));
  // The first of the user's preferred languages that we ship, else English.
  InstallLanguage(ChooseLanguage(QLocale::system().uiLanguages()), BundledCatalogueDir());
  SetMainQueue(mainQueue);
  std::unique_ptr<QSocketNotifier> signalNotifier;
  if (relay.descriptor() >= 0) {
    signalNotifier = std::make_unique<QSocketNotifier>(relay.descriptor(), QSocketNotifier::Read);
    QObject::connect(signalNotifier.get(), &QSocketNotifier::activated, [&relay] {
      while (relay.take() != 0) {
      }
      // Unlike Quit this cannot be turned down, and it leaves any nested loop
      // (a dialog's) as well.
      QCoreApplication::exit(0);
    });
  }

  {
    // Closing the window quits the application: Qt's quitOnLastWindowClosed,
    // left at its default.
    InstallerController controller;
    // The window goes up before the loop starts, as a plain Qt program's
    // does: starting the loop sets up the accessibility bridge, which may
    // wait for a session bus, and that wait then overlaps the window's first
    // round trip to the display instead of coming before it.
    controller.applicationDidFinishLaunching();
    if (launched) {
      QTimer::singleShot(0, &controller, [&controller, &launched] { launched(controller); });
    }
    // Installers named on the command line arrive as the Mac's file-open events do.
    PostFileOpenEvents(ExistingFileArguments(ArgumentList(argc, argv)));
    // From here a signal is taken by the loop (it may already wait in the relay).
    relay.setEndsAtOnce(false);
    QApplication::exec();
  }
  mainQueue->close();
  // Background work may still run (a prerequisite probe waiting for its
  // tool when Quit came at launch). It reads the program's static tables,
  // which exit() destroys: it is waited for, briefly, and should it still
  // run, the process ends without destroying anything under it.
  const bool settled = FinishBackgroundWork(kBackgroundGrace);
  // Ended by a signal: end by it too, so whoever sent it sees it worked.
  if (int signal = relay.first()) {
    SignalRelay::EndBy(signal);
    return 128 + signal;
  }
  if (!settled) {
    std::fflush(nullptr);
    std::_Exit(0);
  }
  return 0;
}

}  // namespace vlmr
