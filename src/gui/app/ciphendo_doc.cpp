// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/ciphendo_doc.h"

#include "gui/app/child_frame.h"
#include "gui/common/message_box.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

namespace ciphendo::gui {

// Keeps a document's title, path and list of child frames in step: saving to a path renames the
// document, retitles its frames and then emits pathChanged. OnFileSave settles the path,
// OnSaveDocument writes it, and setPathName runs only once the commit has succeeded, so a failed
// save leaves name and titles as they were. Frames are held as plain pointers, so each has to be
// taken out with removeFrame before it is destroyed; taking out the last one schedules the
// document's own deletion.
const QString CCiphendoDoc::kFilter = QStringLiteral("Ciphendo Files (*.crypt)");

CCiphendoDoc::CCiphendoDoc(const QString& title, const QString& pathName, QObject* parent)
    : QObject(parent), m_title(title), m_pathName(pathName) {
    // A path overrides the title argument: "/work/essay.crypt" gives "essay.crypt", extension
    // included.
    if (!pathName.isEmpty())
        m_title = QFileInfo(pathName).fileName();
}

bool CCiphendoDoc::OnFileSave(QWidget* parent) {
    QString path = m_pathName;
    if (path.isEmpty()) {
        QFileDialog dialog(parent, QStringLiteral("Save As"),
                           QDir::current().filePath(m_title + QStringLiteral(".crypt")), kFilter);
        dialog.setObjectName(QStringLiteral("saveAsDialog"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Added only when the typed name has no suffix: "essay" becomes "essay.crypt", while
        // "essay.txt" stays as typed.
        dialog.setDefaultSuffix(QStringLiteral("crypt"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        path = dialog.selectedFiles().constFirst();
    }
    QString error;
    if (!OnSaveDocument(path, &error)) {
        showAppMessage(parent, error);
        return false;
    }
    return true;
}

bool CCiphendoDoc::OnSaveDocument(const QString& path, QString* error) {
    // The document holds nothing, so storing it creates or empties the file. QSaveFile keeps
    // an existing file intact if writing fails halfway.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.commit()) {
        if (error != nullptr)
            *error = QStringLiteral("Cannot save %1:\n%2")
                         .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    setPathName(path);
    return true;
}

void CCiphendoDoc::setPathName(const QString& path) {
    // Stored as absolute, so a later change of the current directory cannot redirect the next
    // save.
    m_pathName = QFileInfo(path).absoluteFilePath();
    m_title = QFileInfo(path).fileName();
    updateFrameTitles();
    emit pathChanged(m_pathName);
}

void CCiphendoDoc::OnCloseDocument() {
    // Closing the last window deletes the document, so walk a copy.
    const QList<CChildFrame*> frames = m_frames;
    for (CChildFrame* frame : frames)
        frame->close();
}

void CCiphendoDoc::addFrame(CChildFrame* frame) {
    m_frames.append(frame);
    updateFrameTitles();
}

void CCiphendoDoc::removeFrame(CChildFrame* frame) {
    m_frames.removeAll(frame);
    // deleteLater waits for the event loop, so calls still running on this document when its last
    // frame goes can finish.
    if (m_frames.isEmpty())
        deleteLater();
    else
        updateFrameTitles();
}

// With several windows on one document each is numbered: "Ciphendo1:1", "Ciphendo1:2".
void CCiphendoDoc::updateFrameTitles() {
    for (qsizetype i = 0; i < m_frames.size(); ++i)
        m_frames[i]->setWindowTitle(
            m_frames.size() == 1 ? m_title : QStringLiteral("%1:%2").arg(m_title).arg(i + 1));
}

} // namespace ciphendo::gui
