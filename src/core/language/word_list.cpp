// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/word_list.h"

#include "core/language/language_table_data.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace ciphendo::language {

// Unpacks a language's packed word table and answers whether the list holds a word and how
// frequent it is. The constructor decodes the entries into one letter buffer, then builds the hash
// slots and the prefix bitmap from them. Lookups end in find(), with a hash taken from a whole
// word or from a Reader's running state, so hash(), Reader::add() and the constructor's prefix
// loop must all take the same step from kHashStart. wordList() builds the lists on demand behind a
// mutex.
std::size_t WordList::hash(std::string_view word) {
    // FNV-1a: short keys, and the table is never exposed to chosen input. It is built a
    // letter at a time, which the Reader relies on.
    std::uint64_t h = kHashStart;
    for (char c : word)
        h = (h ^ static_cast<unsigned char>(c)) * kHashStep;
    return finish(h);
}

void WordList::Reader::add(char letter) {
    m_word.push_back(letter);
    m_state = (m_state ^ static_cast<unsigned char>(letter)) * kHashStep;
}

// A clear bit is proof, a set one may belong to another prefix that shares it. Ask after at least
// one add(), since the constructor records no bit for the empty prefix.
bool WordList::Reader::beginsAWord() const {
    const std::size_t bit = prefixBit(m_state);
    return (m_list->m_prefixes[bit / 64] >> (bit % 64)) & 1u;
}

// finish() works on a copy of the state, so the Reader can go on growing after a lookup.
std::optional<double> WordList::Reader::log10Frequency() const {
    return m_list->find(m_word, finish(m_state));
}

// An entry is one character for the letters kept from the word before ('a' is 0), one for the
// frequency level ('#' is 0), then the new letters. After THE, "d%M" keeps 3 letters and gives
// THEM at topLog10 - 2 * step.
WordList::WordList(const WordTableData& data) {
    m_entries.reserve(data.count);
    m_letters.reserve(data.entries.size());
    std::string word;
    const std::string_view entries = data.entries;
    std::size_t i = 0;
    while (i + 1 < entries.size()) {
        const auto shared = static_cast<std::size_t>(entries[i] - 'a');
        const int level = entries[i + 1] - '#';
        // A character below 'a' wraps to a huge count and is caught here too. The test must
        // precede resize(), which would pad a short word with null characters.
        if (shared > word.size() || shared > 25 || level < 0)
            throw std::logic_error("malformed word table");
        word.resize(shared);
        i += 2;
        while (i < entries.size() && entries[i] >= 'A' && entries[i] <= 'Z')
            word.push_back(entries[i++]);
        // The offset is the buffer's size before this word is appended, so the entry goes in
        // first.
        m_entries.push_back({static_cast<std::uint32_t>(m_letters.size()),
                             static_cast<std::uint32_t>(word.size()),
                             static_cast<float>(data.topLog10 - data.step * level)});
        m_letters += word;
        m_longest = std::max(m_longest, word.size());
    }
    if (m_entries.size() != data.count)
        throw std::logic_error("word table of the wrong size");
    // At most half full, so a miss ends after a slot or two.
    m_slots.assign(std::bit_ceil(m_entries.size() * 2 + 1), 0);
    // The slot count is a power of two, so the mask replaces a modulo: 3 words give bit_ceil(7) =
    // 8 slots and mask 7.
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t e = 0; e < m_entries.size(); ++e) {
        const std::string_view w(m_letters.data() + m_entries[e].offset, m_entries[e].length);
        std::size_t slot = hash(w) & mask;
        while (m_slots[slot] != 0)
            slot = (slot + 1) & mask;
        m_slots[slot] = static_cast<std::uint32_t>(e + 1);
    }
    m_prefixes.assign((std::size_t{1} << kPrefixBitsLog2) / 64, 0);
    for (const Entry& e : m_entries) {
        std::uint64_t state = kHashStart;
        for (std::size_t i = 0; i < e.length; ++i) {
            state = (state ^ static_cast<unsigned char>(m_letters[e.offset + i])) * kHashStep;
            const std::size_t bit = prefixBit(state);
            m_prefixes[bit / 64] |= std::uint64_t{1} << (bit % 64);
        }
    }
}

std::optional<double> WordList::log10Frequency(std::string_view word) const {
    return find(word, hash(word));
}

std::optional<double> WordList::find(std::string_view word, std::size_t hash) const {
    const std::size_t mask = m_slots.size() - 1;
    // Nothing is ever removed, so the first empty slot proves a miss. An empty list still has one
    // empty slot, which ends the loop.
    for (std::size_t slot = hash & mask; m_slots[slot] != 0; slot = (slot + 1) & mask) {
        const Entry& e = m_entries[m_slots[slot] - 1];
        if (std::string_view(m_letters.data() + e.offset, e.length) == word)
            return e.log10Frequency;
    }
    return std::nullopt;
}

const WordList& wordList(const LanguageStats& language) {
    // Each language's list is decoded the first time it is asked for: a program that only
    // ever breaks English texts never pays for the other three.
    static std::mutex mutex;
    static std::vector<std::unique_ptr<WordList>> lists(languages().size());
    // The index is the distance from the start of languages(), so `language` must be an element of
    // that table and not a copy.
    const auto index = static_cast<std::size_t>(&language - languages().data());
    const std::lock_guard lock(mutex);
    std::unique_ptr<WordList>& list = lists.at(index);
    // If decoding throws, the pointer stays null and the next call tries again.
    if (!list)
        list = std::make_unique<WordList>(language.tableData().words);
    return *list;
}

} // namespace ciphendo::language
