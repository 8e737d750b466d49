// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/word_breaks.h"

#include "core/language/fitness.h"
#include "core/language/word_list.h"
#include "core/text/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ciphendo::language {

namespace {

// A word the list lacks costs this much (log10) on top of its letters' own probability, and
// this much more for each of its letters, so that a long stretch of unknown letters loses
// to the known words it holds. Both were set on the text the generator holds back from the
// tables (bench/language_model_bench.cpp, data/README.md), where the boundaries found
// change by less than half a per cent across a wide range of either.
constexpr double kUnknownWordPenalty = -2.0;
constexpr double kUnknownLetterPenalty = -0.5;
// Unknown stretches longer than this are split anyway: no real word is longer.
constexpr std::size_t kLongestUnknownWord = 20;

// The likeliest split of the letters into words: best[n] is its log10 likelihood and
// from[end] the start of the word that ends at `end`.
struct Split {
    std::vector<double> best;
    std::vector<std::size_t> from;
    std::vector<std::size_t> known; // letters in listed words up to each end
};

Split likeliestSplit(const LanguageStats& language, std::span<const std::uint8_t> letters) {
    const std::size_t n = letters.size();
    const WordList& words = wordList(language);

    // The letters' own log10 probabilities inside a word: the first alone, the second after
    // the first, every later one after the two before it. Sums over a stretch come from
    // the running total of the third kind.
    std::vector<double> first(n), second(n), running(n + 1, 0);
    for (std::size_t j = 0; j < n; ++j) {
        const std::size_t a = letters[j];
        first[j] = std::log10(std::max(language.letterFrequencies()[a], 1e-9));
        if (j >= 1) {
            const std::size_t pair = letters[j - 1] * 26u + a;
            second[j] = language.bigramLog10(pair) - first[j - 1];
        }
        double third = 0;
        if (j >= 2) {
            const std::size_t pair = letters[j - 2] * 26u + letters[j - 1];
            third = language.trigramLog10(pair * 26u + a) - language.bigramLog10(pair);
        }
        running[j + 1] = running[j] + third;
    }
    auto unknownWord = [&](std::size_t start, std::size_t length) {
        double log = kUnknownWordPenalty + kUnknownLetterPenalty * static_cast<double>(length) +
                     first[start];
        if (length >= 2)
            log += second[start + 1];
        if (length >= 3)
            log += running[start + length] - running[start + 2];
        return log;
    };

    constexpr double kNone = -std::numeric_limits<double>::infinity();
    std::vector<double> best(n + 1, kNone);
    std::vector<std::size_t> from(n + 1, 0);
    std::vector<std::size_t> known(n + 1, 0);
    best[0] = 0;
    const std::size_t longest = std::max(words.longestWord(), kLongestUnknownWord);
    for (std::size_t start = 0; start < n; ++start) {
        if (best[start] == kNone)
            continue;
        WordList::Reader reader(words);
        bool listed = true; // some word of the list may begin with the letters so far
        for (std::size_t length = 1; length <= longest && start + length <= n; ++length) {
            if (!listed && length > kLongestUnknownWord)
                break;
            double log = kNone;
            if (listed) {
                reader.add(static_cast<char>('A' + letters[start + length - 1]));
                listed = reader.beginsAWord();
                if (listed)
                    if (const auto frequency = reader.log10Frequency())
                        log = *frequency;
            }
            bool isListed = log != kNone;
            // A lone letter is a word only when the list says so ("a", French "l").
            if (length >= 2 && length <= kLongestUnknownWord) {
                const double unknown = unknownWord(start, length);
                if (unknown > log) {
                    log = unknown;
                    isListed = false;
                }
            }
            if (log == kNone)
                continue;
            const double total = best[start] + log;
            if (total > best[start + length]) {
                best[start + length] = total;
                from[start + length] = start;
                known[start + length] = known[start] + (isListed ? length : 0);
            }
        }
    }
    return {std::move(best), std::move(from), std::move(known)};
}

} // namespace

std::vector<std::size_t> wordStarts(const LanguageStats& language,
                                    std::span<const std::uint8_t> letters) {
    const std::size_t n = letters.size();
    if (n < 2)
        return {};
    const std::vector<std::size_t> from = likeliestSplit(language, letters).from;
    std::vector<std::size_t> starts;
    for (std::size_t end = n; end > 0; end = from[end])
        if (from[end] > 0)
            starts.push_back(from[end]);
    std::reverse(starts.begin(), starts.end());
    return starts;
}

WordsFit wordsFit(const LanguageStats& language, std::span<const std::uint8_t> letters) {
    if (letters.empty())
        return {};
    const Split split = likeliestSplit(language, letters);
    return {split.best.back(),
            static_cast<double>(split.known.back()) / static_cast<double>(letters.size())};
}

std::u16string spacedWords(std::u16string_view text, const LanguageStats& language) {
    std::u16string letters;
    for (char16_t c : text) {
        if (text::isLetter(c))
            letters.push_back(c);
        else if (c != u' ' && c != u'\n' && c != u'\r')
            return std::u16string(text);
    }
    const std::vector<std::size_t> starts = wordStarts(language, letterIndices(letters));
    std::u16string out;
    out.reserve(letters.size() + starts.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (next < starts.size() && starts[next] == i) {
            out.push_back(u' ');
            ++next;
        }
        out.push_back(letters[i]);
    }
    return out;
}

} // namespace ciphendo::language
