// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numtheory/sparse_linear_algebra.h"

#include "core/bigint/arithmetic.h"
#include "core/bigint/random_generator.h"
#include "core/common/parallel_for.h"
#include "core/numtheory/modular.h"
#include "core/numtheory/montgomery.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <thread>

namespace ciphendo::numtheory {

namespace {

using detail::u128;
using detail::u64;
using Outcome = KernelSolution::Outcome;

// ---------------------------------------------------------------------------------------
// Structured Gaussian elimination. Columns of weight one leave with their row; columns of
// low weight are merged away through a row with a coefficient of +-1 while that costs the
// solver less than it saves; rows beyond a small surplus leave, heaviest first. Coefficients
// stay small integers so the solver adds where it would otherwise multiply.

constexpr std::int64_t kCoefficientLimit = 1 << 20;
// Rows kept beyond the unknowns: the solver needs a full rank, which a few spare rows make
// near certain.
constexpr std::size_t kSurplusRows = 40;

struct Pivot {
    std::uint32_t column;
    SparseRow row; // the row that gives the column's value from the others
};

struct ReducedSystem {
    std::vector<SparseRow> rows;  // the rows left, over the columns left
    std::vector<Pivot> pivots;    // in the order of elimination
    std::vector<bool> eliminated; // per column
    std::vector<bool> dropped;    // per column: no row determines it
};

std::int32_t coefficientOf(const SparseRow& row, std::uint32_t column) {
    const auto it =
        std::lower_bound(row.begin(), row.end(), column,
                         [](const SparseEntry& e, std::uint32_t c) { return e.column < c; });
    return it != row.end() && it->column == column ? it->coefficient : 0;
}

// a * x + b * y over two sorted rows; nullopt when a coefficient would grow too large.
std::optional<SparseRow> combine(std::int64_t a, const SparseRow& x, std::int64_t b,
                                 const SparseRow& y) {
    SparseRow out;
    out.reserve(x.size() + y.size());
    std::size_t i = 0, j = 0;
    while (i < x.size() || j < y.size()) {
        std::uint32_t column;
        std::int64_t value = 0;
        if (j == y.size() || (i < x.size() && x[i].column < y[j].column)) {
            column = x[i].column;
            value = a * x[i++].coefficient;
        } else if (i == x.size() || y[j].column < x[i].column) {
            column = y[j].column;
            value = b * y[j++].coefficient;
        } else {
            column = x[i].column;
            value = a * x[i++].coefficient + b * y[j++].coefficient;
        }
        if (value == 0)
            continue;
        if (std::llabs(value) >= kCoefficientLimit)
            return std::nullopt;
        out.push_back({column, static_cast<std::int32_t>(value)});
    }
    return out;
}

ReducedSystem eliminate(std::vector<SparseRow> rows, std::uint32_t columns, std::uint32_t normal,
                        const std::stop_token& stop) {
    ReducedSystem s;
    s.eliminated.assign(columns, false);
    s.dropped.assign(columns, false);
    std::vector<bool> alive(rows.size(), true);
    std::size_t aliveRows = rows.size();
    std::vector<std::vector<std::uint32_t>> rowsOf(columns);
    std::vector<bool> touched(rows.size());

    for (bool changed = true; changed && !stop.stop_requested();) {
        changed = false;
        for (auto& list : rowsOf)
            list.clear();
        std::size_t nonzeros = 0;
        for (std::uint32_t r = 0; r < rows.size(); ++r)
            if (alive[r]) {
                nonzeros += rows[r].size();
                for (const SparseEntry& e : rows[r])
                    rowsOf[e.column].push_back(r);
            }
        std::size_t activeColumns = 0;
        for (std::uint32_t c = 0; c < columns; ++c) {
            if (s.eliminated[c] || s.dropped[c])
                continue;
            if (rowsOf[c].empty() && c != normal)
                s.dropped[c] = true;
            else
                ++activeColumns;
        }
        // Too few rows to pin the unknowns down: nothing elimination can mend.
        if (aliveRows + 1 < activeColumns)
            break;

        // Spare rows beyond the surplus leave, heaviest first: fewer rows make lighter
        // columns, which the merges below then remove.
        if (aliveRows > activeColumns + kSurplusRows) {
            std::vector<std::uint32_t> order;
            for (std::uint32_t r = 0; r < rows.size(); ++r)
                if (alive[r])
                    order.push_back(r);
            std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
                return rows[a].size() > rows[b].size();
            });
            const std::size_t excess = aliveRows - activeColumns - kSurplusRows;
            // A quarter of the excess per pass keeps enough rows for the merges to use.
            const std::size_t drop =
                std::max<std::size_t>(1, excess / 4 + (excess < 64 ? excess : 0));
            for (std::size_t k = 0; k < std::min(drop, order.size()); ++k) {
                alive[order[k]] = false;
                --aliveRows;
            }
            changed = true;
            continue;
        }

