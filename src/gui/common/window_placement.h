// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QWidget;

namespace ciphendo::gui {

// Moves a window that is about to show to where it covers none of `clear` (widgets of
// another window), on the screen of the first of them: beside them on the right, the left,
// below or above, whichever fits first. Where none fits, the window stays where it was.
void placeClearOf(QWidget* window, const QList<QWidget*>& clear);

} // namespace ciphendo::gui
