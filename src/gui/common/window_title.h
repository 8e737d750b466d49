// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace ciphendo::gui {

// A window's title as its title bar shows it: the "[*]" placeholder is an asterisk while the
// window is modified and nothing otherwise, and a doubled "[*][*]" is a literal "[*]". Qt
// resolves the placeholder only where it draws a title itself; the Window menu and the tests
// need the same text.
QString shownWindowTitle(const QWidget* window);
// A title with its "[*]" placeholder taken out, as the title bar shows it while the window is
// unmodified: for what names the window elsewhere (a board titled after it).
QString unmarkedTitle(const QString& title);

} // namespace ciphendo::gui
