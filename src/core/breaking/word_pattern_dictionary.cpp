// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/breaking/word_pattern_dictionary.h"

#include "core/language/word_list.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>

namespace ciphendo::breaking {

// Groups a language's word list by which letters repeat where. The constructor turns each listed
// word into letters 0-25, files its index under patternOf() and sorts each group by frequency.
// wordsLike() puts its argument through the same patternOf(), so both sides agree on the key.
// wordPatterns() builds the instance for a language under a mutex and hands out the same one
// afterwards.
std::string WordPatternDictionary::patternOf(std::span<const std::uint8_t> word) {
    std::array<char, 26> number;
    number.fill(-1);
    char next = 0;
    std::string pattern(word.size(), '\0');
    for (std::size_t i = 0; i < word.size(); ++i) {
        char& n = number[word[i] % 26];
        if (n < 0)
            n = next++;
        pattern[i] = n;
    }
    return pattern;
}

WordPatternDictionary::WordPatternDictionary(const language::LanguageStats& language) {
    const language::WordList& words = language::wordList(language);
    std::vector<std::uint8_t> letters;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view w = words.word(i);
        letters.assign(w.size(), 0);
        for (std::size_t j = 0; j < w.size(); ++j)
            letters[j] = static_cast<std::uint8_t>(w[j] - 'A');
        m_byPattern[patternOf(letters)].push_back(static_cast<std::uint32_t>(i));
    }
    // Indices were pushed in list order, so words of equal frequency keep that order.
    for (auto& [pattern, ids] : m_byPattern)
        std::stable_sort(ids.begin(), ids.end(), [&](std::uint32_t a, std::uint32_t b) {
            return words.log10FrequencyAt(a) > words.log10FrequencyAt(b);
        });
}

std::span<const std::uint32_t>
WordPatternDictionary::wordsLike(std::span<const std::uint8_t> word) const {
    const auto found = m_byPattern.find(patternOf(word));
    if (found == m_byPattern.end())
        return {};
    // The span views the map's own vector; nothing changes the map after construction.
    return found->second;
}

const WordPatternDictionary& wordPatterns(const language::LanguageStats& language) {
    // Built per language on first use, like the word lists it indexes.
    static std::mutex mutex;
    static std::vector<std::unique_ptr<WordPatternDictionary>> dictionaries(
        language::languages().size());
    // The offset works only for an element of languages() itself, not a copy of one.
    const auto index = static_cast<std::size_t>(&language - language::languages().data());
    const std::lock_guard lock(mutex);
    std::unique_ptr<WordPatternDictionary>& dictionary = dictionaries.at(index);
    if (!dictionary)
        dictionary = std::make_unique<WordPatternDictionary>(language);
    return *dictionary;
}

} // namespace ciphendo::breaking
