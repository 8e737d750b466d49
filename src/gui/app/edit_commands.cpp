// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/app/edit_commands.h"

#include "core/workbench/workbench_controls.h"
#include "gui/analysis/report_view.h"
#include "gui/common/widget_form.h"
#include "gui/workbench/workbench_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

namespace ciphendo::gui {

namespace {

// Routes Cut, Copy, Paste and Print of a main window to the text box that has the focus in the
// active workbench view, and enables each action to match what that box allows. The box is looked
// up afresh through focusedBox at each trigger and each update, so no action is tied to a
// particular box. After the first update in the constructor, the states are refreshed when the
// active view, the focus, the watched box's selection or the clipboard changes. Print can fall
// back to the view's analysis box, so it needs only an active view.
bool hasSelection(const QWidget* box) {
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->hasSelectedText();
    if (auto* text = qobject_cast<const QPlainTextEdit*>(box))
        return text->textCursor().hasSelection();
    if (auto* report = qobject_cast<const ReportView*>(box))
        return report->selectionModel()->hasSelection();
    return false;
}

// A report view ends in the final false, as does any other kind of widget, which keeps Cut and
// Paste disabled for it.
bool isEditable(const QWidget* box) {
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return !line->isReadOnly();
    if (auto* text = qobject_cast<const QPlainTextEdit*>(box))
        return !text->isReadOnly();
    return false;
}

} // namespace

EditCommands::EditCommands(QMainWindow* window, QAction* cut, QAction* copy, QAction* paste,
                           QAction* print)
    : QObject(window), m_window(window), m_cut(cut), m_copy(copy), m_paste(paste), m_print(print) {
    // Builds a slot from two member pointers, one for each text box class, because their cut, copy
    // and paste are separate functions with no shared base declaring them. With a report view or
    // no box in focus the slot does nothing.
    const auto act = [this](auto line, auto text) {
        return [this, line, text] {
            QWidget* box = focusedBox();
            if (auto* edit = qobject_cast<QLineEdit*>(box))
                (edit->*line)();
            else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
                (plain->*text)();
        };
    };
    // The report view copies its selected lines; it takes no cut or paste.
    connect(m_copy, &QAction::triggered, this, [this] {
        // Copy has two slots, this one and the one from act below. A box is of one of the three
        // classes, so at most one of them acts on a trigger.
        if (auto* report = qobject_cast<ReportView*>(focusedBox()))
            report->copy();
    });
    connect(m_cut, &QAction::triggered, this, act(&QLineEdit::cut, &QPlainTextEdit::cut));
    connect(m_copy, &QAction::triggered, this, act(&QLineEdit::copy, &QPlainTextEdit::copy));
    connect(m_paste, &QAction::triggered, this, act(&QLineEdit::paste, &QPlainTextEdit::paste));
    connect(m_print, &QAction::triggered, this, &EditCommands::print);

    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { onFocusChanged(now); });
    // Paste depends on what the clipboard holds, which can change while focus and selection stay
    // the same.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &EditCommands::update);
    update();
}

void EditCommands::setActiveView(WorkbenchView* view) {
    // With a null view focusedBox finds no box, so the update disables all four actions.
    m_view = view;
    update();
}

// The focused text box of the active workbench; the toolbar and the menus take no focus, so
// it stays the box the user was in.
QWidget* EditCommands::focusedBox() const {
    QWidget* focus = m_window->focusWidget();
    if (m_view == nullptr || focus == nullptr || !m_view->isAncestorOf(focus))
        return nullptr;
    if (qobject_cast<QLineEdit*>(focus) != nullptr ||
        qobject_cast<QPlainTextEdit*>(focus) != nullptr ||
        qobject_cast<ReportView*>(focus) != nullptr)
        return focus;
    return nullptr;
}

void EditCommands::onFocusChanged(QWidget* now) {
    // Focus moving to another window, such as a dialog, leaves the watched box alone. A null
    // widget, as when the application loses the focus, goes on, since the main window still
    // remembers its focus widget.
    if (now != nullptr && now->window() != m_window)
        return;
    if (m_watched != nullptr)
        disconnect(m_watched, nullptr, this, nullptr);
    m_watched = focusedBox();
    if (auto* line = qobject_cast<QLineEdit*>(m_watched.data())) {
        connect(line, &QLineEdit::selectionChanged, this, &EditCommands::update);
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(m_watched.data())) {
        connect(text, &QPlainTextEdit::selectionChanged, this, &EditCommands::update);
    } else if (auto* report = qobject_cast<ReportView*>(m_watched.data())) {
        connect(report->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &EditCommands::update);
    }
    update();
}

void EditCommands::update() {
    QWidget* box = focusedBox();
    const bool selected = box != nullptr && hasSelection(box);
    const bool editable = box != nullptr && isEditable(box);
    const QMimeData* clip = QApplication::clipboard()->mimeData();
    // For a read-only line edit with selected text, selected is true and editable false: Copy is
    // enabled, Cut and Paste are not.
    m_cut->setEnabled(selected && editable);
    m_copy->setEnabled(selected);
    m_paste->setEnabled(editable && clip != nullptr && clip->hasText());
    m_print->setEnabled(m_view != nullptr);
}

// What is printed is the box's text as the user sees it, in the box's font, line for line.
void EditCommands::print() {
    QWidget* box = focusedBox();
    if (box == nullptr && m_view != nullptr)
        box = m_view->form().widget(workbench::WorkbenchControl::Analysis);
    if (box == nullptr)
        return;
    QTextDocument document;
    document.setDefaultFont(box->font());
    document.setPlainText(widgetText(box));
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_window->windowTitle());
    QPrintPreviewDialog preview(&printer, m_window);
    preview.setObjectName(QStringLiteral("printPreview"));
    // The preview asks for painting again whenever it has to redraw its pages, so the slot prints
    // the whole document anew each time.
    connect(&preview, &QPrintPreviewDialog::paintRequested, &document,
            [&document](QPrinter* target) { document.print(target); });
    // exec blocks until the preview closes, which keeps the document captured by reference and the
    // printer alive for as long as the preview uses them.
    preview.exec();
}

} // namespace ciphendo::gui
