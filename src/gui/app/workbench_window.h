// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/workbench/workbench_document.h"

#include <QMdiSubWindow>
#include <QPointer>

namespace ciphendo::gui {

class Document;
class WorkbenchView;
class ExerciseBar;

// A document window: one workbench view of one document. It always opens maximised, so in
// everyday use the main window looks like a single large workbench. It is marked modified
// (an asterisk in its title) once anything of its workbench changes after it was opened or
// saved, and then asks Save, Discard or Cancel before it closes.
class WorkbenchWindow final : public QMdiSubWindow {
    Q_OBJECT

public:
    explicit WorkbenchWindow(Document* document, QWidget* parent = nullptr);
    ~WorkbenchWindow() override;

    Document* document() const;
    WorkbenchView* view() const { return m_view; }
    // Above the form; shown only while the window holds an exercise.
    ExerciseBar* exerciseBar() const { return m_exerciseBar; }

    // What a document keeps of this window's workbench, as its boxes hold it now.
    workbench::WorkbenchDocument contents() const;
    // Shows the document's workbench; the window is unmodified afterwards. Long texts are
    // made ready off the UI thread, behind a progress dialog with Cancel; false, with the
    // window as it was, when the user cancelled.
    bool setContents(const workbench::WorkbenchDocument& contents);

    bool isModified() const { return isWindowModified(); }
    void setModified(bool modified) { setWindowModified(modified); }

    // Asks Save, Discard or Cancel when the window has changes; true when it may close:
    // nothing to lose, saved, or the changes discarded.
    bool maybeSave();
    // Closes the windows after asking in every changed one first; when the user cancels in
    // any, none of them closes.
    static bool closeAll(const QList<WorkbenchWindow*>& frames);

signals:
    void modifiedChanged(bool modified);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<Document> m_document;
    WorkbenchView* m_view;
    ExerciseBar* m_exerciseBar;
    bool m_closeAgreed = false; // asked already, by closeAll()
};

} // namespace ciphendo::gui
