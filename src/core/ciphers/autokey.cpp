// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ciphers/autokey.h"

#include "core/text/letter_packing.h"
#include "core/text/text.h"

#include <algorithm>

namespace ciphendo::ciphers {

using namespace ciphendo::text;

namespace {

constexpr std::u16string_view kPreserveMessage =
    u"Autokey currently does not support preservation of punctuation.";

// Upper-case letters in, upper-case letter out.
char16_t addLetters(char16_t a, char16_t b) {
    const int sum = (a - u'A') + (b - u'A');
    return upperLetter(sum >= 26 ? sum - 26 : sum);
}
char16_t subtractLetters(char16_t a, char16_t b) {
    const int difference = (a - u'A') - (b - u'A');
    return upperLetter(difference < 0 ? difference + 26 : difference);
}

} // namespace

TextResult encryptAutokey(std::u16string_view plain, std::u16string_view keyBox, bool preserve) {
    if (preserve)
        return TextResult::refusal(std::u16string(kPreserveMessage));
    // The key stream is the key letters followed by the plain letters themselves. The plain
    // letters are packed in upper case and enciphered in place from the end backwards, so
    // each one is still plain when the letter the key's length after it needs it.
    const std::u16string key = keyLetters(keyBox);
    const std::size_t length = key.size();
    std::u16string out = groupingBuffer(plain.size());
    const std::size_t n = packLetters(plain, out.data(), true);
    for (std::size_t i = n; i-- > length;)
        out[i] = addLetters(out[i], out[i - length]);
    for (std::size_t i = 0; i < std::min(length, n); ++i)
        out[i] = addLetters(out[i], key[i]);
    spreadIntoGroups(out, n);
    return TextResult::output(std::move(out));
}

TextResult decryptAutokey(std::u16string_view cipher, std::u16string_view keyBox, bool preserve) {
    if (preserve)
        return TextResult::refusal(std::u16string(kPreserveMessage));
    const std::u16string key = keyLetters(keyBox);
    const std::size_t length = key.size();
    std::u16string out = groupingBuffer(cipher.size());
    const std::size_t n = packLetters(cipher, out.data(), true);
    if (length == 0 && n > 0)
        return TextResult::refusal(
            u"Error, expected a key with at least one letter for an autokey cypher.");
    // Deciphered in place from the front: the first letters with the key letters, every later
    // one with the plain letter the key's length before it, which is already deciphered. That
    // is the running key that is refilled with each block of recovered plain letters.
    for (std::size_t i = 0; i < std::min(length, n); ++i)
        out[i] = subtractLetters(out[i], key[i]);
    for (std::size_t i = length; i < n; ++i)
        out[i] = subtractLetters(out[i], out[i - length]);
    spreadIntoGroups(out, n);
    return TextResult::output(std::move(out));
}

} // namespace ciphendo::ciphers
