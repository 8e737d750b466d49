// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/main_window.h"

#include "core/workbench/workbench_ids.h"
#include "gui/app/app_commands.h"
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

// Every command is made the same way: caption, the status-bar prompt and tool tip of its
// string ("prompt\ntip"), its command id; the caller adds the shortcut and the handler.
QAction* MainWindow::makeAction(int command, const char* objectName, const QString& text,
                                const QString& prompt) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setProperty("commandId", command);
    if (!prompt.isEmpty()) {
        const qsizetype newline = prompt.indexOf(u'\n');
        action->setStatusTip(prompt.left(newline));
        if (newline >= 0)
            action->setToolTip(prompt.mid(newline + 1));
    }
    return action;
}

void MainWindow::createActions() {
    using namespace commands;

    createFileActions();

    // The menu item only shows "Ctrl+M"; the key itself is the frame's own command below.
    m_actModularArithmetic =
        makeAction(workbench::kCommandModularArithmetic, "actionModularArithmetic",
                   tr("Modular Arithmetic\tCtrl+M"), {});
    m_actModularArithmetic->setIcon(menuIcon("accessories-calculator"));
    connect(m_actModularArithmetic, &QAction::triggered, this, [this] {
        if (WorkbenchView* view = activeView())
            view->showModularArithmetic();
    });

    m_actModularArithmeticKey =
        makeAction(workbench::kCommandModularArithmeticKey, "actionModularArithmeticKey",
                   tr("Modular Arithmetic"), {});
    m_actModularArithmeticKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    connect(m_actModularArithmeticKey, &QAction::triggered, this,
            &MainWindow::showModularArithmetic);

    m_actViewStatusBar = makeAction(kViewStatusBar, "actionViewStatusBar", tr("&Status Bar"),
                                    tr("Show or hide the status bar\nToggle Status Bar"));
    m_actViewStatusBar->setCheckable(true);
    m_actViewStatusBar->setChecked(true);
    connect(m_actViewStatusBar, &QAction::toggled, this,
            [this](bool on) { statusBar()->setVisible(on); });

    m_actWindowNew = makeAction(kWindowNew, "actionWindowNew", tr("&New Window"),
                                tr("Open another window for the active document\nNew Window"));
    m_actWindowNew->setIcon(menuIcon("window-new"));
    connect(m_actWindowNew, &QAction::triggered, this, &MainWindow::newWindow);
    m_actWindowCascade = makeAction(kWindowCascade, "actionWindowCascade", tr("&Cascade"),
                                    tr("Arrange windows so they overlap\nCascade Windows"));
    connect(m_actWindowCascade, &QAction::triggered, this, &MainWindow::cascade);
    m_actWindowTile = makeAction(kWindowTile, "actionWindowTile", tr("&Tile"),
                                 tr("Arrange windows as non-overlapping tiles\nTile Windows"));
    connect(m_actWindowTile, &QAction::triggered, this, &MainWindow::tile);
    m_actWindowArrange = makeAction(kWindowArrange, "actionWindowArrange", tr("&Arrange Icons"),
                                    tr("Arrange icons at the bottom of the window\nArrange Icons"));
    connect(m_actWindowArrange, &QAction::triggered, this, &MainWindow::arrangeIcons);

    m_actResetAllLocks = makeAction(workbench::kCommandResetAllLocks, "actionResetAllLocks",
                                    tr("Reset all locks"), {});
    connect(m_actResetAllLocks, &QAction::triggered, this, [this] {
        if (WorkbenchView* view = activeView())
            view->resetAllLocks();
    });

    m_actBreak = makeAction(workbench::kCommandBreak, "actionBreak", tr("Break…"),
                            tr("Run the selected cipher's solver on the cipher text\nBreak"));
    m_actBreak->setIcon(QIcon::fromTheme(u"system-search"_s,
                                         style()->standardIcon(QStyle::SP_FileDialogContentsView)));
    connect(m_actBreak, &QAction::triggered, this, [this] {
        if (WorkbenchView* view = activeView())
            view->breakCipher();
    });

    m_actAppAbout =
        makeAction(kAppAbout, "actionAppAbout", tr("&About Ciphendo..."),
                   tr("Display program information, version number and copyright\nAbout"));
    m_actAppAbout->setIcon(toolbarIcon(ToolbarImage::About));
    connect(m_actAppAbout, &QAction::triggered, &m_app, &CiphendoApplication::about);

    m_actHelp = makeAction(kHelp, "actionHelpGettingStarted", tr("&Getting Started"),
                           tr("Walk from a cipher text to its plain text, step by step\n"
                              "Getting Started"));
    setStandardShortcut(m_actHelp, QKeySequence::HelpContents, QKeySequence(Qt::Key_F1));
    connect(m_actHelp, &QAction::triggered, &m_app, &CiphendoApplication::showGettingStarted);
    m_actHelpExercises = makeAction(kHelpExercises, "actionHelpExercises", tr("E&xercises..."),
                                    tr("The course, level by level, with the exercises you "
                                       "solved\nExercises"));
    connect(m_actHelpExercises, &QAction::triggered, &m_app, &CiphendoApplication::showExercises);

    // Nothing handles these, so their buttons stay disabled; the text boxes keep their own
    // clipboard keys, which no accelerator overrides.
    m_actEditCut = makeAction(kEditCut, "actionEditCut", tr("Cut"),
                              tr("Cut the selection and put it on the Clipboard\nCut"));
    m_actEditCut->setIcon(toolbarIcon(ToolbarImage::Cut));
    m_actEditCopy = makeAction(kEditCopy, "actionEditCopy", tr("Copy"),
                               tr("Copy the selection and put it on the Clipboard\nCopy"));
    m_actEditCopy->setIcon(toolbarIcon(ToolbarImage::Copy));
    m_actEditPaste = makeAction(kEditPaste, "actionEditPaste", tr("Paste"),
                                tr("Insert Clipboard contents\nPaste"));
    m_actEditPaste->setIcon(toolbarIcon(ToolbarImage::Paste));
    m_actFilePrint = makeAction(kFilePrint, "actionFilePrint", tr("Print"), {});
    m_actFilePrint->setToolTip({});
    m_actFilePrint->setIcon(toolbarIcon(ToolbarImage::Print));

    // There are no split windows, so the pane keys do nothing; they are still taken, as
    // every accelerator of the table is.
    m_actNextPane = makeAction(kNextPane, "actionNextPane", tr("Next Pane"),
                               tr("Switch to the next window pane\nNext Pane"));
    m_actNextPane->setShortcut(QKeySequence(Qt::Key_F6));
    m_actPrevPane = makeAction(kPrevPane, "actionPrevPane", tr("Previous Pane"),
                               tr("Switch back to the previous window pane\nPrevious Pane"));
    m_actPrevPane->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6));

    // The accelerators work whichever bars are shown.
    addActions({m_actFileNew, m_actFileOpen, m_actFileSave, m_actFileSaveAs, m_actAppExit,
                m_actHelp, m_actModularArithmeticKey, m_actNextPane, m_actPrevPane});
}

