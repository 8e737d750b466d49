// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/bigint/integer.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <stop_token>

namespace ciphendo::numtheory {

// The largest number, in bits, that the quadratic sieve takes. Its time depends on the size
// of the number alone, which makes it the method of choice for two factors of 30 to 75 bits;
// above this, the elliptic-curve method and its growing curves take over.
inline constexpr unsigned long kQuadraticSieveMaxBits = 150;

// Told, after each polynomial, how many relations the sieve has of the number it needs.
using SieveProgressFn = std::function<void(std::size_t found, std::size_t needed)>;

// A factor strictly between 1 and n of an odd composite n of at most kQuadraticSieveMaxBits
// bits that is not a perfect power, by the self-initialising quadratic sieve (one large prime
// per relation). 0 when no square it finds splits n, which is rare: the caller goes on with
// another method. nullopt when stopped.
std::optional<bigint::Integer> quadraticSieveFactor(const bigint::Integer& n,
                                                    std::stop_token stop = {},
                                                    const SieveProgressFn& progress = {});

} // namespace ciphendo::numtheory
