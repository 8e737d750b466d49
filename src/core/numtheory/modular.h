// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/bigint/integer.h"
#include "core/common/job.h"

#include <optional>
#include <stop_token>

namespace ciphendo::numtheory {

// Modular arithmetic for the helper and the number theory under it. Results always lie in
// 0 ... m - 1, whatever the signs of the operands; each function states what it refuses.

// a^e mod m without forming a^e. InvalidModulus for m <= 0. A negative e means the inverse
// of a raised to -e; InvalidArgument when a has no inverse modulo m then.
bigint::Integer powMod(const bigint::Integer& a, const bigint::Integer& e,
                       const bigint::Integer& m);
// The same, in steps between which a stop request is honoured (nullopt when stopped), for
// exponents so long that one GMP call could outlast the user's patience. Exponents that fit
// one step cost exactly one GMP call.
// Progress is the share of the exponent's steps done.
std::optional<bigint::Integer> powMod(const bigint::Integer& a, const bigint::Integer& e,
                                      const bigint::Integer& m, std::stop_token stop,
                                      const ProgressFn& progress = {});

// (a * b) mod m. InvalidModulus for m <= 0.
bigint::Integer mulMod(const bigint::Integer& a, const bigint::Integer& b,
                       const bigint::Integer& m);
// r = (r * b) mod m in place, reusing r's storage: the step of a loop over powers.
void mulModInPlace(bigint::Integer& r, const bigint::Integer& b, const bigint::Integer& m);

// The r in 0 ... m - 1 with a * r = 1 (mod m), or 0 when a and m share a factor (and for
// m = 1). InvalidModulus for m <= 0.
bigint::Integer invMod(const bigint::Integer& a, const bigint::Integer& m);

} // namespace ciphendo::numtheory
