// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Prime fields with a known large prime factor of p - 1, for the discrete-logarithm tests
// and benchmarks.

#include "core/bigint/random_generator.h"
#include "support/gmp_primes.h"

#include <utility>

namespace ciphendo::testing {

// A prime p of `pBits` bits with p - 1 = k q, q a prime of `qBits` bits (qBits < pBits).
inline std::pair<bigint::Integer, bigint::Integer>
primeWithFactor(bigint::RandomGenerator& random, unsigned long pBits, unsigned long qBits) {
    for (;;) {
        bigint::Integer q = random.randomBits(qBits);
        mpz_setbit(q.get(), qBits - 1);
        mpz_nextprime(q.get(), q.get());
        if (q.bitLength() != qBits)
            continue;
        for (int i = 0; i < 400; ++i) {
            bigint::Integer k = random.randomBits(pBits - qBits);
            mpz_setbit(k.get(), pBits - qBits - 1);
            mpz_clrbit(k.get(), 0);
            bigint::Integer p = k * q + 1;
            if (p.bitLength() == pBits && ciphendo::oracle::isPrime(p))
                return {std::move(p), std::move(q)};
        }
    }
}

} // namespace ciphendo::testing
