// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/job.h"
#include "core/common/message.h"
#include "core/common/text_result.h"

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace ciphendo::modarith {

// The helper's operations beyond the four live sections: what a lesson on RSA or
// Diffie-Hellman needs besides them.
enum class IntegerOp {
    Sum,         // a + b, or (a + b) mod n
    Difference,  // a - b, or (a - b) mod n
    Product,     // a * b, or (a * b) mod n
    Power,       // a^b, or a^b mod n
    Gcd,         // gcd(a, b) >= 0
    ExtendedGcd, // "g x y" with g = gcd(a, b) = a x + b y
    Order,       // the order of a modulo n: the smallest k >= 1 with a^k = 1 (mod n)
    Factor,      // the prime factors of a, ascending, each as often as it divides a
    NextPrime,   // the smallest prime above a
};

// Whether the operation needs n, may take one, or takes none.
enum class ModulusUse { None, Optional, Required };
ModulusUse modulusUse(IntegerOp op);
// Whether the operation reads b.
bool takesSecondOperand(IntegerOp op);

// Refusals of these operations; the live sections' texts serve for what they share (not a
// number, a modulus that is not positive).
inline constexpr std::u16string_view kOpPowerTooLarge =
    CIPHENDO_TR_NOOP("ciphendo", "Error: the power has too many digits to write out");
inline constexpr std::u16string_view kOpNegativeExponent =
    CIPHENDO_TR_NOOP("ciphendo", "Error: a negative exponent gives no integer power");
inline constexpr std::u16string_view kOpNoOrder =
    CIPHENDO_TR_NOOP("ciphendo", "Error: x and n have a common factor, so x has no order");
inline constexpr std::u16string_view kOpNothingToFactor =
    CIPHENDO_TR_NOOP("ciphendo", "Error: only numbers from 1 up are products of primes");

// The operation on the texts of a, b (ignored where not read) and n (empty: no modulus):
// the decimal answer on one line, or a refusal. An empty operand gives the empty text, as
// an empty box does in the live sections. Long work (huge powers, factoring, the order, a
// prime search) checks `stop` and reports progress; nullopt only when stopped.
std::optional<TextResult> integerOperation(IntegerOp op, std::u16string_view a,
                                           std::u16string_view b, std::u16string_view n,
                                           std::stop_token stop = {},
                                           const ProgressFn& progress = {});

// Before Factor (of a) and Order (of a modulo n), as Find Exponent does before its search:
// when the factoring they need may not end within a working day (a composite part too large
// for rho and the first curves of ECM is left), the estimate and the question whether to
// start. nullopt when the work is quick, when stopped (then `stopped` is set) and for texts
// the operation itself refuses.
std::optional<Message> factoringQuestion(IntegerOp op, std::u16string_view a, std::u16string_view n,
                                         bool& stopped, std::stop_token stop = {},
                                         const ProgressFn& progress = {});

} // namespace ciphendo::modarith