        const double averageWeight =
            activeColumns == 0 ? 0
                               : static_cast<double>(nonzeros) / static_cast<double>(activeColumns);
        std::fill(touched.begin(), touched.end(), false);
        for (std::uint32_t c = 0; c < columns; ++c) {
            if (c == normal || s.eliminated[c] || s.dropped[c])
                continue;
            const auto& list = rowsOf[c];
            if (list.empty() || list.size() > 32)
                continue;
            if (std::any_of(list.begin(), list.end(), [&](std::uint32_t r) { return touched[r]; }))
                continue;
            // The lightest row with a unit coefficient on c is the pivot.
            std::uint32_t pivot = 0;
            bool havePivot = false;
            for (std::uint32_t r : list) {
                const std::int32_t a = coefficientOf(rows[r], c);
                if ((a == 1 || a == -1) && (!havePivot || rows[r].size() < rows[pivot].size())) {
                    pivot = r;
                    havePivot = true;
                }
            }
            if (!havePivot)
                continue;
            const double w = static_cast<double>(rows[pivot].size());
            const double fill = static_cast<double>(list.size() - 1) * (w - 2) - w;
            // Removing a column saves the solver about (average weight + 6) of its entries'
            // worth of work per iteration; a merge that adds more than that costs more.
            if (list.size() > 1 && fill > averageWeight + 6)
                continue;
            const std::int32_t ap = coefficientOf(rows[pivot], c);
            std::vector<SparseRow> merged;
            bool ok = true;
            for (std::uint32_t r : list) {
                if (r == pivot)
                    continue;
                // ap * row - a * pivot kills c, since ap * ap = 1.
                auto m = combine(ap, rows[r], -std::int64_t{coefficientOf(rows[r], c)} * ap * ap,
                                 rows[pivot]);
                if (!m) {
                    ok = false;
                    break;
                }
                merged.push_back(std::move(*m));
            }
            if (!ok)
                continue;
            std::size_t k = 0;
            for (std::uint32_t r : list) {
                touched[r] = true;
                if (r != pivot)
                    rows[r] = std::move(merged[k++]);
            }
            s.pivots.push_back({c, rows[pivot]});
            s.eliminated[c] = true;
            alive[pivot] = false;
            --aliveRows;
            changed = true;
        }
    }
    for (std::uint32_t r = 0; r < rows.size(); ++r)
        if (alive[r] && !rows[r].empty())
            s.rows.push_back(std::move(rows[r]));
    return s;
}

// ---------------------------------------------------------------------------------------
// Lanczos' method for A x = b, through the symmetric system A^T D A x = A^T D b with a
// random diagonal D. Over a field of large order a breakdown has a chance of about one in
// q per step, so a single retry with another D covers it.

template <class M> class Field {
public:
    using V = typename M::Value;
    explicit Field(const M& m) : m_m(m) {}

    const M& m() const { return m_m; }
    V small(std::int64_t c) const {
        const V v = m_m.to(static_cast<u64>(c < 0 ? -c : c));
        return c < 0 ? m_m.sub(V{0}, v) : v;
    }
    // x^(q-2): one inverse per solver iteration, negligible beside the products.
    V inverse(V x) const {
        const auto q = m_m.modulus();
        return m_m.pow(x, q - 2);
    }
    V dot(const std::vector<V>& a, const std::vector<V>& b) const {
        V s{0};
        for (std::size_t i = 0; i < a.size(); ++i)
            s = m_m.add(s, m_m.mul(a[i], b[i]));
        return s;
    }

private:
    M m_m;
};

