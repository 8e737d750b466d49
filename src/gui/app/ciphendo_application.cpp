// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/ciphendo_application.h"
#include "gui/app/exercises_dialog.h"
#include "gui/common/focus_style.h"
#include "gui/common/window_placement.h"

#include "core/analysis/messages.h"
#include "core/workbench/workbench_controls.h"
#include "gui/app/about_dialog.h"
#include "gui/app/document.h"
#include "gui/app/getting_started_dialog.h"
#include "gui/app/main_window.h"
#include "gui/app/preferences_dialog.h"
#include "gui/app/workbench_window.h"
#include "gui/common/message_box.h"
#include "gui/workbench/workbench_view.h"
#include "platform/crypt_document.h"
#include "platform/exercise_course.h"
#include "platform/native_path.h"
#include "platform/profile.h"
#include "platform/regular_file.h"
#include "platform/translations.h"
#include "platform/utf8_text.h"
#include "platform/version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>

#include <new>

#include <cstdio>
#include <cstdlib>

namespace ciphendo::gui {

using namespace Qt::StringLiterals;

namespace {

// The patterns stay as they are; only the names are the user's language.
QString textFilter() {
    // A double semicolon separates the filters of a file dialog; in English this gives "Text Files
    // (*.txt);;All Files (*)". The class's tr() is called by name because a free function has none
    // of its own.
    return CiphendoApplication::tr("Text Files") + u" (*.txt);;"_s +
           CiphendoApplication::tr("All Files") + u" (*)"_s;
}

// A file read and decoded, as the workbench opens files (regular files only, up to the size
// limit), or nullopt after the message `what` ("Cannot open %1:\n%2") of the file and why.
template <class T, class Decode>
std::optional<T> readFile(QWidget* parent, const QString& what, const QString& path,
                          Decode decode) {
    // Reading and decoding both write their reason here, so the single message at the end serves a
    // failure of either step.
    QString error;
    std::optional<T> value;
    // Covers decoding as well as reading, since either may need a large buffer. When one of them
    // throws, value is still empty and the out-of-memory message is shown like any other reason.
    try {
        if (const auto bytes = platform::readRegularFile(path, platform::kMaxOpenBytes, error))
            value = decode(*bytes, error);
    } catch (const std::bad_alloc&) {
        error = platform::translatedMessage(analysis::kOutOfMemory);
    }
    // Both places are filled by one arg() call, so a "%2" in the file's name stays as it is.
    // Callers get nullopt only after the user has been told and need not show a message
    // themselves.
    if (!value)
        showAppMessage(parent, what.arg(platform::displayPath(path), error));
    return value;
}

// The message comes from the caller, because opening and importing word their failure differently.
std::optional<QString> readTextFile(QWidget* parent, const QString& what, const QString& path) {
    return readFile<QString>(parent, what, path, platform::decodeUtf8Text);
}

std::optional<workbench::WorkbenchDocument> readDocumentFile(QWidget* parent, const QString& path) {
    return readFile<workbench::WorkbenchDocument>(parent,
                                                  CiphendoApplication::tr("Cannot open %1:\n%2"),
                                                  path, platform::decodeCryptDocument);
}

// Returns the chosen path, or an empty string when the dialog is cancelled; callers test for that
// before they go on. The objectName is what the dialog can be found by, and the mode decides
// between an existing file and a new name.
QString askFileName(QWidget* parent, const char* objectName, const QString& caption,
                    const QString& filters, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, caption, QDir::currentPath(), filters);
    dialog.setObjectName(QString::fromLatin1(objectName));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // Added only to a name typed without an ending: "notes" becomes "notes.txt", while "notes.md"
    // stays as it is.
    if (mode == QFileDialog::AcceptSave)
        dialog.setDefaultSuffix(u"txt"_s);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

void CiphendoApplication::setUpIdentity() {
    QCoreApplication::setOrganizationName(QString::fromLatin1(platform::Profile::kOrganization));
    QCoreApplication::setApplicationName(QString::fromLatin1(platform::Profile::kApplication));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(platform::kVersion));
    // Lets the desktop match the windows to the installed launcher and its icon.
    QGuiApplication::setDesktopFileName(u"org.ciphendo.Ciphendo"_s);
}

CiphendoApplication::CiphendoApplication() = default;

// The Getting Started window is made without a parent, so it has to be deleted by hand; deleting
// null does nothing when it was never shown. Documents that outlive the windows are children of
// this object and go with the QObject destructor.
CiphendoApplication::~CiphendoApplication() {
    // The windows go first; each tells its document, which then goes too.
    delete m_gettingStarted;
    m_mainWindow.reset();
}

QStringList CiphendoApplication::parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(tr("A workbench for teaching classical cryptography."));
    parser.addHelpOption();
    // Named as the command is typed, like every Linux program's version line, which Qt's own
    // version option would print with the application's display name.
    const QCommandLineOption version({u"v"_s, u"version"_s}, tr("Displays version information."));
    parser.addOption(version);
    parser.addPositionalArgument(u"files"_s,
                                 tr("Documents (*.crypt) to open; any other file opens as a text."),
                                 tr("[FILE...]"));
    // Does not return for --help or an unknown option: it prints its text and ends the program.
    parser.process(arguments);
    if (parser.isSet(version)) {
        const QByteArray line = "ciphendo " + QByteArray(platform::kVersion) + '\n';
        // Success needs every byte taken and the buffer flushed, because an error such as a full
        // disk may appear only at the flush.
        const bool written = std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()),
                                         stdout) == static_cast<std::size_t>(line.size()) &&
                             std::fflush(stdout) == 0;
        std::exit(written ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    return parser.positionalArguments();
}

