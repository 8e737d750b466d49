// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/bigint/integer.h"
#include "core/common/job.h"

#include <optional>
#include <stop_token>
#include <vector>

namespace ciphendo::numtheory {

// What "Find Exponent" asks: the smallest e in 1 ... n - 2 with x^e mod n = y, where x^e mod
// n is the least non-negative residue and y is compared as typed (so a y below 0 or not
// below n is never reached, nor is anything when n <= 2). The exponents 0 and n - 1 are not
// part of the range.
struct ExponentQuery {
    bigint::Integer x;
    bigint::Integer y;
    bigint::Integer n;
    // The distinct prime factors of n - 1 when the caller already has them for a prime n.
    const std::vector<bigint::Integer>* factorsOfNMinusOne = nullptr;
};

struct ExponentResult {
    enum class Outcome { Found, NotFound, Stopped };
    Outcome outcome = Outcome::NotFound;
    bigint::Integer exponent; // when Found
    // The factors of n - 1 found on the way for a prime n, for the caller to keep.
    std::optional<std::vector<bigint::Integer>> factorsFound;
};

// The answer by the exhaustive loop q = q * x mod n, e = 1, 2, ..., n - 2: the reference
// for the fast method, usable only for small n. Stoppable between steps.
ExponentResult findExponentBySearch(const ExponentQuery& query, std::stop_token stop = {},
                                    const ProgressFn& progress = {});

// The same answer, fast: for a prime n, the order of x and its logarithm from the factors
// of n - 1 (Pohlig-Hellman, with baby-step giant-step for small prime orders and Pollard
// rho with distinguished points, on several threads, for large ones); for any other n the
// exhaustive loop. `threads` caps the rho threads (0: one per core, at most 8).
ExponentResult findExponent(const ExponentQuery& query, std::stop_token stop = {},
                            const ProgressFn& progress = {}, unsigned threads = 0);

} // namespace ciphendo::numtheory
