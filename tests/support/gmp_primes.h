// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// GMP's own primality test and a prime drawn with it: the independent judge of the program's
// primality tests and prime searches in the tests, benchmarks and fuzz targets.

#include "core/bigint/integer.h"
#include "core/bigint/random_generator.h"

#include <optional>
#include <stop_token>

namespace ciphendo::oracle {

using bigint::Integer;
using bigint::RandomGenerator;

// Probabilistic: a prime is always reported prime, a composite is reported prime with a
// probability far below 2^-100 (Baillie-PSW and further Miller-Rabin rounds).
// InvalidArgument for n < 2.
bool isPrime(const Integer& n);

// A prime of exactly `bits` bits (its top bit set), drawn from the generator.
// InvalidArgument for bits < 2 or bits > kMaxBits.
Integer randomPrime(RandomGenerator& generator, long bits);
// The same, checking for a stop request between candidates: nullopt when stopped.
std::optional<Integer> randomPrime(RandomGenerator& generator, long bits, std::stop_token stop);

} // namespace ciphendo::oracle
