// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>

class QWidget;

namespace ciphendo::gui {

// Forms and dialogs are designed in dialog units, so that they keep their proportions at any
// font size and DPI: horizontally a quarter of the font's average character width,
// vertically an eighth of its height.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int x(int units) const;
    int y(int units) const;
    QRect rect(int x, int y, int width, int height) const;
    QSize size(int width, int height) const;

    // Places a child at its position and size in dialog units.
    void place(QWidget* widget, int x, int y, int width, int height) const;

private:
    double m_baseX;
    double m_baseY;
};

// The font every form and dialog of the program is laid out with.
QFont dialogFont();

} // namespace ciphendo::gui
