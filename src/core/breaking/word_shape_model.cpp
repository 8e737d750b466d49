// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/breaking/word_shape_model.h"

#include "core/language/word_list.h"

#include <cmath>
#include <memory>
#include <mutex>

namespace ciphendo::breaking {

namespace {

// Each order leans on the one below with this many counts' weight (a simple interpolated
// smoothing): a pair the list seldom shows says little about the letter after it.
constexpr double kSmoothing = 2.0;

} // namespace

// Counts each list word's letters with two marks before it and one after, then turns the counts
// into smoothed log10 chances for log10Word() to add up. List words must hold only A to Z, since
// each letter becomes a table index unchecked.
WordShapeModel::WordShapeModel(const language::LanguageStats& language) {
    constexpr std::size_t n = kSymbols;
    std::vector<double> unigrams(n, 0), bigrams(n * n, 0), trigrams(n * n * n, 0);
    const language::WordList& words = language::wordList(language);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view w = words.word(i);
        std::size_t a = n - 1;
        std::size_t b = n - 1;
        // Runs one step past the last letter to count the end mark: "AN" adds the triples (26, 26,
        // 0), (26, 0, 13) and (0, 13, 26).
        for (std::size_t j = 0; j <= w.size(); ++j) {
            const std::size_t c = j < w.size() ? static_cast<std::size_t>(w[j] - 'A') : n - 1;
            unigrams[c] += 1;
            bigrams[b * n + c] += 1;
            trigrams[(a * n + b) * n + c] += 1;
            a = b;
            b = c;
        }
    }
    double total = 0;
    for (double u : unigrams)
        total += u;
    std::vector<double> pairTotal(n, 0), tripleTotal(n * n, 0);
    for (std::size_t b = 0; b < n; ++b)
        for (std::size_t c = 0; c < n; ++c)
            pairTotal[b] += bigrams[b * n + c];
    for (std::size_t ab = 0; ab < n * n; ++ab)
        for (std::size_t c = 0; c < n; ++c)
            tripleTotal[ab] += trigrams[ab * n + c];
    m_next.assign(n * n * n, 0);
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = 0; b < n; ++b)
            for (std::size_t c = 0; c < n; ++c) {
                // The added half keeps symbols the list never shows above zero, so every logarithm
                // below is finite.
                const double uni = (unigrams[c] + 0.5) / (total + 0.5 * n);
                const double bi =
                    (bigrams[b * n + c] + kSmoothing * uni) / (pairTotal[b] + kSmoothing);
                const std::size_t ab = a * n + b;
                // A pair never seen has both counts at 0 and falls back to bi. Seen 8 times, 5 of
                // them before c, with bi 0.1, it gives (5 + 0.2) / 10 = 0.52.
                const double tri =
                    (trigrams[ab * n + c] + kSmoothing * bi) / (tripleTotal[ab] + kSmoothing);
                m_next[ab * n + c] = static_cast<float>(std::log10(tri));
            }
}

double WordShapeModel::log10Word(std::span<const std::uint8_t> word) const {
    constexpr std::size_t n = kSymbols;
    std::size_t a = n - 1;
    std::size_t b = n - 1;
    double log = 0;
    for (std::size_t j = 0; j <= word.size(); ++j) {
        const std::size_t c = j < word.size() ? word[j] : n - 1;
        log += m_next[(a * n + b) * n + c];
        a = b;
        b = c;
    }
    // Every letter adds a negative term, so longer words tend to score lower; an empty word gets
    // the chance of an end mark straight after the start.
    return log;
}

const WordShapeModel& wordShapes(const language::LanguageStats& language) {
    // Built per language on first use, like the word lists it counts.
    static std::mutex mutex;
    static std::vector<std::unique_ptr<WordShapeModel>> models(language::languages().size());
    // The index comes from the address, so `language` must be an element of languages() itself,
    // not a copy.
    const auto index = static_cast<std::size_t>(&language - language::languages().data());
    const std::lock_guard lock(mutex);
    std::unique_ptr<WordShapeModel>& model = models.at(index);
    if (!model)
        model = std::make_unique<WordShapeModel>(language);
    // The reference outlives the lock because the vector never resizes and a filled slot is never
    // replaced.
    return *model;
}

} // namespace ciphendo::breaking
