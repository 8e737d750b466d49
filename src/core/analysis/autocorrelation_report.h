// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/report.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ciphendo::analysis {

// The autocorrelation report kept as its counts: the header "shift: correlation", then
// "s: count[s]" for s = 1 ... n - 1, then the empty line after the last line break. The
// text of a long cipher text runs to millions of lines; made line by line on demand it
// costs the counts alone, and only half of them in four bytes each, since a cyclic shift
// by s matches as often as one by n - s and no count exceeds n.
class AutocorrelationReport final : public Report {
public:
    // counts as autocorrelationCounts() returns them: n entries, counts[0] unused.
    explicit AutocorrelationReport(std::vector<std::int64_t> counts);

    std::size_t lineCount() const override;
    void appendLine(std::size_t i, std::u16string& out) const override;
    std::size_t lineLength(std::size_t i) const override;

private:
    std::int64_t count(std::size_t shift) const;

    std::size_t m_n = 0;
    std::vector<std::uint32_t> m_half; // count[s] for s = 0 ... n / 2
    std::vector<std::int64_t> m_wide;  // all counts, for a text too long for m_half
};

// The report's header and one of its shift lines, without the line break.
inline constexpr std::u16string_view kAutocorrelationHeader = u"shift: correlation";
void appendAutocorrelationLine(std::u16string& out, std::size_t shift, std::int64_t count);

} // namespace ciphendo::analysis
