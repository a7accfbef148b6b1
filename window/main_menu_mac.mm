// The Mac's half of the main menu: the Window menu registered as the
// application's windows menu, so that AppKit lists the app's windows in it
// and adds its own items. Built only on Apple platforms (main_menu.cpp has
// the no-op elsewhere).
#import <AppKit/AppKit.h>

#include <QMenu>

#include "window/main_menu.h"

namespace vlmr {

void RegisterWindowsMenu(QMenu* menu) {
  // Set before Qt installs the bar: Qt then leaves the windows menu alone
  // instead of making a hidden one of its own.
  if (menu != nullptr) NSApp.windowsMenu = menu->toNSMenu();
}

}  // namespace vlmr
