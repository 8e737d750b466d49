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
// costs the counts alone.
class AutocorrelationReport final : public Report {
public:
    // counts as autocorrelationCounts() returns them: n entries, counts[0] unused.
    explicit AutocorrelationReport(std::vector<std::int64_t> counts);

    std::size_t lineCount() const override;
    void appendLine(std::size_t i, std::u16string& out) const override;
    std::size_t lineLength(std::size_t i) const override;

    const std::vector<std::int64_t>& counts() const { return m_counts; }

private:
    std::vector<std::int64_t> m_counts;
};

// The report's header and one of its shift lines, without the line break.
inline constexpr std::u16string_view kAutocorrelationHeader = u"shift: correlation";
void appendAutocorrelationLine(std::u16string& out, std::size_t shift, std::int64_t count);

} // namespace ciphendo::analysis
