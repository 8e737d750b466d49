// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

class QFont;
class QPainter;
class QWidget;

namespace ciphendo::gui {

// The square cells the working's pictures are made of. A letter takes three quarters of its
// cell, so the least cell is the one whose letters are as large as the interface font's.
struct WorkingCells {
    int least = 0;   // letters of the font's own pixel size
    int natural = 0; // the font's line height with room around it
    int most = 0;    // as large as a picture grows
};

WorkingCells workingCells(const QFont& font);

int workingLetterPixelSize(int cell);

// One cell of the widget's picture: the current step's in the highlight colour, a marked row
// or column shaded and its letter bold, a padding letter dimmed in italics.
void paintWorkingCell(QPainter& p, const QWidget& widget, const QRect& r, const QString& text,
                      bool current, bool marked, bool dim = false);

} // namespace ciphendo::gui
