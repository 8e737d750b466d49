// SPDX-License-Identifier: GPL-3.0-or-later
// The on-demand sections of the helper: primality and big primes, the generator test,
// the discrete logarithm, and text to numbers and back.
#include "core/modarith/mod_arith_controller.h"

namespace ciphendo::modarith {

void ModArithController::OnIsPrime() {}
void ModArithController::OnMakeBigPrime() {}
void ModArithController::OnIsGenerator() {}
void ModArithController::OnFindExponent() {}
void ModArithController::OnTextToNumber() {}
void ModArithController::OnNumberToText() {}

} // namespace ciphendo::modarith
