// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/breaking/columnar_solver.h"

#include "core/breaking/solver_support.h"
#include "core/ciphers/columnar.h"
#include "core/common/message.h"
#include "core/text/text.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace ciphendo::breaking {

namespace {

constexpr std::uint8_t kNotALetter = 255;
// Random restarts of the hill climb at effort 1, besides the one from the bigram chain.
constexpr int kClimbRestarts = 8;
// Widths up to this get the exact best bigram chain (a search over subsets of columns).
constexpr std::size_t kChainedWidth = 16;

using Order = std::vector<std::size_t>;

// The cipher text cut into the columns of one width, as the decryption reads it.
class Grid {
public:
    Grid(std::span<const std::uint8_t> units, std::size_t width)
        : m_width(width), m_height((units.size() + width - 1) / width),
          m_cells(width * m_height, kNotALetter) {
        std::copy(units.begin(), units.end(), m_cells.begin());
        m_scoredRows = m_height >= 2 ? m_height - 1 : m_height;
        m_plain.reserve(m_scoredRows * width);
    }
    std::size_t width() const { return m_width; }
    std::size_t height() const { return m_height; }
    std::size_t scoredRows() const { return m_scoredRows; }
    // Column `chunk` (its place in the cipher text), row r.
    std::uint8_t cell(std::size_t chunk, std::size_t row) const {
        return m_cells[chunk * m_height + row];
    }

    // The letters of the scored rows when position p holds column order[p].
    const language::Letters& plainLetters(const Order& order) {
        m_plain.clear();
        for (std::size_t r = 0; r < m_scoredRows; ++r)
            for (std::size_t p = 0; p < m_width; ++p) {
                const std::uint8_t x = cell(order[p], r);
                if (x != kNotALetter)
                    m_plain.push_back(x);
            }
        return m_plain;
    }
    double score(const language::LanguageStats& language, const Order& order) {
        return language::fitness(language, plainLetters(order));
    }

private:
    std::size_t m_width;
    std::size_t m_height;
    std::size_t m_scoredRows;
    std::vector<std::uint8_t> m_cells;
    language::Letters m_plain;
};

// The order whose neighbouring columns make the likeliest bigrams, row by row: the best
// path through all columns, found exactly over subsets.
Order bestBigramChain(const Grid& grid, const language::LanguageStats& language) {
    const std::size_t w = grid.width();
    std::vector<double> link(w * w, 0.0);
    for (std::size_t a = 0; a < w; ++a)
        for (std::size_t b = 0; b < w; ++b) {
            if (a == b)
                continue;
            double sum = 0;
            for (std::size_t r = 0; r < grid.scoredRows(); ++r) {
                const std::uint8_t x = grid.cell(a, r);
                const std::uint8_t y = grid.cell(b, r);
                if (x != kNotALetter && y != kNotALetter)
                    sum += language.bigramLog10(x * 26u + y);
            }
            link[a * w + b] = sum;
        }
    const std::size_t full = std::size_t{1} << w;
    std::vector<double> best(full * w, -1e300);
    std::vector<std::uint8_t> from(full * w, 0);
    for (std::size_t a = 0; a < w; ++a)
        best[(std::size_t{1} << a) * w + a] = 0;
    for (std::size_t mask = 1; mask < full; ++mask)
        for (std::size_t last = 0; last < w; ++last) {
            const double here = best[mask * w + last];
            if (here <= -1e299)
                continue;
            for (std::size_t next = 0; next < w; ++next) {
                if (mask & (std::size_t{1} << next))
                    continue;
                const std::size_t m = mask | (std::size_t{1} << next);
                const double s = here + link[last * w + next];
                if (s > best[m * w + next]) {
                    best[m * w + next] = s;
                    from[m * w + next] = static_cast<std::uint8_t>(last);
                }
            }
        }
    std::size_t last = 0;
    for (std::size_t a = 1; a < w; ++a)
        if (best[(full - 1) * w + a] > best[(full - 1) * w + last])
            last = a;
    Order order(w);
    std::size_t mask = full - 1;
    for (std::size_t p = w; p-- > 0;) {
        order[p] = last;
        const std::size_t previous = from[mask * w + last];
        mask &= ~(std::size_t{1} << last);
        last = previous;
    }
    return order;
}

// Swaps two columns or moves one column elsewhere while that raises the fit.
double climb(Grid& grid, const language::LanguageStats& language, Order& order,
             std::stop_token stop) {
    double best = grid.score(language, order);
    const std::size_t w = order.size();
    bool improved = true;
    while (improved && !stop.stop_requested()) {
        improved = false;
        for (std::size_t i = 0; i < w; ++i)
            for (std::size_t j = 0; j < w; ++j) {
                if (i == j)
                    continue;
                Order trial = order;
                if (i < j)
                    std::swap(trial[i], trial[j]);
                else
                    std::rotate(trial.begin() + static_cast<std::ptrdiff_t>(j),
                                trial.begin() + static_cast<std::ptrdiff_t>(i),
                                trial.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                const double s = grid.score(language, trial);
                if (s > best + 1e-12) {
                    best = s;
                    order = std::move(trial);
                    improved = true;
                }
            }
    }
    return best;
}

struct WidthResult {
    Order order;
    double score = -1e300;
};

WidthResult solveWidth(Grid& grid, const language::LanguageStats& language,
                       const SolveOptions& options, std::stop_token stop) {
    WidthResult out;
    const std::size_t w = grid.width();
    if (w <= kExhaustiveColumnarWidth) {
        Order order(w);
        std::iota(order.begin(), order.end(), std::size_t{0});
        do {
            if (stop.stop_requested())
                return out;
            const double s = grid.score(language, order);
            if (s > out.score) {
                out.score = s;
                out.order = order;
            }
        } while (std::next_permutation(order.begin(), order.end()));
        return out;
    }
    std::mt19937_64 random(options.seed + w);
    const int restarts =
        std::max(1, static_cast<int>(std::lround(kClimbRestarts * options.effort)));
    for (int r = 0; r <= restarts; ++r) {
        Order order(w);
        if (r == 0 && w <= kChainedWidth) {
            order = bestBigramChain(grid, language);
        } else {
            std::iota(order.begin(), order.end(), std::size_t{0});
            std::shuffle(order.begin(), order.end(), random);
        }
        const double s = climb(grid, language, order, stop);
        if (stop.stop_requested())
            return out;
        if (s > out.score) {
            out.score = s;
            out.order = std::move(order);
        }
    }
    return out;
}

} // namespace

std::u16string columnarKey(std::span<const std::size_t> order) {
    std::u16string key;
    for (std::size_t rank : order)
        key.push_back(text::upperLetter(static_cast<int>(rank)));
    return key;
}

SolveResult solveColumnar(std::u16string_view cipherText, const SolveOptions& options,
                          std::stop_token stop, const ProgressFn& progress) {
    const bool lettersOnly = isLettersOnlyForm(cipherText);
    std::u16string text;
    if (lettersOnly) {
        text = text::StripToLetters(cipherText);
    } else {
        text = std::u16string(cipherText);
        while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r'))
            text.pop_back();
    }
    std::vector<std::uint8_t> units(text.size());
    std::size_t letterCount = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool letter = text::isLetter(text[i]);
        units[i] = letter ? static_cast<std::uint8_t>(text::letterIndex(text[i])) : kNotALetter;
        letterCount += letter;
    }
    if (letterCount == 0)
        return SolveResult::refusal(std::u16string(kNoLetters));
    if (letterCount < kMinimumLettersForColumnar)
        return SolveResult::refusal(tooShortMessage(kMinimumLettersForColumnar));
    if (options.keyLength > 26 || options.keyLength > units.size())
        return SolveResult::refusal(CIPHENDO_TR_NOOP(
            "ciphendo",
            "The number of columns must be at most 26 and at most the cipher text's length."));

