// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/document.h"

#include "core/analysis/messages.h"
#include "gui/app/workbench_window.h"
#include "gui/common/message_box.h"
#include "platform/crypt_document.h"
#include "platform/native_path.h"
#include "platform/regular_file.h"
#include "platform/translations.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <new>

namespace ciphendo::gui {

using namespace Qt::StringLiterals;

QString Document::fileFilter() {
    return tr("Ciphendo Files") + u" (*.crypt)"_s;
}

Document::Document(const QString& title, const QString& pathName,
                   workbench::WorkbenchDocument contents, QObject* parent)
    : QObject(parent), m_title(title), m_pathName(pathName), m_contents(std::move(contents)) {
    if (!pathName.isEmpty())
        m_title = platform::displayFileName(pathName);
}

bool Document::save(WorkbenchWindow* frame) {
    // A name that is not valid UTF-8 can be read but not written back (QSaveFile goes by
    // Qt's names), so such a document is saved under a new name, as an untitled one is.
    if (m_pathName.isEmpty() || platform::holdsRawBytes(m_pathName))
        return saveAs(frame);
    return saveWindow(frame, m_pathName);
}

bool Document::saveAs(WorkbenchWindow* frame) {
    const std::optional<QString> path = askSaveName(frame->window());
    return path && saveWindow(frame, *path);
}

bool Document::saveWindow(WorkbenchWindow* frame, const QString& path) {
    QString error;
    if (!writeFile(path, frame->contents(), &error)) {
        showAppMessage(frame->window(), error);
        return false;
    }
    frame->setModified(false);
    return true;
}

std::optional<QString> Document::askSaveName(QWidget* parent) const {
    const QString suggested = m_pathName.isEmpty() || platform::holdsRawBytes(m_pathName)
                                  ? QDir::current().filePath(m_title + u".crypt"_s)
                                  : m_pathName;
    QFileDialog dialog(parent, tr("Save As"), suggested, fileFilter());
    dialog.setObjectName(u"saveAsDialog"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString::fromLatin1(platform::kDocumentSuffix));
    // The question about replacing a file comes below, about the name that is written.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    QString path = dialog.selectedFiles().constFirst();
    // A document always goes into a ".crypt" file, so that Save never writes over the text
    // or any other file that a name such as "essay.txt" stands for.
    if (!platform::isDocumentPath(path))
        path += u".crypt"_s;
    if (QFileInfo::exists(path) &&
        !askYesNo(parent, tr("%1 already exists.\nDo you want to replace it?")
                              .arg(QDir::toNativeSeparators(path))))
        return std::nullopt;
    return path;
}

bool Document::writeFile(const QString& path, const workbench::WorkbenchDocument& contents,
                         QString* error) {
    const auto fail = [&](const QString& reason) {
        if (error != nullptr)
            *error = tr("Cannot save %1:\n%2").arg(platform::displayPath(path), reason);
        return false;
    };
    QByteArray bytes;
    try {
        bytes = platform::encodeCryptDocument(contents);
    } catch (const std::bad_alloc&) {
        return fail(platform::translatedMessage(analysis::kOutOfMemory));
    }
    // A document the workbench could not open again is not written at all.
    if (bytes.size() > platform::kMaxOpenBytes)
        return fail(tr("The document is too large (%1; the limit is %2).")
                        .arg(platform::sizeText(bytes.size()),
                             platform::sizeText(platform::kMaxOpenBytes)));
    QString reason;
    if (!platform::writeRegularFile(path, bytes, reason))
        return fail(reason);
    m_contents = contents;
    setPathName(path);
    return true;
}

void Document::setPathName(const QString& path) {
    m_pathName = platform::absolutePath(path);
    m_title = platform::displayFileName(m_pathName);
    updateWindowTitles();
    emit pathChanged(m_pathName);
}

bool Document::closeWindows() {
    // Closing the last window deletes the document, so the list goes as a copy.
    return WorkbenchWindow::closeAll(QList<WorkbenchWindow*>(m_frames));
}

void Document::addWindow(WorkbenchWindow* frame) {
    m_frames.append(frame);
    updateWindowTitles();
}

void Document::removeWindow(WorkbenchWindow* frame) {
    m_frames.removeAll(frame);
    if (m_frames.isEmpty())
        deleteLater();
    else
        updateWindowTitles();
}

// With several windows on one document each is numbered: "Ciphendo1:1", "Ciphendo1:2". The
// "[*]" is where Qt shows the asterisk of a changed window; a "[*]" of the name itself is
// doubled, which Qt shows as it is.
void Document::updateWindowTitles() {
    QString title = m_title;
    title.replace(u"[*]"_s, u"[*][*]"_s);
    for (qsizetype i = 0; i < m_frames.size(); ++i)
        m_frames[i]->setWindowTitle(
            (m_frames.size() == 1 ? title : u"%1:%2"_s.arg(title).arg(i + 1)) + u"[*]"_s);
}

} // namespace ciphendo::gui
