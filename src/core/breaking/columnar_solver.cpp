// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/breaking/columnar_solver.h"

#include "core/breaking/columnar_unpadded_chain.h"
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

constexpr std::uint8_t kNotALetter = kNoLetterUnit;
// Random restarts of the hill climb at effort 1 for each of the likeliest layouts.
constexpr int kClimbRestarts = 8;
// How many layouts (width and form), ranked by their first climb, get the restarts.
constexpr std::size_t kLayoutsSearched = 3;
// A first look that reaches this charged fitness in a padded layout, kStandout above every
// other padded layout, is taken as the text's layout family; layouts more than kMargin
// below the best look get no restarts.
constexpr double kConvincingFitness = 0.6;
constexpr double kStandout = 0.12;
constexpr double kConvincingAlone = 0.8;
// Without a width asked for, grids of fewer rows are not tried: a few rows of many columns
// fit any text.
constexpr std::size_t kFewestRows = 5;
constexpr double kMargin = 0.08;
// ... and the likeliest padded layout gets them within this of the best look.
constexpr double kPaddedMargin = 0.2;
// The charge for the freedom of an order, in quadgram log10 per decimal digit of w!.
constexpr double kChargePerOrderDigit = 3.0;
// Widths up to this get the exact best bigram chain (a search over subsets of columns).
constexpr std::size_t kChainedWidth = 16;
// The annealing of the unpadded form: its first temperature (quadgram log10) and its steps
// for each column.
constexpr double kAnnealTemperature = 8.0;
constexpr std::size_t kAnnealSteps = 1000;
// The unpadded form's likeliest bigram chains climbed from at each layout.
constexpr std::size_t kUnpaddedChains = 4;
// The partial chains kept at each position: few for the first look at every width, more
// for the layouts that get restarts, where the true chain, whose first links may look no
// better than many false ones, must survive until its later links show.
constexpr std::size_t kQuickBeam = 150;
constexpr std::size_t kSearchBeam = 600;

using Order = std::vector<std::size_t>;

// The cipher text cut into the columns of one width, as the decryption reads it: padded
// (every column as long, the last row ending in padding letters) or unpadded (the last row
// short, the columns under it one longer, so where each column starts in the cipher text
// depends on the order).
class Grid {
public:
    Grid(std::span<const std::uint8_t> units, std::size_t width, bool unpadded)
        : m_units(units.begin(), units.end()), m_width(width),
          m_height((units.size() + width - 1) / width),
          m_longColumns(units.size() % width == 0 ? width : units.size() % width),
          m_unpadded(unpadded && units.size() % width != 0), m_start(width) {
        // The padded form scores all rows but the last, whose tail holds the padding letters.
        limitScoredLetters(0);
        m_plain.reserve(m_height * width);
        if (!m_unpadded)
            for (std::size_t chunk = 0; chunk < width; ++chunk)
                m_start[chunk] = chunk * m_height;
    }
    std::size_t width() const { return m_width; }
    std::size_t scoredRows() const { return m_scoredRows; }
    // Scores only the first rows that hold about this many letters (0: all rows), for a
    // quick look that a long text does not slow down.
    void limitScoredLetters(std::size_t letters) {
        const std::size_t all = m_unpadded ? m_height : (m_height >= 2 ? m_height - 1 : m_height);
        m_scoredRows = letters == 0 ? all : std::min(all, (letters + m_width - 1) / m_width);
    }
    bool unpadded() const { return m_unpadded; }

