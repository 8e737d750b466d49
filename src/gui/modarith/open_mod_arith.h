// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ciphendo::gui {

// Runs the modular arithmetic dialog modally and discards it. The File menu item (through the
// active workbench) and Ctrl+M (the main frame's own, so it works with no document) both
// come here.
void openModularArithmetic(QWidget* parent);

} // namespace ciphendo::gui
