// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/language_score.h"

#include "core/language/fitness.h"

#include <algorithm>
#include <limits>

namespace ciphendo::language {

// Turns a mean quadgram log10 probability into standard deviations from a language's typical mean,
// and ranks the languages by the result. scoreLanguages() calls languageScore() for each language,
// which sums the quadgrams and leaves the scaling to languageScoreOfSum().
double languageScoreOfSum(const LanguageStats& language, double quadgramLog10Sum,
                          std::size_t quadgrams) {
    if (quadgrams == 0)
        return -std::numeric_limits<double>::infinity();
    const double mean = quadgramLog10Sum / static_cast<double>(quadgrams);
    // quadgramSpread() expects a length in letters, and n letters hold n - 3 quadgrams: 97
    // quadgrams stand for 100 letters.
    return (mean - language.typicalQuadgramMean()) / language.quadgramSpread(quadgrams + 3);
}

double languageScore(const LanguageStats& language, std::span<const std::uint8_t> letters) {
    if (letters.size() < 4)
        return -std::numeric_limits<double>::infinity();
    return languageScoreOfSum(language, quadgramLogSum(language, letters), letters.size() - 3);
}

std::vector<LanguageScore> scoreLanguages(std::span<const std::uint8_t> letters) {
    std::vector<LanguageScore> out;
    for (const LanguageStats& stats : languages())
        out.push_back({&stats, languageScore(stats, letters)});
    std::stable_sort(out.begin(), out.end(), [](const LanguageScore& a, const LanguageScore& b) {
        return a.score > b.score;
    });
    return out;
}

} // namespace ciphendo::language
