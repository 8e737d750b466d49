// SPDX-License-Identifier: GPL-3.0-or-later
// The manual-substitution board's boxes as a student may fill them: the guesses, their
// clashes, the keys made from them and the partial key "Solve the rest" hands the solver,
// which that solver must take whenever the board has no clash.
#include "fuzz_input.h"

#include "core/analysis/manual_board.h"
#include "core/breaking/substitution_solver.h"
#include "core/ciphers/substitution.h"
#include "core/text/text.h"

#include <algorithm>

using namespace ciphendo;
using namespace ciphendo::analysis;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    std::array<std::u16string, 26> boxes;
    for (auto& box : boxes)
        if (data.ConsumeBool())
            box = data.ConsumeBool() ? fuzz::consumeText(data, 4)
                                     : fuzz::unitsFrom(data.ConsumeRandomLengthString(4));
    const std::u16string key = fuzz::textFrom(data.ConsumeRemainingBytesAsString());
    MappingBoxes views;
    for (std::size_t i = 0; i < 26; ++i)
        views[i] = boxes[i];

    const auto guesses = boardGuesses(views);
    const auto duplicates = duplicateGuesses(views);
    const auto same = firstSameGuess(views);
    FUZZ_CHECK(same.has_value() ==
               std::any_of(duplicates.begin(), duplicates.end(), [](bool d) { return d; }));
    FUZZ_CHECK(same.has_value() == keyRefusal(views).has_value());
    if (same) {
        FUZZ_CHECK(same->firstCipherLetter < same->secondCipherLetter);
        FUZZ_CHECK(guesses[same->firstCipherLetter] == same->plainLetter &&
                   guesses[same->secondCipherLetter] == same->plainLetter);
    }
    const bool full =
        std::all_of(guesses.begin(), guesses.end(), [](const auto& g) { return g.has_value(); });
    FUZZ_CHECK(solveRestRefusal(views).has_value() == (same || full));

    // The partial key is one the solver takes whenever the board has no clash.
    const std::u16string partial = partialKeyFromBoard(views);
    FUZZ_CHECK(partial.size() == 26);
    std::u16string error;
    const auto fixed = breaking::parseFixedKey(partial, error);
    if (!same)
        FUZZ_CHECK(fixed.has_value());

    // "Use as key": every cipher letter once, and decrypting puts in every guess.
    const std::u16string whole = keyFromBoard(views);
    std::u16string sorted = whole;
    std::sort(sorted.begin(), sorted.end());
    FUZZ_CHECK(sorted == u"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const auto back = boardFromKey(whole);
    if (!same)
        for (std::size_t c = 0; c < 26; ++c)
            if (guesses[c])
                FUZZ_CHECK(back[c] == std::u16string(1, static_cast<char16_t>(u'a' + *guesses[c])));

    // The solver's answer fills only the boxes without a guess.
    const auto filled = boxesFromSolution(views, key);
    for (std::size_t c = 0; c < 26; ++c)
        if (guesses[c])
            FUZZ_CHECK(!filled[c].has_value());
    return 0;
}
