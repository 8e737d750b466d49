// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// File names as the system spells them. On Linux a name is any string of bytes, but Qt turns
// names into QStrings through UTF-8 and loses the bytes of one that is not valid UTF-8 (an
// old Latin-1 "café.txt"), so such a file could not be opened at all. Here each byte that is
// not part of valid UTF-8 is kept as the lone surrogate U+DC80 + byte, as Python's
// "surrogateescape" does; a name that is valid UTF-8 never decodes to one, so the mapping is
// exact both ways. Only the functions of this layer that take a path understand such names;
// Qt's own file classes see them as names that do not exist.
namespace ciphendo::platform {

QString pathFromNative(const QByteArray& native);
QByteArray nativePath(const QString& path);

// Whether path holds bytes kept by pathFromNative, which Qt's file classes cannot reach.
bool holdsRawBytes(const QString& path);
// The path for titles and messages: kept bytes show as U+FFFD, native separators.
QString displayPath(const QString& path);
// The last component of path (for window titles), by the same rule.
QString displayFileName(const QString& path);
// The absolute, clean form of path, computed on the text alone (it also works for paths
// that hold kept bytes).
QString absolutePath(const QString& path);

} // namespace ciphendo::platform