// Starts from argv's bytes because a file name on Linux need not be valid UTF-8, and ordinary
// decoding to text would lose such bytes. The program's name in argv[0] is kept, since
// QCommandLineParser::process() expects it first.
QStringList CiphendoApplication::nativeArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(platform::pathFromNative(QByteArray(argv[i])));
    return arguments;
}

// The command line is read before a window is made, so --version and --help end the program first.
// Returning false means that files were named but no window came of them.
bool CiphendoApplication::start(const QStringList& arguments) {
    const QStringList files = parseCommandLine(arguments);

    FocusStyle::install();
    m_mainWindow = std::make_unique<MainWindow>(*this);
    // Maximising is a request a window manager grants; without one the window would keep
    // its small designed size and scroll. Its normal size is the screen's room beforehand.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_mainWindow->setGeometry(screen->availableGeometry());
    m_mainWindow->showMaximized();

    if (files.isEmpty()) {
        newFile();
        return true;
    }
    // A file that cannot be read shows its message and the others still open; the program
    // ends only when not one window could be opened.
    for (const QString& file : files)
        openDocumentFile(file);
    return !m_mainWindow->mdiArea()->subWindowList().isEmpty();
}

// Leaves out documents that have been deleted: their guarded pointers stay in m_documents as null
// until createDocument() clears them.
QList<Document*> CiphendoApplication::documents() const {
    QList<Document*> documents;
    for (const QPointer<Document>& document : m_documents)
        if (document)
            documents.append(document);
    return documents;
}

// The common end of New, Open, the examples and the exercises: it records the document, connects
// it and gives it a window. Callers must be ready for null, which means the user cancelled while
// the window was being filled.
Document* CiphendoApplication::createDocument(const QString& title, const QString& path,
                                              const workbench::WorkbenchDocument& contents) {
    m_documents.removeAll(nullptr);
    // Owned by this object as its parent; m_documents only watches it and turns null if it is
    // deleted earlier.
    auto* document = new Document(title, path, contents, this);
    m_documents.append(document);
    // A document that is saved under a new path enters the recent files here, while one opened
    // from a file enters them in openDocumentFile().
    connect(document, &Document::pathChanged, this,
            [this](const QString& saved) { rememberRecentFile(saved); });
    if (m_mainWindow->addWorkbenchWindow(document) == nullptr)
        return nullptr; // cancelled; the document goes with its window
    return document;
}

void CiphendoApplication::rememberRecentFile(const QString& path) {
    // add() answers with the problem as text, and an empty string means success. The message
    // leaves the status bar after 15 seconds.
    if (const QString problem = m_recentFiles.add(path); !problem.isEmpty())
        m_mainWindow->statusBar()->showMessage(problem, 15000);
}

Document* CiphendoApplication::newFile() {
    // The number is used up even when no window results: if Ciphendo3 is cancelled, the next
    // untitled document is Ciphendo4.
    return createDocument(u"Ciphendo%1"_s.arg(++m_untitledCount), {}, {});
}

void CiphendoApplication::open() {
    const QString path =
        askFileName(m_mainWindow.get(), "openDialog", tr("Open"),
                    Document::fileFilter() + u";;"_s + textFilter(), QFileDialog::AcceptOpen);
    if (!path.isEmpty())
        openDocumentFile(path);
}

Document* CiphendoApplication::openedDocument(const QString& absolutePath) const {
    // A document without a frame does not count as open, because the caller brings forward the
    // first of its frames and needs at least one.
    for (Document* document : documents())
        if (document->pathName() == absolutePath && !document->frames().isEmpty())
            return document;
    return nullptr;
}