// Sums of many residues below q < 2^127 with one reduction at the end instead of one per
// term: the matrix products spend nearly all their time adding, and a conditional
// subtraction per addition costs more than the addition.
struct WideSum {
    u64 w0 = 0, w1 = 0, w2 = 0;

    void add(u128 x) {
        const u128 lo = ((static_cast<u128>(w1) << 64) | w0) + x;
        w2 += lo < x ? 1 : 0;
        w0 = static_cast<u64>(lo);
        w1 = static_cast<u64>(lo >> 64);
    }
    // x * c for c below 2^32.
    void addScaled(u128 x, u64 c) {
        const u128 lo = static_cast<u128>(static_cast<u64>(x)) * c;
        const u128 hi = static_cast<u128>(static_cast<u64>(x >> 64)) * c;
        add(lo);
        const u128 mid = static_cast<u128>(w1) + static_cast<u64>(hi);
        w1 = static_cast<u64>(mid);
        w2 += static_cast<u64>(mid >> 64) + static_cast<u64>(hi >> 64);
    }
};

// S mod q for a WideSum S below q 2^128, by two Montgomery reductions with R = 2^128:
// S R^-1, then (S R^-1)(R^2 mod q) R^-1 = S.
class WideReducer {
public:
    explicit WideReducer(u128 q)
        : m_q(q), m_n0(static_cast<u64>(q)), m_n1(static_cast<u64>(q >> 64)),
          m_negInverse(detail::negInverse64(static_cast<u64>(q))) {
        const bigint::Integer r2 =
            bigint::mod(bigint::Integer::powerOfTwo(256), detail::fromU128(q));
        m_r2 = detail::toU128(r2);
    }

    u128 reduce(const WideSum& s) const {
        u64 t[4] = {s.w0, s.w1, s.w2, 0};
        const u128 x = redc(t);
        // x * r2, four words.
        const u64 x0 = static_cast<u64>(x), x1 = static_cast<u64>(x >> 64);
        const u64 c0 = static_cast<u64>(m_r2), c1 = static_cast<u64>(m_r2 >> 64);
        const u128 p00 = static_cast<u128>(x0) * c0, p01 = static_cast<u128>(x0) * c1;
        const u128 p10 = static_cast<u128>(x1) * c0, p11 = static_cast<u128>(x1) * c1;
        u64 u[4];
        u[0] = static_cast<u64>(p00);
        u128 mid = (p00 >> 64) + static_cast<u64>(p01) + static_cast<u64>(p10);
        u[1] = static_cast<u64>(mid);
        mid = (mid >> 64) + (p01 >> 64) + (p10 >> 64) + static_cast<u64>(p11);
        u[2] = static_cast<u64>(mid);
        u[3] = static_cast<u64>((mid >> 64) + (p11 >> 64));
        return redc(u);
    }

private:
    // T R^-1 mod q for T < q R, T in four words.
    u128 redc(u64 (&t)[4]) const {
        for (int i = 0; i < 2; ++i) {
            const u64 m = t[i] * m_negInverse;
            u128 p = static_cast<u128>(m) * m_n0 + t[i];
            p = static_cast<u128>(m) * m_n1 + t[i + 1] + (p >> 64);
            t[i + 1] = static_cast<u64>(p);
            u64 carry = static_cast<u64>(p >> 64);
            for (int k = i + 2; k < 4; ++k) {
                const u128 s = static_cast<u128>(t[k]) + carry;
                t[k] = static_cast<u64>(s);
                carry = static_cast<u64>(s >> 64);
            }
        }
        u128 r = (static_cast<u128>(t[3]) << 64) | t[2];
        return r >= m_q ? r - m_q : r;
    }

