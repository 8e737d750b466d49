// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/breaking/solve_result.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QTableWidget;

namespace ciphendo::gui {

// The candidates a solver found, best first: key, score and the first line of the plain
// text, exact or with word breaks. The chosen row is read back after exec() (-1 when none
// was chosen), and whether its plain text was wanted with word breaks.
class CandidatesDialog final : public QDialog {
    Q_OBJECT

public:
    CandidatesDialog(const QString& cipherName, const std::vector<breaking::Candidate>& candidates,
                     QWidget* parent = nullptr);

    int chosen() const { return m_chosen; }
    bool wordBreaks() const;

private:
    void showPlainTexts();

    std::vector<breaking::Candidate> m_candidates;
    QTableWidget* m_table = nullptr;
    QCheckBox* m_wordBreaks = nullptr;
    int m_chosen = -1;
};

} // namespace ciphendo::gui
