// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

// Reading and writing the files a user names: documents, texts to import and export. Only
// regular files are read or written. A FIFO would block the reading thread until some other
// program writes to it, a device can be endless (/dev/zero) or be replaced by a file, so
// those are refused with a message before anything waits or changes.
namespace ciphendo::platform {

// The whole file, at most maxBytes of it; nullopt with the reason in `error` (one sentence,
// for a message that names the file) when it is missing, unreadable, not a regular file or
// larger than maxBytes. The path may hold kept bytes (native_path.h). The file is opened
// without blocking and checked again once open, so a file swapped for a FIFO in between
// cannot hang the caller either.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes, QString& error);

// Opens a regular file for reading as readRegularFile() does (looked at first, opened without
// blocking, checked again once open) and hands it to `file`, which then owns it, for reading
// as it goes. False, with the reason in `error`, when it is not a regular file or cannot be
// opened.
bool openRegularFile(const QString& path, QFile& file, QString& error);

// Replaces or creates path with bytes, atomically (QSaveFile): a write that fails leaves
// the old file whole. Refused, with the reason in `error`, when path exists and is not a
// regular file (a symlink to one is followed), when its permissions give nobody the right to
// write it (even to root, who could), or when the write fails.
bool writeRegularFile(const QString& path, const QByteArray& bytes, QString& error);

// "12.3 MB": a size for messages, in the units the desktop shows.
QString sizeText(qint64 bytes);

} // namespace ciphendo::platform
