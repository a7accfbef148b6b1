#pragma once

#include <QMenuBar>
#include <functional>
#include <memory>

class QMainWindow;

namespace vlmr {

/// The systems whose menus are laid out differently: the Mac's, as its
/// Human Interface Guidelines have them, and the Linux desktops'.
enum class MenuSystem { Mac, Desktop };

/// The system this build runs on.
MenuSystem ThisMenuSystem();

/// Where the menu bar is held: at the top of the window, or apart from every
/// window (the Mac's global bar, which the system draws at the top of the
/// screen; `QMainWindow::menuBar()` would make a second, empty one there).
enum class MenuBarPlace { InWindow, Global };

/// Global on the Mac. Elsewhere in the window, unless VLMR_MENU_BAR=global:
/// the window tests run once more so on Linux, which fails a test that looks
/// for the bar in the window.
MenuBarPlace ThisMenuBarPlace();

/// What the menu's items act on. Each is asked when an item is triggered.
struct MenuTargets {
  /// The application's window, or none.
  std::function<QMainWindow*()> window;
  /// Shows the About box.
  std::function<void()> about;
  /// Shows the installer log in the file manager.
  std::function<void()> showLog;
};

/// The main menu bar of `system`, parentless. The Mac's: File (Close ⌘W,
/// and Quit, which Qt moves into the application menu), Edit (Copy, Select
/// All: on the widget with the focus), Window (Minimize ⌘M, Zoom, Bring All
/// to Front), Help (the log, and About, also moved). The desktops': the
/// app's menu (About, Quit) and Window (Minimize, Close). Every item that Qt
/// should not move has no role, so no translation is taken for "Quit" or
/// "Preferences" by Qt's guess.
std::unique_ptr<QMenuBar> MakeMainMenu(MenuSystem system, MenuTargets targets);

/// The Window menu of a bar MakeMainMenu made, or none.
QMenu* WindowMenuOf(const QMenuBar& bar);

/// Registers `menu` as the application's windows menu: the Mac lists the
/// app's windows in it and adds its own items (Fill, Center, ...).
/// Nothing elsewhere.
void RegisterWindowsMenu(QMenu* menu);

}  // namespace vlmr
