// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/modarith/limited_text_edit.h"

#include "gui/common/widget_form.h"
#include "gui/modarith/digits_line_edit.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

#include <algorithm>

namespace ciphendo::gui {

// Enforces the typing limit by checking text on its three ways in: key presses, input methods and
// pastes. Each handler asks room() how many counted characters still fit and compares that with
// counted(); pastes and input methods are shortened by fitting(), while a key press is taken or
// refused whole. The limit is read from the property on each call, so a change takes effect with
// the next input.
int LimitedTextEdit::textLimit() const {
    return property("textLimit").toInt();
}

namespace {

bool isLetter(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

} // namespace

qsizetype LimitedTextEdit::counted(const QString& text) const {
    if (m_counts == Counts::Characters)
        return text.size();
    return std::count_if(text.begin(), text.end(), isLetter);
}

// Counting letters with 3 free, "ab-c!d" gives "ab-c!": the signs use up nothing, and the cut
// falls before the fourth letter.
QString LimitedTextEdit::fitting(const QString& text, qsizetype free) const {
    qsizetype end = 0;
    for (qsizetype used = 0; end < text.size(); ++end) {
        if (m_counts == Counts::Characters || isLetter(text.at(end))) {
            if (used == free)
                break;
            ++used;
        }
    }
    return text.left(end);
}

// The selection counts as free because the insertion replaces it: limit 10, 8 letters, 3 of them
// selected leaves 10 - 5 = 5.
qsizetype LimitedTextEdit::room() const {
    const int limit = textLimit();
    if (limit <= 0)
        return -1;
    const QTextCursor cursor = textCursor();
    const QString all = widgetText(this);
    const qsizetype kept =
        counted(all) -
        counted(all.mid(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()));
    // Text already over the limit gives 0, never a negative number that would read as "no limit".
    return std::max<qsizetype>(limit - kept, 0);
}

void LimitedTextEdit::keyPressEvent(QKeyEvent* event) {
    const bool newLine = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = newLine ? QStringLiteral("\n") : event->text();
    // Backspace and Delete carry no printable text, so they pass even when the box is full.
    const bool inserts =
        newLine || (!isShortcutKey(event) && !typed.isEmpty() && typed.at(0).isPrint());
    const qsizetype free = room();
    if (!isReadOnly() && inserts && free >= 0 && counted(typed) > free) {
        event->accept();
        QApplication::beep();
        emit limitReached();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    const qsizetype free = room();
    if (free >= 0 && counted(event->commitString()) > free) {
        // The event is rebuilt with a shorter commit string; the text still being composed and the
        // replacement range are kept.
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(fitting(event->commitString(), free), event->replacementStart(),
                            event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&cut);
        event->accept();
        emit limitReached();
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
    const QString whole = source->text();
    const QString text = fitting(whole, free);
    if (text.size() < whole.size())
        emit limitReached();
    // An empty result returns early, so a refused paste does not delete the selection.
    if (text.isEmpty()) {
        QApplication::beep();
        return;
    }
    insertPlainText(text);
}

} // namespace ciphendo::gui
