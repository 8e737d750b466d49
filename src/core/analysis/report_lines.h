// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>
#include <cstdint>
#include <string>

namespace ciphendo::analysis {

// Appends a number in decimal, as "%d" prints it. Reports may run to millions of lines, so
// this writes straight into the report instead of going through a formatted temporary.
inline void appendDecimal(std::u16string& out, std::int64_t value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    for (const char* p = digits; p != result.ptr; ++p)
        out.push_back(static_cast<char16_t>(*p));
}

// Number of characters appendDecimal writes for a value of 0 or more.
constexpr std::size_t decimalWidth(std::uint64_t value) {
    std::size_t width = 1;
    while (value >= 10) {
        value /= 10;
        ++width;
    }
    return width;
}

} // namespace ciphendo::analysis
