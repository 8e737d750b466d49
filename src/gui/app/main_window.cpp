// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/main_window.h"

#include "gui/app/ciphendo_application.h"
#include "gui/app/document.h"
#include "gui/app/edit_commands.h"
#include "gui/app/keyboard_lock_indicators.h"
#include "gui/app/toolbar_images.h"
#include "gui/app/workbench_window.h"
#include "gui/common/window_title.h"
#include "gui/modarith/open_mod_arith.h"
#include "gui/workbench/exercise_bar.h"
#include "gui/workbench/workbench_view.h"
#include "gui/workbench/working_dialog.h"
#include "platform/native_path.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace ciphendo::gui {

using namespace Qt::StringLiterals;

namespace {

QStringList localFiles(const QMimeData* mime) {
    QStringList files;
    if (mime == nullptr)
        return files;
    for (const QUrl& url : mime->urls()) {
        if (!url.isLocalFile())
            continue;
        // The bytes of the name, as the file manager percent-encoded them: toLocalFile()
        // would turn those of a name that is not valid UTF-8 into U+FFFD.
        const QByteArray native =
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        files.append(platform::pathFromNative(native));
    }
    return files;
}

// The platform's own key for a standard command, or the usual one where it has none (the
// Windows scheme knows no Save As or Quit key).
void setStandardShortcut(QAction* action, QKeySequence::StandardKey key,
                         const QKeySequence& usual) {
    const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty())
        action->setShortcut(usual);
    else
        action->setShortcuts(keys);
}

} // namespace

MainWindow::MainWindow(CiphendoApplication& app, QWidget* parent)
    : QMainWindow(parent), m_app(app), m_mdiArea(new QMdiArea(this)) {
    setObjectName(u"mainFrame"_s);
    // A maximised document window adds " - [its title]" itself, as MDI frames always have.
    setWindowTitle(u"Ciphendo"_s);
    setWindowIcon(appIcon());
    setAcceptDrops(true);
    setDockOptions(dockOptions() | QMainWindow::AnimatedDocks);

    m_mdiArea->setObjectName(u"mdiArea"_s);
    m_mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdiArea);

    createActions();
    createMenus();
    createToolBar();
    createStatusBar();
    createEditCommands();
    createWindowKeys();
    createWorkingCommand();

    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &MainWindow::updateMenus);
    updateMenus();
}

// QWidget's destructor deletes the MDI area after this class is gone, and the area says
// goodbye with subWindowActivated(nullptr): without this, updateMenus() and every command
// that follows the active window (whatever object holds the connection) would run on a
// half-destroyed frame. The edit commands follow the focus, which moves while the windows
// go: they go first.
MainWindow::~MainWindow() {
    delete m_editCommands;
    disconnect(m_mdiArea, &QMdiArea::subWindowActivated, nullptr, nullptr);
}

// Every command is made the same way: its objectName, caption, and the status-bar prompt and
// tool tip of its string ("prompt\ntip"); the caller adds the shortcut and the handler.
QAction* MainWindow::makeAction(const char* objectName, const QString& text,
                                const QString& prompt) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(objectName));
    if (!prompt.isEmpty()) {
        const qsizetype newline = prompt.indexOf(u'\n');
        action->setStatusTip(prompt.left(newline));
        if (newline >= 0)
            action->setToolTip(prompt.mid(newline + 1));
    }
    return action;
}

