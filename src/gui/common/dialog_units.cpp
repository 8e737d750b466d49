// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/dialog_units.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QWidget>

#include <cmath>

namespace ciphendo::gui {

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetricsF metrics(font);
    // The average width of the Latin alphabet is steadier across fonts than the font's own
    // average-width field, which many Linux fonts leave at zero.
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    m_baseX = metrics.horizontalAdvance(alphabet) / alphabet.size();
    m_baseY = metrics.height();
}

int DialogUnits::x(int units) const {
    return static_cast<int>(std::lround(units * m_baseX / 4.0));
}
int DialogUnits::y(int units) const {
    return static_cast<int>(std::lround(units * m_baseY / 8.0));
}

QRect DialogUnits::rect(int left, int top, int width, int height) const {
    return QRect(x(left), y(top), x(width), y(height));
}

QSize DialogUnits::size(int width, int height) const {
    return QSize(x(width), y(height));
}

void DialogUnits::place(QWidget* widget, int left, int top, int width, int height) const {
    widget->setGeometry(rect(left, top, width, height));
}

QFont dialogFont() {
    return QApplication::font("QMessageBox");
}

} // namespace ciphendo::gui
