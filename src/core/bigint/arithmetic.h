// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/bigint/integer.h"

namespace ciphendo::bigint {

// Arithmetic of the integer type beyond its operators. Each function states what it refuses.

Integer abs(const Integer& a);

// base^exponent exactly. InvalidArgument when the result would exceed kMaxBits.
Integer pow(const Integer& base, unsigned long exponent);

// The least non-negative residue of a modulo m. DivideByZero for m = 0, InvalidModulus
// for m < 0.
Integer mod(const Integer& a, const Integer& m);

// The integer part of the square root. InvalidArgument for n < 0.
Integer squareRoot(const Integer& n);

} // namespace ciphendo::bigint
