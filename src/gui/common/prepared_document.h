// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/form.h"

class QPlainTextEdit;

namespace ciphendo::gui {

// A multi-line box takes a report of a million lines in seconds, nearly all of it spent
// building the text document. The preparer builds that document on the job's worker
// thread, with the box's font taken now, on the UI thread; setPreparedDocument() then only
// hands it to the box.
TextPreparer documentPreparer(const QPlainTextEdit* edit);

// Puts a prepared document into the box, which then holds exactly the text it was given, as
// after setting it the ordinary way; returns false, taking nothing, for any other prepared
// text (one the preparer left as plain text).
bool setPreparedDocument(QPlainTextEdit* edit, std::unique_ptr<PreparedText>& prepared);

} // namespace ciphendo::gui
