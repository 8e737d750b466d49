// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ciphers/cipher.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ciphendo::exercises {

// An exercise that a document carries beside its boxes: what the student reads, and the
// answer only as a digest of its letters, so that the document can be handed out without
// giving the answer away. The cipher text itself is the document's Cipher Text box.
struct Exercise {
    std::u16string title;
    std::u16string instructions;
    // Revealed one at a time, in order.
    std::vector<std::u16string> hints;
    // Which cipher the text is in, when the exercise says; only then is a key taken as an
    // answer where the exercise is checked on its own (the workbench knows the chosen one).
    std::optional<ciphers::Cipher> cipher;
    // The course's level, from 1 (a Caesar shift) upwards.
    int level = 1;
    // The digest of the answer's letters (see answerLetters()), in the form the platform's
    // digest functions write and read.
    std::string answerDigest;
    // How many letters the answer has. A transposition pads its last row, so the decryption
    // of its cipher text is the answer followed by those padding letters; knowing the count
    // lets a check compare the answer's part alone, and reject a wrong length without paying
    // for a digest.
    std::size_t answerLength = 0;

    bool operator==(const Exercise&) const = default;
};

// The letters that an answer is made of, as its digest is taken: "A" to "Z", case folded,
// every other character dropped, so "It was the best..." and "ITWASTHEBEST" are one answer.
std::string answerLetters(std::u16string_view text);

// The letters of `plain` to compare with the exercise's digest: all of them when there are as
// many as the answer has, the answer's share when the rest are exactly the padding letters
// that the cipher text carries beyond the answer, and nullopt when the count rules the text
// out (no digest is worth computing for it).
std::optional<std::string> plainCandidate(const Exercise& exercise, std::u16string_view cipherText,
                                          std::u16string_view plain);

// The same for a key: the cipher text decrypted by `cipher` with it. Nullopt when the cipher
// refuses the key or the decryption has the wrong length.
std::optional<std::string> keyCandidate(const Exercise& exercise, ciphers::Cipher cipher,
                                        std::u16string_view cipherText, std::u16string_view key);

// What an answer given on its own (a file a student hands in) may be: a plain text and, when
// the exercise names its cipher, a key. The candidates in the order to try them; an answer
// that cannot be either gives none.
std::vector<std::string> answerCandidates(const Exercise& exercise, std::u16string_view cipherText,
                                          std::u16string_view answer);

} // namespace ciphendo::exercises
