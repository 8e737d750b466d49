// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numtheory/primality.h"

#include "core/bigint/number_theory.h"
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

ModReducer::ModReducer(const bigint::Integer& n) : m_n(n) {
    const unsigned long bits = n.bitLength();
    if (bits < kFoldFromBits)
        return;
    bigint::Integer c = bigint::Integer::powerOfTwo(bits) - n; // n = 2^bits - c
    if (mpz_fits_ulong_p(c.get())) {
        m_form = Form::PowerMinus;
        m_shift = bits;
        m_c = mpz_get_ui(c.get());
        return;
    }
    c = n - bigint::Integer::powerOfTwo(bits - 1); // n = 2^(bits-1) + c
    if (mpz_fits_ulong_p(c.get())) {
        m_form = Form::PowerPlus;
        m_shift = bits - 1;
        m_c = mpz_get_ui(c.get());
    }
}

void ModReducer::reduce(bigint::Integer& x) {
    if (m_form == Form::General) {
        mpz_mod(x.get(), x.get(), m_n.get());
        return;
    }
    // x = hi 2^k + lo and 2^k = +-c (mod n): x = lo +- hi c, a number of about k bits after
    // a few folds. The last few multiples of n are taken off by hand.
    while (mpz_sizeinbase(x.get(), 2) > m_shift + 1) {
        mpz_fdiv_q_2exp(m_high.get(), x.get(), m_shift);
        mpz_fdiv_r_2exp(x.get(), x.get(), m_shift);
        if (m_form == Form::PowerMinus)
            mpz_addmul_ui(x.get(), m_high.get(), m_c);
        else
            mpz_submul_ui(x.get(), m_high.get(), m_c);
    }
    while (x.sign() < 0)
        mpz_add(x.get(), x.get(), m_n.get());
    while (mpz_cmp(x.get(), m_n.get()) >= 0)
        mpz_sub(x.get(), x.get(), m_n.get());
}

std::optional<bool> strongProbablePrime(const bigint::Integer& n, const bigint::Integer& base,
                                        const std::stop_token& stop, const ProgressFn& progress) {
    const bigint::Integer nMinusOne = n - 1;
    const unsigned long s = mpz_scan1(nMinusOne.get(), 0);
    bigint::Integer d;
    mpz_tdiv_q_2exp(d.get(), nMinusOne.get(), s);
    ModReducer reducer(n);
    bigint::Integer x;
    if (reducer.folds() && base == 2) {
        // A square and at most a doubling per bit, each reduced by folding.
        x = 1;
        const unsigned long bits = d.bitLength();
        for (unsigned long bit = bits; bit-- > 0;) {
            if ((bit & 63) == 0) {
                if (stop.stop_requested())
                    return std::nullopt;
                reportProgress(progress, static_cast<double>(bits - bit) / bits);
            }
            mpz_mul(x.get(), x.get(), x.get());
            if (mpz_tstbit(d.get(), bit))
                mpz_mul_2exp(x.get(), x.get(), 1);
            reducer.reduce(x);
        }
    } else if (n.bitLength() <= kStoppableTestBits) {
        mpz_powm(x.get(), base.get(), d.get(), n.get());
    } else {
        // The facility's stoppable power: steps between which a stop is honoured.
        auto stepped = bigint::powMod(base, d, n, stop, progress);
        if (!stepped)
            return std::nullopt;
        x = std::move(*stepped);
    }
    if (x == 1 || x == nMinusOne)
        return true;
    for (unsigned long i = 1; i < s; ++i) {
        if (stop.stop_requested())
            return std::nullopt;
        mpz_mul(x.get(), x.get(), x.get());
        reducer.reduce(x);
        if (x == nMinusOne)
            return true;
        if (x == 1)
            return false;
    }
    return false;
}

std::optional<bool> strongLucasProbablePrime(const bigint::Integer& n, const std::stop_token& stop,
                                             const ProgressFn& progress) {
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

    ModReducer reducer(n);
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
        reducer.reduce(V);
        mpz_mul(Qk.get(), Qk.get(), Qk.get());
        reducer.reduce(Qk);
    };
    const unsigned long bits = mpz_sizeinbase(d.get(), 2);
    for (unsigned long bit = bits - 1; bit-- > 0;) {
        if ((bit & 63) == 0) {
            if (stop.stop_requested())
                return std::nullopt;
            reportProgress(progress, static_cast<double>(bits - bit) / bits);
        }
        mpz_mul(U.get(), U.get(), V.get()); // U_2k = U_k V_k
        reducer.reduce(U);
        doubleStep();
        if (mpz_tstbit(d.get(), bit)) {
            // U_k+1 = (U_k + V_k) / 2, V_k+1 = (D U_k + V_k) / 2
            mpz_mul_si(t.get(), U.get(), D);
            mpz_add(U.get(), U.get(), V.get());
            reducer.reduce(U);
            half(U);
            mpz_add(V.get(), V.get(), t.get());
            reducer.reduce(V);
            half(V);
            mpz_mul_si(Qk.get(), Qk.get(), Q);
            reducer.reduce(Qk);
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

std::optional<bool> bailliePSW(const bigint::Integer& n, std::stop_token stop,
                               const ProgressFn& progress) {
    // The Lucas test costs about one and a half times the strong test.
    const auto base2 = detail::strongProbablePrime(
        n, bigint::Integer(2), stop, [&progress](double f) { reportProgress(progress, 0.4 * f); });
    if (!base2 || !*base2)
        return base2;
    return detail::strongLucasProbablePrime(
        n, stop, [&progress](double f) { reportProgress(progress, 0.4 + 0.6 * f); });
}

std::optional<bool> isProbablePrime(const bigint::Integer& n, std::stop_token stop,
                                    const ProgressFn& progress) {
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
    return bailliePSW(n, std::move(stop), progress);
}

} // namespace ciphendo::numtheory
