// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ciphers/substitution.h"

#include "core/text/letter_packing.h"
#include "core/text/text.h"

#include <array>

namespace ciphendo::ciphers {

using namespace ciphendo::text;

namespace {

constexpr std::size_t kAlphabet = 26;

// Maps every ASCII code unit at once, so that the preserve pass is one lookup per unit.
std::array<char16_t, 128> encryptionTable(std::u16string_view key) {
    std::array<char16_t, 128> map{};
    for (int c = 0; c < 128; ++c)
        map[c] = static_cast<char16_t>(c);
    for (std::size_t i = 0; i < kAlphabet; ++i) {
        map[u'A' + i] = key[i];
        map[u'a' + i] = key[i];
    }
    return map;
}

} // namespace

TextResult encryptSubstitution(std::u16string_view plain, std::u16string_view keyBox,
                               bool preserve) {
    const std::u16string key = keyLetters(keyBox);
    if (key.size() < kAlphabet)
        return TextResult::refusal(
            u"Error, expected a key with 26 letters for a substitution cypher.");
    const auto map = encryptionTable(key);
    if (preserve) {
        std::u16string out(plain.size(), u'\0');
        for (std::size_t i = 0; i < plain.size(); ++i) {
            const char16_t c = plain[i];
            out[i] = c < 128 ? map[c] : c;
        }
        return TextResult::output(std::move(out));
    }
    std::u16string out = groupingBuffer(plain.size());
    std::size_t n = 0;
    for (char16_t c : plain) {
        out[n] = map[c & 0x7F];
        n += foldedOffset(c) < 26 ? 1 : 0;
    }
    spreadIntoGroups(out, n);
    return TextResult::output(std::move(out));
}

TextResult decryptSubstitution(std::u16string_view cipher, std::u16string_view keyBox, bool) {
    const std::u16string key = keyLetters(keyBox);
    if (key.size() < kAlphabet)
        return TextResult::refusal(u"Key length too short");
    // The first occurrence of each letter among the 26 decides its inverse.
    std::array<char16_t, kAlphabet> inverse{};
    for (std::size_t i = kAlphabet; i-- > 0;)
        inverse[letterIndex(key[i])] = upperLetter(static_cast<int>(i));
    for (char16_t letter : inverse)
        if (letter == u'\0')
            return TextResult::refusal(u"Some letters did not have inverses");
    std::array<char16_t, 128> decode{};
    for (std::size_t j = 0; j < kAlphabet; ++j) {
        decode[u'A' + j] = inverse[j];
        decode[u'a' + j] = inverse[j];
    }
    // Every code unit is written and only letters move the end on: no branch on the text.
    std::u16string out(cipher.size(), u'\0');
    std::size_t length = 0;
    for (char16_t c : cipher) {
        out[length] = decode[c & 0x7F];
        length += foldedOffset(c) < 26 ? 1 : 0;
    }
    out.resize(length);
    return TextResult::output(std::move(out));
}

} // namespace ciphendo::ciphers
