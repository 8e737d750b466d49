// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/analysis/index_of_coincidence.h"

#include <cstddef>
#include <string>
#include <vector>

namespace ciphendo::analysis {

// A letter sequence of three or more letters that occurs more than once; `positions` are
// the letter offsets of its occurrences, rising, and `distances` the gaps between
// neighbouring occurrences. Only maximal repeats are listed: a repeat inside a longer one at
// the same pair of places is not listed again.
struct KasiskiRepeat {
    std::u16string sequence; // upper case
    std::vector<std::size_t> positions;
    std::vector<std::size_t> distances;
};

// How many of all the repeat distances a candidate key length divides.
struct KasiskiFactor {
    std::size_t keyLength;
    std::size_t distances; // divisible by keyLength
};

struct KasiskiResult {
    std::vector<KasiskiRepeat> repeats; // longest first, then by first position
    std::size_t totalDistances = 0;
    std::vector<KasiskiFactor> factors; // key lengths 2 .. maxKeyLength, most distances first
};

// Repeated trigrams and longer in the letters and the factors of their distances, for key
// lengths from 2 to maxKeyLength. At most maxRepeats repeats are kept (the longest).
KasiskiResult kasiski(LetterSpan letters, std::size_t maxKeyLength, std::size_t maxRepeats = 200);

} // namespace ciphendo::analysis
