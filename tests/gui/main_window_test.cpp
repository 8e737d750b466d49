// SPDX-License-Identifier: GPL-3.0-or-later
// The main frame: menus and their captions, what is available with and without a document
// window, the accelerators, the toolbar and status bar, and the Window menu.
#include "gui_test_support.h"

#include "gui/analysis/report_view.h"

#include "gui/app/document.h"
#include "gui/common/window_title.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>

using namespace ciphendo;
using namespace ciphendo::test;

namespace {

QAction* action(gui::MainWindow* frame, const char* name) {
    return child<QAction>(frame, QString::fromLatin1(name));
}

// "&File: &New\tCtrl+N | &Close | - | ..." for every visible menu of the bar.
QStringList menuCaptions(gui::MainWindow* frame) {
    QStringList menus;
    for (QAction* top : frame->menuBar()->actions()) {
        if (!top->isVisible() || top->menu() == nullptr)
            continue;
        emit top->menu()->aboutToShow();
        QStringList items;
        for (QAction* item : top->menu()->actions())
            if (item->isVisible())
                items.append(item->isSeparator() ? QStringLiteral("-") : item->text());
        menus.append(top->text() + QStringLiteral(": ") + items.join(QStringLiteral(" | ")));
    }
    return menus;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AppFixture> m_fixture;
    gui::MainWindow* mainWindow() { return m_fixture->mainWindow(); }

    void closeAllDocuments() {
        for (gui::Document* document : m_fixture->app().documents())
            document->closeWindows();
        QTRY_VERIFY(mainWindow()->mdiArea()->subWindowList().isEmpty());
    }

private slots:
    void init() { m_fixture = std::make_unique<AppFixture>(); }
    void cleanup() { m_fixture.reset(); }

    // A maximised document window adds its title to the caption, and takes it away again;
    // the asterisk of a changed window is that of the active one.
    void captionNamesTheActiveDocument() {
        mainWindow()->show();
        QCOMPARE(gui::shownWindowTitle(mainWindow()), QStringLiteral("Ciphendo - [Ciphendo1]"));
        setBoxText(m_fixture->view(), "editPlain", QStringLiteral("changed"));
        QCOMPARE(gui::shownWindowTitle(mainWindow()), QStringLiteral("Ciphendo - [Ciphendo1*]"));
        m_fixture->app().newFile();
        QCOMPARE(gui::shownWindowTitle(mainWindow()), QStringLiteral("Ciphendo - [Ciphendo2]"));
        mainWindow()->mdiArea()->activatePreviousSubWindow();
        QCOMPARE(gui::shownWindowTitle(mainWindow()), QStringLiteral("Ciphendo - [Ciphendo1*]"));
        mainWindow()->activeWorkbenchWindow()->setModified(false);
        closeAllDocuments();
        QCOMPARE(gui::shownWindowTitle(mainWindow()), QStringLiteral("Ciphendo"));
    }

    void menusOfTheTwoStates() {
        const QStringList common = {
            "&File: &New\tCtrl+N | &Open... | &Save | Save &As... | &Close | - | &Import Text... | "
            "&Export... | - | Modular Arithmetic\tCtrl+M | Pre&ferences... | - | E&xit",
            "&Edit: Cu&t | &Copy | &Paste | - | &Print...",
            "&View: &Toolbar | &Status Bar | - | Show &Working"};
        const QStringList tail = {
            "Reset Locks: Reset all locks",
            "&Help: &Getting Started | E&xercises... | &Examples | - | &About Ciphendo..."};
        QStringList withDocument = common;
        withDocument.append("&Window: &New Window | &Cascade | &Tile | &Arrange Icons | - | "
                            "&1 Ciphendo1");
        withDocument += tail;
        QCOMPARE(menuCaptions(mainWindow()), withDocument);
        closeAllDocuments();
        QCOMPARE(menuCaptions(mainWindow()), common + tail);
    }

    void availabilityWithAndWithoutDocument() {
        struct Row {
            const char* action;
            bool withDocument;
            bool withoutDocument;
        };
        const Row rows[] = {
            {"actionFileNew", true, true},
            {"actionFileOpen", true, true},
            {"actionAppAbout", true, true},
            {"actionAppExit", true, true},
            {"actionFilePreferences", true, true},
            {"actionViewToolbar", true, true},
            {"actionViewStatusBar", true, true},
            {"actionModularArithmeticKey", true, true},
            {"actionFileClose", true, false},
            {"actionFileSave", true, false},
            {"actionFileSaveAs", true, false},
            {"actionFileImportText", true, false},
            {"actionFileExport", true, false},
            {"actionHelpGettingStarted", true, true},
            {"actionModularArithmetic", true, false},
            {"actionResetAllLocks", true, false},
            // Nothing is selected in the box that has the focus.
            {"actionEditCut", false, false},
            {"actionEditCopy", false, false},
            {"actionFilePrint", true, false},
        };
        for (const Row& row : rows)
            QVERIFY2(action(mainWindow(), row.action)->isEnabled() == row.withDocument, row.action);
        closeAllDocuments();
        for (const Row& row : rows)
            QVERIFY2(action(mainWindow(), row.action)->isEnabled() == row.withoutDocument,
                     row.action);
        // A new document makes them available again.
        m_fixture->app().newFile();
        QVERIFY(action(mainWindow(), "actionFileSave")->isEnabled());
    }

    // Ctrl+M belongs to the frame's own command only; the menu item merely shows the key.
    // Two actions on one key would make Qt ignore it as ambiguous.
    void acceleratorsAreUnambiguous() {
        const std::pair<const char*, QKeySequence> keys[] = {
            {"actionFileNew", QKeySequence(Qt::CTRL | Qt::Key_N)},
            {"actionFileOpen", QKeySequence(Qt::CTRL | Qt::Key_O)},
            {"actionFileSave", QKeySequence(Qt::CTRL | Qt::Key_S)},
            {"actionFileSaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
            {"actionAppExit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
            {"actionHelpGettingStarted", QKeySequence(Qt::Key_F1)},
            {"actionNextPane", QKeySequence(Qt::Key_F6)},
            {"actionPrevPane", QKeySequence(Qt::SHIFT | Qt::Key_F6)},
            {"actionModularArithmeticKey", QKeySequence(Qt::CTRL | Qt::Key_M)},
        };
        for (const auto& [name, key] : keys) {
            QCOMPARE(action(mainWindow(), name)->shortcut(), key);
            int owners = 0;
            for (QAction* a : mainWindow()->findChildren<QAction*>())
                owners += a->shortcuts().contains(key) ? 1 : 0;
            QVERIFY2(owners == 1, name);
        }
    }

    // Ctrl+N through the accelerator opens a second window, maximised over the first.
    void ctrlNOpensAMaximisedWindow() {
        mainWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        QTest::keyClick(mainWindow(), Qt::Key_N, Qt::ControlModifier);
        const QList<QMdiSubWindow*> windows = mainWindow()->mdiArea()->subWindowList();
        QCOMPARE(windows.size(), 2);
        QCOMPARE(gui::shownWindowTitle(windows.at(1)), QStringLiteral("Ciphendo2"));
        QVERIFY(windows.at(1)->isMaximized());
        QCOMPARE(mainWindow()->activeWorkbenchWindow(), windows.at(1));
    }

    void toolbarButtonsInOrder() {
        auto* bar = child<QToolBar>(mainWindow(), "toolBar");
        QStringList commands;
        for (QAction* a : bar->actions())
            commands.append(a->isSeparator() ? QStringLiteral("|") : a->objectName());
        QCOMPARE(commands, QStringList({"actionFileNew", "actionFileOpen", "actionFileSave", "|",
                                        "actionEditCut", "actionEditCopy", "actionEditPaste", "|",
                                        "actionFilePrint", "actionAppAbout", "|", "actionBreak"}));
        // The bitmap buttons keep their 16 x 15 images; "Break..." takes the theme's icon.
        for (QAction* a : bar->actions())
            if (!a->isSeparator() && a->objectName() != QStringLiteral("actionBreak"))
                QCOMPARE(a->icon().availableSizes(), QList<QSize>{QSize(16, 15)});
        QVERIFY(!child<QAction>(mainWindow(), "actionBreak")->icon().isNull());
        QCOMPARE(bar->iconSize(), QSize(16, 15));
        QVERIFY(bar->isMovable() && bar->isFloatable());
    }

    void promptsAndToolTipsFromTheStringTable() {
        const std::tuple<const char*, const char*, const char*> rows[] = {
            {"actionFileNew", "Create a new document", "New"},
            {"actionFileSave", "Save the active document", "Save"},
            {"actionFileSaveAs", "Save the active document with a new name", "Save As"},
            {"actionEditCut", "Cut the selection and put it on the Clipboard", "Cut"},
            {"actionWindowCascade", "Arrange windows so they overlap", "Cascade Windows"},
            {"actionAppExit", "Quit the application; prompts to save documents", "Exit"},
            {"actionViewToolbar", "Show or hide the toolbar", "Toggle ToolBar"},
        };
        for (const auto& [name, prompt, tip] : rows) {
            QCOMPARE(action(mainWindow(), name)->statusTip(), QString::fromLatin1(prompt));
            QCOMPARE(action(mainWindow(), name)->toolTip(), QString::fromLatin1(tip));
        }
        QVERIFY(action(mainWindow(), "actionModularArithmetic")->statusTip().isEmpty());
        QCOMPARE(child<QLabel>(mainWindow(), "statusReady")->text(), QStringLiteral("Ready"));
        for (const char* pane : {"indicatorCaps", "indicatorNum", "indicatorScrl"})
            QVERIFY2(child<QLabel>(mainWindow(), pane)->isVisibleTo(mainWindow()), pane);
        // A prompt covers "Ready" and goes again.
        mainWindow()->statusBar()->showMessage(action(mainWindow(), "actionFileNew")->statusTip());
        QVERIFY(!child<QLabel>(mainWindow(), "statusReady")->isVisibleTo(mainWindow()));
        mainWindow()->statusBar()->clearMessage();
        QVERIFY(child<QLabel>(mainWindow(), "statusReady")->isVisibleTo(mainWindow()));
    }

    void viewMenuTogglesTheBars() {
        mainWindow()->show();
        const std::pair<const char*, QWidget*> rows[] = {
            {"actionViewToolbar", child<QToolBar>(mainWindow(), "toolBar")},
            {"actionViewStatusBar", mainWindow()->statusBar()},
        };
        for (const auto& [name, bar] : rows) {
            QAction* toggle = action(mainWindow(), name);
            QVERIFY(toggle->isCheckable() && toggle->isChecked() && bar->isVisible());
            toggle->trigger();
            QVERIFY2(!toggle->isChecked() && !bar->isVisible(), name);
            toggle->trigger();
            QVERIFY2(toggle->isChecked() && bar->isVisible(), name);
        }
    }

    // The list of windows is rebuilt each time the menu opens, and its items activate.
    void windowMenuListsTheWindows() {
        m_fixture->app().newFile();
        action(mainWindow(), "actionWindowNew")->trigger(); // second window on Ciphendo2
        auto* menu = child<QMenu>(mainWindow(), "menuWindow");
        emit menu->aboutToShow();
        QStringList items;
        for (QAction* a : menu->actions())
            if (a->objectName().startsWith(QStringLiteral("actionWindowItem")))
                items.append(a->text() + (a->isChecked() ? QStringLiteral(" *") : QString()));
        QCOMPARE(items, QStringList({"&1 Ciphendo1", "&2 Ciphendo2:1", "&3 Ciphendo2:2 *"}));
        child<QAction>(mainWindow(), "actionWindowItem1")->trigger();
        QCOMPARE(gui::shownWindowTitle(mainWindow()->activeWorkbenchWindow()),
                 QStringLiteral("Ciphendo1"));
    }

    // Cut, Copy and Paste act on the box with the focus, each enabled while it can act there;
    // Print previews that box, or the analysis report.
    void editCommandsActOnTheFocusedBox() {
        mainWindow()->show();
        mainWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        auto* plain = child<QPlainTextEdit>(m_fixture->view(), "editPlain");
        auto* cipher = child<QPlainTextEdit>(m_fixture->view(), "editCipher");
        auto* analysis = child<gui::ReportView>(m_fixture->view(), "editAnalysis");
        QCOMPARE(QApplication::focusWidget(), plain); // a new window is ready for its text
        QTest::keyClicks(plain, "attack at dawn");
        QVERIFY(!action(mainWindow(), "actionEditCut")->isEnabled());
        plain->selectAll();
        QVERIFY(action(mainWindow(), "actionEditCut")->isEnabled());
        QVERIFY(action(mainWindow(), "actionEditCopy")->isEnabled());
        action(mainWindow(), "actionEditCut")->trigger();
        QCOMPARE(plain->toPlainText(), QString());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("attack at dawn"));

        cipher->setFocus();
        QVERIFY(action(mainWindow(), "actionEditPaste")->isEnabled());
        action(mainWindow(), "actionEditPaste")->trigger();
        QCOMPARE(cipher->toPlainText(), QStringLiteral("attack at dawn"));

        // The report can be copied, not cut or pasted into.
        gui::setWidgetText(analysis, QStringLiteral("A: 3\nB: 1\n"));
        analysis->setFocus();
        analysis->selectAll();
        QVERIFY(action(mainWindow(), "actionEditCopy")->isEnabled());
        QVERIFY(!action(mainWindow(), "actionEditCut")->isEnabled());
        QVERIFY(!action(mainWindow(), "actionEditPaste")->isEnabled());
        action(mainWindow(), "actionEditCopy")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("A: 3\nB: 1\n"));

        ModalCatcher dialogs;
        action(mainWindow(), "actionFilePrint")->trigger();
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("<printPreview>")});
    }

    // The workbench keys press their buttons in the active window only; Ctrl+F6 and
    // Ctrl+Shift+F6 walk the windows.
    void keysReachTheActiveWindow() {
        unlockAllCiphers();
        m_fixture = std::make_unique<AppFixture>();
        m_fixture->app().newFile();
        mainWindow()->show();
        mainWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
        const QList<QMdiSubWindow*> windows = mainWindow()->mdiArea()->subWindowList();
        QCOMPARE(mainWindow()->activeWorkbenchWindow(), windows.at(1));
        for (gui::WorkbenchView* view :
             {qobject_cast<gui::WorkbenchWindow*>(windows.at(0))->view(),
              qobject_cast<gui::WorkbenchWindow*>(windows.at(1))->view()}) {
            click(view, "radioCaesar");
            setBoxText(view, "editKey", "1");
            click(view, "checkPreserve");
            setBoxText(view, "editPlain", "abc");
        }
        gui::WorkbenchView* active = m_fixture->view();
        child<QWidget>(active, "editKey")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
        // A button's key presses it visibly: the click comes a moment later.
        QTRY_COMPARE(boxText(active, "editCipher"), QStringLiteral("bcd"));
        auto* other = qobject_cast<gui::WorkbenchWindow*>(windows.at(0))->view();
        QCOMPARE(boxText(other, "editCipher"), QString());
        setBoxText(active, "editPlain", {});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
        QTRY_COMPARE(boxText(active, "editPlain"), QStringLiteral("abc"));
        QVERIFY(child<QPushButton>(active, "btnEncrypt")->toolTip().contains(u"Ctrl+E"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ControlModifier);
        QCOMPARE(mainWindow()->activeWorkbenchWindow(), windows.at(0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(mainWindow()->activeWorkbenchWindow(), windows.at(1));
    }

    // Tiles side by side while each still holds the whole form; cascaded windows each show
    // the whole form where the area has room for it.
    void cascadeAndTileLeaveUsableWindows() {
        mainWindow()->showNormal();
        mainWindow()->resize(1900, 1000);
        m_fixture->app().newFile();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        action(mainWindow(), "actionWindowCascade")->trigger();
        QApplication::processEvents();
        const QList<QMdiSubWindow*> windows = mainWindow()->mdiArea()->subWindowList();
        for (QMdiSubWindow* window : windows) {
            auto* view = qobject_cast<gui::WorkbenchWindow*>(window)->view();
            QVERIFY(window->width() >= view->page()->minimumSizeHint().width());
            QVERIFY(!view->horizontalScrollBar()->isVisible());
        }
        QVERIFY(windows.at(0)->pos() != windows.at(1)->pos());
        mainWindow()->resize(1200, 700);
        QApplication::processEvents();
        action(mainWindow(), "actionWindowTile")->trigger();
        QApplication::processEvents();
        // Two side-by-side halves cannot hold the form here: they are cascaded instead.
        QVERIFY(windows.at(0)->geometry().intersects(windows.at(1)->geometry()));
    }

    void tileLaysWindowsSideBySideWhereTheyFit() {
        mainWindow()->showNormal();
        mainWindow()->resize(3200, 1100);
        m_fixture->app().newFile();
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        action(mainWindow(), "actionWindowTile")->trigger();
        const QList<QMdiSubWindow*> windows = mainWindow()->mdiArea()->subWindowList();
        QVERIFY(!windows.at(0)->isMaximized() && !windows.at(1)->isMaximized());
        QVERIFY(!windows.at(0)->geometry().intersects(windows.at(1)->geometry()));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
