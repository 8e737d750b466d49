// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A language's word list indexed by letter pattern: which letters of a word repeat where
// ("LETTER" and "BOTTOM" share the pattern ABCCDE). A substitution keeps the pattern of every
// word, so a cipher word can only stand for the words of its own pattern.

#include "core/language/language_stats.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ciphendo::breaking {

class WordPatternDictionary {
public:
    explicit WordPatternDictionary(const language::LanguageStats& language);

    // The words (indices into the language's word list) whose pattern is that of `word`
    // (letters 0-25), the commonest first; empty when the list holds none.
    std::span<const std::uint32_t> wordsLike(std::span<const std::uint8_t> word) const;

    // The pattern of a word as a short key: each letter replaced by the number of distinct
    // letters before its first appearance, so "LETTER" is "\0\1\2\2\1\3".
    static std::string patternOf(std::span<const std::uint8_t> word);

private:
    std::unordered_map<std::string, std::vector<std::uint32_t>> m_byPattern;
};

// The dictionary of a language, built on its first use and kept for the program's life.
const WordPatternDictionary& wordPatterns(const language::LanguageStats& language);

} // namespace ciphendo::breaking
