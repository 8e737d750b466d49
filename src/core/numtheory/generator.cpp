// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numtheory/generator.h"

#include "core/bigint/arithmetic.h"
#include "core/numtheory/modular.h"
#include "core/numtheory/montgomery.h"

namespace ciphendo::numtheory {

bool isGenerator(const bigint::Integer& x, const bigint::Integer& n,
                 const std::vector<bigint::Integer>& factors) {
    const bigint::Integer residue = bigint::mod(x, n);
    if (residue.isZero())
        return false;
    if (mpz_fits_ulong_p(n.get()) && n.isOdd()) {
        // One machine word: Montgomery powers instead of a GMP call per factor.
        const detail::Mont64 m(mpz_get_ui(n.get()));
        const auto base = m.to(mpz_get_ui(residue.get()));
        const std::uint64_t order = mpz_get_ui(n.get()) - 1;
        for (const bigint::Integer& q : factors)
            if (m.pow(base, order / mpz_get_ui(q.get())) == m.one())
                return false;
        return true;
    }
    const bigint::Integer order = n - 1;
    bigint::Integer e;
    for (const bigint::Integer& q : factors) {
        mpz_divexact(e.get(), order.get(), q.get());
        if (numtheory::powMod(x, e, n) == 1)
            return false;
    }
    return true;
}

} // namespace ciphendo::numtheory
