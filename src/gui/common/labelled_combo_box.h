// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QComboBox;

namespace ciphendo::gui {

// Has screen readers name the list box by its accessible name (its label's words) and read
// its current item as its value. Qt on Linux names a list box by the item it shows, so a
// reader would announce "Guessed language" with nothing to say what is being chosen.
// Call it before anything else is done to the box, which may have a screen reader ask for it.
void nameComboBoxByLabel(QComboBox* box);

} // namespace ciphendo::gui
