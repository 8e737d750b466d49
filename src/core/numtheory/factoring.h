// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/bigint/integer.h"
#include "core/common/job.h"

#include <optional>
#include <stop_token>
#include <vector>

namespace ciphendo::numtheory {

// The distinct prime factors of m >= 1 (none for 1), in ascending order: the set that the
// teaching version (trial division with a primality test at each factor) finds, reached by trial
// division by small primes, then Pollard-Brent rho, then the elliptic-curve method (GMP-ECM).
// Progress is the share of m's bits already split into primes. nullopt when stopped.
std::optional<std::vector<bigint::Integer>> distinctPrimeFactors(const bigint::Integer& m,
                                                                 std::stop_token stop = {},
                                                                 const ProgressFn& progress = {});

} // namespace ciphendo::numtheory
