// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/modarith/open_mod_arith.h"

#include "gui/modarith/modular_arithmetic_dialog.h"

namespace ciphendo::gui {

// The stack dialog lives only for this call; exec() returns once it is closed.
void openModularArithmetic(QWidget* parent) {
    ModularArithmeticDialog dialog(parent);
    dialog.exec();
}

} // namespace ciphendo::gui