void MainWindow::createActions() {
    createFileActions();

    // The menu item only shows "Ctrl+M"; the key itself is the frame's own command below.
    m_modularArithmeticAction =
        makeAction("actionModularArithmetic", tr("Modular Arithmetic\tCtrl+M"), {});
    m_modularArithmeticAction->setIcon(menuIcon("accessories-calculator"));
    connect(m_modularArithmeticAction, &QAction::triggered, this, [this] {
        if (WorkbenchView* view = activeView())
            view->showModularArithmetic();
    });

    m_modularArithmeticKeyAction =
        makeAction("actionModularArithmeticKey", tr("Modular Arithmetic"), {});
    m_modularArithmeticKeyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(m_modularArithmeticKeyAction, &QAction::triggered, this,
            &MainWindow::showModularArithmetic);

    m_viewStatusBarAction = makeAction("actionViewStatusBar", tr("&Status Bar"),
                                       tr("Show or hide the status bar\nToggle Status Bar"));
    m_viewStatusBarAction->setCheckable(true);
    m_viewStatusBarAction->setChecked(true);
    connect(m_viewStatusBarAction, &QAction::toggled, this,
            [this](bool on) { statusBar()->setVisible(on); });

    m_windowNewAction = makeAction("actionWindowNew", tr("&New Window"),
                                   tr("Open another window for the active document\nNew Window"));
    m_windowNewAction->setIcon(menuIcon("window-new"));
    connect(m_windowNewAction, &QAction::triggered, this, &MainWindow::newWindow);
    m_windowCascadeAction = makeAction("actionWindowCascade", tr("&Cascade"),
                                       tr("Arrange windows so they overlap\nCascade Windows"));
    connect(m_windowCascadeAction, &QAction::triggered, this, &MainWindow::cascade);
    m_windowTileAction = makeAction("actionWindowTile", tr("&Tile"),
                                    tr("Arrange windows as non-overlapping tiles\nTile Windows"));
    connect(m_windowTileAction, &QAction::triggered, this, &MainWindow::tile);
    m_windowArrangeAction =
        makeAction("actionWindowArrange", tr("&Arrange Icons"),
                   tr("Arrange icons at the bottom of the window\nArrange Icons"));
    connect(m_windowArrangeAction, &QAction::triggered, this, &MainWindow::arrangeIcons);

    m_resetAllLocksAction = makeAction("actionResetAllLocks", tr("Reset all locks"), {});
    connect(m_resetAllLocksAction, &QAction::triggered, this, [this] {
        if (WorkbenchView* view = activeView())
            view->resetAllLocks();
    });

    m_breakAction = makeAction("actionBreak", tr("Break…"),
                               tr("Run the selected cipher's solver on the cipher text\nBreak"));
    m_breakAction->setIcon(QIcon::fromTheme(
        u"system-search"_s, style()->standardIcon(QStyle::SP_FileDialogContentsView)));
    connect(m_breakAction, &QAction::triggered, this, [this] {
        if (WorkbenchView* view = activeView())
            view->breakCipher();
    });

    m_appAboutAction =
        makeAction("actionAppAbout", tr("&About Ciphendo..."),
                   tr("Display program information, version number and copyright\nAbout"));
    m_appAboutAction->setIcon(toolbarIcon(ToolbarImage::About));
    connect(m_appAboutAction, &QAction::triggered, &m_app, &CiphendoApplication::about);

    m_helpAction = makeAction("actionHelpGettingStarted", tr("&Getting Started"),
                              tr("Walk from a cipher text to its plain text, step by step\n"
                                 "Getting Started"));
    setStandardShortcut(m_helpAction, QKeySequence::HelpContents, QKeySequence(Qt::Key_F1));
    connect(m_helpAction, &QAction::triggered, &m_app, &CiphendoApplication::showGettingStarted);
    m_helpExercisesAction = makeAction("actionHelpExercises", tr("E&xercises..."),
                                       tr("The course, level by level, with the exercises you "
                                          "solved\nExercises"));
    connect(m_helpExercisesAction, &QAction::triggered, &m_app,
            &CiphendoApplication::showExercises);

    // Nothing handles these, so their buttons stay disabled; the text boxes keep their own
    // clipboard keys, which no accelerator overrides.
    m_editCutAction = makeAction("actionEditCut", tr("Cut"),
                                 tr("Cut the selection and put it on the Clipboard\nCut"));
    m_editCutAction->setIcon(toolbarIcon(ToolbarImage::Cut));
    m_editCopyAction = makeAction("actionEditCopy", tr("Copy"),
                                  tr("Copy the selection and put it on the Clipboard\nCopy"));
    m_editCopyAction->setIcon(toolbarIcon(ToolbarImage::Copy));
    m_editPasteAction =
        makeAction("actionEditPaste", tr("Paste"), tr("Insert Clipboard contents\nPaste"));
    m_editPasteAction->setIcon(toolbarIcon(ToolbarImage::Paste));
    m_filePrintAction = makeAction("actionFilePrint", tr("Print"), {});
    m_filePrintAction->setToolTip({});
    m_filePrintAction->setIcon(toolbarIcon(ToolbarImage::Print));

    // There are no split windows, so the pane keys do nothing; they are still taken, as
    // every accelerator of the table is.
    m_nextPaneAction = makeAction("actionNextPane", tr("Next Pane"),
                                  tr("Switch to the next window pane\nNext Pane"));
    m_nextPaneAction->setShortcut(QKeySequence(Qt::Key_F6));
    m_previousPaneAction = makeAction("actionPrevPane", tr("Previous Pane"),
                                      tr("Switch back to the previous window pane\nPrevious Pane"));
    m_previousPaneAction->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6));

    // The accelerators work whichever bars are shown.
    addActions({m_fileNewAction, m_fileOpenAction, m_fileSaveAction, m_fileSaveAsAction,
                m_appExitAction, m_helpAction, m_modularArithmeticKeyAction, m_nextPaneAction,
                m_previousPaneAction});
}

