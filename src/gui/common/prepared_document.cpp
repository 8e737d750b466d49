// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/prepared_document.h"

#include "gui/common/box_text_edit.h"
#include "gui/common/widget_form.h"

#include <QCoreApplication>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>

namespace ciphendo::gui {

namespace {

// Pieces of about this many code units go in at a time, so that Cancel is heard in between.
constexpr qsizetype kPiece = qsizetype{1} << 18;

bool hasLongParagraph(std::u16string_view text) {
    std::size_t length = 0;
    for (char16_t c : text) {
        length = c == u'\n' || c == u'\r' || c == u'\u2029' ? 0 : length + 1;
        if (length > static_cast<std::size_t>(BoxTextEdit::kLongParagraph))
            return true;
    }
    return false;
}

} // namespace

DocumentPreparer documentPreparer(const QPlainTextEdit* edit) {
    const QFont font = edit->document()->defaultFont();
    return [font](std::u16string text, const std::stop_token& stop,
                  const ProgressFn& progress) -> PreparedDocument {
        PreparedDocument prepared;
        // A box shows very long paragraphs in display blocks of its own making: such a
        // text goes in the ordinary way, on the UI thread.
        if (hasLongParagraph(text)) {
            prepared.text = toQString(text);
            return prepared;
        }
        // The rich-text classes are reentrant: a document may be built on any thread as long
        // as only that thread touches it, then handed to the UI thread.
        auto document = std::make_unique<QTextDocument>();
        document->setDocumentLayout(new QPlainTextDocumentLayout(document.get()));
        document->setDefaultFont(font);
        document->setUndoRedoEnabled(false);
        const QString all = toQString(text);
        std::u16string().swap(text);
        QTextCursor cursor(document.get());
        for (qsizetype at = 0; at < all.size();) {
            if (stop.stop_requested()) {
                prepared.stopped = true;
                return prepared;
            }
            // Pieces end after a line break, so that a CR LF is never split in two.
            qsizetype end = std::min(all.size(), at + kPiece);
            if (end < all.size()) {
                const qsizetype lineEnd = all.indexOf(u'\n', end);
                end = lineEnd < 0 ? all.size() : lineEnd + 1;
            }
            cursor.insertText(all.sliced(at, end - at));
            at = end;
            reportProgress(progress, static_cast<double>(at) / static_cast<double>(all.size()));
        }
        document->moveToThread(QCoreApplication::instance()->thread());
        prepared.document = std::move(document);
        return prepared;
    };
}

void setPreparedDocument(QPlainTextEdit* edit, PreparedDocument prepared) {
    if (!prepared.document) {
        setWidgetText(edit, prepared.text);
        return;
    }
    QTextDocument* document = prepared.document.release();
    if (auto* box = qobject_cast<BoxTextEdit*>(edit)) {
        box->adoptDocument(document);
        return;
    }
    // The edit deletes its own first document when it gets another; the ones put in here
    // are its children and go when they are replaced.
    const QPointer<QTextDocument> previous = edit->document();
    document->setParent(edit);
    edit->setDocument(document);
    if (previous != nullptr && previous->parent() == edit)
        previous->deleteLater();
}

} // namespace ciphendo::gui
