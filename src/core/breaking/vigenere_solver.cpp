// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/breaking/vigenere_solver.h"

#include "core/analysis/key_lengths.h"
#include "core/breaking/solver_support.h"
#include "core/ciphers/vigenere.h"

#include <algorithm>

namespace ciphendo::breaking {

namespace {

// How many of the ranked key lengths are solved and compared.
constexpr std::size_t kLengthsTried = 6;
// In a text shorter than kShortText whose best key fits worse than kConvincingFitness, the
// statistics may not have seen the key length: every length that leaves at least
// kShortLettersPerKeyLetter letters to each key letter is then tried as well, and its key
// polished in pairs of letters too.
constexpr std::size_t kShortText = 400;
constexpr std::size_t kShortLettersPerKeyLetter = 4;
constexpr double kConvincingFitness = 0.75;

struct VigenereColumns {
    const language::Letters* cipher;
    std::size_t keyLength;
};

void vigenereColumn(const void* context, language::Letters& plain, std::size_t column,
                    std::uint8_t keyLetter) {
    const auto& c = *static_cast<const VigenereColumns*>(context);
    for (std::size_t p = column; p < plain.size(); p += c.keyLength)
        plain[p] = static_cast<std::uint8_t>(((*c.cipher)[p] + 26 - keyLetter) % 26);
}

std::vector<std::size_t> lengthsToTry(const language::Letters& letters,
                                      const SolveOptions& options) {
    if (options.keyLength > 0)
        return {options.keyLength};
    const auto ranked = analysis::rankKeyLengths(letters, language::english(),
                                                 analysis::maxKeyLengthFor(letters.size()));
    // The ranked lengths and their divisors: a key's multiples rank as high as the key.
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < ranked.size() && i < kLengthsTried; ++i)
        for (std::size_t d = 1; d <= ranked[i].keyLength; ++d)
            if (ranked[i].keyLength % d == 0 && std::find(out.begin(), out.end(), d) == out.end())
                out.push_back(d);
    return out;
}

// Each column's key letter by chi-squared against the language's letter frequencies.
std::vector<std::uint8_t> chiSquaredKey(const language::LanguageStats& stats,
                                        const language::Letters& letters, std::size_t length) {
    std::vector<std::uint8_t> key(length);
    for (std::size_t j = 0; j < length; ++j) {
        double best = 1e300;
        for (std::uint8_t k = 0; k < 26; ++k) {
            std::array<std::int64_t, 26> counts{};
            for (std::size_t p = j; p < letters.size(); p += length)
                ++counts[(letters[p] + 26 - k) % 26];
            const double chi = language::chiSquared(stats, counts);
            if (chi < best) {
                best = chi;
                key[j] = k;
            }
        }
    }
    return key;
}

// The key of length d whose letter j is the commonest among key[j], key[j + d], ...
// (the first of them on a tie).
std::vector<std::uint8_t> foldKey(const std::vector<std::uint8_t>& key, std::size_t d) {
    std::vector<std::uint8_t> out(d);
    for (std::size_t j = 0; j < d; ++j) {
        std::array<int, 26> votes{};
        for (std::size_t p = j; p < key.size(); p += d)
            ++votes[key[p]];
        out[j] = key[j];
        for (std::size_t p = j; p < key.size(); p += d)
            if (votes[key[p]] > votes[out[j]])
                out[j] = key[p];
    }
    return out;
}

} // namespace

SolveResult solveVigenere(std::u16string_view cipherText, const SolveOptions& options,
                          std::stop_token stop, const ProgressFn& progress) {
    detail::PeriodicStart start =
        detail::startPeriodicSolve(cipherText, kMinimumLettersForVigenere, options);
    if (start.refusal)
        return *std::move(start.refusal);
    const language::Letters& letters = start.letters;

    const auto languages = detail::languagesToTry(options);
    const auto lengths = lengthsToTry(letters, options);
    std::vector<Candidate> candidates;
    std::size_t done = 0;
    const bool shortText = letters.size() < kShortText && options.keyLength == 0;
    const double firstPassSpan = shortText ? 0.5 : 1.0;
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            // The second pass, over every length, only for a short text that nothing fits yet.
            double best = -1e300;
            for (const Candidate& c : candidates)
                best = std::max(best, c.score);
            if (!shortText || best >= kConvincingFitness)
                break;
        }
        std::size_t languageDone = 0;
        for (const language::LanguageStats* stats : languages) {
            // Polishes a key and keeps it as a candidate; false when stopped.
            std::vector<std::vector<std::uint8_t>> polished;
            auto polishAndKeep = [&](std::vector<std::uint8_t> key, bool pairs = false) {
                const std::size_t length = key.size();
                language::Letters plain = detail::vigenereDecrypt(letters, key);
                const VigenereColumns columns{&letters, length};
                detail::ColumnPolisher polisher(*stats, plain, length);
                if (!(pairs ? polisher.polishPairs(key, vigenereColumn, &columns, stop)
                            : polisher.polish(key, vigenereColumn, &columns, stop)))
                    return false;
                polished.push_back(key);
                key = detail::shortestPeriod(std::move(key));
                Candidate c;
                c.key = detail::keyText(key);
                c.score = language::fitness(*stats, plain);
                c.language = stats;
                candidates.push_back(std::move(c));
                return true;
            };
            if (pass == 1) {
                for (std::size_t d = 1; d * kShortLettersPerKeyLetter <= letters.size(); ++d)
                    if (!polishAndKeep(chiSquaredKey(*stats, letters, d), true))
                        return SolveResult::stopped();
                reportProgress(progress, 0.5 + 0.5 * static_cast<double>(++languageDone) /
                                                   static_cast<double>(languages.size()));
                continue;
            }
            for (std::size_t length : lengths) {
                if (!polishAndKeep(chiSquaredKey(*stats, letters, length)))
                    return SolveResult::stopped();
                reportProgress(progress,
                               firstPassSpan * static_cast<double>(++done) /
                                   static_cast<double>(languages.size() * lengths.size()));
            }
            // A long key that has found its true period in some stretches but not in others
            // hands its majority letters to that period: coordinate ascent alone cannot fix two
            // neighbouring wrong letters, which the quadgrams couple.
            const std::size_t found = polished.size();
            for (std::size_t i = 0; i < found; ++i) {
                const std::vector<std::uint8_t> key = polished[i];
                for (std::size_t d = 2; d < key.size(); ++d) {
                    if (key.size() % d != 0 ||
                        std::find(lengths.begin(), lengths.end(), d) == lengths.end())
                        continue;
                    if (!polishAndKeep(foldKey(key, d)))
                        return SolveResult::stopped();
                }
            }
        }
    }
    detail::rankPeriodicCandidates(candidates, options, letters.size());
    const bool preserve = !isLettersOnlyForm(cipherText);
    for (Candidate& c : candidates)
        c.plainText = ciphers::decryptVigenere(cipherText, c.key, preserve).text();
    return SolveResult::solution(std::move(candidates));
}

} // namespace ciphendo::breaking
