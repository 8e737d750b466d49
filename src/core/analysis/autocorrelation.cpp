// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/analysis/autocorrelation.h"

#include "core/analysis/autocorrelation_report.h"
#include "core/analysis/cyclic_self_correlation.h"
#include "core/analysis/report_lines.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <thread>

namespace ciphendo::analysis {

std::u16string autocorrelationText(std::u16string_view cipherText) {
    std::u16string out;
    out.reserve(cipherText.size());
    for (char16_t c : cipherText)
        if (c != u' ')
            out.push_back(text::toUpperAscii(c));
    return out;
}

namespace {

// The occurrences of one code unit: a range of the position table, in increasing order.
// Index is the narrowest unsigned type that holds every position of the text.
template <typename Index> struct Symbol {
    std::span<const Index> positions;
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

// Work done so far, in estimated pair steps, shared by the workers. Only the thread that
// called autocorrelationCounts() passes it on to the ProgressFn, which need not be
// thread-safe.
class Progress {
public:
    Progress(const ProgressFn& fn, double total)
        : m_fn(fn), m_total(total > 0 ? total : 1), m_caller(std::this_thread::get_id()) {}
    void advance(double steps) {
        const auto done =
            m_done.fetch_add(static_cast<std::uint64_t>(steps), std::memory_order_relaxed) +
            static_cast<std::uint64_t>(steps);
        if (std::this_thread::get_id() == m_caller)
            reportProgress(m_fn, std::min(1.0, static_cast<double>(done) / m_total));
    }

private:
    const ProgressFn& m_fn;
    double m_total;
    std::thread::id m_caller;
    std::atomic<std::uint64_t> m_done{0};
};

// Adds 1 to pairs[d] for every pair of positions i < j with d = p[j] - p[i]. Returns false
// when stopped. The loop is bound by memory traffic: the counters are as narrow as the text
// allows, and the distances are taken in bands whose counters stay in the cache (for
// n = 10^6 a quarter faster than one sweep over all distances per position).
template <typename Index>
bool addPairs(std::span<const Index> p, std::vector<Index>& pairs, const std::stop_token& stop,
              Progress& progress) {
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

// Hands the symbols out to `workers` threads, the calling thread being the first of them:
// each takes the next one not yet taken and calls count(w, symbol), which returns false when
// stopped. False when stopped; rethrows what a worker threw.
template <typename Index, typename Count>
bool shareOut(std::span<const Symbol<Index>> order, std::size_t workers,
              const std::stop_token& stop, const Count& count) {
    std::atomic<std::size_t> next{0};
    std::atomic<bool> stopped{false};
    std::vector<std::exception_ptr> errors(workers);
    const auto work = [&](std::size_t w) {
        try {
            for (;;) {
                const std::size_t index = next.fetch_add(1, std::memory_order_relaxed);
                if (index >= order.size())
                    return;
                if (stop.stop_requested() || !count(w, order[index])) {
                    stopped.store(true);
                    return;
                }
            }
        } catch (...) {
            errors[w] = std::current_exception();
            next.store(order.size()); // the others finish their symbol and end
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (std::size_t w = 1; w < workers; ++w)
            helpers.emplace_back(work, w);
        work(0);
    }
    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);
    return !stopped.load();
}

constexpr double kStepsWorthAThread = 2e7; // some 30 ms of work
constexpr std::size_t kMaxAutoThreads = 4;

std::size_t autoThreads() {
    return std::min<std::size_t>(kMaxAutoThreads,
                                 std::max(1u, std::thread::hardware_concurrency()));
}

// How many threads pay off for counting pairs: none beyond the caller for short work, never
// more than there are symbols, and no more than the counters of the extra ones allow.
std::size_t pairWorkerCount(unsigned requested, double totalSteps, std::size_t symbols,
                            std::size_t bytesPerWorker) {
    constexpr std::size_t kExtraBudget = std::size_t{256} << 20;
    std::size_t workers = requested;
    if (workers == 0) {
        if (totalSteps < kStepsWorthAThread)
            return 1;
        workers =
            std::min(autoThreads(), 1 + kExtraBudget / std::max<std::size_t>(1, bytesPerWorker));
    }
    return std::max<std::size_t>(1, std::min(workers, symbols));
}

// The transforms of a short text run side by side, each in a work space of its own on one
// thread; those of a long text take turns in one work space, each on all the threads: a work
// space per thread would cost as much again for every extra thread. (Transforms too short to
// share out well among threads are faster side by side.)
std::size_t transformSpaces(unsigned threads, std::size_t symbols, std::size_t n,
                            std::size_t budget) {
    const std::size_t side = std::min<std::size_t>(threads, symbols);
    return side > 1 && side * CyclicSelfCorrelation::workSpaceBytes(n) <= budget ? side : 1;
}

unsigned transformThreads(unsigned requested, double transformedSteps) {
    if (requested != 0)
        return requested;
    return transformedSteps < kStepsWorthAThread ? 1u : static_cast<unsigned>(autoThreads());
}

template <typename Index>
std::optional<std::vector<std::int64_t>>
countCoincidences(const std::vector<Symbol<Index>>& symbols, std::size_t n, double transformSteps,
                  const AutocorrelationOptions& options, const std::stop_token& stop,
                  const ProgressFn& progressFn) {
    const unsigned threads = options.threads;
    std::vector<Symbol<Index>> transformed;
    std::vector<Symbol<Index>> paired;
    double total = 0;
    for (const Symbol<Index>& symbol : symbols) {
        (symbol.transform ? transformed : paired).push_back(symbol);
        total += symbol.cost;
    }
    if (!transformed.empty())
        total += transformSteps; // the one transform back
    Progress progress(progressFn, total);

    std::vector<std::int64_t> counts;
    if (!transformed.empty()) {
        const unsigned threadCount =
            transformThreads(threads, transformSteps * static_cast<double>(transformed.size()));
        const std::size_t instances =
            transformSpaces(threadCount, transformed.size(), n, options.transformSpace);
        const unsigned threadsEach = instances > 1 ? 1u : threadCount;
        std::vector<std::unique_ptr<CyclicSelfCorrelation>> sums(instances);
        const bool counted = shareOut<Index>(
            transformed, instances, stop, [&](std::size_t w, const Symbol<Index>& symbol) {
                if (!sums[w])
                    sums[w] = std::make_unique<CyclicSelfCorrelation>(n, threadsEach);
                sums[w]->add(symbol.positions);
                progress.advance(symbol.cost);
                return true;
            });
        if (!counted)
            return std::nullopt;
        CyclicSelfCorrelation* sum = nullptr;
        for (auto& instance : sums) {
            if (!instance)
                continue;
            if (sum == nullptr) {
                sum = instance.get();
                continue;
            }
            sum->absorb(*instance);
            instance.reset();
        }
        auto values = sum->finish();
        sums.clear();
        progress.advance(transformSteps);
        if (values) {
            counts = std::move(*values);
        } else {
            // The transform gave values that cannot be rounded with certainty: count its
            // symbols by pairs instead. Slower, but the counts stay exact.
            paired.insert(paired.end(), transformed.begin(), transformed.end());
        }
    }
    if (counts.empty())
        counts.assign(n, 0);

    if (!paired.empty()) {
        // The costliest symbols first, so that no worker is left with a long one at the end.
        std::stable_sort(paired.begin(), paired.end(),
                         [](const auto& a, const auto& b) { return a.cost > b.cost; });
        double steps = 0;
        for (const Symbol<Index>& symbol : paired)
            steps += symbol.cost;
        // pairs[d] counts pairs of equal code units d positions apart, not wrapping around;
        // a pair d apart gives one coincidence at shift d and one at shift n - d.
        std::vector<std::vector<Index>> perWorker(
            pairWorkerCount(threads, steps, paired.size(), n * sizeof(Index)));
        const bool counted = shareOut<Index>(
            paired, perWorker.size(), stop, [&](std::size_t w, const Symbol<Index>& symbol) {
                if (perWorker[w].empty())
                    perWorker[w].assign(n, 0);
                return addPairs(symbol.positions, perWorker[w], stop, progress);
            });
        if (!counted)
            return std::nullopt;
        std::vector<Index>* pairs = nullptr;
        for (std::vector<Index>& worker : perWorker) {
            if (worker.empty())
                continue;
            if (pairs == nullptr) {
                pairs = &worker;
                continue;
            }
            for (std::size_t d = 0; d < n; ++d)
                (*pairs)[d] += worker[d];
            std::vector<Index>().swap(worker);
        }
        if (pairs != nullptr)
            for (std::size_t s = 1; s < n; ++s)
                counts[s] += static_cast<std::int64_t>((*pairs)[s]) +
                             static_cast<std::int64_t>((*pairs)[n - s]);
    }
    counts[0] = 0;
    // A stop that came while the last symbols were being counted still counts: the caller
    // is about to drop the result.
    if (stop.stop_requested())
        return std::nullopt;
    return counts;
}

// count[s] is a sum over the distinct code units c of the coincidences of c with itself, so
// each symbol can be counted on its own: by its pairs of positions when it is rare, by a
// transform of its indicator sequence when it is frequent.
template <typename Index>
std::optional<std::vector<std::int64_t>>
countBySymbol(std::u16string_view text, const std::stop_token& stop, const ProgressFn& progress,
              AutocorrelationOptions options) {
    const std::size_t n = text.size();
    constexpr std::size_t kSymbols = 1 << 16;
    std::vector<Index> start(kSymbols + 1, 0);
    for (char16_t c : text)
        ++start[static_cast<std::size_t>(c) + 1];
    for (std::size_t c = 0; c < kSymbols; ++c)
        start[c + 1] += start[c];
    std::vector<Index> positions(n);
    {
        std::vector<Index> next(start.begin(), start.end() - 1);
        for (std::size_t k = 0; k < n; ++k)
            positions[next[text[k]]++] = static_cast<Index>(k);
    }

    const auto length = static_cast<double>(CyclicSelfCorrelation::transformLength(n));
    const double transformSteps = kTransformWeight * length * std::max(1.0, std::log2(length));
    std::vector<Symbol<Index>> symbols;
    for (std::size_t c = 0; c < kSymbols; ++c) {
        const std::size_t f = start[c + 1] - start[c];
        if (f == 0)
            continue;
        Symbol<Index> symbol;
        symbol.positions = std::span<const Index>(positions).subspan(start[c], f);
        const double pairs = pairSteps(f);
        symbol.transform = options.method == CoincidenceMethod::Transform ||
                           (options.method == CoincidenceMethod::Auto && pairs > transformSteps);
        symbol.cost = symbol.transform ? transformSteps : pairs;
        symbols.push_back(symbol);
    }
    return countCoincidences<Index>(symbols, n, transformSteps, options, stop, progress);
}

} // namespace

std::optional<std::vector<std::int64_t>> autocorrelationCounts(std::u16string_view text,
                                                               std::stop_token stop,
                                                               const ProgressFn& progress,
                                                               AutocorrelationOptions options) {
    const std::size_t n = text.size();
    if (n < 2) {
        reportProgress(progress, 1.0);
        return std::vector<std::int64_t>(n, 0);
    }
    // Four-byte positions and pair counters wherever the text allows: they are the largest
    // tables after the transform's.
    auto counts = n <= UINT32_MAX ? countBySymbol<std::uint32_t>(text, stop, progress, options)
                                  : countBySymbol<std::uint64_t>(text, stop, progress, options);
    if (counts)
        reportProgress(progress, 1.0);
    return counts;
}

std::u16string formatAutocorrelation(const std::vector<std::int64_t>& counts,
                                     std::u16string_view lineBreak) {
    std::u16string report;
    const std::size_t n = counts.size();
    report.reserve(19 + lineBreak.size() +
                   (n > 1 ? (n - 1) * (2 + 2 * decimalWidth(n) + lineBreak.size()) : 0));
    report.append(kAutocorrelationHeader);
    report.append(lineBreak);
    for (std::size_t s = 1; s < n; ++s) {
        appendAutocorrelationLine(report, s, counts[s]);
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
