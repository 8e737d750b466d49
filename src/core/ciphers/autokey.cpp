// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ciphers/autokey.h"

#include "core/text/text.h"

namespace ciphendo::ciphers {

using namespace ciphendo::text;

namespace {
constexpr std::u16string_view kPreserveMessage =
    u"Autokey currently does not support preservation of punctuation.";

int addIndex(int a, int b) {
    return a + b >= 26 ? a + b - 26 : a + b;
}
} // namespace

TextResult encryptAutokey(std::u16string_view plain, std::u16string_view keyBox, bool preserve) {
    if (preserve)
        return TextResult::refusal(std::u16string(kPreserveMessage));
    // The key stream is the key letters followed by the plain letters themselves.
    const std::u16string key = keyLetters(keyBox);
    const std::u16string letters = StripToLetters(plain);
    const std::size_t n = letters.size();
    const std::size_t fromKey = std::min(key.size(), n);
    GroupedOutput out(n);
    for (std::size_t i = 0; i < fromKey; ++i)
        out.appendLetter(upperLetter(addIndex(letterIndex(letters[i]), letterIndex(key[i]))));
    for (std::size_t i = fromKey; i < n; ++i)
        out.appendLetter(
            upperLetter(addIndex(letterIndex(letters[i]), letterIndex(letters[i - key.size()]))));
    return TextResult::output(out.take());
}

TextResult decryptAutokey(std::u16string_view cipher, std::u16string_view keyBox, bool preserve) {
    if (preserve)
        return TextResult::refusal(std::u16string(kPreserveMessage));
    const std::u16string letters = StripToLetters(cipher);
    // The running key starts as the key letters; each slot, once used, takes the plain letter
    // just recovered, which is the one the encryption's key stream used the key's length on.
    std::u16string running = keyLetters(keyBox);
    const std::size_t length = running.size();
    if (length == 0 && !letters.empty())
        return TextResult::refusal(
            u"Error, expected a key with at least one letter for an autokey cypher.");
    GroupedOutput out(letters.size());
    std::size_t slot = 0;
    for (char16_t c : letters) {
        const char16_t plain =
            upperLetter(addIndex(letterIndex(c), 26 - letterIndex(running[slot])));
        out.appendLetter(plain);
        running[slot] = plain;
        slot = slot + 1 == length ? 0 : slot + 1;
    }
    return TextResult::output(out.take());
}

} // namespace ciphendo::ciphers