    // The letters of the scored rows when position p holds column order[p] (its rank, the
    // place it is read from the cipher text).
    const language::Letters& plainLetters(const Order& order) {
        if (m_unpadded) {
            std::vector<std::size_t> length(m_width);
            for (std::size_t p = 0; p < m_width; ++p)
                length[order[p]] = p < m_longColumns ? m_height : m_height - 1;
            std::size_t next = 0;
            for (std::size_t rank = 0; rank < m_width; ++rank) {
                m_start[rank] = next;
                next += length[rank];
            }
        }
        m_plain.clear();
        for (std::size_t r = 0; r < m_scoredRows; ++r)
            for (std::size_t p = 0; p < m_width; ++p) {
                if (m_unpadded && r + 1 == m_height && p >= m_longColumns)
                    break;
                const std::size_t q = m_start[order[p]] + r;
                const std::uint8_t x = q < m_units.size() ? m_units[q] : kNotALetter;
                if (x != kNotALetter)
                    m_plain.push_back(x);
            }
        return m_plain;
    }
    double score(const language::LanguageStats& language, const Order& order) {
        return language::fitness(language, plainLetters(order));
    }
    // Column `chunk` (its place in the cipher text), row r, in the padded form.
    std::uint8_t cell(std::size_t chunk, std::size_t row) const {
        const std::size_t q = chunk * m_height + row;
        return q < m_units.size() ? m_units[q] : kNotALetter;
    }

private:
    std::vector<std::uint8_t> m_units;
    std::size_t m_width;
    std::size_t m_height;
    std::size_t m_longColumns;
    bool m_unpadded;
    std::size_t m_scoredRows = 0;
    std::vector<std::size_t> m_start; // by rank
    language::Letters m_plain;
};

// How well column b follows column a: the bigrams they make row by row (padded form).
std::vector<double> columnLinks(const Grid& grid, const language::LanguageStats& language) {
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
    return link;
}

