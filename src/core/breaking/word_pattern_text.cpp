// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/breaking/word_pattern_text.h"

#include "core/breaking/solve_result.h"
#include "core/language/word_breaks.h"
#include "core/language/word_list.h"
#include "core/text/text.h"

#include <algorithm>
#include <array>
#include <string>

namespace ciphendo::breaking {

namespace {

// Latin letters with accents (Latin-1 Supplement and Latin Extended-A and -B, without the
// multiplication and division signs): part of a word, though not one of the cipher's letters.
bool isAccentedLetter(char16_t c) {
    return c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7;
}

bool isApostrophe(char16_t c) {
    return c == u'\'' || c == 0x2019;
}

// Words longer than this on average are not a plain text's words.
constexpr double kLongestMeanWord = 9.0;
// Letters in groups: at least this share of the words as long as each other, four letters or
// more. No language's words come so alike.
constexpr double kGroupedShare = 0.8;
constexpr std::size_t kLongestGroup = 16;
// The form shows in the text's start; a whole book need not be split to see it.
constexpr std::size_t kLettersLookedAt = 5000;
// A share settles long before a long text ends, as the language score does.
constexpr std::size_t kLettersScored = 100000;

} // namespace

std::vector<language::Letters> cipherWords(std::u16string_view text, bool apostropheJoins,
                                           std::size_t maxLetters) {
    std::vector<language::Letters> words;
    language::Letters word;
    std::size_t letters = 0;
    for (std::size_t i = 0; i < text.size() && letters < maxLetters; ++i) {
        const char16_t c = text[i];
        if (text::isLetter(c)) {
            word.push_back(static_cast<std::uint8_t>(text::letterIndex(c)));
            continue;
        }
        if (isAccentedLetter(c))
            continue;
        // An apostrophe joins only between letters: a quotation mark's closing one ends
        // the word.
        if (apostropheJoins && isApostrophe(c) && !word.empty() && i + 1 < text.size() &&
            text::isLetter(text[i + 1]))
            continue;
        if (!word.empty()) {
            letters += word.size();
            words.push_back(std::move(word));
        }
        word.clear();
    }
    if (!word.empty() && letters < maxLetters)
        words.push_back(std::move(word));
    return words;
}

bool keepsWordBreaks(std::u16string_view text) {
    if (isLettersOnlyForm(text))
        return false;
    const std::vector<language::Letters> words = cipherWords(text, true, kLettersLookedAt);
    if (words.size() < 2)
        return false;
    // Fixed groups: nearly every word as long as the commonest length (a group cut at a line
    // break, or a text pasted twice, leaves a few others).
    std::array<std::size_t, kLongestGroup + 1> lengths{};
    std::size_t letters = 0;
    for (const language::Letters& w : words) {
        letters += w.size();
        ++lengths[std::min(w.size(), kLongestGroup)];
    }
    for (std::size_t length = 4; length < kLongestGroup; ++length)
        if (static_cast<double>(lengths[length]) >=
            kGroupedShare * static_cast<double>(words.size()))
            return false;
    return static_cast<double>(letters) <= kLongestMeanWord * static_cast<double>(words.size());
}

namespace {

// plainOf[c] is the plain letter of cipher letter c under a key in the key box's form.
std::array<char, 26> plainLetters(std::u16string_view key) {
    std::array<char, 26> plainOf;
    plainOf.fill('?');
    for (std::size_t p = 0; p < 26 && p < key.size(); ++p)
        if (text::isLetter(key[p]))
            plainOf[text::letterIndex(key[p])] = static_cast<char>('A' + p);
    return plainOf;
}

} // namespace

std::u16string decryptedWords(std::u16string_view cipherText, std::u16string_view key,
                              const language::LanguageStats& language) {
    const std::array<char, 26> plainOf = plainLetters(key);
    std::u16string out;
    for (const language::Letters& word : cipherWords(cipherText, language.code() == "en")) {
        if (!out.empty())
            out.push_back(u' ');
        for (std::uint8_t c : word)
            out.push_back(static_cast<char16_t>(plainOf[c]));
    }
    return out;
}

std::u16string spacedPlainText(const Candidate& candidate) {
    if (!candidate.words.empty())
        return candidate.words;
    if (candidate.language == nullptr)
        return candidate.plainText;
    return language::spacedWords(candidate.plainText, *candidate.language);
}

double knownWordShare(std::u16string_view cipherText, std::u16string_view key,
                      const language::LanguageStats& language) {
    const std::array<char, 26> plainOf = plainLetters(key);
    const language::WordList& list = language::wordList(language);
    std::size_t known = 0;
    std::size_t letters = 0;
    std::string spelling;
    for (const language::Letters& word :
         cipherWords(cipherText, language.code() == "en", kLettersScored)) {
        spelling.clear();
        for (std::uint8_t c : word)
            spelling.push_back(plainOf[c]);
        letters += word.size();
        if (list.log10Frequency(spelling))
            known += word.size();
    }
    return letters == 0 ? 0 : static_cast<double>(known) / static_cast<double>(letters);
}

} // namespace ciphendo::breaking