    u128 m_q;
    u64 m_n0, m_n1, m_negInverse;
    u128 m_r2;
};

// A sparse matrix stored line by line (rows, or the columns of its transpose), each line's
// entries grouped by coefficient: +1 first, then -1, then the rest.
class GroupedLines {
public:
    struct Triplet {
        std::uint32_t line, other;
        std::int32_t coefficient;
    };

    GroupedLines(std::vector<Triplet> entries, std::size_t lines) {
        const auto group = [](std::int32_t c) { return c == 1 ? 0 : c == -1 ? 1 : 2; };
        std::sort(entries.begin(), entries.end(), [&](const Triplet& a, const Triplet& b) {
            return a.line != b.line ? a.line < b.line : group(a.coefficient) < group(b.coefficient);
        });
        m_start.assign(4 * lines + 1, 0);
        std::size_t k = 0;
        for (std::size_t line = 0; line < lines; ++line)
            for (int g = 0; g < 3; ++g) {
                m_start[4 * line + g] = static_cast<std::uint32_t>(k);
                while (k < entries.size() && entries[k].line == line &&
                       group(entries[k].coefficient) == g) {
                    m_other.push_back(entries[k].other);
                    m_coefficient.push_back(entries[k].coefficient);
                    ++k;
                }
                if (g == 2)
                    m_start[4 * line + 3] = static_cast<std::uint32_t>(k);
            }
        m_start[4 * lines] = static_cast<std::uint32_t>(k);
    }

    // out[line] = sum over the line of coefficient * x[other], for lines [begin, end).
    template <class V>
    void multiply(const WideReducer& reduce, u128 q, const std::vector<V>& x, std::vector<V>& out,
                  std::size_t begin, std::size_t end) const {
        for (std::size_t line = begin; line < end; ++line) {
            const std::uint32_t* s = &m_start[4 * line];
            WideSum sum;
            for (std::uint32_t k = s[0]; k < s[1]; ++k)
                sum.add(x[m_other[k]]);
            // -x as q - x keeps every term non-negative.
            for (std::uint32_t k = s[1]; k < s[2]; ++k)
                sum.add(q - x[m_other[k]]);
            for (std::uint32_t k = s[2]; k < s[3]; ++k) {
                const std::int32_t c = m_coefficient[k];
                const u128 v = x[m_other[k]];
                sum.addScaled(c < 0 ? q - v : v, static_cast<u64>(c < 0 ? -c : c));
            }
            out[line] = static_cast<V>(reduce.reduce(sum));
        }
    }

private:
    std::vector<std::uint32_t> m_start; // four per line: +1, -1, other, end
    std::vector<std::uint32_t> m_other;
    std::vector<std::int32_t> m_coefficient;
};

template <class M> class SparseMatrix {
public:
    using V = typename M::Value;

    SparseMatrix(const std::vector<SparseRow>& rows, std::size_t columns, const M& m)
        : m_columns(columns), m_rows(rows.size()), m_q(static_cast<u128>(m.modulus())),
          m_reducer(m_q), m_byRow(triplets(rows, false), rows.size()),
          m_byColumn(triplets(rows, true), columns) {}

    std::size_t rows() const { return m_rows; }
    std::size_t columns() const { return m_columns; }

    // out = A x over the rows [begin, end).
    void multiply(const std::vector<V>& x, std::vector<V>& out, std::size_t begin,
                  std::size_t end) const {
        m_byRow.multiply(m_reducer, m_q, x, out, begin, end);
    }
    // out = A^T t over the columns [begin, end).
    void multiplyTransposed(const std::vector<V>& t, std::vector<V>& out, std::size_t begin,
                            std::size_t end) const {
        m_byColumn.multiply(m_reducer, m_q, t, out, begin, end);
    }

private:
    static std::vector<GroupedLines::Triplet> triplets(const std::vector<SparseRow>& rows,
                                                       bool transposed) {
        std::vector<GroupedLines::Triplet> out;
        for (std::uint32_t r = 0; r < rows.size(); ++r)
            for (const SparseEntry& e : rows[r])
                out.push_back(transposed ? GroupedLines::Triplet{e.column, r, e.coefficient}
                                         : GroupedLines::Triplet{r, e.column, e.coefficient});
        return out;
    }

    std::size_t m_columns, m_rows;
    u128 m_q;
    WideReducer m_reducer;
    GroupedLines m_byRow, m_byColumn;
};