// Takes one of three ways: a document already open is brought forward, a file that is not a
// document becomes the plain text of a new untitled window, and a document file is decoded and
// keeps its path. Null means that reading failed, after a message, or that the user cancelled.
Document* CiphendoApplication::openDocumentFile(const QString& path) {
    // Made absolute first, so that a relative name from the command line matches the path an open
    // document holds.
    const QString absolute = platform::absolutePath(path);
    if (Document* document = openedDocument(absolute)) {
        m_mainWindow->mdiArea()->setActiveSubWindow(document->frames().constFirst());
        return document;
    }
    if (!platform::isDocumentPath(absolute)) {
        const std::optional<QString> text =
            readTextFile(m_mainWindow.get(), tr("Cannot open %1:\n%2"), absolute);
        if (!text)
            return nullptr;
        // Only the plain text is filled; the other boxes keep their defaults. The document gets no
        // path, so openedDocument() does not find it by the text file's name, and opening the same
        // text twice gives two windows. It does not enter the recent files either.
        workbench::WorkbenchDocument contents;
        contents.plainText = platform::toU16(*text);
        return createDocument(u"Ciphendo%1"_s.arg(++m_untitledCount), {}, contents);
    }

    // Read and decoded before a Document exists, so a bad file leaves nothing behind to take down.
    const std::optional<workbench::WorkbenchDocument> contents =
        readDocumentFile(m_mainWindow.get(), absolute);
    if (!contents)
        return nullptr;
    Document* document = createDocument({}, absolute, *contents);
    // The profile keeps names as text, which a name that is not valid UTF-8 is not.
    if (document != nullptr && !platform::holdsRawBytes(absolute))
        rememberRecentFile(absolute);
    return document;
}

// Only a file that no longer exists is taken off the list. One that is there but cannot be read
// stays on it, and openDocumentFile() shows the reason.
Document* CiphendoApplication::openRecentFile(const QString& path) {
    if (!QFileInfo::exists(path)) {
        // A profile that cannot be written is a lesser matter than the missing file, so it goes to
        // the status bar and the message box still follows.
        if (const QString problem = m_recentFiles.remove(path); !problem.isEmpty())
            m_mainWindow->statusBar()->showMessage(problem, 15000);
        showAppMessage(m_mainWindow.get(),
                       tr("Cannot open %1:\nIt is no longer there, so it has been taken off the "
                          "list of recent files.")
                           .arg(QDir::toNativeSeparators(path)));
        return nullptr;
    }
    return openDocumentFile(path);
}

QStringList CiphendoApplication::exampleFiles() {
    // Beside the program first (an installed prefix, or the build tree, which keeps a copy),
    // then wherever the desktop's data directories hold them.
    QStringList folders{QCoreApplication::applicationDirPath() + u"/../share/ciphendo/examples"_s};
    // Appended after the program's own folder, so these are used only when that one holds no
    // examples.
    folders += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                         u"ciphendo/examples"_s, QStandardPaths::LocateDirectory);
    // The first folder with a *.crypt file in it supplies the whole list. Folders are not merged,
    // so an example installed in two places is not listed twice.
    for (const QString& folder : folders) {
        const QDir dir(folder);
        QStringList files;
        // Sorted by name. A folder that does not exist gives an empty list, and the search moves
        // on to the next.
        for (const QString& name : dir.entryList({u"*.crypt"_s}, QDir::Files, QDir::Name))
            files.append(QDir::cleanPath(dir.absoluteFilePath(name)));
        if (!files.isEmpty())
            return files;
    }
    return {};
}

// Opens a copy without a path: the example is not entered in the recent files, and opening it
// again gives another window.
Document* CiphendoApplication::openExample(const QString& path) {
    const std::optional<workbench::WorkbenchDocument> contents =
        readDocumentFile(m_mainWindow.get(), path);
    if (!contents)
        return nullptr;
    // Only the last ending is dropped for the title: "caesar.part1.crypt" becomes "caesar.part1".
    return createDocument(QFileInfo(path).completeBaseName(), {}, *contents);
}

void CiphendoApplication::importText() {
    WorkbenchWindow* frame = m_mainWindow->activeWorkbenchWindow();
    if (frame == nullptr)
        return;
    // Decided before the file dialog opens, since that takes the focus. The cipher box is chosen
    // only when it has the focus; with the plain text, the analysis or no box focused, the text
    // goes to the plain box.
    const workbench::WorkbenchControl box =
        frame->view()->focusedTextBox() == workbench::WorkbenchControl::Cipher
            ? workbench::WorkbenchControl::Cipher
            : workbench::WorkbenchControl::Plain;
    const QString path =
        askFileName(m_mainWindow.get(), "importDialog",
                    box == workbench::WorkbenchControl::Cipher ? tr("Import Cipher Text")
                                                               : tr("Import Plain Text"),
                    textFilter(), QFileDialog::AcceptOpen);
    if (path.isEmpty())
        return;
    // The box is touched only after the whole file has been read and decoded; on a failure it
    // keeps its text.
    if (const std::optional<QString> text =
            readTextFile(m_mainWindow.get(), tr("Cannot import %1:\n%2"), path))
        frame->view()->form().setText(box, platform::toU16(*text));
}

