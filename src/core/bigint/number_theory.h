// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/bigint/integer.h"
#include "core/common/job.h"

#include <optional>
#include <stop_token>

namespace ciphendo::bigint {

class RandomGenerator;

// The number theory of the modular-arithmetic helper. Each function states what it refuses;
// results of the modular operations always lie in 0 ... m - 1, whatever the signs of the
// operands.

Integer abs(const Integer& a);

// base^exponent exactly. InvalidArgument when the result would exceed kMaxBits.
Integer pow(const Integer& base, unsigned long exponent);

// The least non-negative residue of a modulo m. DivideByZero for m = 0, InvalidModulus
// for m < 0.
Integer mod(const Integer& a, const Integer& m);

// a^e mod m without forming a^e. InvalidModulus for m <= 0. A negative e means the inverse
// of a raised to -e; InvalidArgument when a has no inverse modulo m then.
Integer powMod(const Integer& a, const Integer& e, const Integer& m);
// The same, in steps between which a stop request is honoured (nullopt when stopped), for
// exponents so long that one GMP call could outlast the user's patience. Exponents that fit
// one step cost exactly one GMP call.
// Progress is the share of the exponent's steps done.
std::optional<Integer> powMod(const Integer& a, const Integer& e, const Integer& m,
                              std::stop_token stop, const ProgressFn& progress = {});

// (a * b) mod m. InvalidModulus for m <= 0.
Integer mulMod(const Integer& a, const Integer& b, const Integer& m);
// r = (r * b) mod m in place, reusing r's storage: the step of a loop over powers.
void mulModInPlace(Integer& r, const Integer& b, const Integer& m);

// The r in 0 ... m - 1 with a * r = 1 (mod m), or 0 when a and m share a factor (and for
// m = 1). InvalidModulus for m <= 0.
Integer invMod(const Integer& a, const Integer& m);

// The integer part of the square root. InvalidArgument for n < 0.
Integer squareRoot(const Integer& n);

// Probabilistic: a prime is always reported prime, a composite is reported prime with a
// probability far below 2^-100 (Baillie-PSW and further Miller-Rabin rounds).
// InvalidArgument for n < 2.
bool isPrime(const Integer& n);

// A prime of exactly `bits` bits (its top bit set), drawn from the generator.
// InvalidArgument for bits < 2 or bits > kMaxBits.
Integer randomPrime(RandomGenerator& generator, long bits);
// The same, checking for a stop request between candidates: nullopt when stopped.
std::optional<Integer> randomPrime(RandomGenerator& generator, long bits, std::stop_token stop);

} // namespace ciphendo::bigint
