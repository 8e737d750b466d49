// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace ciphendo::platform {

// What RFC 8259 leaves to the reader and Qt's parser lets through: a member name that
// appears twice in one object (Qt keeps one of the values and drops the other silently) and
// a raw control character (below U+0020) inside a string, which the RFC forbids. A document
// with either is damaged, as strict readers (Python's json with its checks, JavaScript's
// JSON.parse for the second) would call it.
struct LaxJson {
    enum class Kind { RepeatedMember, ControlCharacter } kind;
    qsizetype offset; // of the name or the character, in bytes
    QString member;   // the name given twice
};

// Looks at JSON that QJsonDocument has parsed without an error; nullopt when it is strict.
std::optional<LaxJson> findLaxJson(QByteArrayView json);

} // namespace ciphendo::platform