template <class M>
std::optional<std::vector<typename M::Value>>
lanczos(const SparseMatrix<M>& a, const std::vector<typename M::Value>& b, const Field<M>& f,
        std::uint32_t seed, unsigned threads, const std::stop_token& stop,
        const KernelSolverObserver& observer, bool& stopped) {
    using V = typename M::Value;
    const M& m = f.m();
    const std::size_t n = a.columns(), rows = a.rows();
    bigint::RandomGenerator random(seed);
    const bigint::Integer qBig = detail::fromU128(static_cast<u128>(m.modulus()));
    std::vector<V> d(rows);
    for (V& v : d)
        v = m.to(static_cast<V>(detail::toU128(random.randomBelow(qBig - 1) + 1)));

    std::vector<V> t(rows);
    // out = A^T D A x
    const auto applyB = [&](const std::vector<V>& x, std::vector<V>& out) {
        parallelFor(rows, threads, [&](std::size_t lo, std::size_t hi) {
            a.multiply(x, t, lo, hi);
            for (std::size_t i = lo; i < hi; ++i)
                t[i] = m.mul(t[i], d[i]);
        });
        parallelFor(n, threads,
                    [&](std::size_t lo, std::size_t hi) { a.multiplyTransposed(t, out, lo, hi); });
    };

    std::vector<V> rhs(n), db(rows);
    for (std::size_t i = 0; i < rows; ++i)
        db[i] = m.mul(b[i], d[i]);
    a.multiplyTransposed(db, rhs, 0, n);

    std::vector<V> x(n, V{0}), w = rhs, wPrev(n, V{0}), v(n), vPrev(n, V{0}), next(n);
    V wBwPrev = m.one();
    for (std::size_t i = 0; i <= n + 1; ++i) {
        if (stop.stop_requested()) {
            stopped = true;
            return std::nullopt;
        }
        if (std::all_of(w.begin(), w.end(), [](V z) { return z == V{0}; }))
            return x;
        applyB(w, v);
        const V wBw = f.dot(w, v);
        if (wBw == V{0})
            return std::nullopt; // breakdown
        const V inv = f.inverse(wBw);
        const V step = m.mul(f.dot(w, rhs), inv);
        const V c1 = m.mul(f.dot(v, v), inv);
        const V c2 = i == 0 ? V{0} : m.mul(f.dot(v, vPrev), f.inverse(wBwPrev));
        for (std::size_t j = 0; j < n; ++j) {
            x[j] = m.add(x[j], m.mul(step, w[j]));
            next[j] = m.sub(m.sub(v[j], m.mul(c1, w[j])), m.mul(c2, wPrev[j]));
        }
        std::swap(wPrev, w);
        std::swap(w, next);
        std::swap(vPrev, v);
        wBwPrev = wBw;
        if (observer.iteration && (i & 63) == 0)
            observer.iteration(i, n);
    }
    return std::nullopt;
}

