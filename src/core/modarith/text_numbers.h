// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/bigint/integer.h"
#include "core/common/message.h"

#include <optional>
#include <string>
#include <string_view>

namespace ciphendo::modarith {

// Letters as the digits of a base-26 number, A = 0 ... Z = 25, the first letter the units
// digit: "ABC" is 0 + 1 * 26 + 2 * 676 = 1378.

// The number of the text's letters (either case; everything else is dropped). nullopt when
// the text holds no letter.
std::optional<bigint::Integer> textToNumber(std::u16string_view text);

// The first `count` base-26 digits of q >= 0 as upper-case letters, units digit first, so A's
// pad a short number.
std::u16string numberToLetters(const bigint::Integer& q, std::size_t count);

// The number of base-26 digits of q >= 0; 1 for 0.
std::size_t base26Digits(const bigint::Integer& q);

// The most letters that always make a number below n: the largest k with 26^k <= n, so
// every text of k letters fits; 0 when n < 26 (and for n <= 0).
std::size_t lettersBelow(const bigint::Integer& n);

// What the text box takes for the text of the modulus box: the letters that always fit
// below n (0: the box is disabled) and the word shown beside it that says so, or says why
// no letter fits.
struct TextCapacity {
    std::size_t letters = 0;
    Message note;
};
TextCapacity textCapacity(std::u16string_view modulusText);

// The word beside the text box once it has stopped taking letters at `letters`.
Message textBoxFullNote(std::size_t letters);

// How many letters "T<-#" writes for a number below the modulus: enough for any number of
// as many decimal digits as the modulus text has characters (d / 1.41497 + 1, truncated).
std::size_t lettersForModulus(std::size_t modulusTextLength);

// How many letters "T<-#" writes when the count comes from the number itself (no modulus,
// or a number not below it): ln x / ln 26 + 1, truncated, with x the box text read as a
// double, but never fewer than the number's own base-26 digits. The logarithm can fall a
// hair short at a power of 26 and cannot be formed for 0 or beyond the double range; the
// digits of the integer itself decide then.
std::size_t lettersForNumber(const bigint::Integer& q, std::u16string_view numberText);

} // namespace ciphendo::modarith