// The order whose neighbouring columns make the likeliest bigrams, row by row: the best
// path through all columns, found exactly over subsets.
Order bestBigramChain(const Grid& grid, const language::LanguageStats& language) {
    const std::size_t w = grid.width();
    const std::vector<double> link = columnLinks(grid, language);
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

// Too many columns for the exact chain: the best of the greedy chains from every first
// column, each taking the likeliest next column still free.
Order greedyBigramChain(const Grid& grid, const language::LanguageStats& language) {
    const std::size_t w = grid.width();
    const std::vector<double> link = columnLinks(grid, language);
    Order best;
    double bestSum = -1e300;
    for (std::size_t first = 0; first < w; ++first) {
        Order order{first};
        std::vector<bool> used(w, false);
        used[first] = true;
        double sum = 0;
        while (order.size() < w) {
            std::size_t next = w;
            for (std::size_t b = 0; b < w; ++b)
                if (!used[b] &&
                    (next == w || link[order.back() * w + b] > link[order.back() * w + next]))
                    next = b;
            sum += link[order.back() * w + next];
            used[next] = true;
            order.push_back(next);
        }
        if (sum > bestSum) {
            bestSum = sum;
            best = std::move(order);
        }
    }
    return best;
}

// Raises the fit by moving columns while any move helps: two columns swapped, and a run of
// neighbouring columns taken out and put back elsewhere (the moves that mend an order whose
// pieces are right but out of place); with `runs` false, runs of one column only. A run
// longer than half the width need not move: moving it is moving the shorter run it passes
// the other way.
double climb(Grid& grid, const language::LanguageStats& language, Order& order, bool runs,
             std::stop_token stop) {
    double best = grid.score(language, order);
    const std::size_t w = order.size();
    Order trial(w);
    bool improved = true;
    while (improved && !stop.stop_requested()) {
        improved = false;
        for (std::size_t i = 0; i < w && !stop.stop_requested(); ++i)
            for (std::size_t j = i + 1; j < w; ++j) {
                trial = order;
                std::swap(trial[i], trial[j]);
                const double s = grid.score(language, trial);
                if (s > best + 1e-12) {
                    best = s;
                    order = trial;
                    improved = true;
                }
            }
        // The run order[i, i + length) moves to start at `to` of the rest.
        const std::size_t longest = runs ? std::max<std::size_t>(1, w / 2) : 1;
        for (std::size_t length = 1; length <= longest && !stop.stop_requested(); ++length)
            for (std::size_t i = 0; i + length <= w; ++i)
                for (std::size_t to = 0; to + length <= w; ++to) {
                    if (to == i)
                        continue;
                    trial.clear();
                    trial.insert(trial.end(), order.begin(),
                                 order.begin() + static_cast<std::ptrdiff_t>(i));
                    trial.insert(trial.end(),
                                 order.begin() + static_cast<std::ptrdiff_t>(i + length),
                                 order.end());
                    trial.insert(trial.begin() + static_cast<std::ptrdiff_t>(to),
                                 order.begin() + static_cast<std::ptrdiff_t>(i),
                                 order.begin() + static_cast<std::ptrdiff_t>(i + length));
                    const double s = grid.score(language, trial);
                    if (s > best + 1e-12) {
                        best = s;
                        order = trial;
                        improved = true;
                    }
                }
    }
    return best;
}

// Simulated annealing of an order: random swaps and run moves, a loss taken with the
// chance that the falling temperature gives it. In the unpadded form a column moved across
// the long columns' boundary shifts every column read between its old and new rank, so an
// order near the answer can score far below it and a climb alone stops short.
void anneal(Grid& grid, const language::LanguageStats& language, Order& order,
            std::size_t iterations, std::mt19937_64& random, std::stop_token stop) {
    const std::size_t w = order.size();
    // Fitness back to quadgram log10 sums, the scale the temperature is set on.
    const double scale =
        static_cast<double>(std::max<std::size_t>(grid.plainLetters(order).size(), 4) - 3) *
        (language.ownQuadgramMean() - language.randomQuadgramMean());
    double current = grid.score(language, order) * scale;
    Order trial(w);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (std::size_t it = 0; it < iterations; ++it) {
        if ((it & 255) == 0 && stop.stop_requested())
            return;
        const double temperature =
            kAnnealTemperature * (1.0 - static_cast<double>(it) / static_cast<double>(iterations));
        trial = order;
        if (random() % 2 == 0) {
            const std::size_t i = random() % w;
            std::size_t j = random() % (w - 1);
            j += j >= i;
            std::swap(trial[i], trial[j]);
        } else {
            const std::size_t length = 1 + random() % std::max<std::size_t>(1, w / 2);
            const std::size_t from = random() % (w - length + 1);
            const std::size_t to = random() % (w - length + 1);
            if (from == to)
                continue;
            std::rotate(trial.begin() + static_cast<std::ptrdiff_t>(std::min(from, to)),
                        trial.begin() +
                            static_cast<std::ptrdiff_t>(from < to ? from + length : from),
                        trial.begin() +
                            static_cast<std::ptrdiff_t>(from < to ? to + length : from + length));
        }
        const double s = grid.score(language, trial) * scale;
        if (s >= current ||
            (temperature > 0 && unit(random) < std::exp((s - current) / temperature))) {
            current = s;
            order.swap(trial);
        }
    }
}

struct WidthResult {
    Order order;
    double score = -1e300; // fitness of the best order
    bool unpadded = false;
    std::size_t longColumns = 0; // in the unpadded form
    std::vector<Order> starts;   // orders to climb from before random ones, first to last
};

// The best order of one grid from `starts` climbs: first from out.starts, then (padded
// form) from the bigram chain, the others from random orders. In the search proper
// (`runs`), an unpadded grid anneals each start before it climbs.
void searchGrid(Grid& grid, const language::LanguageStats& language, int starts, bool runs,
                std::mt19937_64& random, WidthResult& out, std::stop_token stop) {
    const std::size_t w = grid.width();
    if (w <= kExhaustiveColumnarWidth) {
        if (!out.order.empty())
            return; // already searched through every order
        Order order(w);
        std::iota(order.begin(), order.end(), std::size_t{0});
        do {
            if (stop.stop_requested())
                return;
            const double s = grid.score(language, order);
            if (s > out.score) {
                out.score = s;
                out.order = order;
            }
        } while (std::next_permutation(order.begin(), order.end()));
        return;
    }
    int hits = 0; // climbs that reached the best order found
    for (int r = 0; r < starts && hits < 2; ++r) {
        Order order(w);
        if (!out.starts.empty()) {
            order = std::move(out.starts.front());
            out.starts.erase(out.starts.begin());
        } else if (r == 0 && out.order.empty() && !grid.unpadded()) {
            order = w <= kChainedWidth ? bestBigramChain(grid, language)
                                       : greedyBigramChain(grid, language);
        } else {
            std::iota(order.begin(), order.end(), std::size_t{0});
            std::shuffle(order.begin(), order.end(), random);
        }
        if (runs && grid.unpadded())
            anneal(grid, language, order, kAnnealSteps * w, random, stop);
        const double s = climb(grid, language, order, runs, stop);
        if (stop.stop_requested())
            return;
        if (s > out.score + 1e-9) {
            out.score = s;
            out.order = std::move(order);
            hits = 1;
        } else if (s > out.score - 1e-9) {
            ++hits; // the same best from another start: more climbs would find it again
        }
    }
}

// The key letters for an order of any width, in the form the key box takes: letter ranks
// rise left to right through equal letters, so an order needs a new letter only where the
// next rank sits left of the one before; empty when that takes more than 26 letters.
std::u16string columnarKeyOf(const Order& order) {
    const std::size_t w = order.size();
    if (w <= 26)
        return columnarKey(order);
    std::vector<std::size_t> position(w);
    for (std::size_t p = 0; p < w; ++p)
        position[order[p]] = p;
    std::u16string key(w, u'A');
    int letter = 0;
    for (std::size_t rank = 0; rank < w; ++rank) {
        if (rank > 0 && position[rank] < position[rank - 1])
            ++letter;
        if (letter >= 26)
            return {};
        key[position[rank]] = text::upperLetter(letter);
    }
    return key;
}

// Fitness less a charge for the freedom of the order: the best of w! orders fits a short
// text better than its true width's order only by that freedom, so without the charge the
// widest grid would win.
double chargedScore(const language::LanguageStats& language, const WidthResult& r,
                    std::size_t letters) {
    const std::size_t w = r.order.size();
    double freedom = std::lgamma(static_cast<double>(w) + 1) / std::log(10.0);
    // The unpadded form also chooses which columns are long: C(w, n mod w) ways.
    if (r.unpadded)
        freedom += (std::lgamma(static_cast<double>(w) + 1) -
                    std::lgamma(static_cast<double>(r.longColumns) + 1) -
                    std::lgamma(static_cast<double>(w - r.longColumns) + 1)) /
                   std::log(10.0);
    const double quads = static_cast<double>(std::max<std::size_t>(letters, 8) - 3);
    return r.score - kChargePerOrderDigit * freedom / quads /
                         (language.ownQuadgramMean() - language.randomQuadgramMean());
}

} // namespace

