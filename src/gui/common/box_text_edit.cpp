// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/box_text_edit.h"

#include <QMimeData>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace ciphendo::gui {

namespace {

// Where a display block that starts at begin should end: after the last blank within reach
// of the nominal size, or at the nominal size, never between the halves of a surrogate pair.
qsizetype displayCut(const QString& text, qsizetype begin, qsizetype end) {
    qsizetype cut = begin + BoxTextEdit::kDisplayBlock;
    if (cut >= end)
        return end;
    for (qsizetype i = cut; i > cut - 256 && i > begin; --i) {
        if (text.at(i - 1) == u' ')
            return i;
    }
    if (text.at(cut - 1).isHighSurrogate())
        ++cut;
    return cut;
}

} // namespace

BoxTextEdit::BoxTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
    connect(document(), &QTextDocument::contentsChange, this, &BoxTextEdit::onContentsChange);
}

void BoxTextEdit::setBoxText(const QString& text) {
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normal.replace(u'\r', u'\n');

    // Where display breaks go, as indexes into the text; most texts have none.
    std::vector<qsizetype> cuts;
    qsizetype lineStart = 0;
    while (lineStart < normal.size()) {
        qsizetype lineEnd = lineStart;
        while (lineEnd < normal.size() && normal.at(lineEnd) != u'\n' &&
               normal.at(lineEnd) != QChar::ParagraphSeparator)
            ++lineEnd;
        if (lineEnd - lineStart > kLongParagraph) {
            for (qsizetype cut = displayCut(normal, lineStart, lineEnd); cut < lineEnd;
                 cut = displayCut(normal, cut, lineEnd))
                cuts.push_back(cut);
        }
        lineStart = lineEnd + 1;
    }

    std::vector<int> breaks;
    breaks.reserve(cuts.size());
    QString shown;
    if (!cuts.empty()) {
        shown.reserve(normal.size() + static_cast<qsizetype>(cuts.size()));
        qsizetype from = 0;
        for (qsizetype cut : cuts) {
            shown.append(QStringView(normal).mid(from, cut - from));
            breaks.push_back(static_cast<int>(shown.size()));
            shown.append(u'\n');
            from = cut;
        }
        shown.append(QStringView(normal).mid(from));
    }

    m_settingText = true;
    setPlainText(cuts.empty() ? normal : shown);
    m_settingText = false;
    m_displayBreaks = std::move(breaks);
}

void BoxTextEdit::adoptDocument(QTextDocument* document) {
    // The box's own first document is deleted when it gets another; adopted ones are its
    // children and go when they are replaced.
    const QPointer<QTextDocument> previous = this->document();
    m_displayBreaks.clear();
    document->setParent(this);
    setDocument(document);
    connect(document, &QTextDocument::contentsChange, this, &BoxTextEdit::onContentsChange);
    if (previous != nullptr && previous->parent() == this)
        previous->deleteLater();
}

QString BoxTextEdit::boxText() const {
    return textBetween(0, document()->characterCount());
}

// The raw text holds one code unit per document position, block separators included.
QString BoxTextEdit::textBetween(int from, int to) const {
    const QString raw = document()->toRawText();
    from = std::clamp(from, 0, static_cast<int>(raw.size()));
    to = std::clamp(to, from, static_cast<int>(raw.size()));
    QString text;
    text.reserve(to - from);
    auto next = std::lower_bound(m_displayBreaks.begin(), m_displayBreaks.end(), from);
    for (int i = from; i < to; ++i) {
        if (next != m_displayBreaks.end() && *next == i) {
            ++next;
            continue;
        }
        const QChar c = raw.at(i);
        text.append(c == QChar::ParagraphSeparator || c == QChar::LineSeparator ? QChar(u'\n') : c);
    }
    return text;
}

QMimeData* BoxTextEdit::createMimeDataFromSelection() const {
    const QTextCursor cursor = textCursor();
    auto* mime = new QMimeData;
    mime->setText(textBetween(cursor.selectionStart(), cursor.selectionEnd()));
    return mime;
}

int BoxTextEdit::textIndex(int position) const {
    const auto before = std::lower_bound(m_displayBreaks.begin(), m_displayBreaks.end(), position);
    return position - static_cast<int>(before - m_displayBreaks.begin());
}

// Break k stands before text index m_displayBreaks[k] - k.
int BoxTextEdit::documentPosition(int index) const {
    int breaks = 0;
    for (int p : m_displayBreaks) {
        if (p - breaks > index)
            break;
        ++breaks;
    }
    return index + breaks;
}

void BoxTextEdit::insertFromMimeData(const QMimeData* source) {
    if (source == nullptr || !source->hasText() || isReadOnly()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const QString pasted = source->text();
    const QTextCursor cursor = textCursor();
    // Qt's own insertion is quick while the paragraph it lands in stays short.
    if (m_displayBreaks.empty() && pasted.size() + cursor.block().length() <= kLongParagraph) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    const int from = textIndex(cursor.selectionStart());
    const int to = textIndex(cursor.selectionEnd());
    QString text = boxText();
    text.replace(from, to - from, pasted);
    // The caret goes after the pasted text, as after any paste; the line breaks that
    // setBoxText() normalises before it count as they end up.
    QString head = text.left(from + pasted.size());
    head.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setBoxText(text);
    document()->setModified(true);
    QTextCursor after(document());
    after.setPosition(documentPosition(static_cast<int>(head.size())));
    setTextCursor(after);
    ensureCursorVisible();
}

// Typing, pasting and deleting move the display breaks behind the change; a break inside a
// removed range is gone, and a line break the user inserts is always a real one.
void BoxTextEdit::onContentsChange(int position, int removed, int added) {
    if (m_settingText || m_displayBreaks.empty())
        return;
    std::vector<int> kept;
    kept.reserve(m_displayBreaks.size());
    for (int p : m_displayBreaks) {
        if (p < position)
            kept.push_back(p);
        else if (p >= position + removed)
            kept.push_back(p + added - removed);
    }
    m_displayBreaks = std::move(kept);
}

} // namespace ciphendo::gui
