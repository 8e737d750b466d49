// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/modarith/open_mod_arith.h"

#include "gui/modarith/dlg_mod_arith.h"

namespace ciphendo::gui {

// Opens the dialog on the stack and blocks in exec() until it closes.
void openModularArithmetic(QWidget* parent) {
    CDlgModArith dialog(parent);
    dialog.exec();
}

} // namespace ciphendo::gui
