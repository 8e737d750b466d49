// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/analysis/board_letter_shares.h"

#include "gui/common/dialog_units.h"

#include <QLabel>

#include <algorithm>
#include <numeric>

namespace ciphendo::gui {

BoardLetterShares::BoardLetterShares(const DialogUnits& du, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("boardLetterShares"));
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    for (int i = 0; i < 26; ++i) {
        auto* cell = new QLabel(this);
        cell->setObjectName(QStringLiteral("labelShare") + QChar(u'A' + i));
        cell->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        cell->setFont(small);
        du.place(cell, 21 * i - 1, 0, 21, 16);
        m_cells[static_cast<std::size_t>(i)] = cell;
    }
    m_reference = new QLabel(this);
    m_reference->setObjectName(QStringLiteral("labelReferenceShares"));
    m_reference->setFont(small);
    du.place(m_reference, 0, 16, 545, 8);
}

void BoardLetterShares::showFigures(const analysis::FrequencyFigures& figures) {
    m_figures = figures;
    for (std::size_t i = 0; i < 26; ++i) {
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
    std::stable_sort(order.begin(), order.end(), [&figures](int a, int b) {
        return figures.referencePercent[static_cast<std::size_t>(a)] >
               figures.referencePercent[static_cast<std::size_t>(b)];
    });
    QStringList shares;
    for (int letter : order)
        shares << QStringLiteral("%1 %2")
                      .arg(QChar(u'a' + letter))
                      .arg(figures.referencePercent[static_cast<std::size_t>(letter)], 0, 'f', 1);
    const auto& name = figures.language->name();
    m_reference->setText(
        tr("%1: %2").arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                         shares.join(QStringLiteral("  "))));
    m_reference->setAccessibleName(m_reference->text());
}

} // namespace ciphendo::gui
