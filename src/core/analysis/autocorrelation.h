// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/job.h"
#include "core/text/text.h"

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace ciphendo::analysis {

// The text autocorrelation compares: the cipher box upper-cased (a-z only) with every space
// removed. Line breaks, tabs, digits, punctuation and all other code units stay.
std::u16string autocorrelationText(std::u16string_view cipherText);

// Coincidence counts of a text with its cyclic shifts: counts[s], for s = 1 ... n - 1, is the
// number of positions k at which text[k] == text[(k + s) mod n] (the same UTF-16 code unit).
// The vector has n entries; counts[0] is not a shift and stays 0.

// How autocorrelationCounts() treats each distinct code unit. Auto picks the cheaper of the
// two per symbol; the other two force one way, so that both can be checked on small texts.
enum class CoincidenceMethod {
    Auto,
    Pairs,     // every pair of the symbol's positions adds to the shift between them
    Transform, // the symbol's cyclic self-correlation through a Fourier transform
};

struct AutocorrelationOptions {
    CoincidenceMethod method = CoincidenceMethod::Auto;
    // Threads to count on; 0 lets the work decide (one for short work, at most four).
    unsigned threads = 0;
    // The memory the transforms may take to run side by side, one per thread; beyond it they
    // take turns in a single work space, each transform on all the threads.
    std::size_t transformSpace = std::size_t{256} << 20;
};

// Those counts, computed exactly with a cost of
// O(n log n) per frequent symbol plus O(f^2) per rare symbol of f occurrences, the symbols
// shared out among a few threads. Returns nullopt when stopped; progress goes from 0 to 1
// and is reported on the calling thread.
std::optional<std::vector<std::int64_t>> autocorrelationCounts(std::u16string_view text,
                                                               std::stop_token stop = {},
                                                               const ProgressFn& progress = {},
                                                               AutocorrelationOptions options = {});

// The header "shift: correlation", then "s: count[s]" for s = 1 ... n - 1, every line
// ending with the line break.
std::u16string formatAutocorrelation(const std::vector<std::int64_t>& counts,
                                     std::u16string_view lineBreak = text::kBoxLineBreak);

// The whole analysis of a cipher box; nullopt when stopped.
std::optional<std::u16string>
autocorrelationReport(std::u16string_view cipherText, std::stop_token stop = {},
                      const ProgressFn& progress = {},
                      std::u16string_view lineBreak = text::kBoxLineBreak);

} // namespace ciphendo::analysis
