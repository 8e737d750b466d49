// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/bigint/arithmetic.h"

#include "core/bigint/bigint_errors.h"

namespace ciphendo::bigint {

Integer abs(const Integer& a) {
    Integer r;
    mpz_abs(r.get(), a.get());
    return r;
}

Integer pow(const Integer& base, unsigned long exponent) {
    // |base| <= 1 never grows; otherwise the result has about bits * exponent bits.
    const unsigned long bits = base.bitLength();
    // The test divides instead of multiplying because bits * exponent could overflow. The estimate
    // is cautious: base 2 counts 2 bits, so its exponent may go up to 2^27. The bits > 1 part also
    // keeps a zero base from dividing by zero.
    if (bits > 1 && exponent > kMaxBits / bits)
        throw InvalidArgument("power: result too large");
    Integer r;
    mpz_pow_ui(r.get(), base.get(), exponent);
    return r;
}

Integer mod(const Integer& a, const Integer& m) {
    if (m.isZero())
        throw DivideByZero("modular reduction: modulus is zero");
    if (m.sign() < 0)
        throw InvalidModulus("modular reduction: modulus must be positive");
    Integer r;
    // mpz_mod never gives a negative result, unlike operator%: -7 mod 5 is 3 here, but -2 there.
    mpz_mod(r.get(), a.get(), m.get());
    return r;
}

Integer squareRoot(const Integer& n) {
    if (n.sign() < 0)
        throw InvalidArgument("square root: number is negative");
    Integer r;
    mpz_sqrt(r.get(), n.get());
    return r;
}

} // namespace ciphendo::bigint
