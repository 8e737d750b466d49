// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Control ids of the "Modular Arithmetic Helper".
namespace ciphendo::modarith {

inline constexpr int kEditModulus = 1053;   // n, every section's modulus
inline constexpr int kButtonIsPrime = 1004; // "Is Prime?"
inline constexpr int kButtonMakeBigPrime = 1005;
inline constexpr int kEditBits = 1062; // bit count for "Make Big Prime"

inline constexpr int kEditAddA = 1077;
inline constexpr int kEditAddB = 1078;
inline constexpr int kEditAddResult = 1079; // a+b mod n, read-only

inline constexpr int kEditMulA = 1057;
inline constexpr int kEditMulB = 1058;
inline constexpr int kEditMulResult = 1059; // a*b mod n, read-only

inline constexpr int kEditInvA = 1068;
inline constexpr int kEditInvResult = 1069; // a^(-1) mod n, read-only

inline constexpr int kEditPowA = 1054;
inline constexpr int kEditPowB = 1055;
inline constexpr int kEditPowResult = 1056; // a^b mod n, read-only

inline constexpr int kEditGenerator = 1060; // x of the generator test and the logarithm
inline constexpr int kButtonIsGenerator = 1006;

inline constexpr int kEditLogTarget = 1061; // y of x^? mod n = y
inline constexpr int kButtonFindExponent = 1007;
inline constexpr int kEditLogResult = 1063; // the exponent found, read-only

inline constexpr int kEditText = 1065;           // text side, multi-line, typing limited by n
inline constexpr int kEditNumber = 1064;         // number side
inline constexpr int kButtonTextToNumber = 1067; // "T->#"
inline constexpr int kButtonNumberToText = 1066; // "T<-#"
inline constexpr int kLabelTextCapacity = 1080;  // how many letters the text box takes, and why

inline constexpr int kButtonCancel = 2;

} // namespace ciphendo::modarith
