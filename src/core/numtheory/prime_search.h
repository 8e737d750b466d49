// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/bigint/integer.h"
#include "core/bigint/random_generator.h"
#include "core/common/job.h"

#include <optional>
#include <stop_token>

namespace ciphendo::numtheory {

// The bit counts "Make Big Prime" accepts. Above the upper bound one search takes longer
// than a lesson (16384 bits already needs minutes), so it is refused before any work.
inline constexpr long kMinPrimeBits = 2;
inline constexpr long kMaxPrimeBits = 16384;

// A random prime of exactly `bits` bits (top bit set), drawn from the generator: a random
// odd start, a sieve over the odd numbers after it and Baillie-PSW for what the sieve
// leaves. Precondition: bits within the
// bounds above. nullopt when stopped.
std::optional<bigint::Integer> makeBigPrime(bigint::RandomGenerator& generator, long bits,
                                            std::stop_token stop = {},
                                            const ProgressFn& progress = {});

// The smallest prime above n (2 for every n below 2). Progress compares the candidates
// tested with the number expected near n. nullopt when stopped.
std::optional<bigint::Integer> nextPrime(const bigint::Integer& n, std::stop_token stop = {},
                                         const ProgressFn& progress = {});

// The bit counts of a safe prime: 5 and 7 are the smallest; above the upper bound a search
// takes longer than a lesson (each candidate needs two primes at once).
inline constexpr long kMinSafePrimeBits = 3;
inline constexpr long kMaxSafePrimeBits = 4096;

// A random safe prime p = 2q + 1, q prime too, of exactly `bits` bits: the modulus of a
// Diffie-Hellman exchange, whose group has the large prime order q. A sieve strikes every q
// for which q or 2q + 1 has a small factor. Precondition: bits within the bounds above.
// nullopt when stopped.
std::optional<bigint::Integer> makeSafePrime(bigint::RandomGenerator& generator, long bits,
                                             std::stop_token stop = {},
                                             const ProgressFn& progress = {});

} // namespace ciphendo::numtheory
