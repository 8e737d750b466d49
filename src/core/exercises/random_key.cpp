// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exercises/random_key.h"

#include "core/ciphers/columnar.h"
#include "core/text/text.h"

#include <algorithm>
#include <numeric>

namespace ciphendo::exercises {

namespace {

using ciphers::Cipher;

// Draws keys for the ciphers, with the caller's draw function as the only source of randomness.
// randomKey() checks the size, then builds a shift, a shuffled alphabet or a run of letters,
// depending on the cipher. An unsuitable key is discarded and redrawn whole, so the loops end only
// once draw yields an acceptable one.
char16_t randomLetter(const UniformDraw& draw) {
    return text::upperLetter(static_cast<int>(draw(26)));
}

std::u16string randomLetters(int size, const UniformDraw& draw) {
    std::u16string key;
    for (int i = 0; i < size; ++i)
        key.push_back(randomLetter(draw));
    return key;
}

// Fisher-Yates over the alphabet until no letter is left in its place: about one shuffle in
// e (2.7) qualifies, so the loop ends at once in practice.
std::u16string randomDerangement(const UniformDraw& draw) {
    std::u16string alphabet;
    for (int i = 0; i < 26; ++i)
        alphabet.push_back(text::upperLetter(i));
    for (;;) {
        std::u16string key = alphabet;
        // Position i swaps with one of 0 .. i, itself included, hence the bound i + 1. Leaving i
        // out would make some orders impossible.
        for (std::uint32_t i = 25; i > 0; --i)
            std::swap(key[i], key[draw(i + 1)]);
        bool fixed = false;
        for (int i = 0; i < 26; ++i)
            fixed = fixed || key[static_cast<std::size_t>(i)] == text::upperLetter(i);
        if (!fixed)
            return key;
    }
}

bool movesAColumn(const std::u16string& key) {
    const std::vector<std::size_t> order = ciphers::columnOrder(key);
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] != i)
            return true;
    return false;
}

} // namespace

std::optional<std::u16string> randomKey(Cipher cipher, int size, const UniformDraw& draw) {
    // This applies to each cipher, so size 0 gives nullopt even for a Caesar shift, which does not
    // use the size.
    if (size < kMinRandomKeySize || size > kMaxRandomKeySize)
        return std::nullopt;
    switch (cipher) {
    case Cipher::Caesar: {
        // draw(25) gives 0 .. 24, so the shift is never 0, which would change nothing.
        const std::string shift = std::to_string(1 + draw(25));
        return std::u16string(shift.begin(), shift.end());
    }
    case Cipher::Substitution:
        return randomDerangement(draw);
    case Cipher::Vigenere:
    case Cipher::Autokey:
        for (;;) {
            std::u16string key = randomLetters(size, draw);
            if (key.find_first_not_of(u'A') != std::u16string::npos)
                return key;
        }
    case Cipher::Columnar:
        // A single column has nowhere to move, so with size 1 the loop below would never find a
        // key.
        if (size < kMinRandomColumns)
            return std::nullopt;
        for (;;) {
            std::u16string key = randomLetters(size, draw);
            if (movesAColumn(key))
                return key;
        }
    }
    return std::nullopt;
}

} // namespace ciphendo::exercises
