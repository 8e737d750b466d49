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
// division by small primes, then Pollard-Brent rho, then for parts of up to
// kQuadraticSieveMaxBits the quadratic sieve, and the elliptic-curve method (GMP-ECM) beyond.
// Progress is the share of m's bits already split into primes. nullopt when stopped.
std::optional<std::vector<bigint::Integer>> distinctPrimeFactors(const bigint::Integer& m,
                                                                 std::stop_token stop = {},
                                                                 const ProgressFn& progress = {});

// The part of m >= 1 that the quick steps leave for rho, the sieve and ECM: what remains after
// trial division by the small primes and the root of a perfect power taken, when it is composite;
// 1 when the quick steps leave a prime or nothing. nullopt when stopped.
std::optional<bigint::Integer> hardPart(const bigint::Integer& m, std::stop_token stop = {},
                                        const ProgressFn& progress = {});

// The seconds the elliptic-curve method expects, on one core of a desktop computer, to find
// a prime factor of `digits` decimal digits of a number of `bits` bits: GMP-ECM's curves
// for that size, each costing in proportion to its bound B1 and to the cost of a product of
// numbers of that size; beyond 50 digits the growth of exp(sqrt(2 ln p ln ln p)).
double ecmSeconds(unsigned long digits, unsigned long bits);

} // namespace ciphendo::numtheory
