// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

#include "cli/cli_io.h"
#include "core/workbench/workbench_document.h"

#include <optional>
#include <string>

namespace ciphendo::cli {

// --from-document FIELD: the text a command works on is one box (plain, cipher, key,
// analysis) of the ".crypt" document that FILE, or standard input, holds, read as the
// workbench reads it. Without the option FILE is the text itself.
const QCommandLineOption& fromDocumentOption();

// The usage error of a FIELD that names no box; nullopt when the option is fine or not set.
std::optional<QString> checkFromDocument(const QCommandLineParser& parser);

// The command's input a block at a time, as readInputBlocks() hands it over; a document's box
// comes as one block.
std::optional<QString> readCommandBlocks(const QCommandLineParser& parser, const QString& path,
                                         const BlockConsumer& consume,
                                         qint64 blockBytes = kWrittenBlockBytes);

// The same as bytes checked to be UTF-8, as readInputBytes() hands them over; a document's box
// comes as one block, encoded (a lone surrogate as U+FFFD, as the output would carry it).
std::optional<QString> readCommandBytes(const QCommandLineParser& parser, const QString& path,
                                        const ByteBlockConsumer& consume,
                                        qint64 blockBytes = kWrittenBlockBytes);

// The command's input text: FILE (empty: standard input) as a text, or the chosen box of
// the document it holds. On failure the message to show is in `error`.
std::optional<std::u16string> readCommandInput(const QCommandLineParser& parser,
                                               const QString& path, QString& error);

// The whole ".crypt" document that FILE (empty or "-": standard input) holds, read as the
// workbench reads it. On failure the message to show is in `error`.
std::optional<workbench::WorkbenchDocument> readDocument(const QString& path, QString& error);

} // namespace ciphendo::cli
