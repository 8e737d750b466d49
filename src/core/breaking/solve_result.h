// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/message.h"

#include "core/language/language_stats.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ciphendo::breaking {

// What a solver is told besides the cipher text. Every field has a default that lets the
// solver find it out.
struct SolveOptions {
    // The language of the plain text; nullptr lets the solver try every known language
    // (or guess it first, where trying all would cost too much).
    const language::LanguageStats* language = nullptr;
    // Vigenère: the key length; autokey: the primer length; columnar: the number of
    // columns. 0 lets the solver find it.
    std::size_t keyLength = 0;
    // Substitution: a partial key of 26 characters in the key box's form (the cipher letter
    // of each plain letter A-Z), "." where the letter is unknown. Empty: nothing fixed.
    std::u16string fixedKey;
    // Randomised solvers (substitution, columnar beyond the exhaustive widths) draw from a
    // generator seeded with this, and count their work instead of timing it, so the same
    // seed gives the same result on every machine.
    std::uint64_t seed = 1;
    // How much search the randomised solvers do: 2 doubles their restarts.
    double effort = 1.0;
    // How many ranked candidates to return at most (Caesar always returns all 26).
    std::size_t maxCandidates = 5;
};

// One possible solution. `key` is exactly what the workbench's key box (and
// `ciphendo-cli decrypt CIPHER -k KEY`) takes; `plainText` is the decryption of the cipher
// text with it, in preserve mode unless the cipher text is in the letters-only form (then
// in letters-only mode; autokey is always letters-only).
struct Candidate {
    std::u16string key;
    std::u16string plainText;
    // How well the plain letters read as `language`: as solve() returns it,
    // languageScore() (confidence.h), 0 for the language's typical text and far below for
    // random letters; a solver called on its own gives its own fitness.
    double score = 0;
    const language::LanguageStats* language = nullptr;
    // Columnar: the key reads the unpadded form (decryptColumnarUnpadded).
    bool unpaddedColumnar = false;
    // Substitution of a cipher text that kept its word breaks: the decryption at the cipher
    // text's own word breaks, upper case, words joined by single blanks (decryptedWords());
    // empty for every other answer.
    std::u16string words;
    // Whether the score clears what the solver makes of texts no key explains (random
    // letters, another cipher's text) of the same length: see confidence.h.
    bool readsAsLanguage = false;
};

enum class SolveStatus {
    Solved,  // candidates holds at least one candidate, best first
    Refused, // message says why (no letters, too short, a bad option)
    Stopped, // the stop token was triggered; nothing is returned
};

struct SolveResult {
    SolveStatus status = SolveStatus::Stopped;
    // Empty but when refused.
    Message message;
    std::vector<Candidate> candidates;
    // The score from which the best candidate reads as language, for this cipher, length
    // and key.
    double readingThreshold = 0;
    // The cipher text kept its word breaks and the scores count its known words
    // (wordBreakScore()).
    bool wordBreaks = false;

    bool solved() const { return status == SolveStatus::Solved; }
    const Candidate& best() const { return candidates.front(); } // only when solved()
    // A key was found and its decryption reads as language: the answer can be trusted.
    bool readsAsLanguage() const { return solved() && best().readsAsLanguage; }

    static SolveResult refusal(Message message) {
        return {SolveStatus::Refused, std::move(message), {}, 0, false};
    }
    static SolveResult stopped() { return {SolveStatus::Stopped, u"", {}, 0, false}; }
    static SolveResult solution(std::vector<Candidate> candidates) {
        return {SolveStatus::Solved, u"", std::move(candidates), 0, false};
    }
};

// The refusals every solver shares.
inline constexpr std::u16string_view kNoLetters =
    CIPHENDO_TR_NOOP("ciphendo", "The cipher text holds no letters.");
Message tooShortMessage(std::size_t minimumLetters);

// True when the text is what letters-only encryption writes: upper-case letters, either in
// groups of four separated by single blanks or as one unbroken run, perhaps followed by
// line breaks or blanks (a file's last line break). Such a text is decrypted in
// letters-only mode.
bool isLettersOnlyForm(std::u16string_view text);

} // namespace ciphendo::breaking
