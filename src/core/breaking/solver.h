// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solvers that break the five ciphers. Each takes the cipher text as the cipher box
// holds it, returns its candidates ranked best first (key in the key box's form, the plain
// text as the decryption writes it, a fitness score), checks the stop token often and
// reports progress from 0 to 1. Results depend only on the text and the options (the seed
// included), never on timing.
//
// solve() is the one entry the front ends use: it adds to each solver's answer whether its
// candidates read as language (confidence.h).

#include "core/breaking/autokey_solver.h"
#include "core/breaking/caesar_solver.h"
#include "core/breaking/columnar_solver.h"
#include "core/breaking/confidence.h"
#include "core/breaking/solve_result.h"
#include "core/breaking/substitution_solver.h"
#include "core/breaking/vigenere_solver.h"
#include "core/ciphers/cipher.h"

namespace ciphendo::breaking {

SolveResult solve(ciphers::Cipher cipher, std::u16string_view cipherText,
                  const SolveOptions& options = {}, std::stop_token stop = {},
                  const ProgressFn& progress = {});

} // namespace ciphendo::breaking
