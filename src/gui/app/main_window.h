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
    WorkbenchWindow* addWorkbenchWindow(Document* document);

    // The document window that commands go to; null when none is open.
    WorkbenchWindow* activeWorkbenchWindow() const;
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
    QAction* makeAction(const char* objectName, const QString& text, const QString& prompt);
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
    QToolBar* m_toolBar = nullptr;
    QMenu* m_menuWindow = nullptr;

    QAction* m_helpExercisesAction = nullptr;
    QAction* m_fileNewAction = nullptr;
    QAction* m_fileOpenAction = nullptr;
    QAction* m_fileCloseAction = nullptr;
    QAction* m_fileSaveAction = nullptr;
    QAction* m_fileSaveAsAction = nullptr;
    QAction* m_fileImportTextAction = nullptr;
    QAction* m_fileExportAction = nullptr;
    QAction* m_filePreferencesAction = nullptr;
    QList<QAction*> m_recentFileActions;
    QAction* m_recentSeparator = nullptr;
    QAction* m_helpAction = nullptr;
    QAction* m_modularArithmeticAction = nullptr;
    QAction* m_modularArithmeticKeyAction = nullptr;
    QAction* m_appExitAction = nullptr;
    QAction* m_viewToolbarAction = nullptr;
    QAction* m_viewStatusBarAction = nullptr;
    QAction* m_windowNewAction = nullptr;
    QAction* m_windowCascadeAction = nullptr;
    QAction* m_windowTileAction = nullptr;
    QAction* m_windowArrangeAction = nullptr;
    QAction* m_resetAllLocksAction = nullptr;
    QAction* m_breakAction = nullptr;
    QAction* m_appAboutAction = nullptr;
    QAction* m_editCutAction = nullptr;
    QAction* m_editCopyAction = nullptr;
    QAction* m_editPasteAction = nullptr;
    QAction* m_filePrintAction = nullptr;
    QAction* m_nextPaneAction = nullptr;
    QAction* m_previousPaneAction = nullptr;
    QAction* m_nextWindowAction = nullptr;
    QAction* m_previousWindowAction = nullptr;
    EditCommands* m_editCommands = nullptr;
};

} // namespace ciphendo::gui
