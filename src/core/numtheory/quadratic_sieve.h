// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/bigint/integer.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace ciphendo::numtheory {

// The largest number, in bits, that the quadratic sieve takes. Its time depends on the size
// of the number alone, which makes it the method of choice for two factors of 30 to 75 bits;
// above this, the elliptic-curve method and its growing curves take over.
inline constexpr unsigned long kQuadraticSieveMaxBits = 150;

// Told, after each polynomial, how many relations the sieve has of the number it needs.
using SieveProgressFn = std::function<void(std::size_t found, std::size_t needed)>;

// Coprime parts of an odd composite n of at most kQuadraticSieveMaxBits bits that is not a
// perfect power, each above 1, whose product is n: by the self-initialising quadratic sieve
// (one large prime per relation). Its squares are tried until every part is prime, so that
// one sieve splits n into all its primes when it has three or more. n alone when no square
// splits it, which is rare: the caller goes on with another method. nullopt when stopped.
std::optional<std::vector<bigint::Integer>>
quadraticSieveSplit(const bigint::Integer& n, std::stop_token stop = {},
                    const SieveProgressFn& progress = {});

} // namespace ciphendo::numtheory
