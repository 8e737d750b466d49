// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/workbench/ciphendo_view.h"

namespace ciphendo::gui {

// Placeholder until the manual substitution board lands: the button is wired, nothing shows.
void CCiphendoView::showManualSubstitution(std::u16string_view) {}

} // namespace ciphendo::gui
