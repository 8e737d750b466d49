// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/manual_board.h"

#include "core/text/text.h"

namespace ciphendo::analysis {

namespace {
// Turns the first characters of the 26 boxes into letter indices and converts between two
// directions: boxes run from cipher letter to plain letter, keys from plain letter to cipher
// letter. boardGuesses() feeds both the clash check and the partial key, and the whole key is the
// partial key with its gaps filled. Nothing is kept between calls.
std::optional<int> letterIndex(char16_t c) {
    const char16_t upper = text::toUpperAscii(c);
    if (upper < u'A' || upper > u'Z')
        return std::nullopt;
    return upper - u'A';
}
} // namespace

std::array<std::optional<int>, 26> boardGuesses(const MappingBoxes& boxes) {
    std::array<std::optional<int>, 26> guesses{};
    for (std::size_t c = 0; c < 26; ++c)
        if (!boxes[c].empty())
            guesses[c] = letterIndex(boxes[c].front());
    return guesses;
}

std::array<bool, 26> duplicateGuesses(const MappingBoxes& boxes) {
    const auto guesses = boardGuesses(boxes);
    std::array<int, 26> times{};
    for (const auto& guess : guesses)
        if (guess)
            ++times[static_cast<std::size_t>(*guess)];
    std::array<bool, 26> duplicate{};
    for (std::size_t c = 0; c < 26; ++c)
        duplicate[c] = guesses[c] && times[static_cast<std::size_t>(*guesses[c])] > 1;
    return duplicate;
}

std::u16string partialKeyFromBoard(const MappingBoxes& boxes) {
    std::u16string key(26, u'.');
    const auto guesses = boardGuesses(boxes);
    // Ascending c lets the first cipher letter win: with boxes B and X both guessing e, key[4]
    // becomes B and X is dropped.
    for (std::size_t c = 0; c < 26; ++c)
        if (guesses[c] && key[static_cast<std::size_t>(*guesses[c])] == u'.')
            key[static_cast<std::size_t>(*guesses[c])] = static_cast<char16_t>(u'A' + c);
    return key;
}

std::u16string keyFromBoard(const MappingBoxes& boxes) {
    std::u16string key = partialKeyFromBoard(boxes);
    std::array<bool, 26> used{};
    for (char16_t c : key)
        if (c != u'.')
            used[static_cast<std::size_t>(c - u'A')] = true;
    std::size_t next = 0;
    for (char16_t& c : key) {
        if (c != u'.')
            continue;
        // Stays below 26: the partial key names a cipher letter at most once, so each gap still
        // has an unused letter.
        while (used[next])
            ++next;
        used[next] = true;
        c = static_cast<char16_t>(u'A' + next);
    }
    return key;
}

std::array<std::u16string, 26> boardFromKey(std::u16string_view key) {
    std::array<std::u16string, 26> boxes;
    // A cipher letter that the key gives twice keeps the later plain letter; characters other than
    // letters fill no box.
    for (std::size_t p = 0; p < 26 && p < key.size(); ++p)
        if (const auto c = letterIndex(key[p]))
            boxes[static_cast<std::size_t>(*c)] =
                std::u16string(1, static_cast<char16_t>(u'a' + p));
    return boxes;
}

} // namespace ciphendo::analysis
