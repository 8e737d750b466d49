// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/bigint/integer.h"

#include <gmp.h>

#include <cstdint>

namespace ciphendo::bigint {

// A Mersenne Twister (MT19937, GMP's gmp_randinit_mt). Not for keys: the seed is the clock.
// One generator belongs to one thread at a time.
class RandomGenerator final {
public:
    // Seeded with (calendar seconds + processor clock ticks) cut to 32 bits, so two
    // generators made in the same second still differ once the program has run a while.
    RandomGenerator();
    explicit RandomGenerator(std::uint32_t seed);
    RandomGenerator(const RandomGenerator&) = delete;
    RandomGenerator& operator=(const RandomGenerator&) = delete;
    ~RandomGenerator();

    // The seed of the clock constructor, (time + clock) mod 2^32.
    static std::uint32_t clockSeed();
    std::uint32_t seed() const noexcept { return m_seed; }

    // Uniform in 0 ... 2^bits - 1. InvalidArgument for bits > kMaxBits.
    Integer randomBits(unsigned long bits);
    // Uniform in 0 ... n - 1. InvalidArgument for n <= 0.
    Integer randomBelow(const Integer& n);

    // For calling GMP's random functions directly.
    __gmp_randstate_struct* get() noexcept { return m_state; }

private:
    gmp_randstate_t m_state;
    std::uint32_t m_seed;
};

} // namespace ciphendo::bigint
