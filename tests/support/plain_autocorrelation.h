// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Autocorrelation the plain way, one rotated copy per shift compared position by position:
// its cost grows with n squared, and it is the reference the transform-based counts are
// checked against.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ciphendo::plain {

// The characters from `shift` to the end followed by the first `shift` characters.
// 0 <= shift <= text.size().
inline std::u16string rotateLeft(std::u16string text, std::size_t shift) {
    std::rotate(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(shift), text.end());
    return text;
}

// counts[s], for s = 1 ... n - 1: the positions k at which text[k] == text[(k + s) mod n].
inline std::vector<std::int64_t> autocorrelationCounts(std::u16string_view text) {
    const std::u16string t(text);
    const std::size_t n = t.size();
    std::vector<std::int64_t> counts(n, 0);
    for (std::size_t s = 1; s < n; ++s) {
        const std::u16string rotated = rotateLeft(t, s);
        std::int64_t same = 0;
        for (std::size_t k = 0; k < n; ++k)
            same += t[k] == rotated[k] ? 1 : 0;
        counts[s] = same;
    }
    return counts;
}

} // namespace ciphendo::plain
