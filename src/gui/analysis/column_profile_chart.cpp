// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/analysis/column_profile_chart.h"

#include <QPainter>

#include <algorithm>

namespace ciphendo::gui {

// Draws one key position's letter shares next to the language's shares, so that a reader can judge
// whether the best shift fits. The constructor does the arithmetic once, storing the shifted
// shares and the texts that name shift, key letter and chi-squared. Painting then reads those
// stored values and scales them to the widget's current size, so a resize or palette change needs
// no new figures. Column and reference are copied into members and not changed afterwards in this
// code.
ColumnProfileChart::ColumnProfileChart(std::size_t position,
                                       const analysis::VigenereColumnFigures& column,
                                       const std::array<double, 26>& referencePercent,
                                       QWidget* parent)
    : QWidget(parent), m_position(position), m_column(column), m_reference(referencePercent) {
    std::int64_t letters = 0;
    for (std::int64_t c : column.counts)
        letters += c;
    // Index p is a plain letter, and its cipher letter lies bestShift further on, wrapping after
    // Z. With shift 3, p = 0 (A) reads counts[3] (D) and p = 25 (Z) reads counts[28 % 26 = 2] (C).
    // A column without letters gets zeros instead of a division by zero.
    for (int p = 0; p < 26; ++p)
        m_shifted[p] =
            letters == 0 ? 0
                         : 100.0 * static_cast<double>(column.counts[(p + column.bestShift) % 26]) /
                               static_cast<double>(letters);
    setObjectName(QStringLiteral("columnChart%1").arg(position + 1));
    const QString key(QChar(column.keyLetter));
    setAccessibleName(tr("Key position %1").arg(position + 1));
    setAccessibleDescription(tr("Best shift %1, key letter %2, chi-squared %3")
                                 .arg(column.bestShift)
                                 .arg(key)
                                 .arg(column.chiSquared[column.bestShift], 0, 'f', 1));
    // Reads back the description, so it has to follow the call that sets it.
    setToolTip(accessibleDescription());
    // Too flat a chart shows nothing; the list scrolls instead.
    setMinimumHeight(fontMetrics().height() * 5);
}

QSize ColumnProfileChart::sizeHint() const {
    const int em = fontMetrics().averageCharWidth();
    return {em * 40, fontMetrics().height() * 6};
}

void ColumnProfileChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    painter.fillRect(rect(), pal.base());
    const QFontMetrics fm = fontMetrics();
    const int line = fm.height();
    const QRect plot = rect().adjusted(4, line + 2, -4, -line - 2);
    painter.setPen(pal.color(QPalette::Text));
    painter.drawText(rect().adjusted(4, 0, -4, 0), Qt::AlignTop | Qt::AlignLeft,
                     tr("Position %1: key letter %2 (shift %3)")
                         .arg(m_position + 1)
                         .arg(QChar(m_column.keyLetter))
                         .arg(m_column.bestShift));
    // Bars and marks share this scale, and the tallest of them fills the plot. Starting at 1 keeps
    // the divisor above zero when every share is 0.
    double top = 1;
    for (int i = 0; i < 26; ++i)
        top = std::max({top, m_shifted[i], m_reference[i]});
    // Dividing by 26.0 keeps the fraction: 300 pixels give slots of about 11.54, where integer
    // division would give 11 and leave 14 pixels empty at the right.
    const double slot = plot.width() / 26.0;
    const QColor bar = pal.color(QPalette::Highlight);
    const QColor mark = pal.color(QPalette::Text);
    for (int i = 0; i < 26; ++i) {
        const double x = plot.left() + i * slot;
        const double h = plot.height() * m_shifted[i] / top;
        painter.fillRect(QRectF(x + slot * 0.15, plot.bottom() - h, slot * 0.7, h), bar);
        const double y = plot.bottom() - plot.height() * m_reference[i] / top;
        // Drawn after the bar, and wider than it, so the mark stays visible where the bar rises
        // past it.
        painter.setPen(QPen(mark, 2));
        painter.drawLine(QPointF(x + slot * 0.05, y), QPointF(x + slot * 0.95, y));
        painter.setPen(mark);
        painter.drawText(QRectF(x, plot.bottom() + 1, slot, line), Qt::AlignCenter,
                         QString(QChar(u'A' + i)));
    }
}

} // namespace ciphendo::gui
