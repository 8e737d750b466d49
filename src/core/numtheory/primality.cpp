// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numtheory/primality.h"

#include "core/bigint/number_theory.h"
#include "core/bigint/random_generator.h"
#include "core/numtheory/montgomery.h"
#include "core/numtheory/small_primes.h"

#include <array>

namespace ciphendo::numtheory {

namespace {

using detail::Mont64;

// Jim Sinclair's bases: no composite below 2^64 passes all seven.
constexpr std::array<std::uint64_t, 7> kBases64{2, 325, 9375, 28178, 450775, 9780504, 1795265022};

bool strongProbablePrime(const Mont64& m, std::uint64_t base, std::uint64_t d, int s) {
    const std::uint64_t n = m.modulus();
    base %= n;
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
        if (p > 200)
            break;
    }
    std::uint64_t d = n - 1;
    int s = 0;
    while (d % 2 == 0) {
        d /= 2;
        ++s;
    }
    const Mont64 m(n);
    for (std::uint64_t base : kBases64)
        if (!strongProbablePrime(m, base, d, s))
            return false;
    return true;
}

namespace detail {

std::optional<bool> strongProbablePrime(const bigint::Integer& n, const bigint::Integer& base,
                                        const std::stop_token& stop) {
    const bigint::Integer nMinusOne = n - 1;
    const unsigned long s = mpz_scan1(nMinusOne.get(), 0);
    bigint::Integer d;
    mpz_tdiv_q_2exp(d.get(), nMinusOne.get(), s);
    // The facility's stoppable power: one GMP call for short exponents, steps for long ones.
    const auto x0 = bigint::powMod(base, d, n, stop);
    if (!x0)
        return std::nullopt;
    bigint::Integer x = *x0;
    if (x == 1 || x == nMinusOne)
        return true;
    for (unsigned long i = 1; i < s; ++i) {
        if (stop.stop_requested())
            return std::nullopt;
        mpz_powm_ui(x.get(), x.get(), 2, n.get());
        if (x == nMinusOne)
            return true;
        if (x == 1)
            return false;
    }
    return false;
}

std::optional<bool> strongLucasProbablePrime(const bigint::Integer& n,
                                             const std::stop_token& stop) {
    if (mpz_perfect_square_p(n.get()))
        return false; // no D with (D/n) = -1 exists
    // Selfridge's choice: the first D of 5, -7, 9, -11, ... with (D/n) = -1; P = 1.
    long D = 5;
    for (;;) {
        const int j = mpz_si_kronecker(D, n.get());
        if (j == -1)
            break;
        if (j == 0 && mpz_cmpabs_ui(n.get(), static_cast<unsigned long>(D < 0 ? -D : D)) != 0)
            return false; // n shares a factor with D
        D = D > 0 ? -(D + 2) : -(D - 2);
    }
    const long Q = (1 - D) / 4;
    bigint::Integer d = n + 1;
    const unsigned long s = mpz_scan1(d.get(), 0);
    mpz_tdiv_q_2exp(d.get(), d.get(), s);

    // U_k, V_k and Q^k modulo n, from k = 1 up to k = d by doubling and stepping.
    bigint::Integer U(1), V(1), Qk(Q), t;
    mpz_mod(Qk.get(), Qk.get(), n.get());
    const auto half = [&n](bigint::Integer& v) {
        if (v.isOdd())
            mpz_add(v.get(), v.get(), n.get());
        mpz_tdiv_q_2exp(v.get(), v.get(), 1);
    };
    const auto doubleStep = [&] { // V_2k = V_k^2 - 2 Q^k
        mpz_mul(V.get(), V.get(), V.get());
        mpz_submul_ui(V.get(), Qk.get(), 2);
        mpz_mod(V.get(), V.get(), n.get());
        mpz_mul(Qk.get(), Qk.get(), Qk.get());
        mpz_mod(Qk.get(), Qk.get(), n.get());
    };
    for (unsigned long bit = mpz_sizeinbase(d.get(), 2) - 1; bit-- > 0;) {
        if ((bit & 63) == 0 && stop.stop_requested())
            return std::nullopt;
        mpz_mul(U.get(), U.get(), V.get()); // U_2k = U_k V_k
        mpz_mod(U.get(), U.get(), n.get());
        doubleStep();
        if (mpz_tstbit(d.get(), bit)) {
            // U_k+1 = (U_k + V_k) / 2, V_k+1 = (D U_k + V_k) / 2
            mpz_mul_si(t.get(), U.get(), D);
            mpz_add(U.get(), U.get(), V.get());
            mpz_mod(U.get(), U.get(), n.get());
            half(U);
            mpz_add(V.get(), V.get(), t.get());
            mpz_mod(V.get(), V.get(), n.get());
            half(V);
            mpz_mul_si(Qk.get(), Qk.get(), Q);
            mpz_mod(Qk.get(), Qk.get(), n.get());
        }
    }
    if (U.isZero() || V.isZero())
        return true;
    for (unsigned long r = 1; r < s; ++r) {
        if (stop.stop_requested())
            return std::nullopt;
        doubleStep();
        if (V.isZero())
            return true;
    }
    return false;
}

} // namespace detail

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
        if (mpz_divisible_ui_p(n.get(), p))
            return false;
    }
    // Strong test to base 2, which ends nearly every composite.
    const auto base2 = detail::strongProbablePrime(n, bigint::Integer(2), stop);
    if (!base2 || !*base2)
        return base2;
    if (stop.stop_requested())
        return std::nullopt;
    // Up to this size the facility's own test takes under a second.
    if (n.bitLength() <= kStoppableTestBits)
        return bigint::is_prime(n);
    // Above, the same Baillie-PSW test (base 2 done, now the strong Lucas test) and two strong
    // tests to fixed random bases, each in stoppable steps, so Cancel never waits long.
    const auto lucas = detail::strongLucasProbablePrime(n, stop);
    if (!lucas || !*lucas)
        return lucas;
    bigint::default_random_generator random(0x9e3779b9u);
    for (int round = 0; round < 2; ++round) {
        const auto passed = detail::strongProbablePrime(n, random.randomBelow(n - 3) + 2, stop);
        if (!passed || !*passed)
            return passed;
    }
    return true;
}

} // namespace ciphendo::numtheory
