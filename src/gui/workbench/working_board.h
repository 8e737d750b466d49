// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ciphers/cipher_trace.h"
#include "gui/workbench/working_cell.h"

#include <QWidget>

namespace ciphendo::gui {

// Draws a cipher's working at one step: Caesar and substitution as the two alphabets one
// above the other, Vigenère and autokey as the tabula recta with the step's row and column,
// columnar as the grid under the key with its read-out order (the letter ciphers' strip of
// text, key and result is a WorkingStrip). Colours come from the palette, sizes from the
// font: the picture grows with the board, and its letters never get smaller than the
// interface font's (the board asks for the room, as its minimum size, instead).
class WorkingBoard final : public QWidget {
    Q_OBJECT

public:
    explicit WorkingBoard(QWidget* parent = nullptr);

    void setTrace(const ciphers::CipherTrace* trace);
    void setStep(int step);
    int step() const { return m_step; }

    // The side of one cell and the pixel size of its letters, at the board's present size.
    int cellSize() const;
    int letterPixelSize() const;
    // Where the step's own cell is drawn, for a scrolled board to bring it into view.
    QRect currentCellRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The size hint of the tallest picture, the tabula recta's, for a window that should not
    // need to grow when the cipher changes.
    QSize largestSizeHint() const;
    // The height of the picture in at most this room: the room's height, or less where the
    // room's width sets a smaller picture.
    int fittingHeight(QSize room) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int cellFor(QSize room) const;
    QSize pictureSize(int cell) const;
    QSize pictureSize(int cell, ciphers::Cipher cipher) const;
    QSize gridSize(int cell, std::size_t rows) const;
    std::size_t gridRowsShown(int cell) const;
    std::size_t gridFirstRow(int cell) const;
    std::size_t gridCurrentCell() const;

    void paintAlphabets(QPainter& p, int top) const;
    void paintTabula(QPainter& p, int top) const;
    void paintGrid(QPainter& p, int top) const;
    void paintCell(QPainter& p, const QRect& r, const QString& c, bool current, bool marked,
                   bool dim = false) const {
        paintWorkingCell(p, *this, r, c, current, marked, dim);
    }
    void paintCell(QPainter& p, const QRect& r, QChar c, bool current, bool marked,
                   bool dim = false) const {
        paintWorkingCell(p, *this, r, QString(c), current, marked, dim);
    }

    const ciphers::CipherTrace* m_trace = nullptr;
    int m_step = 0;
};

} // namespace ciphendo::gui
