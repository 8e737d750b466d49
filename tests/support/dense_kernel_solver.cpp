// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/dense_kernel_solver.h"

#include "core/bigint/arithmetic.h"
#include "core/numtheory/modular.h"

namespace ciphendo::oracle {

using numtheory::invMod;
using numtheory::KernelSolution;
using numtheory::mulMod;
using numtheory::SparseEntry;
using numtheory::SparseRow;
namespace detail = numtheory::detail;

KernelSolution solveKernelModPrimeDense(const std::vector<SparseRow>& rows, std::uint32_t columns,
                                        std::uint32_t normal, const bigint::Integer& q) {
    using bigint::Integer;
    // The augmented matrix [A without the normal column | -A's normal column].
    const std::size_t n = columns;
    std::vector<std::vector<Integer>> m;
    for (const SparseRow& row : rows) {
        std::vector<Integer> line(n + 1, Integer(0));
        for (const SparseEntry& e : row) {
            if (e.column == normal)
                line[n] = bigint::mod(Integer(-static_cast<long>(e.coefficient)), q);
            else
                line[e.column] = bigint::mod(Integer(static_cast<long>(e.coefficient)), q);
        }
        m.push_back(std::move(line));
    }
    std::vector<std::size_t> pivotColumn;
    std::size_t rank = 0;
    for (std::size_t c = 0; c < n && rank < m.size(); ++c) {
        if (c == normal)
            continue;
        std::size_t p = rank;
        while (p < m.size() && m[p][c].isZero())
            ++p;
        if (p == m.size())
            continue;
        std::swap(m[p], m[rank]);
        const Integer inv = invMod(m[rank][c], q);
        for (Integer& v : m[rank])
            v = mulMod(v, inv, q);
        for (std::size_t r = 0; r < m.size(); ++r) {
            if (r == rank || m[r][c].isZero())
                continue;
            const Integer factor = m[r][c];
            for (std::size_t k = 0; k <= n; ++k)
                m[r][k] = bigint::mod(m[r][k] - factor * m[rank][k], q);
        }
        pivotColumn.push_back(c);
        ++rank;
    }
    for (std::size_t r = rank; r < m.size(); ++r)
        if (!m[r][n].isZero())
            return {}; // inconsistent: only the zero vector, which misses L[normal] = 1
    KernelSolution out;
    out.outcome = KernelSolution::Outcome::Solved;
    out.value.assign(columns, 0);
    out.known.assign(columns, false);
    out.value[normal] = 1;
    out.known[normal] = true;
    for (std::size_t r = 0; r < rank; ++r) {
        bool determined = true;
        for (std::size_t k = 0; k < n && determined; ++k)
            if (k != pivotColumn[r] && k != normal && !m[r][k].isZero())
                determined = false;
        if (determined) {
            out.value[pivotColumn[r]] = detail::toU128(m[r][n]);
            out.known[pivotColumn[r]] = true;
        }
    }
    return out;
}

} // namespace ciphendo::oracle
