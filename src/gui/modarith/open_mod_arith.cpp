// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/modarith/open_mod_arith.h"

namespace ciphendo::gui {

// Placeholder until the modular arithmetic dialog lands: the commands are routed here
// already, so only this body changes.
void openModularArithmetic(QWidget*) {}

} // namespace ciphendo::gui
