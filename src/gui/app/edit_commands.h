// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QMainWindow;
class QWidget;

namespace ciphendo::gui {

class WorkbenchView;

// Cut, Copy, Paste and Print of the main window. The clipboard commands act on the text box
// that has the focus and are enabled while they can act there (a selection to cut or copy,
// an editable box and text on the clipboard to paste); Print shows a preview of the focused
// box's text, or of the analysis report when no box of the window has the focus.
class EditCommands final : public QObject {
    Q_OBJECT

public:
    EditCommands(QMainWindow* window, QAction* cut, QAction* copy, QAction* paste, QAction* print);

    // The workbench that Print falls back to; null while no document window is open.
    void setActiveView(WorkbenchView* view);
    void update();

private:
    QWidget* focusedBox() const;
    void onFocusChanged(QWidget* now);
    void print();

    QMainWindow* m_window;
    QAction* m_cut;
    QAction* m_copy;
    QAction* m_paste;
    QAction* m_print;
    QPointer<QWidget> m_watched;
    QPointer<WorkbenchView> m_view;
};

} // namespace ciphendo::gui
