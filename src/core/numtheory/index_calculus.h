// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Logarithms modulo a large prime factor q of p - 1 by index calculus in the field of p:
// the linear sieve finds relations among the logarithms of small primes and of the numbers
// H + c just above sqrt(p), a sparse solver modulo q gives those logarithms, and a descent
// writes any element as a quotient of two smooth numbers. Its time depends on the size of
// p, not of q, which is what makes it win over rho for the large factors.

#include "core/bigint/integer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

namespace ciphendo::numtheory {

enum class IndexCalculusStage { Relations, Elimination, Solver, Descent };

// Where the work stands: relations found of needed; the matrix left after elimination
// (rows, columns); solver iterations done of about how many; descent attempts made.
struct IndexCalculusProgress {
    IndexCalculusStage stage = IndexCalculusStage::Relations;
    std::uint64_t done = 0;
    std::uint64_t total = 0;
};
using IndexCalculusProgressFn = std::function<void(const IndexCalculusProgress&)>;

class IndexCalculus {
public:
    // Whether the method covers this field and factor: p up to 160 bits and an odd prime q
    // of p - 1 below 2^127, with p of at least 40 bits (below that rho is always quicker).
    static bool covers(const bigint::Integer& p, const bigint::Integer& q);
    // About how many seconds the method takes on one core for a prime of this many bits,
    // as measured on the reference machine; the caller weighs it against rho.
    static double estimatedSeconds(unsigned long pBits);

    // p a prime, q an odd prime factor of p - 1 that covers() accepts.
    IndexCalculus(const bigint::Integer& p, const bigint::Integer& q, unsigned threads);
    ~IndexCalculus();
    IndexCalculus(const IndexCalculus&) = delete;
    IndexCalculus& operator=(const IndexCalculus&) = delete;

    // The d in 0 ... q - 1 with base^d = target (mod p), for base and target in the subgroup
    // of order q and base not 1. The factor base's logarithms are found on the first call and
    // kept for the next. nullopt when stopped, or when the method failed (a system that does
    // not pin the logarithms down, or a check that does not hold): the caller then falls back
    // to another method. Every answer is checked before it is returned.
    std::optional<bigint::Integer> log(const bigint::Integer& base, const bigint::Integer& target,
                                       std::stop_token stop,
                                       const IndexCalculusProgressFn& progress = {});

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace ciphendo::numtheory