void CiphendoApplication::exportText() {
    WorkbenchWindow* frame = m_mainWindow->activeWorkbenchWindow();
    if (frame == nullptr)
        return;
    // The analysis is exported only when its box has the focus. From anywhere else, the plain text
    // box included, the cipher text is exported.
    const bool analysis = frame->view()->focusedTextBox() == workbench::WorkbenchControl::Analysis;
    const workbench::WorkbenchControl box =
        analysis ? workbench::WorkbenchControl::Analysis : workbench::WorkbenchControl::Cipher;
    const QString text = platform::toQString(frame->view()->form().text(box));
    // Checked before a name is asked for: nothing the user could choose would help.
    if (platform::holdsLoneSurrogate(text)) {
        showAppMessage(m_mainWindow.get(),
                       analysis ? tr("The analysis splits a character beyond U+FFFF into halves "
                                     "that a UTF-8 text file cannot carry. Save the window as a "
                                     "document (*.crypt), which keeps them, or remove such "
                                     "characters (emoji and the like).")
                                : tr("The cipher text splits a character beyond U+FFFF into "
                                     "halves that a UTF-8 text file cannot carry. Save the "
                                     "window as a document (*.crypt), which keeps them, or "
                                     "remove such characters (emoji and the like)."));
        return;
    }
    const QString path = askFileName(m_mainWindow.get(), "exportDialog",
                                     analysis ? tr("Export Analysis") : tr("Export Cipher Text"),
                                     textFilter(), QFileDialog::AcceptSave);
    if (path.isEmpty())
        return;
    QString error;
    // The text is written as UTF-8, which is why lone surrogates were turned away above: toUtf8()
    // would put a replacement character in their place.
    if (!platform::writeRegularFile(path, text.toUtf8(), error))
        showAppMessage(m_mainWindow.get(),
                       tr("Cannot export to %1:\n%2").arg(platform::displayPath(path), error));
}

// Cuts the locale's name at the underscore, so "de_AT" gives "de" and the dialog is told the
// language without the region. The chosen exercise opens as an example does, in a new window
// without a path.
void CiphendoApplication::showExercises() {
    // The course of the workbench's language first; English where there is none.
    const QString language =
        platform::uiLocale(platform::Profile().language()).name().section(u'_', 0, 0);
    ExercisesDialog dialog(platform::availableCourses(), language, m_mainWindow.get());
    if (dialog.exec() == QDialog::Accepted && !dialog.chosenPath().isEmpty())
        openExample(dialog.chosenPath());
}

// Keeps one window for the whole run: it is made when there is none yet, and later calls bring the
// same one forward.
void CiphendoApplication::showGettingStarted() {
    if (m_gettingStarted == nullptr) {
        // A window of its own, not one over the workbench: the student reads it beside the
        // boxes it speaks of, and minimising it leaves the workbench where it is.
        m_gettingStarted = new GettingStartedDialog;
        connect(m_gettingStarted, &GettingStartedDialog::exercisesRequested, this,
                &CiphendoApplication::showExercises);
    }
    // Placed only while hidden, so a window the student has moved stays where it was put. Without
    // an active view there are no text boxes to keep clear of.
    if (!m_gettingStarted->isVisible())
        if (const WorkbenchView* view = m_mainWindow->activeView())
            placeClearOf(m_gettingStarted, view->textBoxes());
    m_gettingStarted->show();
    // show() changes nothing for a window already visible, so these two calls bring it to the
    // front and give it the focus.
    m_gettingStarted->raise();
    m_gettingStarted->activateWindow();
}

// Stores the language in the profile and does no more: the windows already open are not changed
// here.
void CiphendoApplication::showPreferences() {
    platform::Profile profile;
    PreferencesDialog dialog(profile.language(), m_mainWindow.get());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // An empty answer means the language was stored. A failure gets a message box rather than the
    // status bar, since the user asked for this very change.
    if (const QString problem = profile.writeLanguage(dialog.language()); !problem.isEmpty())
        showAppMessage(m_mainWindow.get(), problem);
}

// Runs modally on the stack; the result is ignored because the dialog has nothing to give back.
void CiphendoApplication::about() {
    AboutDialog dialog(m_mainWindow.get());
    dialog.exec();
}

} // namespace ciphendo::gui
