// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modarith/prime_test.h"

#include "core/bigint/number_theory.h"
#include "core/modarith/montgomery.h"
#include "core/modarith/small_primes.h"

#include <array>

namespace ciphendo::modarith {

namespace {

using detail::Mont64;

// Jim Sinclair's bases: no composite below 2^64 passes all seven.
constexpr std::array<std::uint64_t, 7> kBases64{2,      325,     9375,      28178,
                                                450775, 9780504, 1795265022};

// One Miller-Rabin round for odd n with n - 1 = d * 2^s, d odd. It passes if base^d is 1 or -1, or
// if squaring reaches -1 within s - 1 steps. For n = 13, d = 3 and s = 2: 2^3 = 8, and 8^2 = 64 =
// -1 mod 13, so 2 passes.
bool strongProbablePrime(const Mont64& m, std::uint64_t base, std::uint64_t d, int s) {
    const std::uint64_t n = m.modulus();
    base %= n;
    // A base that is a multiple of n says nothing about n, so it must not reject it.
    if (base == 0)
        return true;
    const auto minusOne = m.to(n - 1);
    auto x = m.pow(m.to(base), d);
    if (x == m.one() || x == minusOne)
        return true;
    for (int i = 1; i < s; ++i) {
        x = m.mul(x, x);
        if (x == minusOne)
            return true;
        // Reaching 1 from a value other than 1 or -1 shows a third square root of 1, which a prime
        // modulus does not have.
        if (x == m.one())
            return false;
    }
    return false;
}

} // namespace

bool isPrimeU64(std::uint64_t n) {
    if (n < 2)
        return false;
    if (n % 2 == 0)
        return n == 2;
    for (std::uint32_t p : detail::smallOddPrimes()) {
        if (static_cast<std::uint64_t>(p) * p > n)
            return true;
        if (n % p == 0)
            return n == p;
        // Larger factors are left to the strong tests, which cost less than more divisions.
        if (p > 200)
            break;
    }
    std::uint64_t d = n - 1;
    int s = 0;
    while (d % 2 == 0) {
        d /= 2;
        ++s;
    }
    // Montgomery arithmetic needs an odd modulus; even n returned above.
    const Mont64 m(n);
    for (std::uint64_t base : kBases64)
        if (!strongProbablePrime(m, base, d, s))
            return false;
    return true;
}

std::optional<bool> isProbablePrime(const bigint::Integer& n, std::stop_token stop) {
    if (n < 2)
        return false;
    if (mpz_fits_ulong_p(n.get()))
        return isPrimeU64(mpz_get_ui(n.get()));
    if (n.isEven())
        return false;
    for (std::uint32_t p : detail::smallOddPrimes()) {
        if (p > 2000)
            break;
        // Here n exceeds an unsigned long, so it cannot be p itself and a divisor proves it
        // composite.
        if (mpz_divisible_ui_p(n.get(), p))
            return false;
    }
    // Strong test to base 2; the exponentiation is split into stoppable steps.
    const bigint::Integer nMinusOne = n - 1;
    // The lowest set bit of n - 1 is the number of factors 2 in it.
    const unsigned long s = mpz_scan1(nMinusOne.get(), 0);
    bigint::Integer d;
    mpz_tdiv_q_2exp(d.get(), nMinusOne.get(), s);
    const auto x0 = bigint::powMod(bigint::Integer(2), d, n, stop);
    if (!x0)
        return std::nullopt;
    bigint::Integer x = *x0;
    bool passed = x == 1 || x == nMinusOne;
    for (unsigned long i = 1; i < s && !passed; ++i) {
        if (stop.stop_requested())
            return std::nullopt;
        mpz_powm_ui(x.get(), x.get(), 2, n.get());
        if (x == nMinusOne)
            passed = true;
        else if (x == 1)
            break;
    }
    if (!passed)
        return false;
    if (stop.stop_requested())
        return std::nullopt;
    return bigint::is_prime(n);
}

} // namespace ciphendo::modarith
