// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/workbench/working_strip.h"

#include "gui/workbench/working_cell.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace ciphendo::gui {

namespace {

using ciphers::Cipher;

// Steps kept in view on either side of the current one as the working steps on.
constexpr int kContext = 2;
// The strip's cells are as wide as those of an alphabet or tabula of this many columns
// filling the same width, so that the two read at one size.
constexpr int kColumns = 27;

int margin(int cell) {
    return cell / 4;
}

} // namespace

WorkingStrip::WorkingStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("workingStrip"));
    setAccessibleName(tr("Text, key and result"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_cell = workingCells(font()).natural;
}

void WorkingStrip::setTrace(const ciphers::CipherTrace* trace) {
    m_trace = trace;
    m_step = 0;
    m_first = 0;
    setVisible(rows() > 0);
    updateGeometry();
    update();
}

void WorkingStrip::setStep(int step) {
    const int previous = m_step;
    m_step = step;
    follow(previous);
    update();
}

// The text and the result, with the key stream between them where the cipher has one.
int WorkingStrip::rows() const {
    if (m_trace == nullptr || m_trace->cipher == Cipher::Columnar)
        return 0;
    return m_trace->cipher == Cipher::Substitution ? 2 : 3;
}

int WorkingStrip::cellForWidth(int width) const {
    const WorkingCells cells = workingCells(font());
    for (int cell = cells.most; cell > cells.least; --cell)
        if (2 * margin(cell) + kColumns * cell <= width)
            return cell;
    return cells.least;
}

int WorkingStrip::letterPixelSize() const {
    return workingLetterPixelSize(m_cell);
}

int WorkingStrip::letters() const {
    return rows() == 0 ? 0 : std::max(1, (width() - 2 * margin(m_cell)) / m_cell);
}

// The strip moves only when the current step comes within a few steps of its edge, and then
// just enough to keep them in view, so that stepping on reads along a still line; a jump
// elsewhere puts the step in the middle.
void WorkingStrip::follow(int previous) {
    const int count = letters();
    if (count == 0)
        return;
    const int context = std::min(kContext, (count - 1) / 2);
    const int lowest = m_first + context;
    const int highest = m_first + count - 1 - context;
    if (m_step < lowest || m_step > highest) {
        if (std::abs(m_step - previous) > 1 || m_step < m_first || m_step >= m_first + count)
            m_first = m_step - count / 2;
        else if (m_step < lowest)
            m_first = m_step - context;
        else
            m_first = m_step - count + 1 + context;
    }
    const int steps = static_cast<int>(m_trace->steps.size());
    m_first = std::clamp(m_first, 0, std::max(0, steps - count));
}

void WorkingStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int cell = cellForWidth(width());
    if (cell != m_cell) {
        m_cell = cell;
        // Its height follows its width only, so the layout settles at once.
        updateGeometry();
    }
    follow(m_step);
}

QSize WorkingStrip::sizeHint() const {
    const int natural = workingCells(font()).natural;
    return {2 * margin(natural) + kColumns * natural, rows() * m_cell + 2 * margin(m_cell)};
}

QSize WorkingStrip::minimumSizeHint() const {
    const int least = workingCells(font()).least;
    return {2 * margin(least) + 5 * least, rows() * m_cell + 2 * margin(m_cell)};
}

void WorkingStrip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    if (m_trace == nullptr || m_trace->refusal || rows() == 0)
        return;
    const int c = m_cell;
    const int left = margin(c);
    const int top = margin(c);
    const int last = std::min(static_cast<int>(m_trace->steps.size()), m_first + letters());
    for (int i = m_first; i < last; ++i) {
        const ciphers::TraceStep& s = m_trace->steps[static_cast<std::size_t>(i)];
        const int x = left + (i - m_first) * c;
        const bool here = i == m_step;
        paintWorkingCell(p, *this, QRect(x, top, c, c), QString(QChar(s.input)), here, false);
        if (rows() == 3 && s.keyLetter != 0)
            paintWorkingCell(p, *this, QRect(x, top + c, c, c), QString(QChar(s.keyLetter)), here,
                             true);
        paintWorkingCell(p, *this, QRect(x, top + (rows() - 1) * c, c, c), QString(QChar(s.output)),
                         here, false);
    }
}

} // namespace ciphendo::gui
