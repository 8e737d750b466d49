// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/fitness.h"

#include "core/text/text.h"

#include <algorithm>

namespace ciphendo::language {

// Dropped characters leave no gap, so the quadgrams scored below run across spaces and
// punctuation.
Letters letterIndices(std::u16string_view text) {
    Letters out;
    out.reserve(text.size());
    for (char16_t c : text)
        if (text::isLetter(c))
            out.push_back(static_cast<std::uint8_t>(text::letterIndex(c)));
    return out;
}

std::u16string lettersToText(std::span<const std::uint8_t> letters) {
    std::u16string out(letters.size(), u'A');
    for (std::size_t i = 0; i < letters.size(); ++i)
        out[i] = text::upperLetter(letters[i]);
    return out;
}

std::array<std::int64_t, 26> countLetters(std::span<const std::uint8_t> letters) {
    std::array<std::int64_t, 26> counts{};
    // Values must lie in 0 to 25, as they index the counts unchecked.
    for (std::uint8_t x : letters)
        ++counts[x];
    return counts;
}

double quadgramLogSum(const LanguageStats& language, std::span<const std::uint8_t> letters) {
    if (letters.size() < 4)
        return 0;
    const std::span<const float> table = language.quadgrams();
    std::size_t code = (letters[0] * 26u + letters[1]) * 26u + letters[2];
    double sum = 0;
    for (std::size_t i = 3; i < letters.size(); ++i) {
        // The code is the last four letters as a base-26 number, and the modulo drops the oldest.
        // After 1, 2, 3, 4 it is 19010; with 5 next, 19010 % 17576 = 1434 and 1434 * 26 + 5 =
        // 37289, the code of 2, 3, 4, 5.
        code = (code % (26u * 26u * 26u)) * 26u + letters[i];
        sum += table[code];
    }
    return sum;
}

double fitness(const LanguageStats& language, std::span<const std::uint8_t> letters) {
    if (letters.size() < 4)
        return 0;
    // n letters hold n - 3 overlapping quadgrams, so the mean doesn't grow with the text's length.
    const double mean = quadgramLogSum(language, letters) / static_cast<double>(letters.size() - 3);
    // A linear scale: a mean equal to randomQuadgramMean() gives 0 and one equal to
    // ownQuadgramMean() gives 1, with results outside that range possible. The two means must
    // differ.
    return (mean - language.randomQuadgramMean()) /
           (language.ownQuadgramMean() - language.randomQuadgramMean());
}

double chiSquared(const LanguageStats& language, const std::array<std::int64_t, 26>& counts) {
    std::int64_t total = 0;
    for (std::int64_t c : counts)
        total += c;
    if (total == 0)
        return 0;
    double chi = 0;
    for (int i = 0; i < 26; ++i) {
        const double expected = language.letterFrequencies()[i] * static_cast<double>(total);
        const double d = static_cast<double>(counts[i]) - expected;
        // The floor keeps the division finite for a letter of frequency 0; two of them would add 4
        // / 1e-9, swamping the other terms.
        chi += d * d / std::max(expected, 1e-9);
    }
    return chi;
}

} // namespace ciphendo::language
