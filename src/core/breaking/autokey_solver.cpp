// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/breaking/autokey_solver.h"

#include "core/breaking/solver_support.h"
#include "core/ciphers/autokey.h"

#include <algorithm>
#include <cmath>

namespace ciphendo::breaking {

namespace {

// How many primer lengths, best by letter frequencies, get the quadgram polish.
constexpr std::size_t kLengthsPolished = kMaxAutokeyPrimer;

struct AutokeyChains {
    const language::Letters* cipher;
    std::size_t primerLength;
};

void autokeyColumn(const void* context, language::Letters& plain, std::size_t column,
                   std::uint8_t primerLetter) {
    const auto& c = *static_cast<const AutokeyChains*>(context);
    std::uint8_t previous = primerLetter;
    for (std::size_t p = column; p < plain.size(); p += c.primerLength) {
        plain[p] = static_cast<std::uint8_t>(((*c.cipher)[p] + 26 - previous) % 26);
        previous = plain[p];
    }
}

struct Trial {
    std::size_t length;
    std::vector<std::uint8_t> primer;
    double unigramScore; // mean log10 letter probability of the decryption
};

} // namespace

SolveResult solveAutokey(std::u16string_view cipherText, const SolveOptions& options,
                         std::stop_token stop, const ProgressFn& progress) {
    detail::PeriodicStart start =
        detail::startPeriodicSolve(cipherText, kMinimumLettersForAutokey, options);
    if (start.refusal)
        return *std::move(start.refusal);
    const language::Letters& letters = start.letters;

    std::vector<std::size_t> lengths;
    if (options.keyLength > 0) {
        lengths.push_back(options.keyLength);
    } else {
        const std::size_t longest = std::min(kMaxAutokeyPrimer, letters.size() / 4);
        for (std::size_t l = 1; l <= longest; ++l)
            lengths.push_back(l);
    }

    const auto languages = detail::languagesToTry(options);
    std::vector<Candidate> candidates;
    std::size_t done = 0;
    for (const language::LanguageStats* stats : languages) {
        std::array<double, 26> logFrequency{};
        for (int i = 0; i < 26; ++i)
            logFrequency[i] = std::log10(std::max(stats->letterFrequencies()[i], 1e-5));

        std::vector<Trial> trials;
        for (std::size_t length : lengths) {
            if (stop.stop_requested())
                return SolveResult::stopped();
            const AutokeyChains chains{&letters, length};
            language::Letters plain(letters.size());
            Trial trial{length, std::vector<std::uint8_t>(length), 0};
            for (std::size_t j = 0; j < length; ++j) {
                double best = -1e300;
                for (std::uint8_t k = 0; k < 26; ++k) {
                    autokeyColumn(&chains, plain, j, k);
                    double sum = 0;
                    for (std::size_t p = j; p < plain.size(); p += length)
                        sum += logFrequency[plain[p]];
                    if (sum > best) {
                        best = sum;
                        trial.primer[j] = k;
                    }
                }
                trial.unigramScore += best;
            }
            trial.unigramScore /= static_cast<double>(letters.size());
            trials.push_back(std::move(trial));
        }
        std::stable_sort(trials.begin(), trials.end(), [](const Trial& a, const Trial& b) {
            return a.unigramScore > b.unigramScore;
        });
        if (trials.size() > kLengthsPolished)
            trials.resize(kLengthsPolished);

        for (Trial& trial : trials) {
            const AutokeyChains chains{&letters, trial.length};
            language::Letters plain(letters.size());
            for (std::size_t j = 0; j < trial.length; ++j)
                autokeyColumn(&chains, plain, j, trial.primer[j]);
            detail::ColumnPolisher polisher(*stats, plain, trial.length);
            if (!polisher.polishPairs(trial.primer, autokeyColumn, &chains, stop))
                return SolveResult::stopped();
            Candidate c;
            c.key = detail::keyText(trial.primer);
            c.score = language::fitness(*stats, plain);
            c.language = stats;
            candidates.push_back(std::move(c));
        }
        reportProgress(progress,
                       static_cast<double>(++done) / static_cast<double>(languages.size()));
    }
    detail::rankPeriodicCandidates(candidates, options, letters.size());
    for (Candidate& c : candidates)
        c.plainText = ciphers::decryptAutokey(cipherText, c.key, false).text();
    return SolveResult::solution(std::move(candidates));
}

} // namespace ciphendo::breaking
