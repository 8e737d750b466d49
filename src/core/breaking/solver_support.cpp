// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/breaking/solver_support.h"

#include "core/common/message.h"

#include <algorithm>

namespace ciphendo::breaking::detail {

// Turns cipher text into letter numbers, refuses input a periodic key cannot be sought in, ranks
// the candidates found and improves periodic keys letter by letter. ColumnPolisher works on a key
// and its decryption together: the caller's rule rewrites one column of the plain letters, and the
// quadgrams touching that column are scored again. Key and plain letters must agree when a polish
// starts, and they agree again whenever it returns.
PeriodicStart startPeriodicSolve(std::u16string_view cipherText, std::size_t minimumLetters,
                                 const SolveOptions& options) {
    PeriodicStart start;
    start.letters = language::letterIndices(cipherText);
    // The first test that fails picks the message, so a text without letters is not reported as
    // too short. A key length of 0, meaning unknown, passes the last test.
    if (start.letters.empty())
        start.refusal = SolveResult::refusal(std::u16string(kNoLetters));
    else if (start.letters.size() < minimumLetters)
        start.refusal = SolveResult::refusal(tooShortMessage(minimumLetters));
    else if (options.keyLength > start.letters.size())
        start.refusal = SolveResult::refusal(
            CIPHENDO_TR_NOOP("ciphendo", "The key length is longer than the cipher text."));
    return start;
}

namespace {
constexpr double kChargePerKeyLetter = 0.5;
}

void rankPeriodicCandidates(std::vector<Candidate>& candidates, const SolveOptions& options,
                            std::size_t letterCount) {
    // The charge is asked for a key of one letter because rankCandidates() multiplies it by each
    // key's length; at least one candidate is kept even if the options ask for 0.
    rankCandidates(candidates, std::max<std::size_t>(1, options.maxCandidates),
                   periodicCharge(1, letterCount));
}

// A key of 10 letters on a text of 100 costs 0.5 * 10 / 100 = 0.05. A letter count of 0 is taken
// as 1 to avoid dividing by zero.
double periodicCharge(std::size_t keyLength, std::size_t letterCount) {
    return kChargePerKeyLetter * static_cast<double>(keyLength) /
           static_cast<double>(std::max<std::size_t>(1, letterCount));
}

std::vector<const language::LanguageStats*> languagesToTry(const SolveOptions& options) {
    std::vector<const language::LanguageStats*> out;
    if (options.language) {
        out.push_back(options.language);
        return out;
    }
    // The list holds pointers to the elements of languages(), not copies, so candidates can refer
    // to the same statistics.
    for (const language::LanguageStats& stats : language::languages())
        out.push_back(&stats);
    return out;
}

void rankCandidates(std::vector<Candidate>& candidates, std::size_t limit,
                    double chargePerKeyLetter) {
    auto value = [&](const Candidate& c) {
        return c.score - chargePerKeyLetter * static_cast<double>(c.key.size());
    };
    // The stable sort leaves candidates of equal value in the order the solver added them, which
    // keeps the ranking repeatable.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const Candidate& a, const Candidate& b) { return value(a) > value(b); });
    std::vector<Candidate> kept;
    for (Candidate& c : candidates) {
        if (kept.size() >= limit)
            break;
        // Since the list is already sorted, the first candidate with a key is its best one. Only
        // the key is compared, so the same key found under two languages is kept once, with the
        // better language.
        if (std::none_of(kept.begin(), kept.end(),
                         [&](const Candidate& k) { return k.key == c.key; }))
            kept.push_back(std::move(c));
    }
    candidates = std::move(kept);
}

language::Letters vigenereDecrypt(std::span<const std::uint8_t> letters,
                                  std::span<const std::uint8_t> key) {
    language::Letters out(letters.size());
    for (std::size_t i = 0, j = 0; i < letters.size(); ++i) {
        // Adding 26 first keeps the difference from going negative, where % would give a negative
        // remainder: letter 2 with key letter 5 gives (2 + 26 - 5) % 26 = 23. The key must hold at
        // least one letter.
        out[i] = static_cast<std::uint8_t>((letters[i] + 26 - key[j]) % 26);
        if (++j == key.size())
            j = 0;
    }
    return out;
}

std::vector<std::uint8_t> shortestPeriod(std::vector<std::uint8_t> key) {
    for (std::size_t p = 1; p < key.size(); ++p) {
        // Only divisors of the length can repeat to the whole key: "ABA" stays as it is, since
        // "AB" written on end would give "ABAB". Trying them from 1 upwards finds the shortest
        // first.
        if (key.size() % p != 0)
            continue;
        bool repeats = true;
        for (std::size_t i = p; i < key.size() && repeats; ++i)
            repeats = key[i] == key[i - p];
        if (repeats) {
            key.resize(p);
            break;
        }
    }
    return key;
}

std::u16string keyText(std::span<const std::uint8_t> key) {
    return language::lettersToText(key);
}

} // namespace ciphendo::breaking::detail

