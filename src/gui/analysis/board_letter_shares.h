// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/analysis/chart_figures.h"

#include <QObject>

#include <array>

class QLabel;

namespace ciphendo::gui {

// Fills the labels under the manual-substitution board's boxes: each cipher letter's count
// and share of the cipher text under its box, and the reference language's letters by share
// below them, so the student can match the most frequent cipher letters with the language's.
class BoardLetterShares final : public QObject {
    Q_OBJECT

public:
    BoardLetterShares(const std::array<QLabel*, 26>& cells, QLabel* reference, QObject* parent);

    void showFigures(const analysis::FrequencyFigures& figures);
    const analysis::FrequencyFigures& figures() const { return m_figures; }

private:
    analysis::FrequencyFigures m_figures;
    std::array<QLabel*, 26> m_cells;
    QLabel* m_reference;
};

} // namespace ciphendo::gui
