// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/breaking/columnar_unpadded_chain.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <unordered_set>

namespace ciphendo::breaking {

namespace {

// A run of the cipher text read as the column of one rank after `count` long columns.
struct Piece {
    std::size_t rank;
    std::size_t count;
    std::size_t start;
};

struct State {
    std::uint64_t used = 0;  // ranks placed
    std::uint64_t longs = 0; // the ranks of the long columns, once all are placed
    double score = 0;
    std::int32_t parent = -1; // in the previous position's states
    std::uint16_t piece = 0;
    // The count each placed rank was read with.
    std::array<std::int8_t, 64> count{};
};

struct Expansion {
    double score;
    std::int32_t parent;
    std::uint16_t piece;
};

std::uint64_t bit(std::size_t k) {
    return std::uint64_t{1} << k;
}
std::uint64_t below(std::size_t k) {
    return bit(k) - 1;
}

// Whether some set of long columns reads rank k after `c` of them, given the long ranks
// already placed with their counts (while the long positions fill, every placed rank is a
// long one). The counts are fixed at rank 0 (none) and past the last rank (all), and between
// two ranks whose counts are known the ranks not yet placed must make up the difference.
bool explainable(const State& s, std::size_t k, std::size_t c, std::size_t width,
                 std::size_t longColumns) {
    if (k == 0)
        return c == 0;
    // The nearest rank below k with a known count: a placed one, or rank 0.
    const std::uint64_t lower = s.used & below(k);
    const std::size_t a = lower ? static_cast<std::size_t>(63 - std::countl_zero(lower)) : 0;
    const bool aPlaced = (lower & bit(a)) != 0;
    const std::size_t ca = aPlaced ? static_cast<std::size_t>(s.count[a]) : 0;
    const std::size_t aLong = aPlaced ? 1 : 0;
    if (c < ca + aLong || c - ca - aLong > (k - a) - aLong)
        return false;
    // The nearest placed rank above k, or the end.
    const std::uint64_t upper = s.used & ~below(k + 1);
    const std::size_t b = upper ? static_cast<std::size_t>(std::countr_zero(upper)) : width;
    const std::size_t cb = upper ? static_cast<std::size_t>(s.count[b]) : longColumns;
    return cb >= c + 1 && cb - c - 1 <= (b - k) - 1;
}

} // namespace

std::vector<std::vector<std::size_t>> unpaddedColumnChains(std::span<const std::uint8_t> units,
                                                           std::size_t width,
                                                           const language::LanguageStats& language,
                                                           std::size_t count, std::size_t beamWidth,
                                                           std::stop_token stop) {
    const std::size_t n = units.size();
    const std::size_t w = width;
    if (w < 2 || w > 64 || n < 2 * w || n % w == 0 || count == 0 || beamWidth == 0)
        return {};
    const std::size_t h = (n + w - 1) / w;
    const std::size_t longColumns = n % w;

    // Every piece: rank k read after c long columns, c from what the ranks before and after
    // allow.
    std::vector<Piece> pieces;
    std::vector<std::vector<std::uint16_t>> pieceOf(w); // by rank, then count
    for (std::size_t k = 0; k < w; ++k) {
        const std::size_t lo = longColumns + k > w ? longColumns + k - w : 0;
        const std::size_t hi = std::min(k, longColumns);
        pieceOf[k].assign(hi + 1, 0);
        for (std::size_t c = lo; c <= hi; ++c) {
            pieceOf[k][c] = static_cast<std::uint16_t>(pieces.size());
            pieces.push_back({k, c, k * (h - 1) + c});
        }
    }
    const std::size_t pieceCount = pieces.size();
    // The rows the links are counted over: enough to tell the true neighbours on any text,
    // few enough that a long text costs no more than a page.
    constexpr std::size_t kLinkedLetters = 1000;
    const std::size_t linkedRows = std::min(h - 1, (kLinkedLetters + w - 1) / w);
    // How well piece j follows piece i: their bigrams row by row over the rows every column
    // has.
    // Less what the two letters score alone, so that a partial chain of common letters does
    // not outscore one of rarer letters that belong together.
    std::array<float, 26> alone{};
    for (std::size_t x = 0; x < 26; ++x)
        alone[x] = static_cast<float>(std::log10(std::max(language.letterFrequencies()[x], 1e-6)));
    auto pair = [&](std::uint8_t x, std::uint8_t y) {
        return language.bigramLog10(x * 26u + y) - alone[x] - alone[y];
    };
    std::vector<float> link(pieceCount * pieceCount, 0.0F);
    for (std::size_t i = 0; i < pieceCount; ++i) {
        if (stop.stop_requested())
            return {};
        for (std::size_t j = 0; j < pieceCount; ++j) {
            if (pieces[i].rank == pieces[j].rank)
                continue;
            float sum = 0;
            for (std::size_t r = 0; r < linkedRows; ++r) {
                const std::uint8_t x = units[pieces[i].start + r];
                const std::uint8_t y = units[pieces[j].start + r];
                if (x != kNoLetterUnit && y != kNoLetterUnit)
                    sum += pair(x, y);
            }
            link[i * pieceCount + j] = sum;
        }
    }
    // The last row, which only the long columns reach.
    auto lastRow = [&](const Piece& x, const Piece& y) -> float {
        const std::uint8_t a = units[x.start + h - 1];
        const std::uint8_t b = units[y.start + h - 1];
        return a != kNoLetterUnit && b != kNoLetterUnit ? pair(a, b) : 0.0F;
    };

    std::vector<std::vector<State>> steps(w);
    std::vector<Expansion> expansions;
    std::unordered_set<std::uint64_t> seen;
    for (std::size_t p = 0; p < w; ++p) {
        if (stop.stop_requested())
            return {};
        expansions.clear();
        const bool longPosition = p < longColumns;
        const std::vector<State> root(1);
        const std::vector<State>& previous = p == 0 ? root : steps[p - 1];
        for (std::size_t s = 0; s < previous.size(); ++s) {
            const State& from = previous[s];
            for (std::size_t k = 0; k < w; ++k) {
                if (from.used & bit(k))
                    continue;
                auto add = [&](std::uint16_t piece) {
                    double score = from.score;
                    if (p > 0) {
                        score += link[from.piece * pieceCount + piece];
                        if (longPosition && linkedRows + 1 == h)
                            score += lastRow(pieces[from.piece], pieces[piece]);
                    }
                    expansions.push_back(
                        {score, p == 0 ? -1 : static_cast<std::int32_t>(s), piece});
                };
                if (longPosition) {
                    for (std::size_t c = 0; c < pieceOf[k].size(); ++c)
                        if (c <= k && explainable(from, k, c, w, longColumns) &&
                            pieces[pieceOf[k][c]].rank == k && pieces[pieceOf[k][c]].count == c)
                            add(pieceOf[k][c]);
                } else {
                    // Every long column is placed: the count before rank k is known.
                    const std::size_t c =
                        static_cast<std::size_t>(std::popcount(from.longs & below(k)));
                    if (c < pieceOf[k].size() && pieces[pieceOf[k][c]].count == c)
                        add(pieceOf[k][c]);
                }
            }
        }
        std::sort(expansions.begin(), expansions.end(),
                  [](const Expansion& x, const Expansion& y) { return x.score > y.score; });
        // One chain for each set of placed ranks and last piece: the rest of the chain
        // depends on nothing else but the counts, which the best one keeps.
        seen.clear();
        std::vector<State>& here = steps[p];
        for (const Expansion& e : expansions) {
            if (here.size() >= beamWidth)
                break;
            const State& from =
                e.parent < 0 ? root[0] : previous[static_cast<std::size_t>(e.parent)];
            const Piece& piece = pieces[e.piece];
            const std::uint64_t used = from.used | bit(piece.rank);
            if (!seen.insert(used * 0x9E3779B97F4A7C15ULL ^ e.piece).second)
                continue;
            State next = from;
            next.used = used;
            next.score = e.score;
            next.parent = e.parent;
            next.piece = e.piece;
            next.count[piece.rank] = static_cast<std::int8_t>(piece.count);
            if (p + 1 == longColumns)
                next.longs = used;
            here.push_back(next);
        }
        if (here.empty())
            return {};
    }

    std::vector<std::vector<std::size_t>> orders;
    for (std::size_t s = 0; s < steps[w - 1].size() && orders.size() < count; ++s) {
        std::vector<std::size_t> order(w);
        std::int32_t at = static_cast<std::int32_t>(s);
        for (std::size_t p = w; p-- > 0;) {
            const State& state = steps[p][static_cast<std::size_t>(at)];
            order[p] = pieces[state.piece].rank;
            at = state.parent;
        }
        if (std::find(orders.begin(), orders.end(), order) == orders.end())
            orders.push_back(std::move(order));
    }
    return orders;
}

} // namespace ciphendo::breaking
