// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/index_of_coincidence.h"

#include <algorithm>
#include <array>

namespace ciphendo::analysis {

namespace {

// Measures how unevenly the letters of a text are spread, over the whole text or over the columns
// of an assumed key length, and estimates a key length from such a figure. Both column functions
// deal the letters out with columnCounts() and hand each column's counts and size to
// coincidence(), which also does the arithmetic for the whole text. friedmanKeyLength() reads no
// letters; it takes a finished index.
double coincidence(const std::array<std::int64_t, 26>& counts, std::int64_t total) {
    if (total < 2)
        return 0;
    // Ordered pairs of equal letters: counts 3 and 1 give 3 * 2 + 0 = 6 out of 4 * 3 = 12, so 0.5.
    std::int64_t pairs = 0;
    for (std::int64_t c : counts)
        pairs += c * (c - 1);
    return static_cast<double>(pairs) /
           (static_cast<double>(total) * static_cast<double>(total - 1));
}

std::vector<std::array<std::int64_t, 26>> columnCounts(LetterSpan letters, std::size_t keyLength) {
    std::vector<std::array<std::int64_t, 26>> counts(keyLength);
    // Neither value is checked here: keyLength must not be 0 and each letter must be below 26.
    for (std::size_t i = 0; i < letters.size(); ++i)
        ++counts[i % keyLength][letters[i]];
    return counts;
}

} // namespace

double indexOfCoincidence(LetterSpan letters) {
    std::array<std::int64_t, 26> counts{};
    for (std::uint8_t x : letters)
        ++counts[x];
    return coincidence(counts, static_cast<std::int64_t>(letters.size()));
}

std::vector<double> columnIndexOfCoincidence(LetterSpan letters, std::size_t keyLength) {
    const auto counts = columnCounts(letters, keyLength);
    std::vector<double> out;
    out.reserve(keyLength);
    for (std::size_t j = 0; j < keyLength; ++j) {
        // The remainder goes to the first columns: 10 letters in 3 columns make sizes 4, 3 and 3.
        const std::size_t size = letters.size() / keyLength + (j < letters.size() % keyLength);
        out.push_back(coincidence(counts[j], static_cast<std::int64_t>(size)));
    }
    return out;
}

double meanColumnIndexOfCoincidence(LetterSpan letters, std::size_t keyLength) {
    const auto counts = columnCounts(letters, keyLength);
    double weighted = 0;
    std::size_t weights = 0;
    for (std::size_t j = 0; j < keyLength; ++j) {
        const std::size_t size = letters.size() / keyLength + (j < letters.size() % keyLength);
        // A column without a pair has no index; counting its 0 would pull the mean down.
        if (size < 2)
            continue;
        weighted +=
            coincidence(counts[j], static_cast<std::int64_t>(size)) * static_cast<double>(size);
        weights += size;
    }
    return weights == 0 ? 0 : weighted / static_cast<double>(weights);
}

double friedmanKeyLength(double textIndex, const language::LanguageStats& language) {
    constexpr double kRandom = 1.0 / 26;
    // The floor also covers an index below 1/26, which would otherwise turn the estimate negative.
    const double excess = std::max(textIndex - kRandom, 1e-4);
    return std::max(1.0, (language.indexOfCoincidence() - kRandom) / excess);
}

} // namespace ciphendo::analysis
