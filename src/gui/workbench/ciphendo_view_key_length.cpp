// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/workbench/ciphendo_view.h"

namespace ciphendo::gui {

// Placeholder until the "Vigenère Analysis" question lands: -1 reads as Cancel.
int CCiphendoView::askKeyLength() { return -1; }

} // namespace ciphendo::gui
