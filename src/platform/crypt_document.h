// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/workbench/workbench_document.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The ".crypt" document file, read and written the same way by the workbench and the
// command line. It is UTF-8 JSON, one object (README.md, "Documents", describes it):
//
//     {
//         "analysis": "frequency",
//         "boxes": {"analysis": "", "cipher": "WKLV LV D WHVW", "key": "", "plain": ""},
//         "cipher": "caesar",
//         "format": "ciphendo-document",
//         "preserve": false,
//         "version": 1
//     }
//
// "format" and "version" are required, every other field may be left out (an empty box,
// "none", false). Version 2 adds "exercise" (the title, instructions and hints a student
// reads, and the digest of the answer); a document without one is written as version 1, so
// that programs from before exercises still open it. Version 3 adds "unpadded" (true: the
// workbench's check box for the columnar cipher's unpadded form is checked), written only
// when true; a document without it is written as version 1 or 2 as before. The texts are JSON
// strings holding every code unit of the box: a lone surrogate, which UTF-8 cannot carry, is
// written as its \uXXXX escape, which JSON allows and which every JSON reader turns back into that
// code unit. An empty file, as earlier versions of the program saved, is an empty workbench.
namespace ciphendo::platform {

// The newest version this program reads.
inline constexpr int kDocumentVersion = 3;
inline constexpr const char* kDocumentFormat = "ciphendo-document";
inline constexpr const char* kDocumentSuffix = "crypt";

// The largest document or text file the workbench opens, and so the largest document it
// saves: a file it could not open again is refused before it is written.
inline constexpr qint64 kMaxOpenBytes = qint64{256} << 20;

QByteArray encodeCryptDocument(const workbench::WorkbenchDocument& document);

// The document in bytes, or nullopt with the reason in `error`: one sentence that says what
// is wrong, for a message that names the file.
std::optional<workbench::WorkbenchDocument> decodeCryptDocument(const QByteArray& bytes,
                                                                QString& error);

// Whether a file of this name is opened as a document (else as a text).
bool isDocumentPath(const QString& path);

} // namespace ciphendo::platform
