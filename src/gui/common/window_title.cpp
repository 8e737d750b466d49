// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/window_title.h"

#include <QStringList>
#include <QWidget>

namespace ciphendo::gui {

namespace {

// Splitting at doubled marks first keeps them apart from single placeholders, which are then
// replaced within each part; joining restores one literal mark. When modified, "a[*][*]b[*]" gives
// parts "a" and "b[*]", then "a[*]b*".
QString resolved(const QString& title, bool modified) {
    const QStringList parts = title.split(QStringLiteral("[*][*]"));
    QStringList shown;
    for (QString part : parts)
        shown.append(
            part.replace(QStringLiteral("[*]"), modified ? QStringLiteral("*") : QString()));
    return shown.join(QStringLiteral("[*]"));
}

} // namespace

QString shownWindowTitle(const QWidget* window) {
    return resolved(window->windowTitle(), window->isWindowModified());
}

QString unmarkedTitle(const QString& title) {
    return resolved(title, false);
}

} // namespace ciphendo::gui
