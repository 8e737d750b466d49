// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The texts of the primality, generator, logarithm and text sections of the helper. The
// first group is the program's own wording, kept character for character (the two blanks in
// kMsgNoSolution included); the second group words refusals of input the first never met.
namespace ciphendo::modarith {

inline constexpr std::u16string_view kMsgNotPositiveInteger =
    u"This is not a positive integer > 1.";
inline constexpr std::u16string_view kMsgIsPrime = u"This number is prime.";
inline constexpr std::u16string_view kMsgNotPrime = u"This number is NOT prime.";
inline constexpr std::u16string_view kMsgNoBits = u"You must specify the number of bits.";

inline constexpr std::u16string_view kMsgNoNumberSelected = u"Error, you didn't select a number";
inline constexpr std::u16string_view kMsgModulusNotPrime = u"Error, the modulus is not prime";
inline constexpr std::u16string_view kMsgUsingTwo = u"No integer selected, using x = 2.";
inline constexpr std::u16string_view kMsgGenerator = u"This number is a generator.";
inline constexpr std::u16string_view kMsgNotGenerator = u"This number is NOT a generator.";

inline constexpr std::u16string_view kMsgNoModulus = u"Error, you didn't select a modulus";
inline constexpr std::u16string_view kMsgNoGenerator = u"No generator selected.";
inline constexpr std::u16string_view kMsgNoTarget = u"No value to solve for.";
inline constexpr std::u16string_view kMsgNoSolution =
    u"Couldn't find a solution!  Are you sure the modulus is prime and x is a generator?";

inline constexpr std::u16string_view kMsgNoText = u"No text to convert.";
inline constexpr std::u16string_view kMsgOutputTooLarge =
    u"Warning, the output number is larger than your modulus can encrypt.";
inline constexpr std::u16string_view kMsgNoNumber = u"No number to convert.";
inline constexpr std::u16string_view kMsgInputTooLarge =
    u"Warning, the input number is larger than your modulus can encrypt.";

// Refusals of our own.
inline constexpr std::u16string_view kMsgBitsOutOfRange =
    u"The number of bits must be from 2 to 16384.";
inline constexpr std::u16string_view kMsgModulusNotANumber =
    u"Error, the modulus is not a decimal number.";
inline constexpr std::u16string_view kMsgGeneratorNotANumber = u"Error, x is not a decimal number.";
inline constexpr std::u16string_view kMsgTargetNotANumber =
    u"Error, the value to solve for is not a decimal number.";
inline constexpr std::u16string_view kMsgNumberNotANumber =
    u"Error, the number to convert is not a decimal number of digits only.";

// The titles of the progress dialogs.
inline constexpr std::u16string_view kJobPrimality = u"Testing whether n is prime...";
inline constexpr std::u16string_view kJobMakePrime = u"Looking for a prime...";
inline constexpr std::u16string_view kJobFactoring = u"Factoring n - 1...";
inline constexpr std::u16string_view kJobLogarithm = u"Looking for the exponent...";

} // namespace ciphendo::modarith
