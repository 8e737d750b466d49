// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/workbench/workbench_document.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class QWidget;

namespace ciphendo::gui {

class WorkbenchWindow;

// A document names its windows and keeps the workbench it was opened or last saved with, in
// a ".crypt" file (platform/crypt_document.h). Each window is a workbench of its own: Save
// writes the window it is given, and a new window on the document starts from what the
// document holds.
class Document final : public QObject {
    Q_OBJECT

public:
    // "Ciphendo Files (*.crypt)", in the language in use (the pattern never is translated).
    static QString fileFilter();

    // An untitled document has an empty path and a title such as "Ciphendo1".
    Document(const QString& title, const QString& pathName,
             workbench::WorkbenchDocument contents = {}, QObject* parent = nullptr);

    QString title() const { return m_title; }
    QString pathName() const { return m_pathName; }
    const workbench::WorkbenchDocument& contents() const { return m_contents; }
    const QList<WorkbenchWindow*>& frames() const { return m_frames; }

    // Save: writes the frame's workbench to the document's file, after asking for a file name
    // when the document has none. Returns false when the user cancelled or the file could not
    // be written (a message has been shown); the file is then as it was.
    bool save(WorkbenchWindow* frame);
    // Save As: always asks for the name first.
    bool saveAs(WorkbenchWindow* frame);
    // Writes contents to path and takes its name; false with the message in `error`.
    bool writeFile(const QString& path, const workbench::WorkbenchDocument& contents,
                   QString* error);
    // Closes every window of this document, each asking first when it has changes; false
    // when the user kept one open. The document deletes itself when its last window goes.
    bool closeWindows();

    void addWindow(WorkbenchWindow* frame);
    void removeWindow(WorkbenchWindow* frame);

signals:
    void pathChanged(const QString& path);

private:
    bool saveWindow(WorkbenchWindow* frame, const QString& path);
    // The file dialog for a ".crypt" name; nullopt when the user cancelled.
    std::optional<QString> askSaveName(QWidget* parent) const;
    void setPathName(const QString& path);
    void updateWindowTitles();

    QString m_title;
    QString m_pathName;
    workbench::WorkbenchDocument m_contents;
    QList<WorkbenchWindow*> m_frames;
};

} // namespace ciphendo::gui