namespace ciphendo::breaking::detail {

ColumnPolisher::ColumnPolisher(const language::LanguageStats& language, language::Letters& plain,
                               std::size_t keyLength)
    : m_language(language), m_plain(plain), m_keyLength(keyLength), m_starts(keyLength) {
    const std::size_t n = plain.size();
    if (n < 4)
        return;
    for (std::size_t start = 0; start + 4 <= n; ++start) {
        // The quadgram at `start` touches positions start .. start + 3; one entry per column.
        for (std::size_t p = start; p < start + 4; ++p) {
            std::vector<std::size_t>& list = m_starts[p % keyLength];
            // With fewer than four columns a quadgram meets the same column more than once: with
            // two columns, start 0 touches column 0 at positions 0 and 2. Starts rise, so
            // comparing with the last entry is enough to list each once, and every list stays in
            // rising order, which pairScore() relies on.
            if (list.empty() || list.back() != start)
                list.push_back(start);
        }
    }
}

// Quadgrams spanning several columns count in each of their sums, so the sums do not add up to the
// whole text's score. They serve to compare letters for one column while the others stand still.
double ColumnPolisher::columnScore(std::size_t column) const {
    double sum = 0;
    for (std::size_t s : m_starts[column]) {
        const std::size_t code =
            ((m_plain[s] * 26u + m_plain[s + 1]) * 26u + m_plain[s + 2]) * 26u + m_plain[s + 3];
        sum += m_language.quadgramLog10(code);
    }
    return sum;
}

// Reaching maxRounds also returns true; false means only that the search was stopped. The stop is
// checked between columns, where key and plain letters agree.
bool ColumnPolisher::polish(std::vector<std::uint8_t>& key, ColumnRule rule, const void* context,
                            std::stop_token stop, int maxRounds) {
    for (int round = 0; round < maxRounds; ++round) {
        bool changed = false;
        for (std::size_t j = 0; j < m_keyLength; ++j) {
            if (stop.stop_requested())
                return false;
            std::uint8_t bestLetter = key[j];
            double best = columnScore(j);
            for (std::uint8_t k = 0; k < 26; ++k) {
                if (k == key[j])
                    continue;
                rule(context, m_plain, j, k);
                const double score = columnScore(j);
                // The small margin keeps rounding differences from counting as gains, which could
                // make the rounds swap equal letters back and forth.
                if (score > best + 1e-9) {
                    best = score;
                    bestLetter = k;
                }
            }
            // The trials leave the column decrypted with the last letter tried, so the best one
            // must be written back before the next column is scored.
            rule(context, m_plain, j, bestLetter);
            if (bestLetter != key[j]) {
                key[j] = bestLetter;
                changed = true;
            }
        }
        if (!changed)
            break;
    }
    return true;
}

double ColumnPolisher::pairScore(std::size_t a, std::size_t b) const {
    // The quadgrams touching either column, each once: both lists rise, so merge them.
    const std::vector<std::size_t>& x = m_starts[a];
    const std::vector<std::size_t>& y = m_starts[b];
    double sum = 0;
    std::size_t i = 0, j = 0;
    while (i < x.size() || j < y.size()) {
        std::size_t s;
        // Lists 0, 1, 4 and 1, 2 are read as 0, 1, 2, 4: on the shared 1 both indices move on, so
        // its quadgram is added once.
        if (j == y.size() || (i < x.size() && x[i] < y[j]))
            s = x[i++];
        else if (i == x.size() || y[j] < x[i])
            s = y[j++];
        else
            s = (++j, x[i++]);
        const std::size_t code =
            ((m_plain[s] * 26u + m_plain[s + 1]) * 26u + m_plain[s + 2]) * 26u + m_plain[s + 3];
        sum += m_language.quadgramLog10(code);
    }
    return sum;
}

// Starts from a key that no single letter improves, and returns to such a key after each round
// that changed a pair. The inner polishes use their own default round limit; maxRounds bounds the
// pair rounds only.
bool ColumnPolisher::polishPairs(std::vector<std::uint8_t>& key, ColumnRule rule,
                                 const void* context, std::stop_token stop, int maxRounds) {
    if (m_keyLength < 2)
        return polish(key, rule, context, stop);
    if (!polish(key, rule, context, stop))
        return false;
    for (int round = 0; round < maxRounds; ++round) {
        bool changed = false;
        for (std::size_t a = 0; a < m_keyLength; ++a) {
            if (stop.stop_requested())
                return false;
            // The last column pairs with the first, as they are neighbours too where one key
            // period meets the next. With two columns, the pair (1, 0) would repeat (0, 1), so the
            // round ends there.
            const std::size_t b = (a + 1) % m_keyLength;
            if (b == a || (m_keyLength == 2 && a == 1))
                break;
            std::uint8_t bestA = key[a], bestB = key[b];
            double best = pairScore(a, b);
            for (std::uint8_t ka = 0; ka < 26; ++ka) {
                rule(context, m_plain, a, ka);
                for (std::uint8_t kb = 0; kb < 26; ++kb) {
                    rule(context, m_plain, b, kb);
                    const double score = pairScore(a, b);
                    if (score > best + 1e-9) {
                        best = score;
                        bestA = ka;
                        bestB = kb;
                    }
                }
            }
            // Both columns still hold the last trial letters, so both are rewritten, even when the
            // old pair remains the best.
            rule(context, m_plain, a, bestA);
            rule(context, m_plain, b, bestB);
            if (bestA != key[a] || bestB != key[b]) {
                key[a] = bestA;
                key[b] = bestB;
                changed = true;
            }
        }
        if (!changed)
            break;
        if (!polish(key, rule, context, stop))
            return false;
    }
    return true;
}

} // namespace ciphendo::breaking::detail
