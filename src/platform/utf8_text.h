// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

// Text files, as the workbench imports and exports them: UTF-8, code unit for code unit.
namespace ciphendo::platform {

// The text of a file's bytes, or nullopt with the reason in `error` when the bytes are not
// UTF-8 text (invalid UTF-8, or NUL bytes, which no text file holds). A leading U+FEFF is
// kept as a character of the text, as the command line keeps it, so a box shows exactly what
// the file holds.
std::optional<QString> decodeUtf8Text(const QByteArray& bytes, QString& error);

// Whether the text holds a surrogate without its partner. The boxes can hold one (the
// columnar transposition moves code units), UTF-8 cannot carry it.
bool holdsLoneSurrogate(QStringView text);

} // namespace ciphendo::platform
