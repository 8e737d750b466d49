// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numtheory/primality.h"

#include "core/bigint/arithmetic.h"
#include "core/numtheory/modular.h"
#include "core/numtheory/montgomery.h"
#include "core/numtheory/progress_texts.h"
#include "core/numtheory/small_primes.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <thread>

namespace ciphendo::numtheory {

namespace {

using detail::Mont64;

// Above a word, a verdict takes trial division by the primes below the bound, then the two
// tests of Baillie-PSW.
constexpr std::uint64_t kPrimalityTests = 3;
constexpr std::uint32_t kTrialDivisionBound = 2000;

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
    for (std::uint32_t p : detail::trialOddPrimes()) {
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

// Above this size the two products of a Lucas step are worth a thread each: a product
// takes tens of microseconds, a hand-over between spinning threads well under one.
constexpr unsigned long kParallelLadderBits = 4096;

// Waits for a shared counter to reach a value: spins briefly, then lets others run.
void awaitCount(const std::atomic<unsigned long>& counter, unsigned long value) {
    for (int spins = 0; counter.load(std::memory_order_acquire) != value; ++spins)
        if (spins > 256)
            std::this_thread::yield();
}

// V_k and V_k+1 from k = 1 (V, W on entry) up to k = s (on return): V_2k = V_k^2 - 2,
// V_2k+1 = V_k V_k+1 - P. With Q = 1 no power of Q is carried along, so a bit costs two
// products, independent of each other: on a large n the square goes to a second thread.
// false when stopped.
bool lucasLadder(const bigint::Integer& n, const bigint::Integer& s, unsigned long P,
                 bigint::Integer& V, bigint::Integer& W, const std::stop_token& stop,
                 const ProgressFn& progress) {
    const unsigned long bits = mpz_sizeinbase(s.get(), 2);
    ModReducer reducer(n);
    const auto report = [&](unsigned long bit) {
        reportProgress(progress, static_cast<double>(bits - bit) / static_cast<double>(bits));
    };
    if (n.bitLength() < kParallelLadderBits) {
        for (unsigned long bit = bits - 1; bit-- > 0;) {
            if ((bit & 63) == 0) {
                if (stop.stop_requested())
                    return false;
                report(bit);
            }
            bigint::Integer& product = mpz_tstbit(s.get(), bit) ? V : W;
            bigint::Integer& square = mpz_tstbit(s.get(), bit) ? W : V;
            mpz_mul(product.get(), V.get(), W.get());
            mpz_sub_ui(product.get(), product.get(), P);
            reducer.reduce(product);
            mpz_mul(square.get(), square.get(), square.get());
            mpz_sub_ui(square.get(), square.get(), 2);
            reducer.reduce(square);
        }
        return true;
    }
    // Step k: the helper squares into `squared` while this thread multiplies into
    // `product`; both only read V and W, and the results go in once both are done.
    std::atomic<unsigned long> started{0}, finished{0};
    std::atomic<bool> quit{false};
    bigint::Integer product, squared;
    const bigint::Integer* toSquare = nullptr;
    std::thread helper([&] {
        ModReducer own(n);
        for (unsigned long step = 1;; ++step) {
            awaitCount(started, step);
            if (quit.load(std::memory_order_relaxed))
                return;
            mpz_mul(squared.get(), toSquare->get(), toSquare->get());
            mpz_sub_ui(squared.get(), squared.get(), 2);
            own.reduce(squared);
            finished.store(step, std::memory_order_release);
        }
    });
    unsigned long step = 0;
    const auto stopHelper = [&] {
        quit.store(true, std::memory_order_relaxed);
        started.store(step + 1, std::memory_order_release);
        helper.join();
    };
    for (unsigned long bit = bits - 1; bit-- > 0;) {
        if ((bit & 63) == 0) {
            if (stop.stop_requested()) {
                stopHelper();
                return false;
            }
            report(bit);
        }
        const bool set = mpz_tstbit(s.get(), bit) != 0;
        toSquare = set ? &W : &V;
        started.store(++step, std::memory_order_release);
        mpz_mul(product.get(), V.get(), W.get());
        mpz_sub_ui(product.get(), product.get(), P);
        reducer.reduce(product);
        awaitCount(finished, step);
        (set ? V : W).swap(product);
        (set ? W : V).swap(squared);
    }
    stopHelper();
    return true;
}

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
    } else if (base == 2) {
        // In stoppable runs of GMP's own power over a few exponent bits at a time:
        // x = x^(2^w) 2^digit, where the factor 2^digit (digit < 2^w) is a shift, so that
        // no power of the base is spent beside the squarings.
        constexpr unsigned long w = 12;
        const unsigned long bits = d.bitLength();
        const unsigned long chunks = (bits + w - 1) / w;
        const bigint::Integer shift = bigint::Integer::powerOfTwo(w);
        bigint::Integer digit;
        x = 1;
        for (unsigned long i = chunks; i-- > 0;) {
            if ((i & 15) == 0) {
                if (stop.stop_requested())
                    return std::nullopt;
                reportProgress(progress,
                               static_cast<double>(chunks - i) / static_cast<double>(chunks));
            }
            if (i + 1 < chunks)
                mpz_powm(x.get(), x.get(), shift.get(), n.get());
            mpz_fdiv_q_2exp(digit.get(), d.get(), i * w);
            mpz_fdiv_r_2exp(digit.get(), digit.get(), w);
            mpz_mul_2exp(x.get(), x.get(), mpz_get_ui(digit.get()));
            mpz_mod(x.get(), x.get(), n.get());
        }
    } else {
        // The facility's stoppable power: steps between which a stop is honoured.
        auto stepped = numtheory::powMod(base, d, n, stop, progress);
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

std::optional<bool> extraStrongLucasProbablePrime(const bigint::Integer& n,
                                                  const std::stop_token& stop,
                                                  const ProgressFn& progress) {
    if (mpz_perfect_square_p(n.get()))
        return false; // no D with (D/n) = -1 exists
    // Q = 1 and the first P of 3, 4, 5, ... with (P^2 - 4 / n) = -1.
    unsigned long P = 3;
    for (;; ++P) {
        const unsigned long D = P * P - 4;
        const int j = mpz_ui_kronecker(D, n.get());
        if (j == -1)
            break;
        if (j == 0 && mpz_cmp_ui(n.get(), D) > 0)
            return false; // n shares a factor with D
    }
    bigint::Integer s = n + 1;
    const unsigned long r = mpz_scan1(s.get(), 0);
    mpz_tdiv_q_2exp(s.get(), s.get(), r);

    // The work is a step per bit of s, then up to r - 1 squarings: for n + 1 a power of two
    // (a Mersenne number) nearly all of it is in the squarings.
    const double ladderSteps = static_cast<double>(mpz_sizeinbase(s.get(), 2));
    const double steps = ladderSteps + static_cast<double>(r);

    ModReducer reducer(n);
    bigint::Integer V(static_cast<long>(P)), W(static_cast<long>(P * P - 2));
    reducer.reduce(V);
    reducer.reduce(W);
    if (!lucasLadder(n, s, P, V, W, stop, progress.part(0, ladderSteps / steps)))
        return std::nullopt;
    // U_s = 0 exactly when 2 V_s+1 = P V_s, since D U_s = 2 V_s+1 - P V_s and D is prime to n.
    const bigint::Integer nMinusTwo = n - 2;
    if (V == 2 || V == nMinusTwo) {
        bigint::Integer left, right;
        mpz_mul_2exp(left.get(), W.get(), 1);
        reducer.reduce(left);
        mpz_mul_ui(right.get(), V.get(), P);
        reducer.reduce(right);
        if (left == right)
            return true;
    }
    // V_(s 2^t) = 0 for some t < r - 1.
    for (unsigned long t = 0; t + 1 < r; ++t) {
        if (V.isZero())
            return true;
        if (stop.stop_requested())
            return std::nullopt;
        if ((t & 63) == 0)
            reportProgress(progress, (ladderSteps + static_cast<double>(t)) / steps);
        mpz_mul(V.get(), V.get(), V.get());
        mpz_sub_ui(V.get(), V.get(), 2);
        reducer.reduce(V);
    }
    return false;
}

} // namespace detail

std::optional<bool> bailliePSW(const bigint::Integer& n, std::stop_token stop,
                               const ProgressFn& progress) {
    if (n.bitLength() < detail::kParallelLadderBits) {
        // The Lucas test costs about twice the strong test.
        progress.stage(kStagePrimeBase2, {2, kPrimalityTests});
        const auto base2 =
            detail::strongProbablePrime(n, bigint::Integer(2), stop, progress.part(0, 1.0 / 3));
        if (!base2 || !*base2)
            return base2;
        progress.stage(kStagePrimeLucas, {3, kPrimalityTests});
        return detail::extraStrongLucasProbablePrime(n, stop, progress.part(1.0 / 3, 1));
    }
    // Large: the two tests at once, the Lucas test on threads of its own. A failed strong
    // test stops the Lucas test, and the caller's stop stops both. Progress is reported from
    // this thread only: the share of the slower test done.
    progress.stage(kStagePrimeBase2AndLucas, {2, 3, kPrimalityTests});
    std::stop_source lucasStop;
    const std::stop_callback forward(stop, [&lucasStop] { lucasStop.request_stop(); });
    std::atomic<double> lucasDone{0};
    std::atomic<bool> lucasFinished{false};
    std::optional<bool> lucas; // written by the thread before lucasFinished
    std::thread lucasThread([&] {
        lucas = detail::extraStrongLucasProbablePrime(
            n, lucasStop.get_token(), [&lucasDone](double f) { lucasDone.store(f); });
        lucasFinished.store(true);
    });
    const auto base2 = detail::strongProbablePrime(n, bigint::Integer(2), stop, [&](double f) {
        reportProgress(progress, std::min(f, lucasDone.load()));
    });
    if (!base2 || !*base2) {
        lucasStop.request_stop();
        lucasThread.join();
        return base2;
    }
    while (!lucasFinished.load()) {
        reportProgress(progress, lucasDone.load());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    reportProgress(progress, lucasDone.load());
    lucasThread.join();
    if (stop.stop_requested())
        return std::nullopt;
    return lucas;
}

std::optional<bool> isProbablePrime(const bigint::Integer& n, std::stop_token stop,
                                    const ProgressFn& progress) {
    if (n < 2)
        return false;
    if (mpz_fits_ulong_p(n.get()))
        return isPrimeU64(mpz_get_ui(n.get()));
    if (n.isEven())
        return false;
    progress.stage(kStagePrimeTrialDivision, {1, kPrimalityTests, kTrialDivisionBound});
    for (std::uint32_t p : detail::trialOddPrimes()) {
        if (p > kTrialDivisionBound)
            break;
        if (mpz_divisible_ui_p(n.get(), p))
            return false;
    }
    return bailliePSW(n, std::move(stop), progress);
}

} // namespace ciphendo::numtheory
