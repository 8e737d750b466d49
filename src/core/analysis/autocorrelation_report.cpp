// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/autocorrelation_report.h"

#include "core/analysis/report_lines.h"

#include <utility>

namespace ciphendo::analysis {

void appendAutocorrelationLine(std::u16string& out, std::size_t shift, std::int64_t count) {
    appendDecimal(out, static_cast<std::int64_t>(shift));
    out.append(u": ");
    appendDecimal(out, count);
}

AutocorrelationReport::AutocorrelationReport(std::vector<std::int64_t> counts)
    : m_counts(std::move(counts)) {}

// The header, a line per shift, and the empty line after the last break.
std::size_t AutocorrelationReport::lineCount() const {
    return (m_counts.size() > 1 ? m_counts.size() : 1) + 1;
}

void AutocorrelationReport::appendLine(std::size_t i, std::u16string& out) const {
    if (i == 0)
        out.append(kAutocorrelationHeader);
    else if (i < m_counts.size())
        appendAutocorrelationLine(out, i, m_counts[i]);
}

std::size_t AutocorrelationReport::lineLength(std::size_t i) const {
    if (i == 0)
        return kAutocorrelationHeader.size();
    if (i >= m_counts.size())
        return 0;
    const std::int64_t count = m_counts[i];
    return decimalWidth(i) + 2 +
           (count < 0 ? 1 + decimalWidth(static_cast<std::uint64_t>(-count))
                      : decimalWidth(static_cast<std::uint64_t>(count)));
}

} // namespace ciphendo::analysis