void MainWindow::createFileActions() {
    m_fileNewAction =
        makeAction("actionFileNew", tr("&New\tCtrl+N"), tr("Create a new document\nNew"));
    m_fileNewAction->setIcon(toolbarIcon(ToolbarImage::New));
    m_fileNewAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(m_fileNewAction, &QAction::triggered, &m_app, &CiphendoApplication::newFile);

    m_fileOpenAction =
        makeAction("actionFileOpen", tr("&Open..."), tr("Open an existing document\nOpen"));
    m_fileOpenAction->setIcon(toolbarIcon(ToolbarImage::Open));
    setStandardShortcut(m_fileOpenAction, QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(m_fileOpenAction, &QAction::triggered, &m_app, &CiphendoApplication::open);

    m_fileCloseAction =
        makeAction("actionFileClose", tr("&Close"), tr("Close the active document\nClose"));
    m_fileCloseAction->setIcon(menuIcon("window-close"));
    connect(m_fileCloseAction, &QAction::triggered, this, &MainWindow::closeDocument);

    m_fileSaveAction =
        makeAction("actionFileSave", tr("&Save"), tr("Save the active document\nSave"));
    m_fileSaveAction->setIcon(toolbarIcon(ToolbarImage::Save));
    setStandardShortcut(m_fileSaveAction, QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(m_fileSaveAction, &QAction::triggered, this, &MainWindow::save);

    m_fileSaveAsAction = makeAction("actionFileSaveAs", tr("Save &As..."),
                                    tr("Save the active document with a new name\nSave As"));
    setStandardShortcut(m_fileSaveAsAction, QKeySequence::SaveAs,
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(m_fileSaveAsAction, &QAction::triggered, this, &MainWindow::saveAs);

    m_fileImportTextAction = makeAction(
        "actionFileImportText", tr("&Import Text..."),
        tr("Put a text file into the plain text box, or into the cipher text box when it has "
           "the focus\nImport Text"));
    connect(m_fileImportTextAction, &QAction::triggered, &m_app, &CiphendoApplication::importText);

    m_fileExportAction =
        makeAction("actionFileExport", tr("&Export..."),
                   tr("Write the cipher text, or the analysis when its box has the "
                      "focus, to a text file\nExport"));
    connect(m_fileExportAction, &QAction::triggered, &m_app, &CiphendoApplication::exportText);

    m_filePreferencesAction = makeAction("actionFilePreferences", tr("Pre&ferences..."),
                                         tr("Choose the language of the workbench\nPreferences"));
    m_filePreferencesAction->setIcon(menuIcon("preferences-system"));
    m_filePreferencesAction->setMenuRole(QAction::PreferencesRole);
    connect(m_filePreferencesAction, &QAction::triggered, &m_app,
            &CiphendoApplication::showPreferences);

    for (int i = 0; i < RecentFileList::kSize; ++i) {
        QAction* recent = makeAction("actionFileRecent", {}, tr("Open this document"));
        recent->setObjectName(u"actionFileRecent%1"_s.arg(i + 1));
        recent->setVisible(false);
        connect(recent, &QAction::triggered, this,
                [this, recent] { m_app.openRecentFile(recent->data().toString()); });
        m_recentFileActions.append(recent);
    }

    m_appExitAction = makeAction("actionAppExit", tr("E&xit"),
                                 tr("Quit the application; prompts to save documents\nExit"));
    m_appExitAction->setIcon(menuIcon("application-exit"));
    setStandardShortcut(m_appExitAction, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(m_appExitAction, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::createFileMenu() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(u"menuFile"_s);
    file->addAction(m_fileNewAction);
    file->addAction(m_fileOpenAction);
    file->addAction(m_fileSaveAction);
    file->addAction(m_fileSaveAsAction);
    file->addAction(m_fileCloseAction);
    file->addSeparator();
    file->addAction(m_fileImportTextAction);
    file->addAction(m_fileExportAction);
    file->addSeparator();
    file->addAction(m_modularArithmeticAction);
    file->addAction(m_filePreferencesAction);
    m_recentSeparator = file->addSeparator();
    file->addActions(m_recentFileActions);
    file->addSeparator();
    file->addAction(m_appExitAction);
    connect(file, &QMenu::aboutToShow, this, &MainWindow::updateRecentFileActions);
    updateRecentFileActions();
}

// "&1 /home/ana/homework.crypt", newest first; the list shows only while it has entries.
void MainWindow::updateRecentFileActions() {
    const QStringList& files = m_app.recentFiles().files();
    for (qsizetype i = 0; i < m_recentFileActions.size(); ++i) {
        QAction* recent = m_recentFileActions.at(i);
        recent->setVisible(i < files.size());
        if (i >= files.size())
            continue;
        QString shown = QDir::toNativeSeparators(files.at(i));
        shown.replace(u'&', u"&&"_s);
        recent->setText(u"&%1 %2"_s.arg(i + 1).arg(shown));
        recent->setData(files.at(i));
    }
    m_recentSeparator->setVisible(!files.isEmpty());
}

void MainWindow::createHelpMenu() {
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(u"menuHelp"_s);

    help->addAction(m_helpAction);
    help->addAction(m_helpExercisesAction);

    QMenu* examples = help->addMenu(tr("&Examples"));
    examples->setObjectName(u"menuHelpExamples"_s);
    examples->menuAction()->setStatusTip(tr("Open an example exercise"));
    const QStringList files = CiphendoApplication::exampleFiles();
    for (const QString& path : files) {
        QString name = QFileInfo(path).completeBaseName();
        name.replace(u'&', u"&&"_s);
        QAction* example = examples->addAction(name);
        example->setStatusTip(tr("Open this example exercise"));
        connect(example, &QAction::triggered, this, [this, path] { m_app.openExample(path); });
    }
    examples->menuAction()->setEnabled(!files.isEmpty());

    help->addSeparator();
    help->addAction(m_appAboutAction);
}

void MainWindow::createMenus() {
    createFileMenu();

    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->setObjectName(u"menuView"_s);
    // The toolbar's own toggle action is added once the toolbar exists.

    m_menuWindow = menuBar()->addMenu(tr("&Window"));
    m_menuWindow->setObjectName(u"menuWindow"_s);
    connect(m_menuWindow, &QMenu::aboutToShow, this, &MainWindow::updateWindowMenu);
    updateWindowMenu();

    QMenu* locks = menuBar()->addMenu(tr("Reset Locks"));
    locks->setObjectName(u"menuResetLocks"_s);
    locks->addAction(m_resetAllLocksAction);

    createHelpMenu();
}

void MainWindow::createToolBar() {
    m_toolBar = new QToolBar(tr("Standard"), this);
    m_toolBar->setObjectName(u"toolBar"_s);
    m_toolBar->setIconSize(kToolbarImageSize);
    m_toolBar->setMovable(true);
    m_toolBar->setFloatable(true);
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_toolBar->addAction(m_fileNewAction);
    m_toolBar->addAction(m_fileOpenAction);
    m_toolBar->addAction(m_fileSaveAction);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_editCutAction);
    m_toolBar->addAction(m_editCopyAction);
    m_toolBar->addAction(m_editPasteAction);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_filePrintAction);
    m_toolBar->addAction(m_appAboutAction);
    m_toolBar->addSeparator();
    m_toolBar->addAction(m_breakAction);
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    // The toolbar's own toggle stays checked in step when the bar is closed while floating.
    m_viewToolbarAction = m_toolBar->toggleViewAction();
    m_viewToolbarAction->setObjectName(u"actionViewToolbar"_s);
    m_viewToolbarAction->setText(tr("&Toolbar"));
    m_viewToolbarAction->setStatusTip(tr("Show or hide the toolbar"));
    m_viewToolbarAction->setToolTip(tr("Toggle ToolBar"));

    QMenu* view = menuBar()->findChild<QMenu*>(u"menuView"_s);
    view->addAction(m_viewToolbarAction);
    view->addAction(m_viewStatusBarAction);
}

// View > Show Working (F9): the selected cipher of the active window, step by step. Its own
// function and its own enabling, beside the other commands.
void MainWindow::createWorkingCommand() {
    auto* action = new QAction(tr("Show &Working"), this);
    action->setObjectName(u"actionShowWorking"_s);
    action->setShortcut(QKeySequence(Qt::Key_F9));
    action->setStatusTip(tr("Watch the selected cipher work, letter by letter"));
    action->setToolTip(tr("Show Working (F9)"));
    connect(action, &QAction::triggered, this, [this] {
        if (WorkbenchView* view = activeView())
            WorkingDialog::showFor(view);
    });
    const auto follow = [this, action] { action->setEnabled(activeWorkbenchWindow() != nullptr); };
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, follow);
    follow();
    addAction(action);
    QMenu* view = menuBar()->findChild<QMenu*>(u"menuView"_s);
    view->addSeparator();
    view->addAction(action);
}

void MainWindow::createStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(u"statusBar"_s);
    // Prompts are temporary messages over this label; when they go, "Ready" shows again.
    auto* ready = new QLabel(tr("Ready"), bar);
    ready->setObjectName(u"statusReady"_s);
    bar->addWidget(ready, 1);
    new KeyboardLockIndicators(bar);
}

WorkbenchWindow* MainWindow::addWorkbenchWindow(Document* document) {
    auto* frame = new WorkbenchWindow(document);
    m_mdiArea->addSubWindow(frame);
    frame->view()->initialize();
    // A new window shows what the document holds: its file's workbench, or an empty one.
    // Cancelled while long texts were made ready, the window goes again, before it shows.
    if (!frame->setContents(document->contents())) {
        frame->setModified(false); // holds nothing of the user's yet
        frame->close();
        updateMenus();
        return nullptr;
    }
    connect(frame, &WorkbenchWindow::modifiedChanged, this, &MainWindow::updateModifiedMark);
    frame->showMaximized();
    m_mdiArea->setActiveSubWindow(frame);
    updateMenus();
    return frame;
}

// The current window rather than the active one: QMdiArea reports no active window while
// another top-level window (a dialog, a menu) has the focus.
WorkbenchWindow* MainWindow::activeWorkbenchWindow() const {
    return qobject_cast<WorkbenchWindow*>(m_mdiArea->currentSubWindow());
}

WorkbenchView* MainWindow::activeView() const {
    WorkbenchWindow* frame = activeWorkbenchWindow();
    return frame != nullptr ? frame->view() : nullptr;
}

Document* MainWindow::activeDocument() const {
    WorkbenchWindow* frame = activeWorkbenchWindow();
    return frame != nullptr ? frame->document() : nullptr;
}

void MainWindow::updateMenus() {
    const bool hasDocument = activeWorkbenchWindow() != nullptr;
    updateModifiedMark();
    // Handled by the document and the view, so only while a document window is active.
    for (QAction* action : {m_fileCloseAction, m_fileSaveAction, m_fileSaveAsAction,
                            m_fileImportTextAction, m_fileExportAction})
        action->setEnabled(hasDocument);
    m_modularArithmeticAction->setEnabled(hasDocument);
    m_resetAllLocksAction->setEnabled(hasDocument);
    m_breakAction->setEnabled(hasDocument);
    // The Window menu belongs to the menu of a document window only.
    m_menuWindow->menuAction()->setVisible(hasDocument);
    for (QAction* action :
         {m_windowNewAction, m_windowCascadeAction, m_windowTileAction, m_windowArrangeAction})
        action->setEnabled(hasDocument);
    m_editCommands->setActiveView(activeView());
}

// Cut, Copy and Paste act on the focused box, on the toolbar and in an Edit menu after File;
// Print previews the focused box or the analysis report.
void MainWindow::createEditCommands() {
    m_editCutAction->setText(tr("Cu&t"));
    m_editCutAction->setShortcuts(QKeySequence::Cut);
    m_editCopyAction->setText(tr("&Copy"));
    m_editCopyAction->setShortcuts(QKeySequence::Copy);
    m_editPasteAction->setText(tr("&Paste"));
    m_editPasteAction->setShortcuts(QKeySequence::Paste);
    m_filePrintAction->setText(tr("&Print..."));
    m_filePrintAction->setShortcuts(QKeySequence::Print);
    m_filePrintAction->setStatusTip(tr("Print the focused box, or the analysis report"));
    m_filePrintAction->setToolTip(tr("Print"));
    addAction(m_filePrintAction);
    m_editCommands = new EditCommands(this, m_editCutAction, m_editCopyAction, m_editPasteAction,
                                      m_filePrintAction);

    auto* edit = new QMenu(tr("&Edit"), menuBar());
    edit->setObjectName(u"menuEdit"_s);
    edit->addActions({m_editCutAction, m_editCopyAction, m_editPasteAction});
    edit->addSeparator();
    edit->addAction(m_filePrintAction);
    QMenu* file = menuBar()->findChild<QMenu*>(u"menuFile"_s);
    const QList<QAction*> menus = menuBar()->actions();
    const qsizetype after = menus.indexOf(file->menuAction()) + 1;
    menuBar()->insertMenu(after < menus.size() ? menus.at(after) : nullptr, edit);
}

// Ctrl+F6 and Ctrl+Shift+F6 walk the document windows, as Ctrl+Tab does.
void MainWindow::createWindowKeys() {
    m_nextWindowAction = new QAction(tr("Next Window"), this);
    m_nextWindowAction->setObjectName(u"actionNextWindow"_s);
    m_nextWindowAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F6));
    connect(m_nextWindowAction, &QAction::triggered, m_mdiArea, &QMdiArea::activateNextSubWindow);
    m_previousWindowAction = new QAction(tr("Previous Window"), this);
    m_previousWindowAction->setObjectName(u"actionPreviousWindow"_s);
    m_previousWindowAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6));
    connect(m_previousWindowAction, &QAction::triggered, m_mdiArea,
            &QMdiArea::activatePreviousSubWindow);
    addActions({m_nextWindowAction, m_previousWindowAction});
}

