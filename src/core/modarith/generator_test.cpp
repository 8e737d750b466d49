// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modarith/generator_test.h"

#include "core/bigint/number_theory.h"

namespace ciphendo::modarith {

// Tests whether x generates the nonzero residues modulo a prime n, given the primes dividing n -
// 1, by checking that no power x^((n - 1) / q) is 1.
bool isGenerator(const bigint::Integer& x, const bigint::Integer& n,
                 const std::vector<bigint::Integer>& factors) {
    if (bigint::mod(x, n).isZero())
        return false;
    const bigint::Integer order = n - 1;
    bigint::Integer e;
    for (const bigint::Integer& q : factors) {
        // mpz_divexact gives a correct quotient only when q divides n - 1 exactly.
        mpz_divexact(e.get(), order.get(), q.get());
        if (bigint::powMod(x, e, n) == 1)
            return false;
    }
    return true;
}

} // namespace ciphendo::modarith
