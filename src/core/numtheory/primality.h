// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/bigint/integer.h"
#include "core/common/job.h"

#include <cstdint>
#include <optional>
#include <stop_token>

namespace ciphendo::numtheory {

// Exact for every 64-bit number: Miller-Rabin with a base set proven to leave no 64-bit
// strong pseudoprime.
bool isPrimeU64(std::uint64_t n);

// Above this size one GMP modular power would run for seconds without a chance to stop, so
// the tests go in stoppable steps.
inline constexpr unsigned long kStoppableTestBits = 8192;

// Baillie-PSW: a strong probable-prime test to base 2, then the extra strong Lucas test.
// No composite is known to pass both, and none exists below 2^64;
// this is what "prime" means for every number above 2^64 in this program, as for PARI/GP's
// ispseudoprime. Precondition: n odd and at least 5. Every step can be stopped; progress is
// the share of the work done. nullopt when stopped.
std::optional<bool> bailliePSW(const bigint::Integer& n, std::stop_token stop = {},
                               const ProgressFn& progress = {});

// The primality verdict (false below 2, never an error): exact below 2^64; above, trial
// division by the primes below 2000, then Baillie-PSW. nullopt when stopped.
std::optional<bool> isProbablePrime(const bigint::Integer& n, std::stop_token stop = {},
                                    const ProgressFn& progress = {});

namespace detail {

// Reduction modulo n for the squarings of the tests. Numbers of the form 2^k - c and
// 2^k + c with c one machine word (Mersenne numbers, 2^k + 1 and their neighbours, which
// classes test most) fold in a few shifts and word products instead of a division.
class ModReducer {
public:
    explicit ModReducer(const bigint::Integer& n);
    bool folds() const noexcept { return m_form != Form::General; }
    // x mod n in 0 ... n - 1, for any x of at most about twice n's bits, negative included.
    void reduce(bigint::Integer& x);

private:
    // Below this size a division is as quick as the folds.
    static constexpr unsigned long kFoldFromBits = 512;
    enum class Form { General, PowerMinus, PowerPlus };
    const bigint::Integer& m_n;
    Form m_form = Form::General;
    unsigned long m_shift = 0;
    unsigned long m_c = 0;
    bigint::Integer m_high;
};

// The strong probable-prime test to `base` for odd n > base + 1.
std::optional<bool> strongProbablePrime(const bigint::Integer& n, const bigint::Integer& base,
                                        const std::stop_token& stop,
                                        const ProgressFn& progress = {});
// The extra strong Lucas probable-prime test (Q = 1, P the first of 3, 4, 5, ... with
// (P^2 - 4 / n) = -1) for odd n > 2.
std::optional<bool> extraStrongLucasProbablePrime(const bigint::Integer& n,
                                                  const std::stop_token& stop,
                                                  const ProgressFn& progress = {});
} // namespace detail

} // namespace ciphendo::numtheory
