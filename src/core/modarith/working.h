// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/bigint/integer.h"
#include "core/common/job.h"
#include "core/common/message.h"
#include "core/numtheory/discrete_log.h"

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace ciphendo::modarith {

// "Show the working": the steps of the helper's answers as a student would write them down,
// one line each, LF between lines; the words are marked texts, the notation values. Each
// refuses (returns a one-line explanation instead)
// where the steps would fill pages.

// Square-and-multiply for a^b mod n, b >= 0 and n >= 1: b in binary, then per bit from the
// top the square, the product with a where the bit is 1, and the running result.
Message powerWorking(const bigint::Integer& a, const bigint::Integer& b, const bigint::Integer& n);

// The extended Euclidean algorithm on n and a: per row the quotient, the remainder and the
// coefficient of a, ending with the gcd and, when it is 1, the inverse of a modulo n. n >= 1.
Message inverseWorking(const bigint::Integer& a, const bigint::Integer& n);

// The generator test: n - 1 as a product of primes, x^((n-1)/q) mod n for each prime q with
// the q that gave 1 marked, the verdict and the order of x. n an odd prime or 2; the
// factorisation of n - 1 is found on the way (stoppable). nullopt when stopped.
std::optional<Message> generatorWorking(const bigint::Integer& x, const bigint::Integer& n,
                                        std::stop_token stop = {}, const ProgressFn& progress = {});

// Find Exponent's methods: for a prime n, the prime powers q^e of the order of x and the
// method each went to (baby-step giant-step, Pollard's rho, index calculus) with the reason,
// then the exponent found or that there is none.
Message logarithmWorking(const numtheory::ExponentResult& result);

} // namespace ciphendo::modarith
