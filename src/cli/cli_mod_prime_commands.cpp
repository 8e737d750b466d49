// SPDX-License-Identifier: GPL-3.0-or-later
// mod is-prime, make-prime, is-generator, find-exponent, text-to-number, number-to-text.
#include "cli/cli_mod.h"

namespace ciphendo::cli {

void addPrimeModCommands(ModCommandTable&) {}

} // namespace ciphendo::cli
