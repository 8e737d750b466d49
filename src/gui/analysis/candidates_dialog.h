// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/breaking/solve_result.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QTableWidget;

namespace ciphendo::gui {

// The candidates a solver found, best first: key, score and the first line of the plain
// text, exact or with word breaks. `doubt`, when not empty, says above the list that none
// of them reads as language and offers "Which cipher?" instead. The chosen row is read back
// after exec() (-1 when none was chosen), whether its plain text was wanted with word
// breaks, and whether "Which cipher?" was pressed.
class CandidatesDialog final : public QDialog {
    Q_OBJECT

public:
    CandidatesDialog(const QString& cipherName, const std::vector<breaking::Candidate>& candidates,
                     const QString& doubt = {}, QWidget* parent = nullptr);

    int chosen() const { return m_chosen; }
    bool wordBreaks() const;
    bool whichCipherChosen() const { return m_whichCipher; }

private:
    void showPlainTexts();
    void fitToScreen();

    std::vector<breaking::Candidate> m_candidates;
    QTableWidget* m_table = nullptr;
    QCheckBox* m_wordBreaks = nullptr;
    int m_chosen = -1;
    bool m_whichCipher = false;
};

} // namespace ciphendo::gui
