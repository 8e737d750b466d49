// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/language_guess.h"

#include "core/language/fitness.h"
#include "core/language/language_score.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace ciphendo::language {

namespace {

void rank(std::vector<LanguageGuess>& guesses) {
    std::stable_sort(
        guesses.begin(), guesses.end(),
        [](const LanguageGuess& a, const LanguageGuess& b) { return a.score > b.score; });
}

} // namespace

std::vector<LanguageGuess> guessLanguage(std::span<const std::uint8_t> letters) {
    std::vector<LanguageGuess> out;
    if (letters.size() < kMinimumLettersForLanguageGuess)
        return out;
    for (const LanguageScore& s : scoreLanguages(letters))
        out.push_back({s.language, s.score});
    return out;
}

std::vector<LanguageGuess> guessLanguageUnderSubstitution(std::span<const std::uint8_t> letters) {
    std::vector<LanguageGuess> out;
    if (letters.empty()) {
        // Nothing to go by: every language, in the program's order (English first).
        for (const LanguageStats& stats : languages())
            out.push_back({&stats, 0});
        return out;
    }
    const auto counts = countLetters(letters);
    std::array<double, 26> observed{};
    for (int i = 0; i < 26; ++i)
        observed[i] = static_cast<double>(counts[i]) / static_cast<double>(letters.size());
    std::sort(observed.begin(), observed.end(), std::greater<>());
    for (const LanguageStats& stats : languages()) {
        std::array<double, 26> expected = stats.letterFrequencies();
        std::sort(expected.begin(), expected.end(), std::greater<>());
        double distance = 0;
        for (int i = 0; i < 26; ++i)
            distance += std::abs(observed[i] - expected[i]);
        out.push_back({&stats, 1 - distance / 2});
    }
    rank(out);
    return out;
}

} // namespace ciphendo::language
