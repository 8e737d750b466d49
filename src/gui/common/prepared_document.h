// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/job.h"

#include <QString>

#include <functional>
#include <memory>
#include <stop_token>
#include <string>

class QPlainTextEdit;
class QTextDocument;

namespace ciphendo::gui {

// A text made ready for a box: the document built for it, or, for a text the box lays out in
// display blocks of its own (very long paragraphs), the plain text.
struct PreparedDocument {
    std::unique_ptr<QTextDocument> document;
    QString text;
    bool stopped = false;
};

// A multi-line box takes a report of a million lines in seconds, nearly all of it spent
// building the text document. The preparer builds that document on a job's worker thread,
// with the box's font taken now, on the UI thread; setPreparedDocument() then only hands it
// to the box.
using DocumentPreparer =
    std::function<PreparedDocument(std::u16string text, std::stop_token, const ProgressFn&)>;
DocumentPreparer documentPreparer(const QPlainTextEdit* edit);

// Puts a prepared text into the box, which then holds exactly the text it was given, as
// after setting it the ordinary way.
void setPreparedDocument(QPlainTextEdit* edit, PreparedDocument prepared);

} // namespace ciphendo::gui
