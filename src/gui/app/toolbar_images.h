// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>

namespace ciphendo::gui {

// The eight toolbar images, in toolbar order, each 16 x 15 pixels.
enum class ToolbarImage { New, Open, Save, Cut, Copy, Paste, Print, About };

inline constexpr QSize kToolbarImageSize{16, 15};

QPixmap toolbarPixmap(ToolbarImage image);
QIcon toolbarIcon(ToolbarImage image);

// The application's icon (icon 128): a key over a letter wheel.
inline constexpr int kAppIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
QIcon appIcon();
// size in device-independent pixels; the picture is sharp at the given pixel ratio.
QPixmap appPixmap(int size, qreal devicePixelRatio = 1.0);

} // namespace ciphendo::gui
