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
    // The words one by one, for an index of them of another kind: index < size().
    std::string_view word(std::size_t index) const {
        return {m_letters.data() + m_entries[index].offset, m_entries[index].length};
    }
    double log10FrequencyAt(std::size_t index) const { return m_entries[index].log10Frequency; }

    // A run of letters looked up as it grows one letter at a time, as a split of a text tries
    // every word from one place: cheaper than looking up each run whole, and it tells when
    // no word of the list begins with the letters so far, so that no longer run need be
    // looked up.
    class Reader {
    public:
        explicit Reader(const WordList& list) : m_list(&list) {}
        void add(char letter); // upper-case A-Z
        // False when no word of the list begins with the letters added (true may rarely be
        // said of letters that begin none).
        bool beginsAWord() const;
        std::optional<double> log10Frequency() const; // of the letters added

    private:
        const WordList* m_list;
        std::string m_word;
        std::uint64_t m_state = kHashStart;
    };
    std::size_t longestWord() const { return m_longest; }

private:
    struct Entry {
        std::uint32_t offset;
        std::uint32_t length;
        float log10Frequency;
    };
    static constexpr std::uint64_t kHashStart = 14695981039346656037ull;
    static constexpr std::uint64_t kHashStep = 1099511628211ull;
    static constexpr int kPrefixBitsLog2 = 22; // 512 KB: a few per cent of false "begins"
    static std::size_t hash(std::string_view word);
    static std::size_t finish(std::uint64_t state) {
        return static_cast<std::size_t>(state ^ (state >> 29));
    }
    static std::size_t prefixBit(std::uint64_t state) {
        return static_cast<std::size_t>((state * 0x9E3779B97F4A7C15ull) >> (64 - kPrefixBitsLog2));
    }
    std::optional<double> find(std::string_view word, std::size_t hash) const;
    std::string m_letters;
    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_slots;    // entry index + 1; 0 is an empty slot
    std::vector<std::uint64_t> m_prefixes; // a bit set by prefixBit() of every word's prefixes
    std::size_t m_longest = 0;
};

// The word list of a language, decoded on its first use and kept for the program's life.
const WordList& wordList(const LanguageStats& language);

} // namespace ciphendo::language
