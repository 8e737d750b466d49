// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/bigint/integer.h"

#include <vector>

namespace ciphendo::numtheory {

// Whether x generates every non-zero residue modulo the prime n, given the distinct prime
// factors of n - 1 (in any order): x^((n-1)/q) mod n differs from 1 for each factor q.
// x is taken modulo n, so a multiple of n (whose powers are all 0) is no generator.
// With no factors (n = 2) every x not divisible by n is one.
bool isGenerator(const bigint::Integer& x, const bigint::Integer& n,
                 const std::vector<bigint::Integer>& factors);

} // namespace ciphendo::numtheory
