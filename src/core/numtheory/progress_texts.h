// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/message.h"

#include <string_view>

// What the long number-theory work says it is doing, shown under the title of its progress
// dialog or line. Each is a template: the front end translates it and fills %1, %2, ... with
// the numbers the work reports beside it, in order. Every such text lives here.
namespace ciphendo::numtheory {

// Primality: the test under way of the tests made (%1 of %2).
inline constexpr std::u16string_view kStagePrimeTrialDivision =
    CIPHENDO_TR_NOOP("ciphendo", "Test %1 of %2: trial division by the primes below %3");
inline constexpr std::u16string_view kStagePrimeBase2 =
    CIPHENDO_TR_NOOP("ciphendo", "Test %1 of %2: strong probable-prime test to base 2");
inline constexpr std::u16string_view kStagePrimeLucas =
    CIPHENDO_TR_NOOP("ciphendo", "Test %1 of %2: extra strong Lucas probable-prime test");
// Large numbers run the last two tests at once.
inline constexpr std::u16string_view kStagePrimeBase2AndLucas = CIPHENDO_TR_NOOP(
    "ciphendo", "Tests %1 and %2 of %3 at once: strong to base 2, extra strong Lucas");

// Prime search: candidates tested so far, and the number a prime takes on average.
inline constexpr std::u16string_view kStageCandidates =
    CIPHENDO_TR_NOOP("ciphendo", "Candidate %1 under test (about %2 are needed on average)");

// Factoring: the method at work, the size of the part it works on, and the size of the
// largest part not yet split into primes.
inline constexpr std::u16string_view kStageFactorTrialDivision = CIPHENDO_TR_NOOP(
    "ciphendo", "Trial division by the primes below %1; the largest unfactored part has %2 bits");
inline constexpr std::u16string_view kStageFactorPrimality = CIPHENDO_TR_NOOP(
    "ciphendo", "Primality test of a part of %1 bits; the largest unfactored part has %2 bits");
inline constexpr std::u16string_view kStageFactorRho = CIPHENDO_TR_NOOP(
    "ciphendo", "Pollard rho on a part of %1 bits; the largest unfactored part has %2 bits");
inline constexpr std::u16string_view kStageFactorSieve = CIPHENDO_TR_NOOP(
    "ciphendo", "Quadratic sieve: %1 of %2 relations found on a part of %3 bits; the largest "
                "unfactored part has %4 bits");
inline constexpr std::u16string_view kStageFactorEcm = CIPHENDO_TR_NOOP(
    "ciphendo", "ECM curve %1 of %2 (factors of up to %3 digits) on a part of %4 bits; the largest "
                "unfactored part has %5 bits");

// The order of x, once lambda(n) is known: its prime factors checked of all.
inline constexpr std::u16string_view kStageOrderPrimes =
    CIPHENDO_TR_NOOP("ciphendo", "Order of x: checking prime %1 of the %2 of lambda(n)");

// The logarithm of Find Exponent, modulo each prime factor of the order of x (%1 its bits)
// by the method chosen for it. Rho's steps are counted against the estimate it was started
// with, about 2^%3.
inline constexpr std::u16string_view kStageLogBabyGiant = CIPHENDO_TR_NOOP(
    "ciphendo", "Baby-step giant-step for a prime factor of %1 bits of the order of x");
inline constexpr std::u16string_view kStageLogRho = CIPHENDO_TR_NOOP(
    "ciphendo",
    "Pollard rho for a prime factor of %1 bits of the order of x: %2 steps done, about 2^%3 "
    "expected");
inline constexpr std::u16string_view kStageLogRelations = CIPHENDO_TR_NOOP(
    "ciphendo", "Index calculus for a prime factor of %1 bits: %2 of %3 relations found");
inline constexpr std::u16string_view kStageLogElimination = CIPHENDO_TR_NOOP(
    "ciphendo", "Index calculus for a prime factor of %1 bits: %2 rows and %3 columns left after "
                "elimination");
inline constexpr std::u16string_view kStageLogSolver = CIPHENDO_TR_NOOP(
    "ciphendo", "Index calculus for a prime factor of %1 bits: solver iteration %2 of about %3");
inline constexpr std::u16string_view kStageLogDescent = CIPHENDO_TR_NOOP(
    "ciphendo", "Index calculus for a prime factor of %1 bits: descent, attempt %2");

} // namespace ciphendo::numtheory
