// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Sparse linear systems modulo a large prime, as index calculus makes them: many rows of a
// few small integer coefficients each. Structured Gaussian elimination shrinks the system,
// Lanczos' method solves what is left, and back substitution recovers the eliminated
// unknowns.

#include "core/bigint/integer.h"
#include "core/numtheory/wide_words.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace ciphendo::numtheory {

struct SparseEntry {
    std::uint32_t column;
    std::int32_t coefficient;
};
// Entries in increasing column order, no zero coefficient, no column twice.
using SparseRow = std::vector<SparseEntry>;

// What the solver tells while it works: the size of the system left after elimination,
// then the Lanczos iterations done of about how many.
struct KernelSolverObserver {
    std::function<void(std::size_t rows, std::size_t columns, std::size_t nonzeros)> reduced;
    std::function<void(std::size_t done, std::size_t total)> iteration;
};

struct KernelSolution {
    enum class Outcome { Solved, Failed, Stopped };
    Outcome outcome = Outcome::Failed;
    // value[j] of column j, modulo q, when known[j]: columns no row pins down stay unknown.
    std::vector<detail::u128> value;
    std::vector<bool> known;
};

// A vector L with sum_j row[j] * L[j] = 0 (mod q) for every row and L[normal] = 1, for an odd
// prime q below 2^127. Rows may outnumber the columns; each row is checked against the answer
// before it is reported, so Solved means every row holds. Failed when the rows do not pin
// the system down (too few of them, or a solver breakdown, which is rare for large q).
KernelSolution solveKernelModPrime(std::vector<SparseRow> rows, std::uint32_t columns,
                                   std::uint32_t normal, const bigint::Integer& q, unsigned threads,
                                   std::stop_token stop, const KernelSolverObserver& observer = {});

} // namespace ciphendo::numtheory
