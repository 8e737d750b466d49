// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/message.h"

#include <string_view>

// The texts of the primality, generator, logarithm and text sections of the helper. The
// first group is the program's own wording, kept character for character (the two blanks in
// kMsgNoSolution included); the second group words refusals of input the first never met.
namespace ciphendo::modarith {

// An inline constexpr view over a literal is built at compile time and is one object however many
// files include the header.
inline constexpr std::u16string_view kMsgNotPositiveInteger =
    CIPHENDO_TR_NOOP("ciphendo", "This is not a positive integer > 1.");
inline constexpr std::u16string_view kMsgIsPrime =
    CIPHENDO_TR_NOOP("ciphendo", "This number is prime.");
// isProbablePrime answers false for 1 and for 9 alike, so its verdict alone can't choose between
// this text and kMsgNotPositiveInteger. A stopped test gives nullopt, which is neither verdict.
inline constexpr std::u16string_view kMsgNotPrime =
    CIPHENDO_TR_NOOP("ciphendo", "This number is NOT prime.");
// Worded for a missing count; kMsgBitsOutOfRange words one outside the limits. The lower limit is
// 2 because the smallest primes, 2 and 3, already take two bits.
inline constexpr std::u16string_view kMsgNoBits =
    CIPHENDO_TR_NOOP("ciphendo", "You must specify the number of bits.");

inline constexpr std::u16string_view kMsgNoNumberSelected =
    CIPHENDO_TR_NOOP("ciphendo", "Error, you didn't select a number");
inline constexpr std::u16string_view kMsgModulusNotPrime =
    CIPHENDO_TR_NOOP("ciphendo", "Error, the modulus is not prime");
// The fallback value is spelled out in the text, so the wording and the value used have to change
// together.
inline constexpr std::u16string_view kMsgUsingTwo =
    CIPHENDO_TR_NOOP("ciphendo", "No integer selected, using x = 2.");
// Modulo 7, x = 3 is a generator: its powers 3, 2, 6, 4, 5, 1 reach every nonzero residue.
inline constexpr std::u16string_view kMsgGenerator =
    CIPHENDO_TR_NOOP("ciphendo", "This number is a generator.");
// Modulo 7, x = 2 is not one: 2^3 = 8 = 1, so its powers stay within 1, 2 and 4.
inline constexpr std::u16string_view kMsgNotGenerator =
    CIPHENDO_TR_NOOP("ciphendo", "This number is NOT a generator.");

inline constexpr std::u16string_view kMsgNoModulus =
    CIPHENDO_TR_NOOP("ciphendo", "Error, you didn't select a modulus");
inline constexpr std::u16string_view kMsgNoGenerator =
    CIPHENDO_TR_NOOP("ciphendo", "No generator selected.");
inline constexpr std::u16string_view kMsgNoTarget =
    CIPHENDO_TR_NOOP("ciphendo", "No value to solve for.");
// The question names two conditions that guarantee an exponent for every nonzero target. Without a
// generator it may not exist: no power of 2 is 3 modulo 7.
inline constexpr std::u16string_view kMsgNoSolution = CIPHENDO_TR_NOOP(
    "ciphendo",
    "Couldn't find a solution!  Are you sure the modulus is prime and x is a generator?");

inline constexpr std::u16string_view kMsgNoText =
    CIPHENDO_TR_NOOP("ciphendo", "No text to convert.");
// Residues end at the modulus minus 1, so a larger number can't be recovered after reduction: 65
// modulo 50 comes back as 15.
inline constexpr std::u16string_view kMsgOutputTooLarge = CIPHENDO_TR_NOOP(
    "ciphendo", "Warning, the output number is larger than your modulus can encrypt.");
inline constexpr std::u16string_view kMsgNoNumber =
    CIPHENDO_TR_NOOP("ciphendo", "No number to convert.");
inline constexpr std::u16string_view kMsgInputTooLarge = CIPHENDO_TR_NOOP(
    "ciphendo", "Warning, the input number is larger than your modulus can encrypt.");

// Refusals of our own.
inline constexpr std::u16string_view kMsgBitsOutOfRange =
    CIPHENDO_TR_NOOP("ciphendo", "The number of bits must be from 2 to 16384.");
inline constexpr std::u16string_view kMsgModulusNotANumber =
    CIPHENDO_TR_NOOP("ciphendo", "Error, the modulus is not a decimal number.");
inline constexpr std::u16string_view kMsgGeneratorNotANumber =
    CIPHENDO_TR_NOOP("ciphendo", "Error, x is not a decimal number.");
inline constexpr std::u16string_view kMsgTargetNotANumber =
    CIPHENDO_TR_NOOP("ciphendo", "Error, the value to solve for is not a decimal number.");
// Stricter than the three texts above: "digits only" also rules out a sign, as in -5.
inline constexpr std::u16string_view kMsgNumberNotANumber = CIPHENDO_TR_NOOP(
    "ciphendo", "Error, the number to convert is not a decimal number of digits only.");

// The titles of the progress dialogs.
inline constexpr std::u16string_view kJobPrimality =
    CIPHENDO_TR_NOOP("ciphendo", "Testing whether n is prime...");
inline constexpr std::u16string_view kJobMakePrime =
    CIPHENDO_TR_NOOP("ciphendo", "Looking for a prime...");
// The prime factors q of n - 1 settle whether x generates modulo a prime n: no x^((n-1)/q) may be
// 1. For n = 7 the exponents are 3 and 2.
inline constexpr std::u16string_view kJobFactoring =
    CIPHENDO_TR_NOOP("ciphendo", "Factoring n - 1...");
inline constexpr std::u16string_view kJobLogarithm =
    CIPHENDO_TR_NOOP("ciphendo", "Looking for the exponent...");

} // namespace ciphendo::modarith
