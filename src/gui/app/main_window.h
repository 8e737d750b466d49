// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMainWindow>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace ciphendo::gui {

class CiphendoApplication;
class Document;
class WorkbenchWindow;
class EditCommands;
class WorkbenchView;

// The main window: menu bar, accelerators, a dockable toolbar, the status bar, and the
// document windows in its client area. It holds no workbench logic: the commands of a
// document window go to the active view and document, and the frame handles only Ctrl+M.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(CiphendoApplication& app, QWidget* parent = nullptr);
    ~MainWindow() override;

    QMdiArea* mdiArea() const { return m_mdiArea; }

    // Opens a new window on the document: maximised, with the view's start state and the
    // document's workbench. Null when the user cancelled while its texts were made ready.
    WorkbenchWindow* addChildFrame(Document* document);

    // The document window that commands go to; null when none is open.
    WorkbenchWindow* activeChildFrame() const;
    WorkbenchView* activeView() const;
    Document* activeDocument() const;

    // Every command's availability, decided in one place.
    void updateMenus();

    // Ctrl+M (32773): the frame's own, so it works with no document window.
    void showModularArithmetic();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QAction* makeAction(int command, const char* objectName, const QString& text,
                        const QString& prompt);
    void createActions();
    void createFileActions();
    void createMenus();
    void createFileMenu();
    void updateRecentFileActions();
    void createHelpMenu();
    void createToolBar();
    void createStatusBar();
    void createWorkingCommand();
    void updateWindowMenu();
    void updateModifiedMark();
    void createEditCommands();
    void createWindowKeys();
    void cascade();
    void tile();

    void closeDocument();
    void save();
    void saveAs();
    void newWindow();
    void arrangeIcons();

    CiphendoApplication& m_app;
    QMdiArea* m_mdiArea;
    QToolBar* m_wndToolBar = nullptr;
    QMenu* m_menuWindow = nullptr;

    QAction* m_actHelpExercises = nullptr;
    QAction* m_actFileNew = nullptr;
    QAction* m_actFileOpen = nullptr;
    QAction* m_actFileClose = nullptr;
    QAction* m_actFileSave = nullptr;
    QAction* m_actFileSaveAs = nullptr;
    QAction* m_actFileImportText = nullptr;
    QAction* m_actFileExport = nullptr;
    QAction* m_actFilePreferences = nullptr;
    QList<QAction*> m_actFileRecent;
    QAction* m_recentSeparator = nullptr;
    QAction* m_actHelp = nullptr;
    QAction* m_actModularArithmetic = nullptr;
    QAction* m_actModularArithmeticKey = nullptr;
    QAction* m_actAppExit = nullptr;
    QAction* m_actViewToolbar = nullptr;
    QAction* m_actViewStatusBar = nullptr;
    QAction* m_actWindowNew = nullptr;
    QAction* m_actWindowCascade = nullptr;
    QAction* m_actWindowTile = nullptr;
    QAction* m_actWindowArrange = nullptr;
    QAction* m_actResetAllLocks = nullptr;
    QAction* m_actBreak = nullptr;
    QAction* m_actAppAbout = nullptr;
    QAction* m_actEditCut = nullptr;
    QAction* m_actEditCopy = nullptr;
    QAction* m_actEditPaste = nullptr;
    QAction* m_actFilePrint = nullptr;
    QAction* m_actNextPane = nullptr;
    QAction* m_actPrevPane = nullptr;
    QAction* m_actNextWindow = nullptr;
    QAction* m_actPrevWindow = nullptr;
    EditCommands* m_editCommands = nullptr;
};

} // namespace ciphendo::gui
