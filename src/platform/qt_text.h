// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>
#include <string_view>

// The one crossing between the core's texts and Qt's strings, used by both front ends.
namespace ciphendo::platform {

// Code unit for code unit: QString::fromUtf16 would read a leading U+FEFF as a byte order
// mark and drop it, so a box would not hold what the operation wrote.
inline QString toQString(std::u16string_view s) {
    return QString(reinterpret_cast<const QChar*>(s.data()), static_cast<qsizetype>(s.size()));
}

inline std::u16string toU16(const QString& s) {
    return s.toStdU16String();
}

} // namespace ciphendo::platform
