// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/bigint/integer.h"

#include <vector>

namespace ciphendo::oracle {

// The teaching version of factoring: recursive trial division by 3, 5, 7, ... with a
// primality test whenever one divides. Appends to `list` every prime factor of m >= 2 not
// already in it: the last prime cofactor first, then the factors split off on the way back
// (6 gives 3, 2; 42 gives 7, 3, 2). Its time grows with the second-largest prime factor of
// m, so it only serves small numbers, as the reference the fast factoring is checked
// against. InvalidArgument for m < 2 (the facility's primality test refuses it).
void collectPrimeFactors(std::vector<bigint::Integer>& list, const bigint::Integer& m);

} // namespace ciphendo::oracle
