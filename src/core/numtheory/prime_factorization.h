// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/bigint/integer.h"
#include "core/common/job.h"

#include <optional>
#include <stop_token>
#include <vector>

namespace ciphendo::numtheory {

// A prime and how often it divides the number.
struct PrimePower {
    bigint::Integer prime;
    unsigned long exponent = 1;
};

// m = the product of prime^exponent, primes ascending; none for m = 1. The same stoppable
// methods as distinctPrimeFactors. Precondition: m >= 1. nullopt when stopped.
std::optional<std::vector<PrimePower>> primeFactorization(const bigint::Integer& m,
                                                          std::stop_token stop = {},
                                                          const ProgressFn& progress = {});

// The multiplicative order of x modulo n: the smallest k >= 1 with x^k = 1 (mod n), from
// the Carmichael function of n and its factors. Preconditions: n >= 1 and gcd(x, n) = 1.
// nullopt when stopped.
std::optional<bigint::Integer> multiplicativeOrder(const bigint::Integer& x,
                                                   const bigint::Integer& n,
                                                   std::stop_token stop = {},
                                                   const ProgressFn& progress = {});

} // namespace ciphendo::numtheory
