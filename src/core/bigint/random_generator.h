// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/bigint/bigint_errors.h"
#include "core/bigint/integer.h"

#include <gmp.h>

#include <cstddef>
#include <cstdint>

namespace ciphendo::bigint {

// A Mersenne Twister (MT19937, GMP's gmp_randinit_mt). Not for keys: its output can be
// predicted from enough of it. One generator belongs to one thread at a time.
class RandomGenerator final {
public:
    // The bytes of the operating system's random source that seed a generator: MT19937's
    // whole state of 624 words, so that every state is reachable and none can be guessed
    // from the clock or from another generator made at the same moment.
    static constexpr std::size_t kSeedBytes = 624 * 4;

    // Seeded from the operating system's random source (through libsodium). Throws Error
    // when that source cannot be read.
    RandomGenerator();
    // A fixed sequence: the same seed gives the same numbers on every run and machine.
    explicit RandomGenerator(std::uint32_t seed);
    RandomGenerator(const RandomGenerator&) = delete;
    RandomGenerator& operator=(const RandomGenerator&) = delete;
    ~RandomGenerator();

    // Uniform in 0 ... 2^bits - 1. InvalidArgument for bits > kMaxBits.
    Integer randomBits(unsigned long bits);
    // Uniform in 0 ... n - 1. InvalidArgument for n <= 0.
    Integer randomBelow(const Integer& n);

    // For calling GMP's random functions directly.
    __gmp_randstate_struct* get() noexcept { return m_state; }

private:
    gmp_randstate_t m_state;
};

} // namespace ciphendo::bigint
