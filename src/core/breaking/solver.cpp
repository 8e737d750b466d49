// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/breaking/solver.h"

#include "core/common/message.h"

namespace ciphendo::breaking {

namespace {

// Routes a cipher text to the solver of its cipher, then has the answer judged as language. Every
// solver gets the same options, stop token and progress callback, and refused or stopped results
// go back to the caller as the solver returned them.
SolveResult dispatch(ciphers::Cipher cipher, std::u16string_view cipherText,
                     const SolveOptions& options, std::stop_token stop,
                     const ProgressFn& progress) {
    switch (cipher) {
    case ciphers::Cipher::Caesar:
        return solveCaesar(cipherText, options, stop, progress);
    case ciphers::Cipher::Substitution:
        return solveSubstitution(cipherText, options, stop, progress);
    case ciphers::Cipher::Vigenere:
        return solveVigenere(cipherText, options, stop, progress);
    case ciphers::Cipher::Columnar:
        return solveColumnar(cipherText, options, stop, progress);
    case ciphers::Cipher::Autokey:
        return solveAutokey(cipherText, options, stop, progress);
    }
    // Reached only by a value that is none of the enumerators above.
    return SolveResult::refusal(CIPHENDO_TR_NOOP("ciphendo", "Unknown cipher."));
}

} // namespace

SolveResult solve(ciphers::Cipher cipher, std::u16string_view cipherText,
                  const SolveOptions& options, std::stop_token stop, const ProgressFn& progress) {
    SolveResult result = dispatch(cipher, cipherText, options, stop, progress);
    // Only a solved result holds candidates to score; a refusal carries just its message.
    if (result.solved())
        assessReading(cipher, cipherText, options, result);
    return result;
}

} // namespace ciphendo::breaking
