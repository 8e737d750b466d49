// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/modarith/limited_text_edit.h"

#include "gui/common/widget_form.h"
#include "gui/modarith/digits_line_edit.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

namespace ciphendo::gui {

// Enforces a character limit where user text enters the box: keys, input methods, and paste or
// drop. Each handler asks room() before the base class inserts, then refuses or trims what does
// not fit. The limit is read from the property on each call, so a change counts at once; an unset
// property converts to 0.
int LimitedTextEdit::textLimit() const {
    return property("textLimit").toInt();
}

// With a limit of 10, 9 characters and 3 of them selected, 6 are kept and 4 may come in.
qsizetype LimitedTextEdit::room() const {
    const int limit = textLimit();
    if (limit <= 0)
        return -1;
    const QTextCursor cursor = textCursor();
    const qsizetype kept =
        widgetText(this).size() - (cursor.selectionEnd() - cursor.selectionStart());
    // A box over its limit must give 0, since a negative result would read as no limit.
    return std::max<qsizetype>(limit - kept, 0);
}

void LimitedTextEdit::keyPressEvent(QKeyEvent* event) {
    const bool newLine = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = newLine ? QStringLiteral("\n") : event->text();
    const bool inserts =
        newLine || (!isShortcutKey(event) && !typed.isEmpty() && typed.at(0).isPrint());
    const qsizetype free = room();
    if (!isReadOnly() && inserts && free >= 0 && typed.size() > free) {
        event->accept();
        QApplication::beep();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    const qsizetype free = room();
    if (free >= 0 && event->commitString().size() > free) {
        // Rebuilt with a shorter commit string; the preedit text and attributes go along so that
        // composing continues.
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(event->commitString().left(free), event->replacementStart(),
                            event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&cut);
        event->accept();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void LimitedTextEdit::insertFromMimeData(const QMimeData* source) {
    const qsizetype free = room();
    if (free < 0 || source == nullptr || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // What fits is inserted, as a limited edit box does with a paste.
    const QString text = source->text().left(free);
    // Beeps only if nothing fits; a shortened paste is silent.
    if (text.isEmpty()) {
        QApplication::beep();
        return;
    }
    insertPlainText(text);
}

} // namespace ciphendo::gui
