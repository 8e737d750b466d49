// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ciphers/vigenere.h"

#include "core/text/letter_packing.h"
#include "core/text/text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace ciphendo::ciphers {

using namespace ciphendo::text;

namespace {

// One lookup per code unit and no branch on the text: a code unit from 127 on shares the
// entry of DEL, a non-letter, and the key position moves on by the letter flag, so texts that
// mix letters and punctuation at random run as fast as plain words. For each shift the tables
// hold what to add to a code unit (the step to its shifted letter, 0 for a non-letter) and the
// shifted letter in upper case for letters-only mode.
struct StepTables {
    std::array<std::array<std::uint16_t, 128>, 26> step{};
    std::array<std::array<char16_t, 128>, 26> upper{};
    std::array<std::uint8_t, 128> isLetter{};
    constexpr StepTables() {
        for (int s = 0; s < 26; ++s)
            for (int i = 0; i < 26; ++i) {
                const auto delta = static_cast<std::uint16_t>((i + s) % 26 - i);
                step[s][u'A' + i] = delta;
                step[s][u'a' + i] = delta;
                upper[s][u'A' + i] = upperLetter((i + s) % 26);
                upper[s][u'a' + i] = upperLetter((i + s) % 26);
            }
        for (int c = 0; c < 128; ++c)
            isLetter[c] = text::isLetter(static_cast<char16_t>(c)) ? 1 : 0;
    }
};

constexpr StepTables kTables;

std::u16string shiftPreserving(std::u16string_view text, const std::vector<std::uint16_t>& shifts) {
    std::vector<const std::uint16_t*> rows(shifts.size());
    for (std::size_t j = 0; j < shifts.size(); ++j)
        rows[j] = kTables.step[shifts[j]].data();
    std::u16string out(text.size(), u'\0');
    const std::size_t length = rows.size();
    std::size_t j = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const std::size_t index = c < 127 ? c : 127;
        out[i] = static_cast<char16_t>(c + rows[j][index]);
        j += kTables.isLetter[index];
        if (j == length) [[unlikely]]
            j = 0;
    }
    return out;
}

std::u16string shiftLettersOnly(std::u16string_view text,
                                const std::vector<std::uint16_t>& shifts) {
    std::vector<const char16_t*> rows(shifts.size());
    for (std::size_t j = 0; j < shifts.size(); ++j)
        rows[j] = kTables.upper[shifts[j]].data();
    std::u16string out = groupingBuffer(text.size());
    const std::size_t length = rows.size();
    std::size_t n = 0;
    std::size_t j = 0;
    for (const char16_t c : text) {
        const std::size_t index = c < 127 ? c : 127;
        out[n] = rows[j][index];
        const std::size_t letter = kTables.isLetter[index];
        n += letter;
        j += letter;
        if (j == length) [[unlikely]]
            j = 0;
    }
    spreadIntoGroups(out, n);
    return out;
}

TextResult shift(std::u16string_view text, std::u16string_view keyBox, bool preserve,
                 bool decrypt) {
    const std::u16string key = keyLetters(keyBox);
    if (key.empty()) {
        if (std::ranges::any_of(text, isLetter))
            return TextResult::refusal(
                u"Error, expected a key with at least one letter for a Vigenere cypher.");
        return TextResult::output(preserve ? std::u16string(text) : std::u16string());
    }
    // The key repeated to a few thousand letters: the key position then wraps so rarely that
    // the test for it is always predicted, and it stays off the loop's critical path.
    const std::size_t repeats = std::max<std::size_t>(1, 4096 / key.size());
    std::vector<std::uint16_t> shifts(key.size() * repeats);
    for (std::size_t j = 0; j < shifts.size(); ++j) {
        const int k = letterIndex(key[j % key.size()]);
        shifts[j] = static_cast<std::uint16_t>(decrypt ? (26 - k) % 26 : k);
    }
    return TextResult::output(preserve ? shiftPreserving(text, shifts)
                                       : shiftLettersOnly(text, shifts));
}

} // namespace

TextResult encryptVigenere(std::u16string_view plain, std::u16string_view keyBox, bool preserve) {
    return shift(plain, keyBox, preserve, false);
}

TextResult decryptVigenere(std::u16string_view cipher, std::u16string_view keyBox, bool preserve) {
    return shift(cipher, keyBox, preserve, true);
}

} // namespace ciphendo::ciphers