// The size a document window needs to show its whole form unscrolled: the form's minimum
// and the window's own frame around it.
QSize formRoom(const QMdiSubWindow* window) {
    const auto* frame = qobject_cast<const WorkbenchWindow*>(window);
    if (frame == nullptr || frame->widget() == nullptr)
        return window->minimumSizeHint();
    const QSize chrome = window->size() - frame->widget()->size();
    // An exercise's bar stands above the form, inside the window.
    const QWidget* bar = frame->exerciseBar();
    const QSize above(0, bar->isHidden() ? 0 : bar->sizeHint().height());
    return frame->view()->page()->minimumSizeHint() + above + chrome.expandedTo(QSize(0, 0));
}

// Each window steps down and right from the last, as large as the area leaves it, so that
// every one shows the whole form (or as much as the area has room for) with its title bar
// in reach.
void MainWindow::cascade() {
    const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList();
    if (windows.isEmpty())
        return;
    const QSize area = m_mdiArea->viewport()->size();
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.first());
    const int steps = static_cast<int>(std::min<qsizetype>(windows.size(), 8)) - 1;
    QSize size = area - QSize(step * steps, step * steps);
    size = size.expandedTo(formRoom(windows.first())).boundedTo(area);
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* window = windows.at(i);
        if (window->isMinimized() || window->isMaximized())
            window->showNormal();
        const int offset = step * static_cast<int>(i % (steps + 1));
        window->setGeometry(QRect(QPoint(offset, offset), size));
        window->raise();
    }
    m_mdiArea->setActiveSubWindow(m_mdiArea->currentSubWindow());
}

