// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Control ids of the helper's side panels: more operations, the working, and the RSA and
// Diffie-Hellman lessons. They share the dialog's form with the boxes of mod_arith_ids.h.
namespace ciphendo::modarith {

// More operations on a and b, modulo n when "mod n" is checked.
inline constexpr int kEditOpA = 1101;
inline constexpr int kEditOpB = 1102;
inline constexpr int kCheckOpModN = 1103;
inline constexpr int kEditOpResult = 1104; // read-only
inline constexpr int kButtonOpDifference = 1110;
inline constexpr int kButtonOpSum = 1111;
inline constexpr int kButtonOpProduct = 1112;
inline constexpr int kButtonOpPower = 1113;
inline constexpr int kButtonOpGcd = 1114;
inline constexpr int kButtonOpExtendedGcd = 1115;
inline constexpr int kButtonOpOrder = 1116;
inline constexpr int kButtonOpFactor = 1117;
inline constexpr int kButtonOpNextPrime = 1118;
inline constexpr int kButtonOpSafePrime = 1119; // a safe prime of a bits

// The working of the helper's own sections, and what the lessons check.
inline constexpr int kButtonWorkPower = 1120;     // a^b mod n of the a^b section
inline constexpr int kButtonWorkInverse = 1121;   // a^(-1) mod n of the inverse section
inline constexpr int kButtonWorkGenerator = 1122; // "Is Generator?" for x and n
inline constexpr int kEditWorking = 1123;         // multi-line, read-only
inline constexpr int kButtonWorkLogarithm = 1124; // "Find Exponent" for x, y and n

// RSA.
inline constexpr int kEditRsaBits = 1129;
inline constexpr int kEditRsaP = 1130;
inline constexpr int kEditRsaQ = 1131;
inline constexpr int kEditRsaN = 1132;
inline constexpr int kEditRsaPhi = 1133;
inline constexpr int kEditRsaE = 1134;
inline constexpr int kEditRsaD = 1135;
inline constexpr int kEditRsaMessage = 1136;
inline constexpr int kEditRsaCipher = 1137;
inline constexpr int kEditRsaDecrypted = 1138;
inline constexpr int kButtonRsaPrimes = 1140;  // p and q of the bits
inline constexpr int kButtonRsaKeys = 1141;    // n, phi, d from p, q, e
inline constexpr int kButtonRsaEncrypt = 1142; // message -> cipher blocks
inline constexpr int kButtonRsaDecrypt = 1143; // cipher blocks -> message

// Diffie-Hellman.
inline constexpr int kEditDhBits = 1149;
inline constexpr int kEditDhP = 1150;
inline constexpr int kEditDhG = 1151;
inline constexpr int kEditDhSecretA = 1152;
inline constexpr int kEditDhSecretB = 1153;
inline constexpr int kEditDhPublicA = 1154;
inline constexpr int kEditDhPublicB = 1155;
inline constexpr int kEditDhKey = 1156;
inline constexpr int kButtonDhPrime = 1160;    // a safe prime p and a generator g
inline constexpr int kButtonDhSecrets = 1161;  // random secrets a and b
inline constexpr int kButtonDhExchange = 1162; // A, B and the shared key

} // namespace ciphendo::modarith
