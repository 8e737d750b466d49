// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/autocorrelation.h"

#include "core/analysis/cyclic_self_correlation.h"
#include "core/analysis/report_lines.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace ciphendo::analysis {

std::u16string autocorrelationText(std::u16string_view cipherText) {
    std::u16string out;
    out.reserve(cipherText.size());
    for (char16_t c : cipherText)
        if (c != u' ')
            out.push_back(text::toUpperAscii(c));
    return out;
}

std::u16string RotateLeft(std::u16string text, std::size_t shift) {
    std::rotate(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(shift), text.end());
    return text;
}

std::vector<std::int64_t> autocorrelationCountsNaive(std::u16string_view text) {
    const std::u16string t(text);
    const std::size_t n = t.size();
    std::vector<std::int64_t> counts(n, 0);
    for (std::size_t s = 1; s < n; ++s) {
        const std::u16string rotated = RotateLeft(t, s);
        std::int64_t same = 0;
        for (std::size_t k = 0; k < n; ++k)
            same += t[k] == rotated[k] ? 1 : 0;
        counts[s] = same;
    }
    return counts;
}

namespace {

// The occurrences of one code unit: a range of the position table, in increasing order.
struct Symbol {
    std::span<const std::size_t> positions;
    bool transform = false;
    double cost = 0; // estimated, in pair steps
};

// One transform of length n costs about as much as this many pair steps per n log2 n; the
// figure comes from the benchmark of this machine class and only moves the split point.
constexpr double kTransformWeight = 1.0;

double pairSteps(std::size_t occurrences) {
    const auto f = static_cast<double>(occurrences);
    return f * (f - 1) / 2;
}

class Progress {
public:
    Progress(const ProgressFn& fn, double total) : m_fn(fn), m_total(total > 0 ? total : 1) {}
    void advance(double steps) {
        m_done += steps;
        reportProgress(m_fn, std::min(1.0, m_done / m_total));
    }

private:
    const ProgressFn& m_fn;
    double m_total;
    double m_done = 0;
};

// Adds 1 to pairs[d] for every pair of positions i < j with d = p[j] - p[i]. Returns false
// when stopped.
bool addPairs(std::span<const std::size_t> p, std::vector<std::int64_t>& pairs,
              const std::stop_token& stop, Progress& progress) {
    constexpr double kReportEvery = 1 << 22;
    double pending = 0;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const std::size_t first = p[i];
        for (std::size_t j = i + 1; j < p.size(); ++j)
            ++pairs[p[j] - first];
        pending += static_cast<double>(p.size() - i - 1);
        if (pending >= kReportEvery) {
            if (stop.stop_requested())
                return false;
            progress.advance(pending);
            pending = 0;
        }
    }
    progress.advance(pending);
    return !stop.stop_requested();
}

} // namespace

std::optional<std::vector<std::int64_t>> autocorrelationCounts(std::u16string_view text,
                                                               std::stop_token stop,
                                                               const ProgressFn& progress,
                                                               CoincidenceMethod method) {
    const std::size_t n = text.size();
    std::vector<std::int64_t> counts(n, 0);
    if (n < 2) {
        reportProgress(progress, 1.0);
        return counts;
    }

    // count[s] is a sum over the distinct code units c of the coincidences of c with itself,
    // so each symbol can be counted on its own: by its pairs of positions when it is rare,
    // by a transform of its indicator sequence when it is frequent.
    constexpr std::size_t kSymbols = 1 << 16;
    std::vector<std::size_t> start(kSymbols + 1, 0);
    for (char16_t c : text)
        ++start[static_cast<std::size_t>(c) + 1];
    for (std::size_t c = 0; c < kSymbols; ++c)
        start[c + 1] += start[c];
    std::vector<std::size_t> positions(n);
    {
        std::vector<std::size_t> next(start.begin(), start.end() - 1);
        for (std::size_t k = 0; k < n; ++k)
            positions[next[text[k]]++] = k;
    }

    const auto nd = static_cast<double>(n);
    const double transformSteps = kTransformWeight * nd * std::max(1.0, std::log2(nd));
    std::vector<Symbol> symbols;
    bool anyTransform = false;
    double total = 0;
    for (std::size_t c = 0; c < kSymbols; ++c) {
        const std::size_t f = start[c + 1] - start[c];
        if (f == 0)
            continue;
        Symbol symbol;
        symbol.positions = std::span<const std::size_t>(positions).subspan(start[c], f);
        const double pairs = pairSteps(f);
        symbol.transform = method == CoincidenceMethod::Transform ||
                           (method == CoincidenceMethod::Auto && pairs > transformSteps);
        symbol.cost = symbol.transform ? transformSteps : pairs;
        anyTransform = anyTransform || symbol.transform;
        total += symbol.cost;
        symbols.push_back(symbol);
    }
    if (anyTransform)
        total += transformSteps; // the one transform back

    Progress done(progress, total);
    // pairs[d]: pairs of equal code units d positions apart, not wrapping around. A pair
    // d apart gives one coincidence at shift d and one at shift n - d.
    std::vector<std::int64_t> pairs(n, 0);
    std::optional<std::vector<std::int64_t>> transformed;
    if (anyTransform) {
        CyclicSelfCorrelation correlation(n);
        for (const Symbol& symbol : symbols) {
            if (!symbol.transform)
                continue;
            if (stop.stop_requested())
                return std::nullopt;
            correlation.add(symbol.positions);
            done.advance(symbol.cost);
        }
        transformed = correlation.finish();
        done.advance(transformSteps);
    }
    for (const Symbol& symbol : symbols) {
        // Should the transform ever give values that cannot be rounded with certainty, its
        // symbols are counted by pairs: slower, but the counts stay exact.
        const bool byPairs = !symbol.transform || !transformed;
        if (byPairs && !addPairs(symbol.positions, pairs, stop, done))
            return std::nullopt;
    }

    for (std::size_t s = 1; s < n; ++s)
        counts[s] = pairs[s] + pairs[n - s] + (transformed ? (*transformed)[s] : 0);
    reportProgress(progress, 1.0);
    return counts;
}

std::u16string formatAutocorrelation(const std::vector<std::int64_t>& counts,
                                     std::u16string_view lineBreak) {
    std::u16string report;
    const std::size_t n = counts.size();
    report.reserve(19 + lineBreak.size() +
                   (n > 1 ? (n - 1) * (2 + 2 * decimalWidth(n) + lineBreak.size()) : 0));
    report.append(u"shift: correlation");
    report.append(lineBreak);
    for (std::size_t s = 1; s < n; ++s) {
        appendDecimal(report, static_cast<std::int64_t>(s));
        report.append(u": ");
        appendDecimal(report, counts[s]);
        report.append(lineBreak);
    }
    return report;
}

std::optional<std::u16string> autocorrelationReport(std::u16string_view cipherText,
                                                    std::stop_token stop,
                                                    const ProgressFn& progress,
                                                    std::u16string_view lineBreak) {
    const auto counts = autocorrelationCounts(autocorrelationText(cipherText), stop, progress);
    if (!counts)
        return std::nullopt;
    return formatAutocorrelation(*counts, lineBreak);
}

} // namespace ciphendo::analysis
