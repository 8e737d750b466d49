// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/analysis/chart_figures.h"

#include <QWidget>

#include <array>

class QLabel;

namespace ciphendo::gui {

class DialogUnits;

// The strip under the manual-substitution board's boxes: each cipher letter's count and
// share of the cipher text, placed under its box, and the reference language's letters by
// share, so the student can match the most frequent cipher letters with the language's.
class BoardLetterShares final : public QWidget {
    Q_OBJECT

public:
    // Laid out in the board's dialog units: a cell every 21 units, as the boxes stand.
    explicit BoardLetterShares(const DialogUnits& du, QWidget* parent = nullptr);

    void showFigures(const analysis::FrequencyFigures& figures);
    const analysis::FrequencyFigures& figures() const { return m_figures; }

private:
    analysis::FrequencyFigures m_figures;
    std::array<QLabel*, 26> m_cells{};
    QLabel* m_reference = nullptr;
};

} // namespace ciphendo::gui
