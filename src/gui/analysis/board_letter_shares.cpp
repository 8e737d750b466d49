// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/analysis/board_letter_shares.h"

#include "gui/analysis/language_name.h"

#include <QLabel>

#include <algorithm>
#include <numeric>

namespace ciphendo::gui {

// Shrinks the labels it is given once, then rewrites their texts from each new set of figures. The
// constructor keeps the label pointers, which must still be valid whenever showFigures runs. That
// method stores a copy of the figures, fills the cells in letter order and lists the reference
// letters by falling share.
BoardLetterShares::BoardLetterShares(const std::array<QLabel*, 26>& cells, QLabel* reference,
                                     QObject* parent)
    : QObject(parent), m_cells(cells), m_reference(reference) {
    setObjectName(QStringLiteral("boardLetterShares"));
    // Cells and reference line take one size from the reference label: 10 points become 8.5.
    QFont small = m_reference->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    for (QLabel* cell : m_cells) {
        cell->setFont(small);
        // The boxes decide the columns' widths; a share shows as far as its column allows.
        cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    m_reference->setFont(small);
    m_reference->setWordWrap(true);
    // The long line wraps within the width it gets instead of widening the layout.
    m_reference->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void BoardLetterShares::showFigures(const analysis::FrequencyFigures& figures) {
    m_figures = figures;
    for (std::size_t i = 0; i < 26; ++i) {
        // The final percent sign has no digit after it, so arg() keeps it as text.
        m_cells[i]->setText(QStringLiteral("%1\n%2%")
                                .arg(figures.counts[i])
                                .arg(figures.sharePercent[i], 0, 'f', 1));
        m_cells[i]->setAccessibleName(tr("%1: %2 times, %3 percent")
                                          .arg(QChar(u'A' + static_cast<int>(i)))
                                          .arg(figures.counts[i])
                                          .arg(figures.sharePercent[i], 0, 'f', 1));
    }
    std::array<int, 26> order{};
    std::iota(order.begin(), order.end(), 0);
    // Sorting indices keeps each share with its letter: a 8.2, b 1.5, c 2.8 gives a, c, b. Equal
    // shares stay alphabetical.
    std::stable_sort(order.begin(), order.end(), [&figures](int a, int b) {
        return figures.referencePercent[static_cast<std::size_t>(a)] >
               figures.referencePercent[static_cast<std::size_t>(b)];
    });
    QStringList shares;
    for (int letter : order)
        shares << QStringLiteral("%1 %2")
                      .arg(QChar(u'a' + letter))
                      .arg(figures.referencePercent[static_cast<std::size_t>(letter)], 0, 'f', 1);
    m_reference->setText(
        tr("%1: %2").arg(languageName(figures.language), shares.join(QStringLiteral("  "))));
    m_reference->setAccessibleName(m_reference->text());
}

} // namespace ciphendo::gui
