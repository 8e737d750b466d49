// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exercises/exercise.h"

#include "core/text/text.h"

namespace ciphendo::exercises {

// Turns a submitted answer into the letter strings worth comparing with an exercise's digest. Both
// readings of an answer, as plain text and as a key, end in plainCandidate(), which judges by
// letter counts alone; keyCandidate() decrypts first. No digest is computed here, so a returned
// string is still unconfirmed.
std::string answerLetters(std::u16string_view text) {
    std::string letters;
    letters.reserve(text.size());
    for (char16_t c : text)
        if (text::isLetter(c))
            letters.push_back(static_cast<char>(text::toUpperAscii(c)));
    return letters;
}

std::optional<std::string> plainCandidate(const Exercise& exercise, std::u16string_view cipherText,
                                          std::u16string_view plain) {
    std::string letters = answerLetters(plain);
    if (letters.size() == exercise.answerLength)
        return letters;
    if (letters.size() < exercise.answerLength)
        return std::nullopt;
    // Longer: right only when the rest is the padding, which a transposition's cipher text
    // carries as extra letters of its own.
    const std::size_t cipherLetters = answerLetters(cipherText).size();
    // With an answer of 10 letters and a cipher text of 12, a 12-letter plain text passes and is
    // cut to its first 10, while one of 11 is rejected.
    if (cipherLetters <= exercise.answerLength || letters.size() != cipherLetters)
        return std::nullopt;
    letters.resize(exercise.answerLength);
    return letters;
}

std::optional<std::string> keyCandidate(const Exercise& exercise, ciphers::Cipher cipher,
                                        std::u16string_view cipherText, std::u16string_view key) {
    const ciphers::CipherInfo* info = ciphers::findCipher(cipher);
    if (info == nullptr)
        return std::nullopt;
    // The refusal must be tested before text() is read, because a refused result holds its message
    // in the same string.
    const TextResult plain = info->decrypt(cipherText, key, false);
    if (plain.refused())
        return std::nullopt;
    return plainCandidate(exercise, cipherText, plain.text());
}

std::vector<std::string> answerCandidates(const Exercise& exercise, std::u16string_view cipherText,
                                          std::u16string_view answer) {
    std::vector<std::string> candidates;
    if (auto plain = plainCandidate(exercise, cipherText, answer))
        candidates.push_back(std::move(*plain));
    if (exercise.cipher) {
        // A key handed in as a file ends with the file's line break, which is no part of it.
        std::u16string_view key = answer;
        // Handles LF and CR LF alike; only the view shrinks, and spaces stay.
        while (!key.empty() && (key.back() == u'\n' || key.back() == u'\r'))
            key.remove_suffix(1);
        // At most one candidate exists by now, so comparing with front() is enough to avoid a
        // duplicate; the empty() test must come first.
        if (auto decrypted = keyCandidate(exercise, *exercise.cipher, cipherText, key);
            decrypted && (candidates.empty() || *decrypted != candidates.front()))
            candidates.push_back(std::move(*decrypted));
    }
    return candidates;
}

} // namespace ciphendo::exercises
