// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/breaking/autokey_solver.h"

#include "core/breaking/solver_support.h"
#include "core/ciphers/autokey.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ciphendo::breaking {

namespace {

// How many primer lengths, best by letter frequencies, get the quadgram polish; in a text
// shorter than kShortText the letter frequencies of each chain say too little, so every
// length does.
constexpr std::size_t kLengthsPolished = 5;
constexpr std::size_t kShortText = 200;
// In a short text, or when no fit reaches kConvincingFitness after the polish, the
// likeliest few lengths polish pairs of letters too.
constexpr double kConvincingFitness = 0.75;
constexpr std::size_t kLengthsPaired = 3;

// The context autokeyColumn receives through its void pointer. It only borrows the cipher letters,
// so they must outlive it. primerLength is the distance between two letters of a chain.
struct AutokeyChains {
    const language::Letters* cipher;
    std::size_t primerLength;
};

// Decrypts one chain: the positions column, column + primerLength, and so on. The primer letter is
// the key of the first position, and each decrypted letter is the key of the next. With primer
// letter 2, cipher letters 4 and 7 give 4 - 2 = 2, then 7 - 2 = 5. No other column is read or
// written, so one primer letter can be changed without decrypting the rest again.
void autokeyColumn(const void* context, language::Letters& plain, std::size_t column,
                   std::uint8_t primerLetter) {
    const auto& c = *static_cast<const AutokeyChains*>(context);
    std::uint8_t previous = primerLetter;
    for (std::size_t p = column; p < plain.size(); p += c.primerLength) {
        // Adding 26 keeps the difference from going negative: 1 - 3 becomes 24.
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
    // A reference into start, which therefore has to live until the solve ends.
    const language::Letters& letters = start.letters;

    std::vector<std::size_t> lengths;
    if (options.keyLength > 0) {
        lengths.push_back(options.keyLength);
    } else {
        // A quarter of the text at most, so that each chain has at least four letters to judge by:
        // 100 letters allow primers up to 25, if kMaxAutokeyPrimer does not stop earlier. Fewer
        // than four letters leave no length to try.
        const std::size_t longest = std::min(kMaxAutokeyPrimer, letters.size() / 4);
        for (std::size_t l = 1; l <= longest; ++l)
            lengths.push_back(l);
    }

    const auto languages = detail::languagesToTry(options);
    std::vector<Candidate> candidates;
    std::size_t done = 0;
    for (const language::LanguageStats* stats : languages) {
        std::array<double, 26> logFrequency{};
        // The floor of 1e-5 keeps the logarithm finite. A letter the language never uses costs -5
        // instead of minus infinity, so one odd letter cannot rule out a primer.
        for (int i = 0; i < 26; ++i)
            logFrequency[i] = std::log10(std::max(stats->letterFrequencies()[i], 1e-5));

        std::vector<Trial> trials;
        for (std::size_t length : lengths) {
            if (stop.stop_requested())
                return SolveResult::stopped();
            const AutokeyChains chains{&letters, length};
            language::Letters plain(letters.size());
            Trial trial{length, std::vector<std::uint8_t>(length), 0};
            // Since the chains are independent, the best letter is found for each on its own: 26 *
            // length trials in place of 26^length.
            for (std::size_t j = 0; j < length; ++j) {
                double best = -1e300;
                for (std::uint8_t k = 0; k < 26; ++k) {
                    autokeyColumn(&chains, plain, j, k);
                    double sum = 0;
                    for (std::size_t p = j; p < plain.size(); p += length)
                        sum += logFrequency[plain[p]];
                    // Any real sum beats the starting value, so a letter is always chosen; on a
                    // tie the earlier letter stays.
                    if (sum > best) {
                        best = sum;
                        trial.primer[j] = k;
                    }
                }
                trial.unigramScore += best;
            }
            // The mean per letter. Every length covers the whole text, so the scores of different
            // lengths compare directly.
            trial.unigramScore /= static_cast<double>(letters.size());
            trials.push_back(std::move(trial));
        }
        std::stable_sort(trials.begin(), trials.end(), [](const Trial& a, const Trial& b) {
            return a.unigramScore > b.unigramScore;
        });
        const bool shortText = letters.size() < kShortText;
        if (!shortText && trials.size() > kLengthsPolished)
            trials.resize(kLengthsPolished);

        // Every length's primer polished a letter at a time, ranked as the candidates are;
        // when none reads convincingly, the likeliest few polish pairs of letters too.
        struct Polished {
            std::vector<std::uint8_t> primer;
            double fitness;
            double ranking;
        };
        std::vector<Polished> polished;
        // Rebuilds the decryption from the primer, lets the polisher improve both, and returns the
        // fitness of the result. The primer is changed in the caller's object. An empty result
        // means a stop request, which both callers turn into a stopped solve without partial
        // candidates.
        auto polish = [&](std::vector<std::uint8_t>& primer, bool pairs) -> std::optional<double> {
            const AutokeyChains chains{&letters, primer.size()};
            language::Letters plain(letters.size());
            for (std::size_t j = 0; j < primer.size(); ++j)
                autokeyColumn(&chains, plain, j, primer[j]);
            detail::ColumnPolisher polisher(*stats, plain, primer.size());
            if (!(pairs ? polisher.polishPairs(primer, autokeyColumn, &chains, stop)
                        : polisher.polish(primer, autokeyColumn, &chains, stop)))
                return std::nullopt;
            return language::fitness(*stats, plain);
        };
        for (Trial& trial : trials) {
            const auto fit = polish(trial.primer, false);
            if (!fit)
                return SolveResult::stopped();
            // The ranking subtracts a charge that depends on the primer length and the letter
            // count. The uncharged fitness is kept beside it, because that is what the threshold
            // below and the candidate's score use.
            polished.push_back(
                {trial.primer, *fit, *fit - detail::periodicCharge(trial.length, letters.size())});
        }
        std::stable_sort(
            polished.begin(), polished.end(),
            [](const Polished& x, const Polished& y) { return x.ranking > y.ranking; });
        // The empty check protects front(), as there may have been no length to try. A short text
        // goes through the pair polish however well its first entry fits.
        if (!polished.empty() && (shortText || polished.front().fitness < kConvincingFitness))
            for (std::size_t i = 0; i < polished.size() && i < kLengthsPaired; ++i) {
                const auto fit = polish(polished[i].primer, true);
                if (!fit)
                    return SolveResult::stopped();
                // The ranking stays as it was, since it has done its work of picking the lengths
                // for this step.
                polished[i].fitness = *fit;
            }
        for (const Polished& p : polished) {
            Candidate c;
            c.key = detail::keyText(p.primer);
            c.score = p.fitness;
            c.language = stats;
            candidates.push_back(std::move(c));
        }
        // Progress moves once per language: with two languages it reports 0.5, then 1.
        reportProgress(progress,
                       static_cast<double>(++done) / static_cast<double>(languages.size()));
    }
    // The list holds the candidates of all languages by now, so they are ranked against each
    // other.
    detail::rankPeriodicCandidates(candidates, options, letters.size());
    // The search saw only letter values. The text to show is decrypted here from the cipher text
    // as it was given, with each candidate's own key.
    for (Candidate& c : candidates)
        c.plainText = ciphers::decryptAutokey(cipherText, c.key, false).text();
    return SolveResult::solution(std::move(candidates));
}

} // namespace ciphendo::breaking
