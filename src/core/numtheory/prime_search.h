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
// odd start, a sieve over the odd numbers after it, a base-2 strong test for what the sieve
// leaves and the facility's full test for the survivor. Precondition: bits within the
// bounds above. nullopt when stopped.
std::optional<bigint::Integer> makeBigPrime(bigint::default_random_generator& generator, long bits,
                                            std::stop_token stop = {},
                                            const ProgressFn& progress = {});

} // namespace ciphendo::numtheory
