// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <optional>
#include <string_view>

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

// The block codec of the command line, which moves whole files through it: it decodes and
// encodes as Qt's UTF-8 codec does (no state between calls, a byte order mark kept as a
// character), straight into memory the caller owns, sixteen at a time over ASCII.

// Decodes bytes into `out`, which has room for bytes.size() code units, and returns the
// number of code units written; nullopt when the bytes are not UTF-8 as RFC 3629 has it
// (a stray or missing continuation byte, an overlong form, a surrogate, a code point beyond
// U+10FFFF, a sequence cut short by the end). What `out` holds is then unspecified.
std::optional<std::size_t> decodeUtf8Units(std::string_view bytes, char16_t* out);

// Whether decodeUtf8Units() accepts the bytes, found without decoding them: a text whose
// operation changes only ASCII bytes can work on valid UTF-8 as it is.
bool isValidUtf8(std::string_view bytes);
// The same answer a byte at a time: what isValidUtf8() falls back to on a processor without
// the vector instructions, named so the tests can check it on any processor.
bool isValidUtf8ByteByByte(std::string_view bytes);

// Encodes code units into `out`, which has room for 3 * units.size() bytes, and returns the
// number of bytes written. A surrogate without its partner becomes U+FFFD, as Qt writes it.
std::size_t encodeUtf8Units(std::u16string_view units, char* out);

} // namespace ciphendo::platform
