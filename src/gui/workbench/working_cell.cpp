// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/workbench/working_cell.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace ciphendo::gui {

// Sizes and draws the lettered square cells that the strip shown here is built from. workingCells
// derives the sizes from the interface font, workingLetterPixelSize turns a cell into its letter
// size, and paintWorkingCell applies that to one rectangle.
WorkingCells workingCells(const QFont& font) {
    WorkingCells cells;
    // Rounds up, so that the rounding down in workingLetterPixelSize gives the font's size back:
    // 13 pixels need a cell of 18, and 18 * 3 / 4 is 13.
    cells.least = (4 * QFontInfo(font).pixelSize() + 2) / 3;
    cells.natural = std::max(cells.least, QFontMetrics(font).height() + 4);
    cells.most = 2 * cells.natural;
    return cells;
}

int workingLetterPixelSize(int cell) {
    return cell * 3 / 4;
}

void paintWorkingCell(QPainter& p, const QWidget& widget, const QRect& r, const QString& text,
                      bool current, bool marked, bool dim) {
    const QPalette& pal = widget.palette();
    if (current)
        p.fillRect(r, pal.color(QPalette::Highlight));
    else if (marked)
        p.fillRect(r, pal.color(QPalette::AlternateBase));
    p.setPen(pal.color(QPalette::Mid));
    // A one-pixel outline falls one pixel beyond the rectangle's right and bottom, hence the
    // adjustment.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    QColor colour = pal.color(current ? QPalette::HighlightedText : QPalette::Text);
    // The current cell keeps its highlight text colour even when dim; only the italics remain.
    if (dim && !current)
        colour = pal.color(QPalette::PlaceholderText);
    p.setPen(colour);
    QFont f = widget.font();
    f.setPixelSize(workingLetterPixelSize(r.height()));
    f.setBold(marked || current);
    f.setItalic(dim);
    const QString shown = text == QStringLiteral("\n") ? QStringLiteral("↵") : text;
    // A rank of two or three digits narrows to its cell rather than run into the next.
    const int wide = QFontMetrics(f).horizontalAdvance(shown);
    if (wide > r.width() - 2)
        f.setPixelSize(std::max(1, f.pixelSize() * (r.width() - 2) / wide));
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, shown);
}

} // namespace ciphendo::gui
