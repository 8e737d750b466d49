// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ciphendo::gui {

// Gives each control of a window the accessible description that a screen reader reads after
// its name: what the control does in that window. The window and its controls are found by
// their objectNames; a window calls this once, after creating its controls. Kept in one table
// so that the wording stays consistent across the workbench and its dialogs.
void describeControls(QWidget* window);

} // namespace ciphendo::gui
