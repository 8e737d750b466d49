// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/workbench/working_board.h"

#include "core/text/text.h"

#include <QPainter>

#include <algorithm>

namespace ciphendo::gui {

namespace {

using ciphers::Cipher;

// Rows of the grid shown at most, around the step's row.
constexpr int kGridRows = 12;
// Steps of the strip on each side of the current one.
constexpr int kStripSide = 10;

// Draws one step of a cipher trace as a picture of square cells. setTrace and setStep only store a
// pointer and an index and ask for a repaint; paintEvent then picks the painters for the trace's
// cipher. Columnar gets the grid alone, the other ciphers an alphabet picture or tabula recta with
// the strip below it. All painters take their square size from cell(), so its row and column
// counts must cover what they draw. They index the steps with m_step unchecked, so the step must
// lie within the trace.
bool tabula(Cipher c) {
    return c == Cipher::Vigenere || c == Cipher::Autokey;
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

// The cell that lets the whole picture fit the board, between a readable minimum and a
// comfortable size for the font.
int WorkingBoard::cell() const {
    const int natural = fontMetrics().height() + 4;
    // Room for 26 letters with a margin cell on each side. The rows hold half a cell of margin,
    // two alphabets, a gap row and the three strip rows, 6.5 in all.
    int columns = 28;
    int rows = 8;
    if (m_trace != nullptr && m_trace->cipher == Cipher::Columnar && m_trace->grid) {
        // At least one column, since the width is divided by this number below.
        columns = std::max<int>(1, static_cast<int>(m_trace->grid->keyLetters.size()));
        // Two heading rows and at most kGridRows of cells, with one row over for the margins.
        rows = 3 + static_cast<int>(std::min<std::size_t>(m_trace->grid->height, kGridRows));
    } else if (m_trace != nullptr && tabula(m_trace->cipher)) {
        // Half a cell of margin, 27 table rows, half a cell of gap and three strip rows make 31.
        rows = 32;
    }
    const int fit = std::min(width() / columns, height() / rows);
    // With a font height of 16 the cell stays between 12 and 40 pixels: a board of 560 by 200 and
    // 28 by 8 cells gives min(20, 25) = 20. Where the lower bound wins, the picture can be larger
    // than the board and is cut at its edge.
    return std::clamp(fit, fontMetrics().height() / 2 + 4, 2 * natural);
}

QSize WorkingBoard::sizeHint() const {
    const int c = fontMetrics().height() + 4;
    return {28 * c,
            (m_trace != nullptr && tabula(m_trace->cipher) ? 27 : kGridRows + 2) * c + 4 * c};
}

// Uses the same smallest cell as the lower bound in cell(), so the two should change together.
QSize WorkingBoard::minimumSizeHint() const {
    const int c = fontMetrics().height() / 2 + 4;
    return {28 * c, 12 * c};
}

// The current step wins over the other states for fill and text colour, but a dim cell stays
// italic even when it is current.
void WorkingBoard::paintCell(QPainter& p, const QRect& r, const QString& c, bool current,
                             bool marked, bool dim) const {
    const QPalette& pal = palette();
    if (current)
        p.fillRect(r, pal.color(QPalette::Highlight));
    else if (marked)
        p.fillRect(r, pal.color(QPalette::AlternateBase));
    p.setPen(pal.color(QPalette::Mid));
    // An outline drawn with a pen reaches one pixel past the rectangle's width and height, so it
    // is drawn one smaller to stay inside the cell.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    QColor text = pal.color(current ? QPalette::HighlightedText : QPalette::Text);
    if (dim && !current)
        text = pal.color(QPalette::PlaceholderText);
    p.setPen(text);
    QFont f = font();
    f.setPixelSize(std::max(6, r.height() * 2 / 3));
    f.setBold(marked || current);
    f.setItalic(dim);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, c == QStringLiteral("\n") ? QStringLiteral("↵") : c);
}

void WorkingBoard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    // Past this point the painters may read steps[m_step], which an empty trace does not have.
    if (m_trace == nullptr || m_trace->refusal || m_trace->steps.empty())
        return;
    const int top = cell() / 2;
    if (m_trace->cipher == Cipher::Columnar) {
        paintGrid(p, top);
        return;
    }
    int below = top;
    if (tabula(m_trace->cipher)) {
        paintTabula(p, top);
        below = top + 27 * cell() + cell() / 2;
    } else {
        paintAlphabets(p, top);
        below = top + 3 * cell();
    }
    paintStrip(p, below);
}

// The plain alphabet over the cipher alphabet, the step's pair highlighted. For substitution
// the letters the text uses are marked.
void WorkingBoard::paintAlphabets(QPainter& p, int top) const {
    const int c = cell();
    const ciphers::TraceStep& s = m_trace->steps[static_cast<std::size_t>(m_step)];
    // The upper row is always plain text, which is the output when decrypting and the input when
    // encrypting.
    const char16_t plainLetter = m_trace->decrypt ? s.output : s.input;
    // -1 matches no column, so a step on a blank or a line break highlights nothing.
    const int current = text::isLetter(plainLetter) ? text::letterIndex(plainLetter) : -1;
    bool used[26] = {};
    if (m_trace->cipher == Cipher::Substitution)
        for (const ciphers::TraceStep& t : m_trace->steps) {
            const char16_t l = m_trace->decrypt ? t.output : t.input;
            if (text::isLetter(l))
                used[text::letterIndex(l)] = true;
        }
    // A key letter D gives shift 3: D stands under A, and C under Z because (25 + 3) % 26 = 2.
    const int shift = m_trace->cipher == Cipher::Caesar ? text::letterIndex(s.keyLetter) : 0;
    for (int i = 0; i < 26; ++i) {
        const QRect upper(c + i * c, top, c, c);
        const QRect lower(c + i * c, top + c, c, c);
        const QChar cipherLetter = m_trace->cipher == Cipher::Substitution
                                       ? QChar(m_trace->substitution[static_cast<std::size_t>(i)])
                                       : QChar(text::upperLetter((i + shift) % 26));
        paintCell(p, upper, QChar(text::upperLetter(i)), i == current, used[i]);
        paintCell(p, lower, cipherLetter, i == current, used[i]);
    }
}

// The tabula recta: row of the key letter, column of the plain letter, their meeting cell.
void WorkingBoard::paintTabula(QPainter& p, int top) const {
    const int c = cell();
    const ciphers::TraceStep& s = m_trace->steps[static_cast<std::size_t>(m_step)];
    const char16_t plainLetter = m_trace->decrypt ? s.output : s.input;
    const int row = text::letterIndex(s.keyLetter);
    // Without a plain letter the key's row is still marked, but no cell counts as the meeting one.
    const int column = text::isLetter(plainLetter) ? text::letterIndex(plainLetter) : -1;
    for (int i = 0; i < 26; ++i) {
        paintCell(p, QRect(c + i * c, top, c, c), QChar(text::upperLetter(i)), i == column, true);
        paintCell(p, QRect(0, top + c + i * c, c, c), QChar(text::upperLetter(i)), i == row, true);
    }
    for (int r = 0; r < 26; ++r)
        for (int i = 0; i < 26; ++i) {
            const bool meet = r == row && i == column;
            // Row r, column i holds letter (r + i) % 26: key E (4) and plain H (7) meet at 11, L.
            // Decryption highlights the same cell, as its plain letter is the step's output.
            paintCell(p, QRect(c + i * c, top + c + r * c, c, c),
                      QChar(text::upperLetter((r + i) % 26)), meet, r == row || i == column);
        }
}

// The grid under the key letters and their read-out ranks; padding cells in italics.
void WorkingBoard::paintGrid(QPainter& p, int top) const {
    if (!m_trace->grid)
        return;
    const ciphers::TraceGrid& g = *m_trace->grid;
    const int c = cell();
    const std::size_t w = g.keyLetters.size();
    const ciphers::TraceStep& s = m_trace->steps[static_cast<std::size_t>(m_step)];
    // Index of the step's cell, counted row by row. Decryption writes the text in that order, so
    // its output index is the cell already. Encryption reads whole columns: with height 3, width 4
    // and order[2] = 0, output 7 is row 7 % 3 = 1 of column order[7 / 3] = 0, cell 4.
    std::size_t current = s.outputIndex;
    if (!m_trace->decrypt)
        current = (s.outputIndex % g.height) * w + g.order[s.outputIndex / g.height];
    // The inverse of the read-out order: order {2, 0, 1} gives rank {1, 2, 0}, shown from 1 as 2,
    // 3, 1.
    std::vector<std::size_t> rank(w);
    for (std::size_t r = 0; r < w; ++r)
        rank[g.order[r]] = r;
    const std::size_t currentRow = current / w;
    // Keeps the current row in view, with six rows above it where possible. With 30 rows, row 20
    // starts the window at 14 and row 28 at 18, the last full window. The comparisons come before
    // the subtractions because these numbers are unsigned and would wrap below zero.
    const std::size_t firstRow =
        currentRow >= kGridRows / 2
            ? std::min(currentRow - kGridRows / 2, g.height > kGridRows ? g.height - kGridRows : 0)
            : 0;
    const std::size_t rows = std::min<std::size_t>(g.height - firstRow, kGridRows);
    for (std::size_t col = 0; col < w; ++col) {
        const int x = static_cast<int>(col) * c;
        const bool here = col == current % w;
        paintCell(p, QRect(x, top, c, c), QChar(g.keyLetters[col]), here, true);
        paintCell(p, QRect(x, top + c, c, c), QString::number(rank[col] + 1), here, false);
        for (std::size_t r = 0; r < rows; ++r) {
            const std::size_t cellIndex = (firstRow + r) * w + col;
            // Encryption has its padding after the text cells. Decryption finds it through the
            // step that wrote the cell, so cells beyond the last traced step are drawn as ordinary
            // ones.
            const bool padding =
                m_trace->decrypt ? cellIndex < m_trace->steps.size() &&
                                       m_trace->steps[cellIndex].inputIndex == ciphers::kNoPosition
                                 : cellIndex >= g.textCells;
            paintCell(p, QRect(x, top + (2 + static_cast<int>(r)) * c, c, c),
                      QChar(g.cells[cellIndex]), cellIndex == current, false, padding);
        }
    }
}

// The text, the key stream and the result around the step, one column a step.
void WorkingBoard::paintStrip(QPainter& p, int top) const {
    const int c = cell();
    const int count = static_cast<int>(m_trace->steps.size());
    // The window shrinks at the ends of the text instead of shifting: step 3 shows steps 0 to 13,
    // at most 21 columns elsewhere.
    const int first = std::max(0, m_step - kStripSide);
    const int last = std::min(count - 1, m_step + kStripSide);
    for (int i = first; i <= last; ++i) {
        const ciphers::TraceStep& s = m_trace->steps[static_cast<std::size_t>(i)];
        const int x = c + (i - first) * c;
        paintCell(p, QRect(x, top, c, c), QChar(s.input), i == m_step, false);
        if (s.keyLetter != 0 && m_trace->cipher != Cipher::Substitution)
            paintCell(p, QRect(x, top + c, c, c), QChar(s.keyLetter), i == m_step, true);
        paintCell(p, QRect(x, top + 2 * c, c, c), QChar(s.output), i == m_step, false);
    }
}

} // namespace ciphendo::gui
