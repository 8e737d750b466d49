// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/autocorrelation.h"

#include "core/analysis/cyclic_self_correlation.h"
#include "core/analysis/report_lines.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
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

// A transform of length m costs about as much as this many pair steps per m log2 m (measured:
// 0.5 to 0.75 ns per m log2 m against 1.5 ns per pair step for m = 10^5 to 10^6). The figure
// only moves the split point between the two ways; both give the same counts.
constexpr double kTransformWeight = 0.45;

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
// when stopped. The loop is bound by memory traffic: the counters are as narrow as the text
// allows, and the distances are taken in bands whose counters stay in the cache (for
// n = 10^6 a quarter faster than one sweep over all distances per position).
template <typename Count>
bool addPairs(std::span<const std::size_t> p, std::vector<Count>& pairs,
              const std::stop_token& stop, Progress& progress) {
    constexpr std::size_t kBand = std::size_t{1} << 15;
    constexpr double kReportEvery = 1 << 22;
    const std::size_t f = p.size();
    const std::size_t n = pairs.size();
    double pending = 0;
    for (std::size_t bandStart = 1; bandStart < n; bandStart += kBand) {
        const std::size_t bandEnd = std::min(n, bandStart + kBand);
        // [lo, hi) are the j whose distance from p[i] falls in the band; both only grow
        // as i does, because the positions increase.
        std::size_t lo = 0;
        std::size_t hi = 0;
        for (std::size_t i = 0; i + 1 < f; ++i) {
            const std::size_t first = p[i];
            lo = std::max(lo, i + 1);
            while (lo < f && p[lo] - first < bandStart)
                ++lo;
            hi = std::max(hi, lo);
            while (hi < f && p[hi] - first < bandEnd)
                ++hi;
            for (std::size_t j = lo; j < hi; ++j)
                ++pairs[p[j] - first];
            pending += static_cast<double>(hi - lo);
            if (pending >= kReportEvery) {
                if (stop.stop_requested())
                    return false;
                progress.advance(pending);
                pending = 0;
            }
        }
    }
    progress.advance(pending);
    return !stop.stop_requested();
}

// Adds the coincidences of the symbols counted by pairs to counts[1 ... n - 1].
template <typename Count>
bool addPairCounts(const std::vector<Symbol>& symbols, bool all, std::vector<std::int64_t>& counts,
                   const std::stop_token& stop, Progress& progress) {
    const std::size_t n = counts.size();
    // pairs[d]: pairs of equal code units d positions apart, not wrapping around. A pair
    // d apart gives one coincidence at shift d and one at shift n - d.
    std::vector<Count> pairs(n, 0);
    for (const Symbol& symbol : symbols)
        if ((all || !symbol.transform) && !addPairs(symbol.positions, pairs, stop, progress))
            return false;
    for (std::size_t s = 1; s < n; ++s)
        counts[s] += static_cast<std::int64_t>(pairs[s]) + static_cast<std::int64_t>(pairs[n - s]);
    return true;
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

    const auto length = static_cast<double>(CyclicSelfCorrelation::transformLength(n));
    const double transformSteps = kTransformWeight * length * std::max(1.0, std::log2(length));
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
    if (transformed)
        counts = std::move(*transformed);
    // Should the transform ever give values that cannot be rounded with certainty, its
    // symbols are counted by pairs as well: slower, but the counts stay exact.
    const bool pairsForAll = !transformed;
    const bool finished = n <= UINT32_MAX
                              ? addPairCounts<std::uint32_t>(symbols, pairsForAll, counts, stop, done)
                              : addPairCounts<std::int64_t>(symbols, pairsForAll, counts, stop, done);
    if (!finished)
        return std::nullopt;
    counts[0] = 0;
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
