// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/autocorrelation_report.h"

#include "core/analysis/report_lines.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace ciphendo::analysis {

// Serves the autocorrelation report line by line from stored counts. The constructor keeps either
// a compact half table or the full counts, count() hides which one is in use, and both
// appendLine() and lineLength() read through it, so text and length stay in step.
void appendAutocorrelationLine(std::u16string& out, std::size_t shift, std::int64_t count) {
    appendDecimal(out, static_cast<std::int64_t>(shift));
    out.append(u": ");
    appendDecimal(out, count);
}

AutocorrelationReport::AutocorrelationReport(std::vector<std::int64_t> counts)
    : m_n(counts.size()) {
    if (m_n > std::numeric_limits<std::uint32_t>::max()) {
        m_wide = std::move(counts);
        return;
    }
    // The extra entry keeps the middle shift: n = 7 stores shifts 0 to 3, n = 8 stores 0 to 4.
    // Empty counts still give one entry, and the s < m_n test then prevents a read.
    m_half.resize(m_n / 2 + 1);
    for (std::size_t s = 0; s < m_half.size() && s < m_n; ++s)
        m_half[s] = static_cast<std::uint32_t>(counts[s]);
}

std::int64_t AutocorrelationReport::count(std::size_t shift) const {
    if (!m_wide.empty())
        return m_wide[shift];
    // For n = 7, shift 5 reads entry min(5, 2) = 2. The shift must not exceed m_n, or the unsigned
    // subtraction wraps.
    return m_half[std::min(shift, m_n - shift)];
}

// The header, a line per shift, and the empty line after the last break.
std::size_t AutocorrelationReport::lineCount() const {
    return (m_n > 1 ? m_n : 1) + 1;
}

void AutocorrelationReport::appendLine(std::size_t i, std::u16string& out) const {
    if (i == 0)
        out.append(kAutocorrelationHeader);
    else if (i < m_n)
        appendAutocorrelationLine(out, i, count(i));
}

std::size_t AutocorrelationReport::lineLength(std::size_t i) const {
    if (i == 0)
        return kAutocorrelationHeader.size();
    if (i >= m_n)
        return 0;
    const std::int64_t count = this->count(i);
    return decimalWidth(i) + 2 +
           (count < 0 ? 1 + decimalWidth(static_cast<std::uint64_t>(-count))
                      : decimalWidth(static_cast<std::uint64_t>(count)));
}

} // namespace ciphendo::analysis
