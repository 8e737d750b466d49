// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/window_title.h"

#include <QStringList>
#include <QWidget>

namespace ciphendo::gui {

QString shownWindowTitle(const QWidget* window) {
    const QStringList parts = window->windowTitle().split(QStringLiteral("[*][*]"));
    QStringList shown;
    for (QString part : parts)
        shown.append(part.replace(QStringLiteral("[*]"),
                                  window->isWindowModified() ? QStringLiteral("*") : QString()));
    return shown.join(QStringLiteral("[*]"));
}

} // namespace ciphendo::gui
