// The main menu of each system, built here whichever system runs the test:
// the items, their roles (which Qt acts on: About and Quit move into the
// Mac's application menu, nothing else may) and their key equivalents; and
// what the Mac's Edit and Window items do.
#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <QMenu>
#include <QTest>

#include "components/log_view.h"
#include "window/main_menu.h"
#include "window_support.h"

using namespace vlmr;

Q_DECLARE_METATYPE(vlmr::MenuSystem)

namespace {

// Targets with `window` as the window, and nothing else.
MenuTargets ActingOn(QMainWindow& window) {
  MenuTargets targets;
  targets.window = [&window] { return &window; };
  return targets;
}

}  // namespace

class MainMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void itemsRolesAndKeysPerSystem_data() {
    QTest::addColumn<MenuSystem>("system");
    QTest::addColumn<QStringList>("rows");
    // The desktops' own binding (none on the offscreen platform).
    const QString kDesktopQuit =
        QKeySequence(QKeySequence::Quit).toString(QKeySequence::PortableText);
    // Qt's Ctrl is the Mac's Command key.
    QTest::newRow("Mac") << MenuSystem::Mac
                         << QStringList{
                                "File",
                                "  Close | NoRole | Ctrl+W",
                                "  Quit Velmora 3000 Installer | QuitRole | Ctrl+Q",
                                "Edit",
                                "  Copy | NoRole | Ctrl+C",
                                "  Select All | NoRole | Ctrl+A",
                                "Window",
                                "  Minimize | NoRole | Ctrl+M",
                                "  Zoom | NoRole | ",
                                "  ----",
                                "  Bring All to Front | NoRole | ",
                                "Help",
                                "  Show log in Finder | NoRole | ",
                                "  About Velmora 3000 Installer | AboutRole | ",
                            };
    QTest::newRow("Linux desktops")
        << MenuSystem::Desktop
        << QStringList{
               "Velmora 3000 Installer",
               "  About Velmora 3000 Installer | AboutRole | ",
               "  ----",
               "  Quit Velmora 3000 Installer | QuitRole | " + kDesktopQuit,
               "Window",
               "  Minimize | NoRole | Ctrl+M",
               "  Close | NoRole | Ctrl+W",
           };
  }
  void itemsRolesAndKeysPerSystem() {
    QFETCH(MenuSystem, system);
    QFETCH(QStringList, rows);
    const std::unique_ptr<QMenuBar> bar = MakeMainMenu(system, {});
    QCOMPARE(test::MenuListing(*bar), rows);
    QVERIFY(bar->parentWidget() == nullptr);
    // The menu AppKit is told is the windows menu.
    QMenu* window = WindowMenuOf(*bar);
    QVERIFY(window != nullptr);
    QCOMPARE(window->title(), "Window");
  }

  // Copy and Select All act on the text with the focus (the build log), and
  // are enabled only while there is such text.
  void editActsOnTheFocusedText() {
    QMainWindow window;
    auto* log = new LogView;
    window.setCentralWidget(log);
    log->appendLine(QStringLiteral("stage 1 of 6"));
    const std::unique_ptr<QMenuBar> bar = MakeMainMenu(MenuSystem::Mac, ActingOn(window));
    QAction* copy = test::MenuItemWithKeys(*bar, QKeySequence::Copy);
    QAction* selectAll = test::MenuItemWithKeys(*bar, QKeySequence::SelectAll);
    QVERIFY(copy != nullptr && selectAll != nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    window.setFocus();
    QTRY_VERIFY(!copy->isEnabled() && !selectAll->isEnabled());
    log->setFocus();
    QTRY_VERIFY(copy->isEnabled() && selectAll->isEnabled());
    QApplication::clipboard()->clear();
    QTRY_COMPARE(log->toPlainText(), "stage 1 of 6");  // lines are shown in batches
    selectAll->trigger();
    copy->trigger();
    QCOMPARE(QApplication::clipboard()->text(), "stage 1 of 6");
  }

  // Zoom is for a window that can change size: the installer's cannot.
  void zoomOnlyForAResizableWindow() {
    QMainWindow window;
    const std::unique_ptr<QMenuBar> bar = MakeMainMenu(MenuSystem::Mac, ActingOn(window));
    QMenu* menu = WindowMenuOf(*bar);
    QAction* zoom = menu->actions().at(1);
    QCOMPARE(zoom->text(), "Zoom");
    window.setFixedSize(300, 200);
    emit menu->aboutToShow();
    QVERIFY(!zoom->isEnabled());
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    emit menu->aboutToShow();
    QVERIFY(zoom->isEnabled());
  }
};

QTEST_MAIN(MainMenuTest)
#include "main_menu_test.moc"
