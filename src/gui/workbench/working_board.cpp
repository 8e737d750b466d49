// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/workbench/working_board.h"

#include "core/text/text.h"
#include "gui/workbench/working_cell.h"

#include <QPainter>

#include <algorithm>

namespace ciphendo::gui {

namespace {

using ciphers::Cipher;

// Rows of the grid shown at least, around the step's row, when the text has them; a taller
// board shows more.
constexpr std::size_t kGridRows = 12;

// Draws one step of a cipher trace as a picture of square cells. setTrace and setStep only store a
// pointer and an index and ask for a repaint; paintEvent then picks the painters for the trace's
// cipher. Columnar gets the grid alone, the other ciphers an alphabet picture or tabula recta with
// the strip below it. All painters take their square size from cell(), so its row and column
// counts must cover what they draw. They index the steps with m_step unchecked, so the step must
// lie within the trace.
bool tabula(Cipher c) {
    return c == Cipher::Vigenere || c == Cipher::Autokey;
}

// The space around the picture, a quarter of a cell.
int margin(int cell) {
    return cell / 4;
}

} // namespace

WorkingBoard::WorkingBoard(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("workingBoard"));
    setAccessibleName(tr("Working"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Keeps the pointer, not a copy, so the trace must outlive its use here. The step goes back to 0
// because an old index could lie past the end of a shorter trace, and the geometry is updated
// because sizeHint depends on the cipher.
void WorkingBoard::setTrace(const ciphers::CipherTrace* trace) {
    m_trace = trace;
    m_step = 0;
    updateGeometry();
    update();
}

void WorkingBoard::setStep(int step) {
    m_step = step;
    update();
}

int WorkingBoard::cellSize() const {
    return cellFor(size());
}

int WorkingBoard::letterPixelSize() const {
    return workingLetterPixelSize(cellSize());
}

// The largest cell whose picture fits the room, up to twice the natural size; the smallest
// readable one where even that does not fit (the board's minimum size asks for that room).
// A grid shows whole where it can, at any readable size, before it shows fewer rows larger.
int WorkingBoard::cellFor(QSize room) const {
    const auto fits = [room](QSize need) {
        return need.width() <= room.width() && need.height() <= room.height();
    };
    const WorkingCells cells = workingCells(font());
    const int least = cells.least;
    const int most = cells.most;
    if (m_trace != nullptr && m_trace->cipher == Cipher::Columnar && m_trace->grid)
        for (int cell = most; cell >= least; --cell)
            if (fits(gridSize(cell, m_trace->grid->height)))
                return cell;
    for (int cell = most; cell > least; --cell)
        if (fits(pictureSize(cell)))
            return cell;
    return least;
}

QSize WorkingBoard::gridSize(int cell, std::size_t rows) const {
    const int m = margin(cell);
    const int columns = std::max<int>(1, static_cast<int>(m_trace->grid->keyLetters.size()));
    return {2 * m + columns * cell, 2 * m + (2 + static_cast<int>(rows)) * cell};
}

// The picture at this cell size: the two alphabets, the tabula, or the grid with its least
// rows.
QSize WorkingBoard::pictureSize(int cell) const {
    return pictureSize(cell, m_trace != nullptr ? m_trace->cipher : Cipher::Caesar);
}

QSize WorkingBoard::pictureSize(int cell, ciphers::Cipher cipher) const {
    const int m = margin(cell);
    if (cipher == Cipher::Columnar) {
        if (m_trace == nullptr || !m_trace->grid)
            return {2 * m + cell, 2 * m + cell};
        return gridSize(cell, std::min(m_trace->grid->height, kGridRows));
    }
    if (tabula(cipher))
        return {2 * m + 27 * cell, 2 * m + 27 * cell};
    return {2 * m + 26 * cell, 2 * m + 2 * cell};
}

QSize WorkingBoard::sizeHint() const {
    return pictureSize(workingCells(font()).natural);
}

QSize WorkingBoard::largestSizeHint() const {
    return pictureSize(workingCells(font()).natural, Cipher::Vigenere);
}

int WorkingBoard::fittingHeight(QSize room) const {
    const int cell = cellFor(room);
    const int height = pictureSize(cell).height();
    // The grid shows as many more of its rows as the room holds.
    if (m_trace != nullptr && m_trace->cipher == Cipher::Columnar && m_trace->grid)
        return std::max(height,
                        std::min(gridSize(cell, m_trace->grid->height).height(), room.height()));
    return height;
}

QSize WorkingBoard::minimumSizeHint() const {
    return pictureSize(workingCells(font()).least);
}

std::size_t WorkingBoard::gridCurrentCell() const {
    const ciphers::TraceGrid& g = *m_trace->grid;
    const ciphers::TraceStep& s = m_trace->steps[static_cast<std::size_t>(m_step)];
    if (m_trace->decrypt || s.outputIndex >= g.columnCells.size())
        return s.outputIndex;
    return g.columnCells[s.outputIndex];
}

std::size_t WorkingBoard::gridRowsShown(int cell) const {
    const std::size_t height = m_trace->grid->height;
    const int room = (this->height() - 2 * margin(cell)) / cell - 2;
    return std::min(
        height, std::max(std::min(height, kGridRows), static_cast<std::size_t>(std::max(0, room))));
}

// The first row shown, so that the step's row stands in the middle where the grid allows.
std::size_t WorkingBoard::gridFirstRow(int cell) const {
    const std::size_t height = m_trace->grid->height;
    const std::size_t rows = gridRowsShown(cell);
    const std::size_t row = gridCurrentCell() / m_trace->grid->keyLetters.size();
    return row >= rows / 2 ? std::min(row - rows / 2, height - rows) : 0;
}

QRect WorkingBoard::currentCellRect() const {
    if (m_trace == nullptr || m_trace->refusal || m_trace->steps.empty())
        return {};
    const int c = cellSize();
    const int m = margin(c);
    const ciphers::TraceStep& s = m_trace->steps[static_cast<std::size_t>(m_step)];
    if (m_trace->cipher == Cipher::Columnar) {
        if (!m_trace->grid)
            return {};
        const std::size_t w = m_trace->grid->keyLetters.size();
        const std::size_t current = gridCurrentCell();
        const int row = static_cast<int>(current / w - gridFirstRow(c));
        return {m + static_cast<int>(current % w) * c, m + (2 + row) * c, c, c};
    }
    const char16_t plainLetter = m_trace->decrypt ? s.output : s.input;
    const int column = text::isLetter(plainLetter) ? text::letterIndex(plainLetter) : -1;
    if (tabula(m_trace->cipher))
        return {m + (1 + column) * c, m + (1 + text::letterIndex(s.keyLetter)) * c, c, c};
    if (column >= 0)
        return {m + column * c, m, c, 2 * c};
    return {};
}

void WorkingBoard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    if (m_trace == nullptr || m_trace->refusal || m_trace->steps.empty())
        return;
    const int top = margin(cellSize());
    if (m_trace->cipher == Cipher::Columnar) {
        paintGrid(p, top);
        return;
    }
    if (tabula(m_trace->cipher))
        paintTabula(p, top);
    else
        paintAlphabets(p, top);
}

// The plain alphabet over the cipher alphabet, the step's pair highlighted. For substitution
// the letters the text uses are marked.
void WorkingBoard::paintAlphabets(QPainter& p, int top) const {
    const int c = cellSize();
    const int left = margin(c);
    const ciphers::TraceStep& s = m_trace->steps[static_cast<std::size_t>(m_step)];
    const char16_t plainLetter = m_trace->decrypt ? s.output : s.input;
    const int current = text::isLetter(plainLetter) ? text::letterIndex(plainLetter) : -1;
    bool used[26] = {};
    if (m_trace->cipher == Cipher::Substitution)
        for (const ciphers::TraceStep& t : m_trace->steps) {
            const char16_t l = m_trace->decrypt ? t.output : t.input;
            if (text::isLetter(l))
                used[text::letterIndex(l)] = true;
        }
    const int shift = m_trace->cipher == Cipher::Caesar ? text::letterIndex(s.keyLetter) : 0;
    for (int i = 0; i < 26; ++i) {
        const QRect upper(left + i * c, top, c, c);
        const QRect lower(left + i * c, top + c, c, c);
        const QChar cipherLetter = m_trace->cipher == Cipher::Substitution
                                       ? QChar(m_trace->substitution[static_cast<std::size_t>(i)])
                                       : QChar(text::upperLetter((i + shift) % 26));
        paintCell(p, upper, QChar(text::upperLetter(i)), i == current, used[i]);
        paintCell(p, lower, cipherLetter, i == current, used[i]);
    }
}

// The tabula recta: row of the key letter, column of the plain letter, their meeting cell.
void WorkingBoard::paintTabula(QPainter& p, int top) const {
    const int c = cellSize();
    const int left = margin(c);
    const ciphers::TraceStep& s = m_trace->steps[static_cast<std::size_t>(m_step)];
    const char16_t plainLetter = m_trace->decrypt ? s.output : s.input;
    const int row = text::letterIndex(s.keyLetter);
    const int column = text::isLetter(plainLetter) ? text::letterIndex(plainLetter) : -1;
    for (int i = 0; i < 26; ++i) {
        paintCell(p, QRect(left + c + i * c, top, c, c), QChar(text::upperLetter(i)), i == column,
                  true);
        paintCell(p, QRect(left, top + c + i * c, c, c), QChar(text::upperLetter(i)), i == row,
                  true);
    }
    for (int r = 0; r < 26; ++r)
        for (int i = 0; i < 26; ++i) {
            const bool meet = r == row && i == column;
            paintCell(p, QRect(left + c + i * c, top + c + r * c, c, c),
                      QChar(text::upperLetter((r + i) % 26)), meet, r == row || i == column);
        }
}

// The grid under the key letters and their read-out ranks, as many rows around the step's
// as the board holds; padding cells in italics.
void WorkingBoard::paintGrid(QPainter& p, int top) const {
    if (!m_trace->grid)
        return;
    const ciphers::TraceGrid& g = *m_trace->grid;
    const int c = cellSize();
    const int left = margin(c);
    const std::size_t w = g.keyLetters.size();
    const std::size_t current = gridCurrentCell();
    std::vector<std::size_t> rank(w);
    for (std::size_t r = 0; r < w; ++r)
        rank[g.order[r]] = r;
    const std::size_t firstRow = gridFirstRow(c);
    const std::size_t rows = gridRowsShown(c);
    for (std::size_t col = 0; col < w; ++col) {
        const int x = left + static_cast<int>(col) * c;
        const bool here = col == current % w;
        paintCell(p, QRect(x, top, c, c), QChar(g.keyLetters[col]), here, true);
        paintCell(p, QRect(x, top + c, c, c), QString::number(rank[col] + 1), here, false);
        for (std::size_t r = 0; r < rows; ++r) {
            const std::size_t cellIndex = (firstRow + r) * w + col;
            const bool padding =
                m_trace->decrypt ? cellIndex < m_trace->steps.size() &&
                                       m_trace->steps[cellIndex].inputIndex == ciphers::kNoPosition
                                 : cellIndex >= g.textCells;
            paintCell(p, QRect(x, top + (2 + static_cast<int>(r)) * c, c, c),
                      QChar(g.cells[cellIndex]), cellIndex == current, false, padding);
        }
    }
}

} // namespace ciphendo::gui
