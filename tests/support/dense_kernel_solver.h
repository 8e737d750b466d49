// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Dense Gaussian elimination on index calculus's linear systems: the reference the sparse
// solver is checked against, for small systems only.

#include "core/numtheory/sparse_linear_algebra.h"

namespace ciphendo::oracle {

// The problem of numtheory::solveKernelModPrime, solved densely. An unknown column is one
// that a solution may set freely.
numtheory::KernelSolution solveKernelModPrimeDense(const std::vector<numtheory::SparseRow>& rows,
                                                   std::uint32_t columns, std::uint32_t normal,
                                                   const bigint::Integer& q);

} // namespace ciphendo::oracle
