// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>

namespace ciphendo::gui {

// The eight toolbar images, in toolbar order, each 16 x 15 pixels.
enum class ToolbarImage { New, Open, Save, Cut, Copy, Paste, Print, About };

inline constexpr QSize kToolbarImageSize{16, 15};

// The painted picture at the given size (drawn on the 16 x 15 grid, so any size stays sharp)
// in the colours of the application's palette.
QPixmap toolbarPixmap(ToolbarImage image, QSize size = kToolbarImageSize,
                      qreal devicePixelRatio = 1.0);
// The icon theme's picture of the command (document-new, edit-copy, ...), and the painted one
// where the theme has none; the painted one follows the palette, light or dark.
QIcon toolbarIcon(ToolbarImage image);
// The icon theme's picture under its standard name, or no icon where the theme has none.
QIcon menuIcon(const char* name);

// The application's icon (icon 128): a key over a letter wheel.
inline constexpr int kAppIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
QIcon appIcon();
// size in device-independent pixels; the picture is sharp at the given pixel ratio.
QPixmap appPixmap(int size, qreal devicePixelRatio = 1.0);

} // namespace ciphendo::gui
