// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modarith/text_numbers.h"

#include "core/text/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ciphendo::modarith {

namespace {

// GMP writes base 26 with the digits 0-9 and a-p.
char base26Char(int value) {
    return static_cast<char>(value < 10 ? '0' + value : 'a' + value - 10);
}
int base26Value(char c) {
    return c <= '9' ? c - '0' : c - 'a' + 10;
}

} // namespace

std::optional<bigint::Integer> textToNumber(std::u16string_view text) {
    const std::u16string letters = text::stripToLetters(text);
    if (letters.empty())
        return std::nullopt;
    // Most significant digit first for GMP: the last letter leads.
    std::string digits(letters.size(), '0');
    for (std::size_t i = 0; i < letters.size(); ++i)
        digits[letters.size() - 1 - i] = base26Char(text::letterIndex(letters[i]));
    bigint::Integer n;
    mpz_set_str(n.get(), digits.c_str(), 26);
    return n;
}

std::u16string numberToLetters(const bigint::Integer& q, std::size_t count) {
    std::u16string out(count, u'A');
    if (q.sign() <= 0 || count == 0)
        return out;
    std::string digits(mpz_sizeinbase(q.get(), 26) + 2, '\0');
    mpz_get_str(digits.data(), 26, q.get());
    digits.resize(std::char_traits<char>::length(digits.c_str()));
    const std::size_t used = std::min(count, digits.size());
    for (std::size_t i = 0; i < used; ++i)
        out[i] = text::upperLetter(base26Value(digits[digits.size() - 1 - i]));
    return out;
}

std::size_t base26Digits(const bigint::Integer& q) {
    if (q.sign() <= 0)
        return 1;
    // sizeinbase is exact or one too large; the power tells which.
    const std::size_t estimate = mpz_sizeinbase(q.get(), 26);
    bigint::Integer power;
    mpz_ui_pow_ui(power.get(), 26, estimate - 1);
    return mpz_cmp(q.get(), power.get()) >= 0 ? estimate : estimate - 1;
}

std::size_t lettersBelow(const bigint::Integer& n) {
    return n.sign() <= 0 ? 0 : base26Digits(n) - 1;
}

TextCapacity textCapacity(std::u16string_view modulusText) {
    if (modulusText.empty())
        return {0,
                CIPHENDO_TR_NOOP("ciphendo", "Type a modulus n: it decides how many letters fit.")};
    bigint::Integer n;
    try {
        n = bigint::Integer(modulusText);
    } catch (const bigint::InvalidDigit&) {
        return {0, CIPHENDO_TR_NOOP("ciphendo", "n is not a decimal number: no letter fits.")};
    }
    if (n < 26)
        return {0, CIPHENDO_TR_NOOP(
                       "ciphendo", "n is below 26: a single letter (Z = 25) may already reach n.")};
    const std::size_t letters = lettersBelow(n);
    return {letters, Message(CIPHENDO_TR_NOOP("ciphendo", "Up to %1 letters: every text of %1 "
                                                          "letters is a number below n."))
                         .arg(bigint::Integer::fromUnsigned(letters).toU16String())};
}

Message textBoxFullNote(std::size_t letters) {
    return Message(CIPHENDO_TR_NOOP("ciphendo", "The box is full: n holds %1 letters, and one "
                                                "more could make a number of n or more."))
        .arg(bigint::Integer::fromUnsigned(letters).toU16String());
}

std::size_t lettersForModulus(std::size_t modulusTextLength) {
    return static_cast<std::size_t>(static_cast<double>(modulusTextLength) / 1.41497 + 1.0);
}

std::size_t lettersForNumber(const bigint::Integer& q, std::u16string_view numberText) {
    const std::size_t exact = base26Digits(q);
    const double x = text::wtof(numberText);
    const double c = std::log(x) / std::log(26.0) + 1.0;
    if (!std::isfinite(c) || c < 1.0 || c >= static_cast<double>(std::numeric_limits<int>::max()))
        return exact;
    return std::max(exact, static_cast<std::size_t>(c));
}

} // namespace ciphendo::modarith
