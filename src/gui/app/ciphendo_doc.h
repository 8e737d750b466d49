// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QWidget;

namespace ciphendo::gui {

class CChildFrame;

// A document only names its windows and lets New, Open, Save and Close work: the workbench
// keeps every text in its view, so a saved ".crypt" file is empty and opening one reads
// nothing. Nothing is ever marked modified, so closing never asks to save.
class CCiphendoDoc final : public QObject {
    Q_OBJECT

public:
    static const QString kFilter; // "Ciphendo Files (*.crypt)"

    // An untitled document has an empty path and a title such as "Ciphendo1".
    CCiphendoDoc(const QString& title, const QString& pathName, QObject* parent = nullptr);

    QString title() const { return m_title; }
    QString pathName() const { return m_pathName; }
    const QList<CChildFrame*>& frames() const { return m_frames; }

    // Save: asks for a file name the first time, then writes the document. Returns false when
    // the user cancelled or the file could not be written (a message has been shown).
    bool OnFileSave(QWidget* parent);
    // Writes the document, which is zero bytes, to path and takes its name.
    bool OnSaveDocument(const QString& path, QString* error);
    // Closes every window of this document; it then deletes itself.
    void OnCloseDocument();

    void addFrame(CChildFrame* frame);
    void removeFrame(CChildFrame* frame);

signals:
    void pathChanged(const QString& path);

private:
    void setPathName(const QString& path);
    void updateFrameTitles();

    QString m_title;
    QString m_pathName;
    QList<CChildFrame*> m_frames;
};

} // namespace ciphendo::gui
