// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/kasiski.h"

#include "core/language/fitness.h"

#include <algorithm>
#include <map>
#include <set>

namespace ciphendo::analysis {

// Finds the repeated letter sequences of a text and counts, for each candidate key length, how
// many gaps between their occurrences it divides. A first pass collects the repeats in a map from
// sequence to places; a second turns each set of places into rising positions and distances and
// tallies the divisors. Sorting and cutting the list come last, so the tallies and totalDistances
// also cover repeats that maxRepeats drops.
KasiskiResult kasiski(LetterSpan letters, std::size_t maxKeyLength, std::size_t maxRepeats) {
    KasiskiResult result;
    const std::size_t n = letters.size();
    if (n < 6)
        return result;

    // Each occurrence of a trigram is paired with the next occurrence of the same trigram,
    // and the pair grows to the left and right while the letters agree: the maximal repeat
    // at that pair of places, found once from each of its trigrams.
    std::vector<std::size_t> last(26 * 26 * 26, n);
    std::map<std::u16string, std::set<std::size_t>> found;
    for (std::size_t i = 0; i + 3 <= n; ++i) {
        // Reads the trigram as a base-26 number below 26 * 26 * 26: letters 0, 1, 2 give 28.
        const std::size_t code = (letters[i] * 26u + letters[i + 1]) * 26u + letters[i + 2];
        std::size_t a = last[code];
        last[code] = i;
        // No trigram starts at n, so n marks one not met before.
        if (a == n)
            continue;
        std::size_t b = i;
        while (a > 0 && letters[a - 1] == letters[b - 1]) {
            --a;
            --b;
        }
        // The trigram's three letters plus those gained on the left.
        std::size_t length = 3 + (i - b);
        // Since a < b, the bound on b covers a too; the two occurrences may overlap.
        while (b + length < n && letters[a + length] == letters[b + length])
            ++length;
        // Sets absorb the repeated finds: a four-letter repeat at 0 and 10 arrives here from both
        // of its trigrams with the same two places.
        auto& positions = found[language::lettersToText(letters.subspan(a, length))];
        positions.insert(a);
        positions.insert(b);
    }

    std::vector<std::size_t> divisible(maxKeyLength + 1, 0);
    for (auto& [sequence, positions] : found) {
        KasiskiRepeat repeat{sequence, {positions.begin(), positions.end()}, {}};
        for (std::size_t k = 1; k < repeat.positions.size(); ++k) {
            // Positions 0, 6 and 15 give distances 6 and 9: key length 3 divides both, 2 only the
            // first.
            const std::size_t d = repeat.positions[k] - repeat.positions[k - 1];
            repeat.distances.push_back(d);
            ++result.totalDistances;
            for (std::size_t f = 2; f <= maxKeyLength; ++f)
                if (d % f == 0)
                    ++divisible[f];
        }
        result.repeats.push_back(std::move(repeat));
    }
    std::stable_sort(result.repeats.begin(), result.repeats.end(),
                     [](const KasiskiRepeat& a, const KasiskiRepeat& b) {
                         if (a.sequence.size() != b.sequence.size())
                             return a.sequence.size() > b.sequence.size();
                         return a.positions.front() < b.positions.front();
                     });
    if (result.repeats.size() > maxRepeats)
        result.repeats.resize(maxRepeats);
    for (std::size_t f = 2; f <= maxKeyLength; ++f)
        result.factors.push_back({f, divisible[f]});
    // Factors enter by rising key length, so the shorter length stays first among equal counts.
    std::stable_sort(
        result.factors.begin(), result.factors.end(),
        [](const KasiskiFactor& a, const KasiskiFactor& b) { return a.distances > b.distances; });
    return result;
}

} // namespace ciphendo::analysis
