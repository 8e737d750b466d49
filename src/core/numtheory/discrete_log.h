// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/bigint/integer.h"
#include "core/common/job.h"
#include "core/numtheory/index_calculus.h"

#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace ciphendo::numtheory {

// How the logarithm modulo one prime factor q of the order of x is found, and why.
enum class LogMethod { BabyStepGiantStep, PollardRho, IndexCalculus };
enum class LogMethodReason {
    SmallFactor,             // q small enough for a table of sqrt(q) entries
    RhoQuicker,              // rho's expected time below index calculus' for this field
    IndexCalculusQuicker,    // the other way round
    OutsideIndexCalculus,    // p or q of a size index calculus does not take
    IndexCalculusFellThrough // index calculus did not pin the logarithms down; rho took over
};

struct FactorMethod {
    bigint::Integer prime;      // q
    unsigned long exponent = 1; // q^exponent exactly divides the order of x
    LogMethod method = LogMethod::BabyStepGiantStep;
    LogMethodReason reason = LogMethodReason::SmallFactor;
    // The expected seconds on the cores given, as the choice weighed them (0 when not weighed).
    double rhoSeconds = 0;
    double indexCalculusSeconds = 0;
    // The logarithm modulo q^exponent once found: the part that the Chinese remainder
    // theorem joins with the others.
    std::optional<bigint::Integer> residue;
};

// Where a fast logarithm stands: the factor being worked on (nullptr while n - 1 is being
// factored and the order of x found) and, for index calculus, its stage.
struct ExponentStage {
    const FactorMethod* factor = nullptr;
    std::optional<IndexCalculusProgress> indexCalculus;
};
using ExponentStageFn = std::function<void(const ExponentStage&)>;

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
    // Told each factor's method as its work begins, and index calculus' stages.
    ExponentStageFn onStage = {};
};

struct ExponentResult {
    enum class Outcome { Found, NotFound, Stopped };
    Outcome outcome = Outcome::NotFound;
    bigint::Integer exponent; // when Found
    // The factors of n - 1 found on the way for a prime n, for the caller to keep.
    std::optional<std::vector<bigint::Integer>> factorsFound;
    // For a prime n: the prime factors of the order of x and the method each went to, and
    // that order (0 when not found).
    std::vector<FactorMethod> methods;
    bigint::Integer order;
};

// The answer by the exhaustive loop q = q * x mod n, e = 1, 2, ..., n - 2: the reference
// for the fast method, usable only for small n. Stoppable between steps.
ExponentResult findExponentBySearch(const ExponentQuery& query, std::stop_token stop = {},
                                    const ProgressFn& progress = {});

// The same answer, fast: for a prime n, the order of x and its logarithm from the factors
// of n - 1 (Pohlig-Hellman, with baby-step giant-step for small prime orders, and for large
// ones Pollard rho with distinguished points or index calculus, whichever is expected to
// finish first); for any other n the exhaustive loop. `threads` caps the threads (0: one
// per core, at most 8). A Found exponent has been checked: x^e = y (mod n).
ExponentResult findExponent(const ExponentQuery& query, std::stop_token stop = {},
                            const ProgressFn& progress = {}, unsigned threads = 0);

} // namespace ciphendo::numtheory
