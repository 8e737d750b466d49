// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/window_placement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ciphendo::gui {

void placeClearOf(QWidget* window, const QList<QWidget*>& clear) {
    QRect covered;
    for (const QWidget* w : clear)
        if (w != nullptr && w->isVisible())
            covered |= QRect(w->mapToGlobal(QPoint()), w->size());
    if (covered.isEmpty() || clear.constFirst()->screen() == nullptr)
        return;
    const QRect room = clear.constFirst()->screen()->availableGeometry();
    // The frame a window manager adds is not known before the window shows; the frame of
    // the window beside it is a fair guess.
    const QWidget* beside = clear.constFirst()->window();
    const QSize frame = beside->frameGeometry().size() - beside->geometry().size();
    const QSize size = window->size() + frame;
    const QPoint candidates[] = {
        {covered.right() + 1, covered.top()},
        {covered.left() - size.width(), covered.top()},
        {covered.left(), covered.bottom() + 1},
        {covered.left(), covered.top() - size.height()},
    };
    for (QPoint at : candidates) {
        QRect place(at, size);
        // Slide it along the side it sits on until it is on the screen.
        place.moveTop(std::clamp(place.top(), room.top(), room.bottom() + 1 - size.height()));
        place.moveLeft(std::clamp(place.left(), room.left(), room.right() + 1 - size.width()));
        if (room.contains(place) && !place.intersects(covered)) {
            window->move(place.topLeft());
            return;
        }
    }
}

} // namespace ciphendo::gui
