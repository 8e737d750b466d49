// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/text.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <limits>

namespace ciphendo::text {

std::u16string stripToLetters(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char16_t c : text)
        if (isLetter(c))
            out.push_back(c);
    return out;
}

std::u16string upperAscii(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out)
        c = toUpperAscii(c);
    return out;
}

std::u16string keyLetters(std::u16string_view keyBox) {
    std::u16string out;
    out.reserve(keyBox.size());
    for (char16_t c : keyBox)
        if (isLetter(c))
            out.push_back(toUpperAscii(c));
    return out;
}

namespace {

constexpr bool isBlank(char16_t c) {
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

std::size_t skipBlanks(std::u16string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return i;
}

constexpr bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

int wtoi(std::u16string_view text) {
    std::size_t i = skipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Accumulate the magnitude with a cap just above the largest one that can matter.
    constexpr std::int64_t kCap = static_cast<std::int64_t>(INT_MAX) + 1;
    std::int64_t value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        // Since value is at most kCap before this step, the product stays near 2.1e10 and cannot
        // overflow 64 bits, however many digits follow.
        value = value * 10 + (text[i] - u'0');
        if (value > kCap)
            value = kCap;
    }
    if (negative)
        return static_cast<int>(-value); // -kCap is INT_MIN
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

bool readsNumber(std::u16string_view text) {
    std::size_t i = skipBlanks(text);
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    return i < text.size() && isDigit(text[i]);
}

double wtof(std::u16string_view text) {
    std::size_t i = skipBlanks(text);
    // Copy the longest run that can belong to a number into ASCII for std::from_chars.
    std::string ascii;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    long long intDigits = 0; // significant digits before the point, for overflow detection
    bool seenNonZero = false;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        ascii.push_back(static_cast<char>(text[i]));
        if (text[i] != u'0')
            seenNonZero = true;
        // Leading zeros don't count: "007" gives 1, "0.5" gives 0.
        if (seenNonZero)
            ++intDigits;
    }
    if (i < text.size() && text[i] == u'.') {
        ascii.push_back('.');
        for (++i; i < text.size() && isDigit(text[i]); ++i)
            ascii.push_back(static_cast<char>(text[i]));
    }
    // Tested before the exponent is read, so ".e5" gives 0.
    if (ascii.empty() || ascii == ".")
        return 0.0;
    long long exponent = 0;
    if (i + 1 < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (text[j] == u'+' || text[j] == u'-') {
            expNegative = text[j] == u'-';
            ++j;
        }
        // The exponent is copied only once a digit is certain, so "2e+" reads as 2.
        if (j < text.size() && isDigit(text[j])) {
            ascii.push_back('e');
            if (expNegative)
                ascii.push_back('-');
            for (; j < text.size() && isDigit(text[j]); ++j) {
                ascii.push_back(static_cast<char>(text[j]));
                // Stops growing at a billion, so a long exponent cannot overflow; ascii still
                // receives every digit.
                if (exponent < 1'000'000'000)
                    exponent = exponent * 10 + (text[j] - u'0');
            }
            if (expNegative)
                exponent = -exponent;
        }
    }
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    (void)ptr;
    // from_chars leaves value untouched here and doesn't tell too large from too small. The
    // estimated magnitude decides: "1e400" gives 1 + 400, infinity; "1e-400" gives 1 - 400, zero.
    if (ec == std::errc::result_out_of_range)
        value = intDigits + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    // The sign was kept out of ascii because from_chars rejects a leading plus.
    return negative ? -value : value;
}

} // namespace ciphendo::text
