// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/form.h"

namespace ciphendo::modarith {

// The controls of the "Modular Arithmetic Helper": its own sections, then the side panels
// (more operations, the working, the RSA and Diffie-Hellman lessons), which share its form.
enum class ModularControl {
    Modulus, // n, every section's modulus
    IsPrime, // "Is Prime?"
    MakeBigPrime,
    Bits, // bit count for "Make Big Prime"

    AddA,
    AddB,
    AddResult, // a+b mod n, read-only

    MulA,
    MulB,
    MulResult, // a*b mod n, read-only

    InvA,
    InvResult, // a^(-1) mod n, read-only

    PowA,
    PowB,
    PowResult, // a^b mod n, read-only

    Generator, // x of the generator test and the logarithm
    IsGenerator,

    LogTarget, // y of x^? mod n = y
    FindExponent,
    LogResult, // the exponent found, read-only

    Text,         // text side, multi-line, typing limited by n
    Number,       // number side
    TextToNumber, // "T->#"
    NumberToText, // "T<-#"
    TextCapacity, // how many letters the text box takes, and why

    Cancel,

    // More operations on a and b, modulo n when "mod n" is checked.
    OpA,
    OpB,
    OpModN,
    OpResult, // read-only
    OpDifference,
    OpSum,
    OpProduct,
    OpPower,
    OpGcd,
    OpExtendedGcd,
    OpOrder,
    OpFactor,
    OpNextPrime,
    OpSafePrime, // a safe prime of a bits

    // The working of the helper's own sections, and what the lessons check.
    WorkPower,     // a^b mod n of the a^b section
    WorkInverse,   // a^(-1) mod n of the inverse section
    WorkGenerator, // "Is Generator?" for x and n
    Working,       // multi-line, read-only
    WorkLogarithm, // "Find Exponent" for x, y and n

    // RSA.
    RsaBits,
    RsaP,
    RsaQ,
    RsaN,
    RsaPhi,
    RsaE,
    RsaD,
    RsaMessage,
    RsaCipher,
    RsaDecrypted,
    RsaPrimes,  // p and q of the bits
    RsaKeys,    // n, phi, d from p, q, e
    RsaEncrypt, // message -> cipher blocks
    RsaDecrypt, // cipher blocks -> message

    // Diffie-Hellman.
    DhBits,
    DhP,
    DhG,
    DhSecretA,
    DhSecretB,
    DhPublicA,
    DhPublicB,
    DhKey,
    DhPrime,    // a safe prime p and a generator g
    DhSecrets,  // random secrets a and b
    DhExchange, // A, B and the shared key
};

using ModularForm = Form<ModularControl>;

} // namespace ciphendo::modarith
