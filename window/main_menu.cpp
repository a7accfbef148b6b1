#include "window/main_menu.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <cstdlib>
#include <cstring>

#include "window/app_identity.h"
#include "window/app_menu_texts.h"

namespace vlmr {
namespace {

// The menus' texts keep the context they were translated under when the
// controller made the menu itself; lupdate reads the context as written.

// The object names the menus are found by (WindowMenuOf, the tests).
constexpr char kWindowMenuName[] = "window";

// An item that Qt leaves where it is put. Qt's guess by the text (the
// default role) would move an item whose translation starts like "Quit" or
// "Preferences" into the Mac's application menu.
QAction* AddItem(QMenu* menu, const QString& text, const QKeySequence& keys = {}) {
  QAction* action = menu->addAction(text);
  action->setMenuRole(QAction::NoRole);
  action->setShortcut(keys);
  return action;
}

// The targets' window, or none (also when no window is given).
QMainWindow* WindowOf(const MenuTargets& targets) {
  return targets.window ? targets.window() : nullptr;
}

// Calls `slot` ("copy()", "selectAll()") of the widget with the focus when
// it has one; whether it has is what enables the Edit menu's items.
bool FocusHas(const char* slot) {
  QWidget* focus = QApplication::focusWidget();
  return focus != nullptr && focus->metaObject()->indexOfMethod(slot) >= 0;
}
void CallOnFocus(const char* slot) {
  if (!FocusHas(slot)) return;
  const std::string name(slot, std::strchr(slot, '(') - slot);
  QMetaObject::invokeMethod(QApplication::focusWidget(), name.c_str());
}

// About and Quit, which the Mac moves into its application menu and names in
// its own words (AppMenuTitle); the desktops' menu says the same in ours.
QAction* AddAbout(QMenu* menu, MenuSystem system, const MenuTargets& targets) {
  QAction* about =
      menu->addAction(system == MenuSystem::Mac
                          ? AppMenuTitle(AppMenuItem::About)
                          : QCoreApplication::translate("vlmr::InstallerController", "About %1")
                                .arg(WindowTitle()));
  about->setMenuRole(QAction::AboutRole);
  QObject::connect(about, &QAction::triggered, about, [targets] {
    if (targets.about) targets.about();
  });
  return about;
}
QAction* AddQuit(QMenu* menu, MenuSystem system) {
  QAction* quit = menu->addAction(
      system == MenuSystem::Mac
          ? AppMenuTitle(AppMenuItem::Quit)
          : QCoreApplication::translate("vlmr::InstallerController", "Quit %1").arg(WindowTitle()));
  quit->setMenuRole(QAction::QuitRole);
  // The Mac's is Command-Q whatever the platform theme says; the desktops' is theirs.
  quit->setShortcut(system == MenuSystem::Mac ? QKeySequence(Qt::CTRL | Qt::Key_Q)
                                              : QKeySequence(QKeySequence::Quit));
  quit->setShortcutContext(Qt::ApplicationShortcut);
  QObject::connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
  return quit;
}

// Minimize on Command-M (Qt's Ctrl is the Mac's Command key).
void AddMinimize(QMenu* menu, const MenuTargets& targets) {
  QAction* minimize =
      AddItem(menu, QCoreApplication::translate("vlmr::InstallerController", "Minimize"),
              QKeySequence(Qt::CTRL | Qt::Key_M));
  QObject::connect(minimize, &QAction::triggered, minimize, [targets] {
    if (QMainWindow* window = WindowOf(targets)) window->showMinimized();
  });
}

// Close goes the way of the window's close button (its close event), so a
// build is treated alike.
void AddClose(QMenu* menu, const MenuTargets& targets) {
  QAction* close = AddItem(menu, QCoreApplication::translate("vlmr::InstallerController", "Close"),
                           QKeySequence(Qt::CTRL | Qt::Key_W));
  QObject::connect(close, &QAction::triggered, close, [targets] {
    if (QMainWindow* window = WindowOf(targets)) window->close();
  });
}

void AddMacEdit(QMenuBar* bar) {
  QMenu* edit = bar->addMenu(QCoreApplication::translate("vlmr::InstallerController", "Edit"));
  edit->setObjectName(QStringLiteral("edit"));
  QAction* copy = AddItem(edit, QCoreApplication::translate("vlmr::InstallerController", "Copy"),
                          QKeySequence::Copy);
  QAction* selectAll =
      AddItem(edit, QCoreApplication::translate("vlmr::InstallerController", "Select All"),
              QKeySequence::SelectAll);
  QObject::connect(copy, &QAction::triggered, copy, [] { CallOnFocus("copy()"); });
  QObject::connect(selectAll, &QAction::triggered, selectAll, [] { CallOnFocus("selectAll()"); });
  // Enabled while the focus is on text that can be copied: the log, the file line.
  auto update = [copy, selectAll] {
    copy->setEnabled(FocusHas("copy()"));
    selectAll->setEnabled(FocusHas("selectAll()"));
  };
  update();
  QObject::connect(qApp, &QApplication::focusChanged, edit, update);
}

void AddMacWindow(QMenuBar* bar, const MenuTargets& targets) {
  QMenu* window = bar->addMenu(QCoreApplication::translate("vlmr::InstallerController", "Window"));
  window->setObjectName(QLatin1String(kWindowMenuName));
  AddMinimize(window, targets);
  QAction* zoom = AddItem(window, QCoreApplication::translate("vlmr::InstallerController", "Zoom"));
  QObject::connect(zoom, &QAction::triggered, zoom, [targets] {
    QMainWindow* main = WindowOf(targets);
    if (main == nullptr) return;
    main->isMaximized() ? main->showNormal() : main->showMaximized();
  });
  // A window of one size has nothing to zoom to, as its zoom button says.
  auto update = [zoom, targets] {
    QMainWindow* main = WindowOf(targets);
    zoom->setEnabled(main != nullptr && main->minimumSize() != main->maximumSize());
  };
  update();
  QObject::connect(window, &QMenu::aboutToShow, zoom, update);
  window->addSeparator();
  QAction* front = AddItem(
      window, QCoreApplication::translate("vlmr::InstallerController", "Bring All to Front"));
  QObject::connect(front, &QAction::triggered, front, [targets] {
    if (QMainWindow* main = WindowOf(targets)) {
      main->raise();
      main->activateWindow();
    }
  });
}

std::unique_ptr<QMenuBar> MakeMacMenu(const MenuTargets& targets) {
  auto bar = std::make_unique<QMenuBar>(nullptr);
  QMenu* file = bar->addMenu(QCoreApplication::translate("vlmr::InstallerController", "File"));
  file->setObjectName(QStringLiteral("file"));
  AddClose(file, targets);
  AddQuit(file, MenuSystem::Mac);
  AddMacEdit(bar.get());
  AddMacWindow(bar.get(), targets);
  QMenu* help = bar->addMenu(QCoreApplication::translate("vlmr::InstallerController", "Help"));
  help->setObjectName(QStringLiteral("help"));
  QAction* log =
      AddItem(help, QCoreApplication::translate("vlmr::ErrorPage", "Show log in Finder"));
  QObject::connect(log, &QAction::triggered, log, [targets] {
    if (targets.showLog) targets.showLog();
  });
  AddAbout(help, MenuSystem::Mac, targets);
  return bar;
}

std::unique_ptr<QMenuBar> MakeDesktopMenu(const MenuTargets& targets) {
  auto bar = std::make_unique<QMenuBar>(nullptr);
  QMenu* app = bar->addMenu(WindowTitle());
  app->setObjectName(QStringLiteral("app"));
  AddAbout(app, MenuSystem::Desktop, targets);
  app->addSeparator();
  AddQuit(app, MenuSystem::Desktop);
  QMenu* window = bar->addMenu(QCoreApplication::translate("vlmr::InstallerController", "Window"));
  window->setObjectName(QLatin1String(kWindowMenuName));
  AddMinimize(window, targets);
  AddClose(window, targets);
  return bar;
}

}  // namespace

MenuSystem ThisMenuSystem() {
#ifdef Q_OS_MACOS
  return MenuSystem::Mac;
#else
  return MenuSystem::Desktop;
#endif
}

MenuBarPlace ThisMenuBarPlace() {
#ifdef Q_OS_MACOS
  return MenuBarPlace::Global;
#else
  const char* place = std::getenv("VLMR_MENU_BAR");
  return place != nullptr && std::strcmp(place, "global") == 0 ? MenuBarPlace::Global
                                                               : MenuBarPlace::InWindow;
#endif
}

std::unique_ptr<QMenuBar> MakeMainMenu(MenuSystem system, MenuTargets targets) {
  return system == MenuSystem::Mac ? MakeMacMenu(targets) : MakeDesktopMenu(targets);
}

QMenu* WindowMenuOf(const QMenuBar& bar) {
  return bar.findChild<QMenu*>(QLatin1String(kWindowMenuName), Qt::FindDirectChildrenOnly);
}

#ifndef Q_OS_MACOS
void RegisterWindowsMenu(QMenu*) {}
#endif

}  // namespace vlmr
