// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/app/recent_file_list.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

class QWidget;

namespace ciphendo::gui {

class CCiphendoDoc;
class CMainFrame;

// Start-up and shut-down of the workbench, the one kind of document window, and the
// application's own commands (New, Open, About). main() owns the QApplication; this object
// owns the main frame and the documents.
class CCiphendoApp final : public QObject {
    Q_OBJECT

public:
    // Names the organisation, the application and its version. Runs before anything else,
    // so that every profile access finds the same settings file.
    static void setUpIdentity();

    // Reads the command line and returns the files to open; --help and --version print and
    // end the process here. Needs only a QCoreApplication, so main() can answer them before
    // it opens the display.
    static QStringList parseCommandLine(const QStringList& arguments);

    CCiphendoApp();
    ~CCiphendoApp() override;

    // Creates the main frame, reads the command line (file names as positional arguments)
    // and opens the first document windows. False ends the program.
    bool InitInstance(const QStringList& arguments);

    CMainFrame* mainFrame() const { return m_mainFrame.get(); }
    QList<CCiphendoDoc*> documents() const;
    const RecentFileList& recentFiles() const { return m_recentFiles; }

    // A new untitled document in its own window: Ciphendo1, Ciphendo2, ...
    CCiphendoDoc* OnFileNew();
    // The file dialog, then the document window.
    void OnFileOpen();
    // Opens any file that can be read (nothing is read from it) as an empty workbench
    // titled with the file's name; a document already open is only brought forward. Null,
    // after a message, when the file cannot be read.
    CCiphendoDoc* openDocumentFile(const QString& path);
    bool saveDocument(CCiphendoDoc* document, QWidget* parent);
    void OnAppAbout();

private:
    // Puts the file first in the recent-file list; a list the profile did not take is
    // mentioned in the status bar, since nothing the user asked for was lost.
    void rememberRecentFile(const QString& path);
    CCiphendoDoc* createDocument(const QString& title, const QString& path);

    std::unique_ptr<CMainFrame> m_mainFrame;
    QList<QPointer<CCiphendoDoc>> m_documents;
    RecentFileList m_recentFiles;
    int m_untitledCount = 0;
};

} // namespace ciphendo::gui
