// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/ciphendo_app.h"

#include "gui/app/about_dlg.h"
#include "gui/app/child_frame.h"
#include "gui/app/ciphendo_doc.h"
#include "gui/app/main_frame.h"
#include "gui/common/message_box.h"
#include "platform/profile.h"
#include "platform/version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QStatusBar>

#include <cstdio>
#include <cstdlib>

namespace ciphendo::gui {

using namespace Qt::StringLiterals;

// Runs the workbench from its start to its end. InitInstance() reads the command line, makes the
// main frame and opens the first windows. New and Open both end in createDocument(), which records
// the document and gives it a child frame. m_documents holds guarded pointers that turn null when
// a document is deleted; documents() skips those and createDocument() clears them out. Opening a
// file checks that it can be read, but its contents are not loaded.
void CCiphendoApp::setUpIdentity() {
    QCoreApplication::setOrganizationName(QString::fromLatin1(platform::Profile::kOrganization));
    QCoreApplication::setApplicationName(QString::fromLatin1(platform::Profile::kApplication));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(platform::kVersion));
    // Lets the desktop match the windows to the installed ciphendo.desktop and its icon.
    QGuiApplication::setDesktopFileName(u"ciphendo"_s);
}

CCiphendoApp::CCiphendoApp() = default;

CCiphendoApp::~CCiphendoApp() {
    // The windows go first; each tells its document, which then goes too.
    m_mainFrame.reset();
}

QStringList CCiphendoApp::parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(u"A workbench for teaching classical cryptography."_s);
    parser.addHelpOption();
    // Named as the command is typed, like every Linux program's version line, which Qt's own
    // version option would print with the application's display name.
    const QCommandLineOption version({u"v"_s, u"version"_s}, u"Displays version information."_s);
    parser.addOption(version);
    parser.addPositionalArgument(u"files"_s, u"Documents (*.crypt) to open."_s, u"[FILE...]"_s);
    // For --help or an unknown option process() prints its text and ends the program, so the lines
    // below run only for a valid command line.
    parser.process(arguments);
    if (parser.isSet(version)) {
        const QByteArray line = "ciphendo " + QByteArray(platform::kVersion) + '\n';
        // Output is buffered, so a full disk may show only at the flush; the exit code reports
        // success only when both the write and the flush worked.
        const bool written = std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()),
                                         stdout) == static_cast<std::size_t>(line.size()) &&
                             std::fflush(stdout) == 0;
        std::exit(written ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    return parser.positionalArguments();
}

// The command line comes first, so that --version and --help end the program before a window is
// made.
bool CCiphendoApp::InitInstance(const QStringList& arguments) {
    const QStringList files = parseCommandLine(arguments);

    m_mainFrame = std::make_unique<CMainFrame>(*this);
    m_mainFrame->showMaximized();

    if (files.isEmpty()) {
        OnFileNew();
        return true;
    }
    // A file that cannot be read shows its message and the others still open; the program
    // ends only when not one window could be opened.
    for (const QString& file : files)
        openDocumentFile(file);
    return !m_mainFrame->mdiArea()->subWindowList().isEmpty();
}

QList<CCiphendoDoc*> CCiphendoApp::documents() const {
    QList<CCiphendoDoc*> documents;
    for (const QPointer<CCiphendoDoc>& document : m_documents)
        if (document)
            documents.append(document);
    return documents;
}

CCiphendoDoc* CCiphendoApp::createDocument(const QString& title, const QString& path) {
    m_documents.removeAll(nullptr);
    // This object is the parent, so a document still alive at the end is deleted by the QObject
    // destructor, after the windows have gone.
    auto* document = new CCiphendoDoc(title, path, this);
    m_documents.append(document);
    connect(document, &CCiphendoDoc::pathChanged, this,
            [this](const QString& saved) { rememberRecentFile(saved); });
    m_mainFrame->addChildFrame(document);
    return document;
}

void CCiphendoApp::rememberRecentFile(const QString& path) {
    if (const QString problem = m_recentFiles.add(path); !problem.isEmpty())
        m_mainFrame->statusBar()->showMessage(problem, 15000);
}

CCiphendoDoc* CCiphendoApp::OnFileNew() {
    // Counted up before use, so the first title is Ciphendo1. The count never goes down: a closed
    // window's number is not given out again.
    return createDocument(u"Ciphendo%1"_s.arg(++m_untitledCount), {});
}

void CCiphendoApp::OnFileOpen() {
    QFileDialog dialog(m_mainFrame.get(), u"Open"_s, QDir::currentPath(),
                       CCiphendoDoc::kFilter + u";;All Files (*)"_s);
    dialog.setObjectName(u"openDialog"_s);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    openDocumentFile(dialog.selectedFiles().constFirst());
}

CCiphendoDoc* CCiphendoApp::openDocumentFile(const QString& path) {
    // Makes different spellings of a path equal before they are compared: "/home/a/../b/x.crypt"
    // becomes "/home/b/x.crypt". Symbolic links are not followed.
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (CCiphendoDoc* document : documents()) {
        // A document may still be listed after its last window has closed; with no frame to bring
        // forward, the file gets a new window.
        if (document->pathName() == absolute && !document->frames().isEmpty()) {
            m_mainFrame->mdiArea()->setActiveSubWindow(document->frames().constFirst());
            return document;
        }
    }
    // Nothing is read, but the file must be there and readable, as for any document.
    QFile file(absolute);
    if (QFileInfo(absolute).isDir() || !file.open(QIODevice::ReadOnly)) {
        // For a folder the test above stops before open() runs, so file.errorString() would have
        // no reason to give.
        const QString reason =
            QFileInfo(absolute).isDir() ? u"It is a folder."_s : file.errorString();
        // The two-argument arg() fills both places in one pass, so a "%2" within a file name is
        // not taken for a placeholder.
        showAppMessage(m_mainFrame.get(),
                       u"Cannot open %1:\n%2"_s.arg(QDir::toNativeSeparators(absolute), reason));
        return nullptr;
    }
    file.close();
    // Reached only once the file has proved readable, so a failed open does not enter the list.
    rememberRecentFile(absolute);
    return createDocument({}, absolute);
}

bool CCiphendoApp::saveDocument(CCiphendoDoc* document, QWidget* parent) {
    return document->OnFileSave(parent);
}

void CCiphendoApp::OnAppAbout() {
    CAboutDlg dialog(m_mainFrame.get());
    dialog.exec();
}

} // namespace ciphendo::gui
