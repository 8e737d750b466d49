// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/form_page.h"

#include "gui/common/dialog_units.h"

#include <QGuiApplication>
#include <QScreen>

namespace ciphendo::gui {

// Turns sizes in dialog units into pixels, for a page's size hint and for a window's first size,
// and lets neither fall below what the layout needs.
FormPage::FormPage(int width, int height, QWidget* parent)
    : QWidget(parent), m_width(width), m_height(height) {}

QSize FormPage::sizeHint() const {
    // Computed from the current font at each call, so a font set later still counts.
    return DialogUnits(font()).size(m_width, m_height).expandedTo(minimumSizeHint());
}

void resizeToDesign(QWidget* window, int width, int height) {
    QSize size = DialogUnits(window->font()).size(width, height);
    const QScreen* screen =
        window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        // Room for the window manager's title bar and frame.
        const QSize room = screen->availableGeometry().size() - QSize(16, 48);
        size = size.boundedTo(room);
    }
    // The minimum comes last, so it wins over the screen's limit when the two conflict.
    window->resize(size.expandedTo(window->minimumSizeHint()));
}

} // namespace ciphendo::gui