template <class M>
KernelSolution solveWith(const M& m, std::vector<SparseRow> rows, std::uint32_t columns,
                         std::uint32_t normal, unsigned threads, const std::stop_token& stop,
                         const KernelSolverObserver& observer) {
    using V = typename M::Value;
    const Field<M> f(m);
    KernelSolution out;
    const std::vector<SparseRow> original = rows;
    ReducedSystem s = eliminate(std::move(rows), columns, normal, stop);
    if (stop.stop_requested())
        return {Outcome::Stopped, {}, {}};

    // The columns left become the unknowns 0 ... n - 1; the normal column's 1 moves right.
    std::vector<std::uint32_t> index(columns, ~0u), columnOf;
    std::vector<bool> seen(columns, false);
    for (const SparseRow& row : s.rows)
        for (const SparseEntry& e : row)
            seen[e.column] = true;
    for (std::uint32_t c = 0; c < columns; ++c)
        if (seen[c] && c != normal) {
            index[c] = static_cast<std::uint32_t>(columnOf.size());
            columnOf.push_back(c);
        }
    std::vector<SparseRow> reduced;
    std::vector<V> b;
    std::size_t nonzeros = 0;
    for (const SparseRow& row : s.rows) {
        SparseRow r;
        V rhs{0};
        for (const SparseEntry& e : row) {
            if (e.column == normal)
                rhs = f.small(-std::int64_t{e.coefficient});
            else
                r.push_back({index[e.column], e.coefficient});
        }
        nonzeros += r.size();
        reduced.push_back(std::move(r));
        b.push_back(rhs);
    }
    if (observer.reduced)
        observer.reduced(reduced.size(), columnOf.size(), nonzeros);
    if (reduced.size() < columnOf.size())
        return out;

    std::vector<V> value(columns, V{0});
    std::vector<bool> known(columns, false);
    value[normal] = m.one();
    known[normal] = true;
    if (!columnOf.empty()) {
        const SparseMatrix<M> a(reduced, columnOf.size(), m);
        std::optional<std::vector<V>> x;
        for (std::uint32_t attempt = 0; attempt < 3 && !x; ++attempt) {
            bool stopped = false;
            x = lanczos(a, b, f, 0x1a2c + attempt, threads, stop, observer, stopped);
            if (stopped)
                return {Outcome::Stopped, {}, {}};
            if (x) {
                std::vector<V> check(reduced.size());
                a.multiply(*x, check, 0, reduced.size());
                if (check != b)
                    x.reset();
            }
        }
        if (!x)
            return out;
        for (std::size_t j = 0; j < columnOf.size(); ++j) {
            value[columnOf[j]] = (*x)[j];
            known[columnOf[j]] = true;
        }
    }
    // Back substitution, last eliminated first: each pivot row holds its column with a
    // coefficient of +-1 and otherwise only columns solved before it in this order.
    for (auto it = s.pivots.rbegin(); it != s.pivots.rend(); ++it) {
        V sum{0};
        std::int32_t own = 0;
        bool all = true;
        for (const SparseEntry& e : it->row) {
            if (e.column == it->column) {
                own = e.coefficient;
                continue;
            }
            if (!known[e.column]) {
                all = false;
                break;
            }
            sum = m.add(sum, m.mul(f.small(e.coefficient), value[e.column]));
        }
        if (!all)
            continue;
        // own * L = -sum, own = +-1.
        value[it->column] = own == 1 ? m.sub(V{0}, sum) : sum;
        known[it->column] = true;
    }
    // Every original row whose columns are all known must hold.
    for (const SparseRow& row : original) {
        V sum{0};
        bool all = true;
        for (const SparseEntry& e : row) {
            if (!known[e.column]) {
                all = false;
                break;
            }
            sum = m.add(sum, m.mul(f.small(e.coefficient), value[e.column]));
        }
        if (all && sum != V{0})
            return out;
    }
    out.outcome = Outcome::Solved;
    out.value.resize(columns);
    for (std::uint32_t c = 0; c < columns; ++c)
        out.value[c] = known[c] ? static_cast<u128>(m.from(value[c])) : 0;
    out.known = std::move(known);
    return out;
}

} // namespace

KernelSolution solveKernelModPrime(std::vector<SparseRow> rows, std::uint32_t columns,
                                   std::uint32_t normal, const bigint::Integer& q, unsigned threads,
                                   std::stop_token stop, const KernelSolverObserver& observer) {
    if (normal >= columns || q.bitLength() > 127 || q < 3)
        return {};
    threads = std::max(1u, threads);
    if (q.bitLength() <= 63)
        return solveWith(detail::Mont64(mpz_get_ui(q.get())), std::move(rows), columns, normal,
                         threads, stop, observer);
    return solveWith(detail::Mont128(detail::toU128(q)), std::move(rows), columns, normal, threads,
                     stop, observer);
}

} // namespace ciphendo::numtheory
