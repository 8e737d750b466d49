// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numtheory/modular.h"

#include "core/bigint/arithmetic.h"
#include "core/bigint/bigint_errors.h"

#include <algorithm>
#include <string>

namespace ciphendo::numtheory {

using bigint::Integer;
using bigint::InvalidArgument;
using bigint::InvalidModulus;

namespace {

void requirePositiveModulus(const Integer& m, const char* operation) {
    if (m.sign() <= 0)
        throw InvalidModulus(std::string(operation) + ": modulus must be positive");
}

// The base to raise: a itself, or its inverse for a negative exponent (GMP would raise a
// division by zero, ending the process, when that inverse does not exist).
Integer powerBase(const Integer& a, const Integer& e, const Integer& m) {
    if (e.sign() >= 0)
        return a;
    Integer inverse;
    if (mpz_invert(inverse.get(), a.get(), m.get()) == 0)
        throw InvalidArgument("modular power: negative exponent and the base has no inverse");
    return inverse;
}

// Exponent bits per interruptible step: about the same work per step whatever the size of
// the modulus (a few tens of milliseconds here), never fewer than 64 bits.
unsigned long stepBits(const Integer& m) {
    const unsigned long modulusBits = std::max(m.bitLength(), 64UL);
    return std::max((1UL << 26) / modulusBits, 64UL);
}

} // namespace

Integer powMod(const Integer& a, const Integer& e, const Integer& m) {
    requirePositiveModulus(m, "modular power");
    if (m == 1)
        return Integer();
    Integer r;
    if (e.sign() >= 0) {
        mpz_powm(r.get(), a.get(), e.get(), m.get());
    } else {
        const Integer base = powerBase(a, e, m);
        mpz_powm(r.get(), base.get(), bigint::abs(e).get(), m.get());
    }
    return r;
}

std::optional<Integer> powMod(const Integer& a, const Integer& e, const Integer& m,
                              std::stop_token stop, const ProgressFn& progress) {
    requirePositiveModulus(m, "modular power");
    if (m == 1)
        return Integer();
    const unsigned long step = stepBits(m);
    if (e.bitLength() <= step)
        return powMod(a, e, m);
    const Integer base = powerBase(a, e, m);
    const Integer exponent = bigint::abs(e);

    // Left to right over the exponent in steps: r = r^(2^step) * base^digit each time.
    const unsigned long steps = (exponent.bitLength() + step - 1) / step;
    const Integer shift = Integer::powerOfTwo(step);
    Integer r(1), digit, factor;
    for (unsigned long i = steps; i-- > 0;) {
        if (stop.stop_requested())
            return std::nullopt;
        reportProgress(progress, static_cast<double>(steps - 1 - i) / static_cast<double>(steps));
        if (i + 1 < steps)
            mpz_powm(r.get(), r.get(), shift.get(), m.get());
        mpz_fdiv_q_2exp(digit.get(), exponent.get(), i * step);
        mpz_fdiv_r_2exp(digit.get(), digit.get(), step);
        mpz_powm(factor.get(), base.get(), digit.get(), m.get());
        mpz_mul(r.get(), r.get(), factor.get());
        mpz_mod(r.get(), r.get(), m.get());
    }
    return r;
}

Integer mulMod(const Integer& a, const Integer& b, const Integer& m) {
    requirePositiveModulus(m, "modular product");
    Integer r;
    mpz_mul(r.get(), a.get(), b.get());
    mpz_mod(r.get(), r.get(), m.get());
    return r;
}

void mulModInPlace(Integer& r, const Integer& b, const Integer& m) {
    requirePositiveModulus(m, "modular product");
    mpz_mul(r.get(), r.get(), b.get());
    mpz_mod(r.get(), r.get(), m.get());
}

Integer invMod(const Integer& a, const Integer& m) {
    requirePositiveModulus(m, "modular inverse");
    Integer r;
    // Modulo 1 every residue is 0; GMP's answer there has changed between versions.
    if (m == 1 || mpz_invert(r.get(), a.get(), m.get()) == 0)
        return Integer();
    return r;
}

} // namespace ciphendo::numtheory
