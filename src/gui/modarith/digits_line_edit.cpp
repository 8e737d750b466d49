// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/modarith/digits_line_edit.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace ciphendo::gui {

// Screens typed and composed text before QLineEdit sees it: one printable non-digit refuses the
// whole string, so "12a" adds nothing. Empty text and control characters pass, which keeps arrows
// and Backspace working.
bool typesNonDigit(const QString& text) {
    for (const QChar c : text)
        if (c.isPrint() && (c < u'0' || c > u'9'))
            return true;
    return false;
}

bool isShortcutKey(const QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool control = mods.testFlag(Qt::ControlModifier) || mods.testFlag(Qt::MetaModifier);
    // Ctrl+Alt counts as typing, so its characters are still screened.
    const bool altGr = mods.testFlag(Qt::ControlModifier) && mods.testFlag(Qt::AltModifier);
    return control && !altGr;
}

void DigitsLineEdit::keyPressEvent(QKeyEvent* event) {
    if (!isReadOnly() && !isShortcutKey(event) && typesNonDigit(event->text())) {
        // Accepting the refused key keeps it from travelling on to the parent widget.
        event->accept();
        QApplication::beep();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DigitsLineEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (!isReadOnly() && typesNonDigit(event->commitString())) {
        // Drop the composed text, keep the box as it was.
        QInputMethodEvent none;
        // An empty event ends the composition without committing anything.
        QLineEdit::inputMethodEvent(&none);
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

} // namespace ciphendo::gui