    std::vector<std::size_t> widths;
    if (options.keyLength > 0) {
        widths.push_back(options.keyLength);
    } else {
        const std::size_t widest = std::min(kMaxColumnarWidth, units.size() / 2);
        for (std::size_t w = 2; w <= widest; ++w)
            if (units.size() % w == 0)
                widths.push_back(w);
        if (widths.empty())
            for (std::size_t w = 2; w <= widest; ++w)
                widths.push_back(w);
    }

    // Transposition keeps the letters, so their language shows through unchanged.
    const language::LanguageStats* stats = options.language;
    if (!stats) {
        const auto counts = language::countLetters(language::letterIndices(text));
        double best = 1e300;
        for (const language::LanguageStats& candidate : language::languages()) {
            const double chi = language::chiSquared(candidate, counts);
            if (chi < best) {
                best = chi;
                stats = &candidate;
            }
        }
    }

    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        Grid grid(units, widths[i]);
        const WidthResult r = solveWidth(grid, *stats, options, stop);
        if (stop.stop_requested())
            return SolveResult::stopped();
        Candidate c;
        c.key = columnarKey(r.order);
        c.score = r.score;
        c.language = stats;
        candidates.push_back(std::move(c));
        reportProgress(progress, static_cast<double>(i + 1) / static_cast<double>(widths.size()));
    }
    detail::rankCandidates(candidates, std::max<std::size_t>(1, options.maxCandidates));
    for (Candidate& c : candidates)
        c.plainText = ciphers::decryptColumnar(text, c.key, !lettersOnly).text();
    return SolveResult::solution(std::move(candidates));
}

} // namespace ciphendo::breaking
