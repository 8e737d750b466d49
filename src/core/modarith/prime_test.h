// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/bigint/integer.h"

#include <cstdint>
#include <optional>
#include <stop_token>

namespace ciphendo::modarith {

// Exact for every 64-bit number: Miller-Rabin with a base set proven to leave no 64-bit
// strong pseudoprime.
bool isPrimeU64(std::uint64_t n);

// The facility's primality verdict (false below 2, never an error), reached faster for the
// numbers this program meets: exact below 2^64; above, trial division and a base-2 strong
// test made of stoppable steps reject nearly every composite before the facility's full
// test runs. nullopt when stopped.
std::optional<bool> isProbablePrime(const bigint::Integer& n, std::stop_token stop = {});

} // namespace ciphendo::modarith
