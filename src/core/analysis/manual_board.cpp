// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/manual_board.h"

#include "core/breaking/solver.h"
#include "core/language/fitness.h"
#include "core/language/language_guess.h"
#include "core/text/text.h"

#include <algorithm>

namespace ciphendo::analysis {

namespace {
// Turns the 26 boxes of a substitution board into guesses and keys, and keys back into boxes.
// boardGuesses() is the one reading of the boxes that the clash checks, the refusals and the key
// builders share. Boxes and guesses are indexed by cipher letter and hold plain letters, while a
// key is indexed by plain letter and holds cipher letters; partialKeyFromBoard() and
// boardFromKey() cross between the two. solveRestOfBoard() checks for a refusal, then gives the
// partial key to the solver, and boxesFromSolution() takes from a key only what the open boxes
// need.
std::optional<int> letterIndex(char16_t c) {
    const char16_t upper = text::toUpperAscii(c);
    if (upper < u'A' || upper > u'Z')
        return std::nullopt;
    return upper - u'A';
}
} // namespace

// Only the first character is read: "ex" guesses e (4), while "3" or a leading space guesses
// nothing, whatever follows.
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
    // Marking waits until all guesses are counted, so the first box of a clash is marked as well
    // as the later ones.
    for (std::size_t c = 0; c < 26; ++c)
        duplicate[c] = guesses[c] && times[static_cast<std::size_t>(*guesses[c])] > 1;
    return duplicate;
}

std::optional<SameGuess> firstSameGuess(const MappingBoxes& boxes) {
    const auto guesses = boardGuesses(boxes);
    std::array<std::optional<int>, 26> firstBox{};
    for (std::size_t c = 0; c < 26; ++c) {
        if (!guesses[c])
            continue;
        // With A = e, B = t, C = t and D = e the answer is plain letter 19 in boxes 1 and 2: the
        // second t is met at C, before the second e at D.
        std::optional<int>& first = firstBox[static_cast<std::size_t>(*guesses[c])];
        if (first)
            return SameGuess{*guesses[c], *first, static_cast<int>(c)};
        first = static_cast<int>(c);
    }
    return std::nullopt;
}

std::optional<Message> keyRefusal(const MappingBoxes& boxes) {
    const auto same = firstSameGuess(boxes);
    if (!same)
        return std::nullopt;
    return Message(CIPHENDO_TR_NOOP("ciphendo",
                                    "The boxes of %1 and %2 both hold the guess %3, but only "
                                    "one cipher letter can stand for %3. Change one of them "
                                    "first."))
        .arg(std::u16string(1, text::upperLetter(same->firstCipherLetter)))
        .arg(std::u16string(1, text::upperLetter(same->secondCipherLetter)))
        .arg(std::u16string(1, static_cast<char16_t>(u'a' + same->plainLetter)));
}

std::optional<Message> solveRestRefusal(const MappingBoxes& boxes) {
    // The clash is tested first because 26 full boxes can still hold one, and then there is
    // something left to change.
    if (auto refusal = keyRefusal(boxes))
        return refusal;
    const auto guesses = boardGuesses(boxes);
    if (std::all_of(guesses.begin(), guesses.end(), [](const auto& g) { return g.has_value(); }))
        return Message(CIPHENDO_TR_NOOP(
            "ciphendo", "Every box holds a guess already: there is nothing left to solve."));
    return std::nullopt;
}

const language::LanguageStats& boardReferenceLanguage(std::u16string_view cipherText,
                                                      const language::LanguageStats* chosen) {
    if (chosen != nullptr)
        return *chosen;
    // The guess looks at every Caesar shift of the letters; a few thousand letters tell the
    // language as well as a book does, and keep the board quick to open on one.
    constexpr std::size_t kGuessedLetters = 20000;
    language::Letters letters = language::letterIndices(cipherText);
    if (letters.size() > kGuessedLetters)
        letters.resize(kGuessedLetters);
    // The reference goes to the language the front entry points to, not to the entry itself, so it
    // does not hang on the list of guesses.
    return *language::guessLanguageUnderSubstitution(letters).front().language;
}

breaking::SolveResult solveRestOfBoard(std::u16string_view cipherText, const MappingBoxes& boxes,
                                       const language::LanguageStats* chosen, std::stop_token stop,
                                       const ProgressFn& progress) {
    // This has to come before the partial key is built: partialKeyFromBoard() drops the second of
    // two equal guesses without a word, and the solver would then work from a board the user did
    // not enter.
    if (auto refusal = solveRestRefusal(boxes))
        return breaking::SolveResult::refusal(std::move(*refusal));
    breaking::SolveOptions options;
    options.language = chosen;
    options.fixedKey = partialKeyFromBoard(boxes);
    options.maxCandidates = 1;
    breaking::SolveResult result =
        breaking::solve(ciphers::Cipher::Substitution, cipherText, options, stop, progress);
    // A key that leaves the text unreadable would only fill the boxes with noise.
    if (result.solved() && !result.readsAsLanguage())
        return breaking::SolveResult::refusal(breaking::notReadingMessage(result, options));
    // An unsolved result also arrives here and goes out unchanged; only a solved but unreadable
    // one was turned into a refusal above.
    return result;
}

std::array<std::optional<std::u16string>, 26> boxesFromSolution(const MappingBoxes& boxes,
                                                                std::u16string_view key) {
    const auto guesses = boardGuesses(boxes);
    // boardFromKey() turns the key round to cipher-letter order, so both arrays can be compared
    // box by box. A guess stays even where the key disagrees with it.
    const auto solved = boardFromKey(key);
    std::array<std::optional<std::u16string>, 26> filled;
    for (std::size_t c = 0; c < 26; ++c)
        if (!guesses[c] && !solved[c].empty())
            filled[c] = solved[c];
    return filled;
}

std::u16string partialKeyFromBoard(const MappingBoxes& boxes) {
    std::u16string key(26, u'.');
    const auto guesses = boardGuesses(boxes);
    // A box C holding "e" writes C at place 4. Boxes are read from A to Z and a taken place is not
    // overwritten, which is what keeps the first of two equal guesses.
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
        // The search cannot run past Z: each box fills at most one place, so the letters in the
        // key are distinct and there are as many unused letters as dots. With only box A guessing
        // c, the key begins BCAD.
        while (used[next])
            ++next;
        used[next] = true;
        c = static_cast<char16_t>(u'A' + next);
    }
    return key;
}

std::array<std::u16string, 26> boardFromKey(std::u16string_view key) {
    std::array<std::u16string, 26> boxes;
    // The key "QW" puts a in box Q and b in box W and leaves the rest empty. Dots are skipped,
    // characters after the 26th are ignored, and a cipher letter given twice keeps the later plain
    // letter.
    for (std::size_t p = 0; p < 26 && p < key.size(); ++p)
        if (const auto c = letterIndex(key[p]))
            boxes[static_cast<std::size_t>(*c)] =
                std::u16string(1, static_cast<char16_t>(u'a' + p));
    return boxes;
}

} // namespace ciphendo::analysis
