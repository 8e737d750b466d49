// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/language_stats.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ciphendo::language {

struct WordTableData;

// The commonest words of one language with their frequencies, as the letters-only text of
// a decryption spells them: upper case, accented letters dropped ("MNNER" for "Männer").
// The words sit in one buffer behind an open-addressing index, about 20 bytes a word, so a
// list of tens of thousands of words costs about a megabyte.
class WordList {
public:
    explicit WordList(const WordTableData& data);

    // log10 of the word's share of the language's running words; nullopt when the list
    // does not hold it. `word` is upper-case A-Z.
    std::optional<double> log10Frequency(std::string_view word) const;
    std::size_t size() const { return m_entries.size(); }
    std::size_t longestWord() const { return m_longest; }

private:
    struct Entry {
        std::uint32_t offset;
        std::uint32_t length;
        float log10Frequency;
    };
    static std::size_t hash(std::string_view word);
    std::string m_letters;
    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_slots; // entry index + 1; 0 is an empty slot
    std::size_t m_longest = 0;
};

// The word list of a language, decoded on its first use and kept for the program's life.
const WordList& wordList(const LanguageStats& language);

} // namespace ciphendo::language
