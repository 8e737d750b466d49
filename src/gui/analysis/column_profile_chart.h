// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/analysis/chart_figures.h"

#include <QWidget>

namespace ciphendo::gui {

// A small chart of one key position of a Vigenère cipher text: its letters' shares, shifted
// back by the best shift, as bars against the language's shares as marks. When the shift
// is right the bars follow the marks. Painted in the widget's palette.
class ColumnProfileChart final : public QWidget {
    Q_OBJECT

public:
    ColumnProfileChart(std::size_t position, const analysis::VigenereColumnFigures& column,
                       const std::array<double, 26>& referencePercent, QWidget* parent = nullptr);

    const analysis::VigenereColumnFigures& figures() const { return m_column; }
    // The share in percent of each plain letter A-Z under the best shift.
    const std::array<double, 26>& shiftedPercent() const { return m_shifted; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::size_t m_position;
    analysis::VigenereColumnFigures m_column;
    std::array<double, 26> m_reference;
    std::array<double, 26> m_shifted{};
};

} // namespace ciphendo::gui