// The order 2, 0, 1 gives the key "CAB". The ranks must lie in 0 ... 25, which is why no grid may
// have more than 26 columns.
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
        text = text::stripToLetters(cipherText);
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
    if (options.keyLength > kMaxColumnarKeyLength || options.keyLength > units.size())
        return SolveResult::refusal(CIPHENDO_TR_NOOP(
            "ciphendo",
            "The number of columns must be at most 100 and at most the cipher text's length."));

    // Each width with its form: a length that the width divides is the padded form (which
    // every encryption here writes); any other can only be the unpadded form, and a width
    // asked for is tried both ways.
    struct Layout {
        std::size_t width;
        bool unpadded;
    };
    std::vector<Layout> layouts;
    if (options.keyLength > 0) {
        layouts.push_back({options.keyLength, false});
        if (units.size() % options.keyLength != 0)
            layouts.push_back({options.keyLength, true});
    } else {
        const std::size_t widest = std::min(kMaxColumnarWidth, units.size() / kFewestRows);
        for (std::size_t w = 2; w <= widest; ++w)
            layouts.push_back({w, units.size() % w != 0});
    }
    // The first look at each layout scores this many letters at most.
    constexpr std::size_t kQuickLookLetters = 400;
    // The restarts at the likeliest layouts score this many.
    constexpr std::size_t kSearchLetters = 600;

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

    // A first climb at every layout ranks them; the likeliest few get the restarts.
    std::vector<Grid> grids;
    grids.reserve(layouts.size());
    std::vector<WidthResult> results(layouts.size());
    for (const Layout& layout : layouts)
        grids.emplace_back(units, layout.width, layout.unpadded);
    const int restarts =
        std::max(1, static_cast<int>(std::lround(kClimbRestarts * options.effort)));
    std::size_t searched = std::min(layouts.size(), kLayoutsSearched);
    const double steps = static_cast<double>(layouts.size() + searched);
    // The padded layouts first: a text this program encrypted reads well in one of them,
    // and then the unpadded ones need no look.
    std::size_t looked = 0;
    double bestLook = -1e300;
    for (bool unpadded : {false, true}) {
        if (unpadded) {
            // The best padded look against the others, less those whose widths divide or
            // are divided by its own: a multiple of the true width can give the same text.
            std::size_t top = layouts.size();
            for (std::size_t i = 0; i < layouts.size(); ++i)
                if (!grids[i].unpadded() &&
                    (top == layouts.size() || results[i].score > results[top].score))
                    top = i;
            double secondLook = -1e300;
            for (std::size_t i = 0; i < layouts.size() && top < layouts.size(); ++i) {
                const std::size_t a = layouts[i].width, b = layouts[top].width;
                if (!grids[i].unpadded() && a % b != 0 && b % a != 0)
                    secondLook =
                        std::max(secondLook, chargedScore(*stats, results[i], letterCount));
            }
            if (top < layouts.size()) {
                const double topLook = chargedScore(*stats, results[top], letterCount);
                // With no rival to stand out against, only a fit that reads as the
                // language's own text will do.
                if (secondLook <= -1e299
                        ? topLook >= kConvincingAlone
                        : topLook >= kConvincingFitness && topLook - secondLook >= kStandout)
                    break;
            }
        }
        for (std::size_t i = 0; i < layouts.size(); ++i) {
            if (grids[i].unpadded() != unpadded)
                continue;
            std::mt19937_64 random(options.seed + layouts[i].width);
            results[i].unpadded = unpadded;
            results[i].longColumns = units.size() % layouts[i].width;
            grids[i].limitScoredLetters(kQuickLookLetters);
            // The unpadded form climbs from its likeliest bigram chains: the first now, the
            // others if the layout gets restarts.
            if (unpadded && layouts[i].width > kExhaustiveColumnarWidth)
                results[i].starts = unpaddedColumnChains(units, layouts[i].width, *stats,
                                                         kUnpaddedChains, kQuickBeam, stop);
            searchGrid(grids[i], *stats, 1, false, random, results[i], stop);
            if (stop.stop_requested())
                return SolveResult::stopped();
            // Scored on every row, so that a wide grid's look at a few rows, which any
            // text fits, ranks as what it is.
            grids[i].limitScoredLetters(0);
            results[i].score = grids[i].score(*stats, results[i].order);
            bestLook = std::max(bestLook, chargedScore(*stats, results[i], letterCount));

            reportProgress(progress, static_cast<double>(++looked) / steps);
        }
    }
    std::vector<std::size_t> ranked(layouts.size());
    std::iota(ranked.begin(), ranked.end(), std::size_t{0});
    std::stable_sort(ranked.begin(), ranked.end(), [&](std::size_t x, std::size_t y) {
        return chargedScore(*stats, results[x], letterCount) >
               chargedScore(*stats, results[y], letterCount);
    });
    // Only layouts near the best deserve the restarts.
    while (searched > 1 &&
           chargedScore(*stats, results[ranked[searched - 1]], letterCount) < bestLook - kMargin)
        --searched;
    // The likeliest padded layout is searched too when its first look is not far behind: it
    // is the form this program writes, and an unpadded grid twice its width can read the
    // same text's rows in halves well enough to lead a first look that missed its order.
    const auto firstPadded = std::find_if(ranked.begin(), ranked.end(),
                                          [&](std::size_t i) { return !results[i].unpadded; });
    if (firstPadded != ranked.end() &&
        firstPadded >= ranked.begin() + static_cast<std::ptrdiff_t>(searched) &&
        chargedScore(*stats, results[*firstPadded], letterCount) >= bestLook - kPaddedMargin) {
        std::rotate(ranked.begin() + static_cast<std::ptrdiff_t>(searched), firstPadded,
                    firstPadded + 1);
        ++searched;
    }
    for (std::size_t k = 0; k < searched; ++k) {
        const std::size_t i = ranked[k];
        std::mt19937_64 random(options.seed * 7919 + layouts[i].width);
        grids[i].limitScoredLetters(kSearchLetters);
        if (!results[i].order.empty())
            results[i].score = grids[i].score(*stats, results[i].order);
        // The first look's order climbs on, with runs and on every row.
        if (results[i].order.size() > kExhaustiveColumnarWidth)
            results[i].score = climb(grids[i], *stats, results[i].order, true, stop);
        if (results[i].unpadded && layouts[i].width > kExhaustiveColumnarWidth)
            results[i].starts = unpaddedColumnChains(units, layouts[i].width, *stats,
                                                     kUnpaddedChains, kSearchBeam, stop);
        searchGrid(grids[i], *stats, restarts, true, random, results[i], stop);
        // The order found climbs once more on every row, and is scored on them all.
        grids[i].limitScoredLetters(0);
        if (results[i].order.size() > kExhaustiveColumnarWidth)
            results[i].score = climb(grids[i], *stats, results[i].order, false, stop);
        else
            results[i].score = grids[i].score(*stats, results[i].order);
        if (stop.stop_requested())
            return SolveResult::stopped();
        reportProgress(progress, static_cast<double>(layouts.size() + k + 1) / steps);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [&](std::size_t x, std::size_t y) {
        return chargedScore(*stats, results[x], letterCount) >
               chargedScore(*stats, results[y], letterCount);
    });

    std::vector<Candidate> candidates;
    for (std::size_t i : ranked) {
        const WidthResult& r = results[i];
        Candidate c;
        c.key = columnarKeyOf(r.order);
        if (c.key.empty())
            continue; // no key of A-Z letters gives this order, so no encryption made it
        c.score = r.score;
        c.language = stats;
        c.unpaddedColumnar = r.unpadded;
        if (std::any_of(candidates.begin(), candidates.end(), [&](const Candidate& k) {
                return k.key == c.key && k.unpaddedColumnar == c.unpaddedColumnar;
            }))
            continue;
        candidates.push_back(std::move(c));
        if (candidates.size() >= std::max<std::size_t>(1, options.maxCandidates))
            break;
    }
    if (candidates.empty())
        return SolveResult::refusal(CIPHENDO_TR_NOOP(
            "ciphendo", "No column order that a key of the letters A to Z can give fits."));
    for (Candidate& c : candidates)
        c.plainText = c.unpaddedColumnar
                          ? ciphers::decryptColumnarUnpadded(text, c.key, !lettersOnly).text()
                          : ciphers::decryptColumnar(text, c.key, !lettersOnly).text();
    return SolveResult::solution(std::move(candidates));
}

} // namespace ciphendo::breaking