void MainWindow::createFileActions() {
    using namespace commands;

    m_actFileNew =
        makeAction(kFileNew, "actionFileNew", tr("&New\tCtrl+N"), tr("Create a new document\nNew"));
    m_actFileNew->setIcon(toolbarIcon(ToolbarImage::New));
    m_actFileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(m_actFileNew, &QAction::triggered, &m_app, &CiphendoApplication::newFile);

    m_actFileOpen = makeAction(kFileOpen, "actionFileOpen", tr("&Open..."),
                               tr("Open an existing document\nOpen"));
    m_actFileOpen->setIcon(toolbarIcon(ToolbarImage::Open));
    setStandardShortcut(m_actFileOpen, QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(m_actFileOpen, &QAction::triggered, &m_app, &CiphendoApplication::open);

    m_actFileClose = makeAction(kFileClose, "actionFileClose", tr("&Close"),
                                tr("Close the active document\nClose"));
    m_actFileClose->setIcon(menuIcon("window-close"));
    connect(m_actFileClose, &QAction::triggered, this, &MainWindow::closeDocument);

    m_actFileSave =
        makeAction(kFileSave, "actionFileSave", tr("&Save"), tr("Save the active document\nSave"));
    m_actFileSave->setIcon(toolbarIcon(ToolbarImage::Save));
    setStandardShortcut(m_actFileSave, QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(m_actFileSave, &QAction::triggered, this, &MainWindow::save);

    m_actFileSaveAs = makeAction(kFileSaveAs, "actionFileSaveAs", tr("Save &As..."),
                                 tr("Save the active document with a new name\nSave As"));
    setStandardShortcut(m_actFileSaveAs, QKeySequence::SaveAs,
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(m_actFileSaveAs, &QAction::triggered, this, &MainWindow::saveAs);

    m_actFileImportText = makeAction(
        kFileImportText, "actionFileImportText", tr("&Import Text..."),
        tr("Put a text file into the plain text box, or into the cipher text box when it has "
           "the focus\nImport Text"));
    connect(m_actFileImportText, &QAction::triggered, &m_app, &CiphendoApplication::importText);

    m_actFileExport = makeAction(kFileExport, "actionFileExport", tr("&Export..."),
                                 tr("Write the cipher text, or the analysis when its box has the "
                                    "focus, to a text file\nExport"));
    connect(m_actFileExport, &QAction::triggered, &m_app, &CiphendoApplication::exportText);

    m_actFilePreferences =
        makeAction(kFilePreferences, "actionFilePreferences", tr("Pre&ferences..."),
                   tr("Choose the language of the workbench\nPreferences"));
    m_actFilePreferences->setIcon(menuIcon("preferences-system"));
    m_actFilePreferences->setMenuRole(QAction::PreferencesRole);
    connect(m_actFilePreferences, &QAction::triggered, &m_app,
            &CiphendoApplication::showPreferences);

    for (int i = 0; i < RecentFileList::kSize; ++i) {
        QAction* recent =
            makeAction(kFileMruFirst + i, "actionFileRecent", {}, tr("Open this document"));
        recent->setObjectName(u"actionFileRecent%1"_s.arg(i + 1));
        recent->setVisible(false);
        connect(recent, &QAction::triggered, this,
                [this, recent] { m_app.openRecentFile(recent->data().toString()); });
        m_actFileRecent.append(recent);
    }

    m_actAppExit = makeAction(kAppExit, "actionAppExit", tr("E&xit"),
                              tr("Quit the application; prompts to save documents\nExit"));
    m_actAppExit->setIcon(menuIcon("application-exit"));
    setStandardShortcut(m_actAppExit, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(m_actAppExit, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::createFileMenu() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(u"menuFile"_s);
    file->addAction(m_actFileNew);
    file->addAction(m_actFileOpen);
    file->addAction(m_actFileSave);
    file->addAction(m_actFileSaveAs);
    file->addAction(m_actFileClose);
    file->addSeparator();
    file->addAction(m_actFileImportText);
    file->addAction(m_actFileExport);
    file->addSeparator();
    file->addAction(m_actModularArithmetic);
    file->addAction(m_actFilePreferences);
    m_recentSeparator = file->addSeparator();
    file->addActions(m_actFileRecent);
    file->addSeparator();
    file->addAction(m_actAppExit);
    connect(file, &QMenu::aboutToShow, this, &MainWindow::updateRecentFileActions);
    updateRecentFileActions();
}

// "&1 /home/ana/homework.crypt", newest first; the list shows only while it has entries.
void MainWindow::updateRecentFileActions() {
    const QStringList& files = m_app.recentFiles().files();
    for (qsizetype i = 0; i < m_actFileRecent.size(); ++i) {
        QAction* recent = m_actFileRecent.at(i);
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

    help->addAction(m_actHelp);
    help->addAction(m_actHelpExercises);

    QMenu* examples = help->addMenu(tr("&Examples"));
    examples->setObjectName(u"menuHelpExamples"_s);
    examples->menuAction()->setProperty("commandId", commands::kHelpExamples);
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
    help->addAction(m_actAppAbout);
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
    locks->addAction(m_actResetAllLocks);

    createHelpMenu();
}

void MainWindow::createToolBar() {
    m_wndToolBar = new QToolBar(tr("Standard"), this);
    m_wndToolBar->setObjectName(u"toolBar"_s);
    m_wndToolBar->setIconSize(kToolbarImageSize);
    m_wndToolBar->setMovable(true);
    m_wndToolBar->setFloatable(true);
    m_wndToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_wndToolBar->addAction(m_actFileNew);
    m_wndToolBar->addAction(m_actFileOpen);
    m_wndToolBar->addAction(m_actFileSave);
    m_wndToolBar->addSeparator();
    m_wndToolBar->addAction(m_actEditCut);
    m_wndToolBar->addAction(m_actEditCopy);
    m_wndToolBar->addAction(m_actEditPaste);
    m_wndToolBar->addSeparator();
    m_wndToolBar->addAction(m_actFilePrint);
    m_wndToolBar->addAction(m_actAppAbout);
    m_wndToolBar->addSeparator();
    m_wndToolBar->addAction(m_actBreak);
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);

    // The toolbar's own toggle stays checked in step when the bar is closed while floating.
    m_actViewToolbar = m_wndToolBar->toggleViewAction();
    m_actViewToolbar->setObjectName(u"actionViewToolbar"_s);
    m_actViewToolbar->setProperty("commandId", commands::kViewToolbar);
    m_actViewToolbar->setText(tr("&Toolbar"));
    m_actViewToolbar->setStatusTip(tr("Show or hide the toolbar"));
    m_actViewToolbar->setToolTip(tr("Toggle ToolBar"));

    QMenu* view = menuBar()->findChild<QMenu*>(u"menuView"_s);
    view->addAction(m_actViewToolbar);
    view->addAction(m_actViewStatusBar);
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
    const auto follow = [this, action] { action->setEnabled(activeChildFrame() != nullptr); };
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

WorkbenchWindow* MainWindow::addChildFrame(Document* document) {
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
WorkbenchWindow* MainWindow::activeChildFrame() const {
    return qobject_cast<WorkbenchWindow*>(m_mdiArea->currentSubWindow());
}

WorkbenchView* MainWindow::activeView() const {
    WorkbenchWindow* frame = activeChildFrame();
    return frame != nullptr ? frame->view() : nullptr;
}

Document* MainWindow::activeDocument() const {
    WorkbenchWindow* frame = activeChildFrame();
    return frame != nullptr ? frame->document() : nullptr;
}

void MainWindow::updateMenus() {
    const bool hasDocument = activeChildFrame() != nullptr;
    updateModifiedMark();
    // Handled by the document and the view, so only while a document window is active.
    for (QAction* action :
         {m_actFileClose, m_actFileSave, m_actFileSaveAs, m_actFileImportText, m_actFileExport})
        action->setEnabled(hasDocument);
    m_actModularArithmetic->setEnabled(hasDocument);
    m_actResetAllLocks->setEnabled(hasDocument);
    m_actBreak->setEnabled(hasDocument);
    // The Window menu belongs to the menu of a document window only.
    m_menuWindow->menuAction()->setVisible(hasDocument);
    for (QAction* action :
         {m_actWindowNew, m_actWindowCascade, m_actWindowTile, m_actWindowArrange})
        action->setEnabled(hasDocument);
    m_editCommands->setActiveView(activeView());
}

// Cut, Copy and Paste act on the focused box, on the toolbar and in an Edit menu after File;
// Print previews the focused box or the analysis report.
void MainWindow::createEditCommands() {
    m_actEditCut->setText(tr("Cu&t"));
    m_actEditCut->setShortcuts(QKeySequence::Cut);
    m_actEditCopy->setText(tr("&Copy"));
    m_actEditCopy->setShortcuts(QKeySequence::Copy);
    m_actEditPaste->setText(tr("&Paste"));
    m_actEditPaste->setShortcuts(QKeySequence::Paste);
    m_actFilePrint->setText(tr("&Print..."));
    m_actFilePrint->setShortcuts(QKeySequence::Print);
    m_actFilePrint->setStatusTip(tr("Print the focused box, or the analysis report"));
    m_actFilePrint->setToolTip(tr("Print"));
    addAction(m_actFilePrint);
    m_editCommands =
        new EditCommands(this, m_actEditCut, m_actEditCopy, m_actEditPaste, m_actFilePrint);

    auto* edit = new QMenu(tr("&Edit"), menuBar());
    edit->setObjectName(u"menuEdit"_s);
    edit->addActions({m_actEditCut, m_actEditCopy, m_actEditPaste});
    edit->addSeparator();
    edit->addAction(m_actFilePrint);
    QMenu* file = menuBar()->findChild<QMenu*>(u"menuFile"_s);
    const QList<QAction*> menus = menuBar()->actions();
    const qsizetype after = menus.indexOf(file->menuAction()) + 1;
    menuBar()->insertMenu(after < menus.size() ? menus.at(after) : nullptr, edit);
}

// Ctrl+F6 and Ctrl+Shift+F6 walk the document windows, as Ctrl+Tab does.
void MainWindow::createWindowKeys() {
    m_actNextWindow = new QAction(tr("Next Window"), this);
    m_actNextWindow->setObjectName(u"actionNextWindow"_s);
    m_actNextWindow->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F6));
    connect(m_actNextWindow, &QAction::triggered, m_mdiArea, &QMdiArea::activateNextSubWindow);
    m_actPrevWindow = new QAction(tr("Previous Window"), this);
    m_actPrevWindow->setObjectName(u"actionPreviousWindow"_s);
    m_actPrevWindow->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6));
    connect(m_actPrevWindow, &QAction::triggered, m_mdiArea, &QMdiArea::activatePreviousSubWindow);
    addActions({m_actNextWindow, m_actPrevWindow});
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
    const WorkbenchWindow* frame = activeChildFrame();
    setWindowModified(frame != nullptr && frame->isModified());
}

void MainWindow::updateWindowMenu() {
    m_menuWindow->clear();
    m_menuWindow->addAction(m_actWindowNew);
    m_menuWindow->addAction(m_actWindowCascade);
    m_menuWindow->addAction(m_actWindowTile);
    m_menuWindow->addAction(m_actWindowArrange);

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
    if (WorkbenchWindow* frame = activeChildFrame();
        frame != nullptr && frame->document() != nullptr)
        frame->document()->save(frame);
}

void MainWindow::saveAs() {
    if (WorkbenchWindow* frame = activeChildFrame();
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
    if (!WorkbenchWindow::closeFrames(frames)) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// A second, independent workbench on the same document.
void MainWindow::newWindow() {
    if (Document* document = activeDocument())
        addChildFrame(document);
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