// Side-by-side tiles while each still holds the whole form; with more windows than the
// area has room for, the windows are cascaded instead, each then big enough to use.
void MainWindow::tile() {
    const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList();
    if (windows.isEmpty())
        return;
    m_mdiArea->tileSubWindows();
    for (QMdiSubWindow* window : windows) {
        const QSize need = formRoom(window);
        if (window->width() < need.width() || window->height() < need.height()) {
            cascade();
            return;
        }
    }
}

// The caption of a maximised document window, "Ciphendo - [Ciphendo1[*]]", shows the
// asterisk by the main window's own modified flag: it follows the active document window.
void MainWindow::updateModifiedMark() {
    const WorkbenchWindow* frame = activeWorkbenchWindow();
    setWindowModified(frame != nullptr && frame->isModified());
}

void MainWindow::updateWindowMenu() {
    m_menuWindow->clear();
    m_menuWindow->addAction(m_windowNewAction);
    m_menuWindow->addAction(m_windowCascadeAction);
    m_menuWindow->addAction(m_windowTileAction);
    m_menuWindow->addAction(m_windowArrangeAction);

    const QList<QMdiSubWindow*> windows = m_mdiArea->subWindowList();
    if (windows.isEmpty())
        return;
    m_menuWindow->addSeparator();
    auto* group = new QActionGroup(m_menuWindow);
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* window = windows.at(i);
        const QString number = i < 9 ? u"&%1 "_s.arg(i + 1) : u"%1 "_s.arg(i + 1);
        QString title = shownWindowTitle(window);
        title.replace(u'&', u"&&"_s);
        QAction* item = m_menuWindow->addAction(number + title);
        item->setObjectName(u"actionWindowItem%1"_s.arg(i + 1));
        item->setCheckable(true);
        item->setChecked(window == m_mdiArea->currentSubWindow());
        item->setActionGroup(group);
        connect(item, &QAction::triggered, m_mdiArea,
                [this, window] { m_mdiArea->setActiveSubWindow(window); });
    }
}

