// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/workbench/workbench_document.h"
#include "gui/app/recent_file_list.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

class QWidget;

namespace ciphendo::gui {

class Document;
class GettingStartedDialog;
class MainWindow;

// Start-up and shut-down of the workbench, the one kind of document window, and the
// application's own commands (New, Open, the recent files, Import Text, Export, the
// examples, Getting Started, About). main() owns the QApplication; this object owns the
// main frame and the documents.
class CiphendoApplication final : public QObject {
    Q_OBJECT

public:
    // Names the organisation, the application and its version. Runs before anything else,
    // so that every profile access finds the same settings file.
    static void setUpIdentity();

    // Reads the command line and returns the files to open; --help and --version print and
    // end the process here. Needs only a QCoreApplication, so main() can answer them before
    // it opens the display.
    static QStringList parseCommandLine(const QStringList& arguments);
    // The command line as the system passed it, each argument decoded as a file name
    // (platform/native_path.h), so that a file whose name is not valid UTF-8 can be opened.
    static QStringList nativeArguments(int argc, char* argv[]);

    CiphendoApplication();
    ~CiphendoApplication() override;

    // Creates the main frame, reads the command line (file names as positional arguments)
    // and opens the first document windows. False ends the program.
    bool start(const QStringList& arguments);

    MainWindow* mainWindow() const { return m_mainWindow.get(); }
    QList<Document*> documents() const;
    const RecentFileList& recentFiles() const { return m_recentFiles; }

    // A new untitled document in its own window: Ciphendo1, Ciphendo2, ...
    Document* newFile();
    // The file dialog, then the document window.
    void open();
    // A ".crypt" file opens as the document it holds, titled with the file's name (a
    // document already open is only brought forward); any other file is read as UTF-8 text
    // into the plain-text box of a new untitled window and is never written to. Null, after
    // a message that says why, when the file cannot be opened; nothing else changes then.
    Document* openDocumentFile(const QString& path);
    // A file of the recent-file list; one that is gone is taken off the list, with a message.
    Document* openRecentFile(const QString& path);

    // The example exercises installed with the program, by file path.
    static QStringList exampleFiles();
    // An example opens as an untitled copy named after it, so Save asks where to keep the
    // student's work and the installed file stays as it is.
    Document* openExample(const QString& path);

    // A text file into the plain-text box of the active window, or into the cipher-text box
    // when that one has the focus.
    void importText();
    // The cipher text of the active window, or its analysis when the analysis box has the
    // focus, into a UTF-8 text file.
    void exportText();

    void showGettingStarted();
    // Help > Exercises: the courses, level by level; the one chosen opens as an example does.
    void showExercises();
    void about();
    // File > Preferences: the language, kept in the profile for the next start.
    void showPreferences();

private:
    // Puts the file first in the recent-file list; a list the profile did not take is
    // mentioned in the status bar, since nothing the user asked for was lost.
    void rememberRecentFile(const QString& path);
    Document* createDocument(const QString& title, const QString& path,
                             const workbench::WorkbenchDocument& contents);
    Document* openedDocument(const QString& absolutePath) const;

    std::unique_ptr<MainWindow> m_mainWindow;
    QList<QPointer<Document>> m_documents;
    QPointer<GettingStartedDialog> m_gettingStarted;
    RecentFileList m_recentFiles;
    int m_untitledCount = 0;
};

} // namespace ciphendo::gui
