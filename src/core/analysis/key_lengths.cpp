// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/key_lengths.h"

#include "core/language/fitness.h"

#include "core/analysis/kasiski.h"

#include <algorithm>
#include <cmath>

namespace ciphendo::analysis {

// Ranks key lengths by three figures: the column index of coincidence, the share of Kasiski
// distances and the coincidence rate under shifts. rankKeyLengths() scores the lengths in rising
// order, lowers multiples that a divisor nearly matches, and only then sorts. suggestedKeyLength()
// feeds it the start of a text, with maxKeyLengthFor() as the bound (257 letters give 25, 9 give
// 1), and takes the front entry. autocorrelationPeaks() reads the same kind of rates but takes no
// part in the ranking.
std::size_t maxKeyLengthFor(std::size_t letters) {
    return std::clamp<std::size_t>(letters / 10, 1, kMaxRankedKeyLength);
}

std::vector<double> letterAutocorrelation(LetterSpan letters, std::size_t maxShift) {
    const std::size_t n = letters.size();
    std::vector<double> rates(maxShift + 1, 0.0);
    // A shift of n or more leaves no pair to compare: its rate stays 0, and n - s below cannot
    // reach zero.
    for (std::size_t s = 1; s <= maxShift && s < n; ++s) {
        std::size_t same = 0;
        for (std::size_t k = 0; k + s < n; ++k)
            same += letters[k] == letters[k + s];
        rates[s] = static_cast<double>(same) / static_cast<double>(n - s);
    }
    return rates;
}

std::vector<std::size_t> autocorrelationPeaks(const std::vector<double>& rates) {
    // Entry 0 is unused, so fewer than three entries mean at most one shift, with nothing to stand
    // out from.
    if (rates.size() < 3)
        return {};
    double sum = 0;
    double squares = 0;
    const double count = static_cast<double>(rates.size() - 1);
    for (std::size_t s = 1; s < rates.size(); ++s) {
        sum += rates[s];
        squares += rates[s] * rates[s];
    }
    const double mean = sum / count;
    // Rounding can push the difference just below zero when the rates are nearly equal; the bound
    // keeps the root from becoming NaN.
    const double deviation = std::sqrt(std::max(0.0, squares / count - mean * mean));
    std::vector<std::size_t> peaks;
    // Rates 0.04, 0.04, 0.04 and 0.08 have mean 0.05 and deviation about 0.017, so only shift 4
    // passes 0.067.
    for (std::size_t s = 1; s < rates.size(); ++s)
        if (rates[s] > mean + deviation)
            peaks.push_back(s);
    std::stable_sort(peaks.begin(), peaks.end(),
                     [&](std::size_t a, std::size_t b) { return rates[a] > rates[b]; });
    return peaks;
}

std::vector<KeyLengthCandidate> rankKeyLengths(LetterSpan letters,
                                               const language::LanguageStats& language,
                                               std::size_t maxKeyLength) {
    std::vector<KeyLengthCandidate> out;
    if (letters.size() < kMinimumLettersForKeyLengths || maxKeyLength == 0)
        return out;
    constexpr double kRandom = 1.0 / 26;
    const double span = language.indexOfCoincidence() - kRandom;

    const KasiskiResult repeats = kasiski(letters, maxKeyLength);
    std::vector<double> kasiskiShare(maxKeyLength + 1, 0.0);
    for (const KasiskiFactor& f : repeats.factors)
        if (repeats.totalDistances > 0)
            kasiskiShare[f.keyLength] =
                static_cast<double>(f.distances) / static_cast<double>(repeats.totalDistances);

    // Half the text as the limit leaves every shift at least n / 2 pairs to compare; four times
    // maxKeyLength gives even the longest length up to four multiples.
    const std::size_t maxShift = std::min(letters.size() / 2, maxKeyLength * 4);
    const std::vector<double> rates = letterAutocorrelation(letters, maxShift);

    for (std::size_t length = 1; length <= maxKeyLength; ++length) {
        // The factors start at length 2, but 1 divides every distance, so its share is set here.
        KeyLengthCandidate c{length, 0, meanColumnIndexOfCoincidence(letters, length),
                             length == 1 ? 1.0 : kasiskiShare[length], 0};
        std::size_t multiples = 0;
        for (std::size_t s = length; s <= maxShift; s += length) {
            c.autocorrelation += rates[s];
            ++multiples;
        }
        if (multiples > 0)
            c.autocorrelation /= static_cast<double>(multiples);
        const double ioc = (c.columnIndex - kRandom) / span;
        // A length beyond maxShift has no multiple to average; its 0 would scale to a figure below
        // random, so the term is left out instead.
        const double autocorrelation = multiples > 0 ? (c.autocorrelation - kRandom) / span : 0;
        // Few letters per column make the column index noisy, and the best of many noisy
        // lengths stands out by chance: each length pays for the letters it takes.
        const double charge =
            2.0 * static_cast<double>(length) / static_cast<double>(letters.size());
        // With 200 letters, length 5 is charged 0.05 and length 10 is charged 0.1, as much as a
        // full Kasiski share adds.
        c.score = ioc + 0.1 * c.kasiskiShare + 0.1 * autocorrelation - charge;
        out.push_back(c);
    }
    // A multiple of a length explains its columns at least as well as the length itself;
    // when a divisor comes close, the multiple steps back behind it.
    std::vector<double> raw(out.size());
    // The divisor test reads this copy, so lowering one length does not alter the verdict on its
    // multiples. Entry d - 1 belongs to length d only while out is unsorted.
    for (std::size_t i = 0; i < out.size(); ++i)
        raw[i] = out[i].score;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::size_t length = out[i].keyLength;
        for (std::size_t d = 1; d < length; ++d)
            if (length % d == 0 && raw[d - 1] >= 0.8 * raw[i]) {
                // If length 5 has 0.90 and length 10 has 0.95, 0.90 passes 0.8 * 0.95 = 0.76 and
                // length 10 drops to 0.90 - 0.01 = 0.89. The minimum means this step can only
                // lower a score, and the smallest divisor that qualifies decides.
                out[i].score =
                    std::min(out[i].score, raw[d - 1] - 1e-3 * static_cast<double>(length));
                break;
            }
    }
    std::stable_sort(
        out.begin(), out.end(),
        [](const KeyLengthCandidate& a, const KeyLengthCandidate& b) { return a.score > b.score; });
    return out;
}

std::size_t suggestedKeyLength(std::u16string_view cipherText,
                               const language::LanguageStats& language) {
    // The question comes at once, so the ranking looks at the text's beginning only: a few
    // thousand letters settle it, and a whole book would keep the window waiting.
    constexpr std::size_t kSuggestionLetters = 5000;
    // Four code units per wanted letter leave room for spaces and punctuation, and cutting before
    // the letters are extracted keeps the cost independent of the text's length.
    const language::Letters all = language::letterIndices(
        cipherText.substr(0, std::min(cipherText.size(), kSuggestionLetters * 4)));
    const LetterSpan letters(all.data(), std::min(all.size(), kSuggestionLetters));
    const auto ranked = rankKeyLengths(letters, language, maxKeyLengthFor(letters.size()));
    return ranked.empty() ? 0 : ranked.front().keyLength;
}

} // namespace ciphendo::analysis