void MainWindow::showModularArithmetic() {
    openModularArithmetic(this);
}

void MainWindow::closeDocument() {
    if (Document* document = activeDocument())
        document->closeWindows();
}

// Save and Save As write the active window: each window on a document is a workbench of
// its own.
void MainWindow::save() {
    if (WorkbenchWindow* frame = activeWorkbenchWindow();
        frame != nullptr && frame->document() != nullptr)
        frame->document()->save(frame);
}

void MainWindow::saveAs() {
    if (WorkbenchWindow* frame = activeWorkbenchWindow();
        frame != nullptr && frame->document() != nullptr)
        frame->document()->saveAs(frame);
}

// Every changed document window asks before the program ends; Cancel in any of them keeps
// the program and all its windows open.
void MainWindow::closeEvent(QCloseEvent* event) {
    QList<WorkbenchWindow*> frames;
    for (QMdiSubWindow* window : m_mdiArea->subWindowList())
        if (auto* frame = qobject_cast<WorkbenchWindow*>(window))
            frames.append(frame);
    if (!WorkbenchWindow::closeAll(frames)) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// A second, independent workbench on the same document.
void MainWindow::newWindow() {
    if (Document* document = activeDocument())
        addWorkbenchWindow(document);
}

// Minimised windows line up along the bottom edge, left to right.
void MainWindow::arrangeIcons() {
    const QRect area = m_mdiArea->viewport()->rect();
    int x = 0;
    int y = area.bottom();
    for (QMdiSubWindow* window : m_mdiArea->subWindowList()) {
        if (!window->isMinimized())
            continue;
        const QSize size = window->size();
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
            y -= size.height();
        }
        window->move(x, y - size.height() + 1);
        x += size.width();
    }
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QStringList files = localFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    for (const QString& file : files)
        m_app.openDocumentFile(file);
}

} // namespace ciphendo::gui
