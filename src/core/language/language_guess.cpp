// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/language_guess.h"

#include "core/language/fitness.h"
#include "core/language/language_score.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>

namespace ciphendo::language {

namespace {

// The chance that a letter of the language equals the one 1, 2 and 3 places on ("ll",
// "ere", "that"): a substitution keeps equal letters equal, so these survive it.
using Coincidences = std::array<double, 3>;

Coincidences coincidences(const LanguageStats& stats) {
    Coincidences q{};
    for (std::size_t a = 0; a < 26; ++a) {
        q[0] += std::pow(10.0, stats.bigramLog10(a * 26 + a));
        for (std::size_t b = 0; b < 26; ++b) {
            q[1] += std::pow(10.0, stats.trigramLog10((a * 26 + b) * 26 + a));
            for (std::size_t c = 0; c < 26; ++c)
                q[2] += std::pow(10.0, stats.quadgramLog10(((a * 26 + b) * 26 + c) * 26 + a));
        }
    }
    for (double& x : q)
        x = std::clamp(x, 1e-6, 1 - 1e-6);
    return q;
}

const Coincidences& coincidencesOf(const LanguageStats& language) {
    static const std::vector<Coincidences> all = [] {
        std::vector<Coincidences> out;
        for (const LanguageStats& stats : languages())
            out.push_back(coincidences(stats));
        return out;
    }();
    return all.at(static_cast<std::size_t>(&language - languages().data()));
}

// Scores a run of letters against each language in languages() and returns the guesses sorted from
// highest to lowest score. One path uses quadgram fitness, so letter order matters; the other
// compares only letter proportions sorted by size, so it ignores which letter has which count.
// Both return an empty list for short input before doing any scoring. The sort is stable, so tied
// languages keep their languages() order.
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

namespace {

// Every language in the program's order (English first), each scored 0.
std::vector<LanguageGuess> unranked() {
    std::vector<LanguageGuess> out;
    for (const LanguageStats& stats : languages())
        out.push_back({&stats, 0});
    return out;
}

// log10 likelihood of the counts matched rank for rank with the language's frequencies:
// the pairing that makes them likeliest, since any letter may stand for any.
double sortedCountsLog(const LanguageStats& stats, const std::array<std::int64_t, 26>& counts) {
    std::array<double, 26> observed{};
    for (int i = 0; i < 26; ++i)
        observed[i] = static_cast<double>(counts[i]);
    std::sort(observed.begin(), observed.end(), std::greater<>());
    std::array<double, 26> expected = stats.letterFrequencies();
    std::sort(expected.begin(), expected.end(), std::greater<>());
    double log = 0;
    for (int i = 0; i < 26; ++i)
        log += observed[i] * std::log10(std::max(expected[i], 1e-4));
    return log;
}

// A Caesar shift (none included) is the one substitution cheap enough to undo outright: when
// some shift makes the letters read as some language, that settles it. Its score is the best
// languageScore() over the shifts, or nothing when no shift reads.
constexpr double kReadsAfterShift = -6;       // far above random letters, see bench/RESULTS.md
constexpr std::size_t kShiftedLetters = 2000; // enough to tell; keeps long texts quick

std::vector<LanguageGuess> guessUnderShift(std::span<const std::uint8_t> letters) {
    const std::span<const std::uint8_t> head =
        letters.first(std::min(letters.size(), kShiftedLetters));
    Letters shifted(head.size());
    std::vector<LanguageGuess> out;
    double best = -std::numeric_limits<double>::infinity();
    for (const LanguageStats& stats : languages()) {
        double language = -std::numeric_limits<double>::infinity();
        for (std::uint8_t shift = 0; shift < 26; ++shift) {
            for (std::size_t i = 0; i < head.size(); ++i)
                shifted[i] = static_cast<std::uint8_t>((head[i] + shift) % 26);
            language = std::max(language, languageScore(stats, shifted));
        }
        out.push_back({&stats, language});
        best = std::max(best, language);
    }
    if (best < kReadsAfterShift)
        return {};
    rank(out);
    return out;
}

} // namespace

std::vector<LanguageGuess>
guessLanguageFromLetterCounts(const std::array<std::int64_t, 26>& counts) {
    std::int64_t total = 0;
    for (std::int64_t c : counts)
        total += c;
    if (total == 0)
        return unranked();
    std::vector<LanguageGuess> out;
    for (const LanguageStats& stats : languages())
        out.push_back({&stats, sortedCountsLog(stats, counts) / static_cast<double>(total)});
    rank(out);
    return out;
}

std::vector<LanguageGuess> guessLanguageUnderSubstitution(std::span<const std::uint8_t> letters) {
    if (letters.empty())
        return unranked();
    if (letters.size() >= kMinimumLettersForLanguageGuess) {
        if (auto shifted = guessUnderShift(letters); !shifted.empty())
            return shifted;
    }
    // What any substitution leaves: the sorted counts, and how often a letter equals the one
    // 1, 2 and 3 places on.
    const auto counts = countLetters(letters);
    std::array<double, 3> same{}, pairs{};
    for (std::size_t d = 1; d <= same.size(); ++d) {
        for (std::size_t i = 0; i + d < letters.size(); ++i)
            same[d - 1] += letters[i] == letters[i + d] ? 1 : 0;
        pairs[d - 1] = letters.size() > d ? static_cast<double>(letters.size() - d) : 0;
    }
    std::vector<LanguageGuess> out;
    for (const LanguageStats& stats : languages()) {
        double log = sortedCountsLog(stats, counts);
        const Coincidences& q = coincidencesOf(stats);
        for (std::size_t d = 0; d < q.size(); ++d)
            log += same[d] * std::log10(q[d]) + (pairs[d] - same[d]) * std::log10(1 - q[d]);
        out.push_back({&stats, log / static_cast<double>(letters.size())});
    }
    rank(out);
    return out;
}

} // namespace ciphendo::language
