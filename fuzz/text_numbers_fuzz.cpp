// SPDX-License-Identifier: GPL-3.0-or-later
// Text to numbers and back: a text's letters survive the round trip through its number, a
// number survives the round trip through its letters, and the letter counts cover them.
#include "fuzz_input.h"

#include "core/bigint/integer.h"
#include "core/modarith/text_numbers.h"
#include "core/text/text.h"

using namespace ciphendo;
using namespace ciphendo::modarith;
using bigint::Integer;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const std::u16string text = fuzz::consumeText(data, 4096);
    const std::u16string letters = text::upperAscii(text::stripToLetters(text));
    const auto number = textToNumber(text);
    FUZZ_CHECK(number.has_value() == !letters.empty());
    if (number) {
        FUZZ_CHECK(number->sign() >= 0);
        FUZZ_CHECK(numberToLetters(*number, letters.size()) == letters);
        FUZZ_CHECK(base26Digits(*number) <= letters.size());
        // More letters only pad with A's, the zero digits.
        FUZZ_CHECK(numberToLetters(*number, letters.size() + 3) == letters + u"AAA");
    }

    // Any decimal number back to letters and again to the number.
    std::string digits = data.ConsumeRemainingBytesAsString();
    for (char& c : digits)
        c = static_cast<char>('0' + static_cast<unsigned char>(c) % 10);
    if (digits.empty())
        return 0;
    const std::u16string box(digits.begin(), digits.end());
    const Integer q(box);
    const std::size_t count = base26Digits(q);
    FUZZ_CHECK(count >= 1);
    const std::u16string asLetters = numberToLetters(q, count);
    FUZZ_CHECK(asLetters.size() == count);
    FUZZ_CHECK(textToNumber(asLetters) == q);
    // The top digit is not a zero, except for 0 itself.
    FUZZ_CHECK(q == 0 || asLetters.back() != u'A');
    FUZZ_CHECK(lettersForNumber(q, box) >= count);
    // The letter count for a modulus with as many digits is enough for any such number.
    FUZZ_CHECK(lettersForModulus(box.size()) >= count);
    return 0;
}
