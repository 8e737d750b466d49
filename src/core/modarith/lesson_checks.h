// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/bigint/integer.h"
#include "core/common/job.h"

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace ciphendo::modarith {

// What the base g of a Diffie-Hellman exchange generates modulo the prime p: every non-zero
// residue, a subgroup large enough that the logarithm stays hard (its order has a prime
// factor of at least half the bits of p - 1), or a subgroup so small that Pohlig-Hellman
// finds the secrets at once.
struct DhBase {
    enum class Kind { Generator, LargeSubgroup, SmallSubgroup };
    Kind kind = Kind::SmallSubgroup;
    bigint::Integer order;             // of g modulo p
    unsigned long largestFactorBits{}; // of the order
};

// For a prime p > 3 and g in 2 ... p - 2. Factors p - 1 on the way (quick for a safe prime);
// nullopt when stopped.
std::optional<DhBase> dhBase(const bigint::Integer& g, const bigint::Integer& p,
                             std::stop_token stop = {}, const ProgressFn& progress = {});

// The letters the RSA lesson encrypts for a message: its letters A to Z only, as capitals.
std::u16string rsaLetters(std::u16string_view message);

} // namespace ciphendo::modarith
