// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/breaking/caesar_solver.h"

#include "core/breaking/solver_support.h"
#include "core/ciphers/caesar.h"

#include <string>

namespace ciphendo::breaking {

// Decrypts the letters under each of the 26 shifts and scores every result against the languages
// to try, keeping the best language per shift. The scoring works on letter indices only; the full
// text is decrypted once the candidates are ranked. A stop request is honoured between shifts and
// discards what was found so far.
SolveResult solveCaesar(std::u16string_view cipherText, const SolveOptions& options,
                        std::stop_token stop, const ProgressFn& progress) {
    const language::Letters letters = language::letterIndices(cipherText);
    if (letters.empty())
        return SolveResult::refusal(std::u16string(kNoLetters));
    if (letters.size() < kMinimumLettersForCaesar)
        return SolveResult::refusal(tooShortMessage(kMinimumLettersForCaesar));

    const auto languages = detail::languagesToTry(options);
    std::vector<Candidate> candidates;
    for (std::uint8_t shift = 0; shift < 26; ++shift) {
        if (stop.stop_requested())
            return SolveResult::stopped();
        // A Vigenère key of one letter is a Caesar shift, so the shared decryption serves here.
        const std::uint8_t key[1] = {shift};
        const language::Letters plain = detail::vigenereDecrypt(letters, key);
        Candidate best;
        // Any real fitness beats this start value; on a tie the earlier language stays.
        best.score = -1e300;
        for (const language::LanguageStats* stats : languages) {
            const double score = language::fitness(*stats, plain);
            if (score > best.score) {
                best.score = score;
                best.language = stats;
            }
        }
        best.key.clear();
        // The shift is promoted to int here, so 3 becomes the digit "3" and not the character with
        // code 3.
        for (char c : std::to_string(shift))
            best.key.push_back(static_cast<char16_t>(c));
        candidates.push_back(std::move(best));
        reportProgress(progress, (shift + 1) / 26.0);
    }
    detail::rankCandidates(candidates, 26);
    // The Caesar decryption keeps every code unit whatever the check box says.
    for (Candidate& c : candidates)
        c.plainText = ciphers::decryptCaesar(cipherText, c.key, true).text();
    return SolveResult::solution(std::move(candidates));
}

} // namespace ciphendo::breaking
