// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/analysis/candidates_dialog.h"

#include "core/language/word_breaks.h"
#include "platform/qt_text.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ciphendo::gui {

namespace {
// The first line of the plain text, cut short: the table shows where a candidate starts.
QString firstLine(const std::u16string& plain) {
    QString line = platform::toQString(plain).section(u'\n', 0, 0);
    constexpr qsizetype kShown = 80;
    if (line.size() > kShown)
        line = line.left(kShown) + QChar(0x2026);
    return line;
}
} // namespace

CandidatesDialog::CandidatesDialog(const QString& cipherName,
                                   const std::vector<breaking::Candidate>& candidates,
                                   QWidget* parent)
    : QDialog(parent), m_candidates(candidates) {
    setObjectName(QStringLiteral("dlgCandidates"));
    setWindowTitle(tr("Break %1").arg(cipherName));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("Choose a key to decrypt with:"), this);
    layout->addWidget(label);
    m_table = new QTableWidget(static_cast<int>(candidates.size()), 3, this);
    m_table->setObjectName(QStringLiteral("tableCandidates"));
    m_table->setAccessibleName(tr("Candidates"));
    label->setBuddy(m_table);
    m_table->setHorizontalHeaderLabels({tr("Key"), tr("Score"), tr("Plain text")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const auto row = static_cast<int>(i);
        m_table->setItem(row, 0, new QTableWidgetItem(platform::toQString(candidates[i].key)));
        m_table->setItem(row, 1,
                         new QTableWidgetItem(QString::number(candidates[i].score, 'f', 3)));
    }
    showPlainTexts();
    m_table->resizeColumnsToContents();
    if (!candidates.empty())
        m_table->selectRow(0);
    layout->addWidget(m_table);

    // A letters-only decryption is hard to read; its words can be shown apart, and the
    // choice carries over to the plain text box. The exact decryption stays the default.
    m_wordBreaks = new QCheckBox(tr("Show &word breaks"), this);
    m_wordBreaks->setObjectName(QStringLiteral("checkWordBreaks"));
    m_wordBreaks->setAccessibleName(tr("Show word breaks"));
    layout->addWidget(m_wordBreaks);
    connect(m_wordBreaks, &QCheckBox::toggled, this, &CandidatesDialog::showPlainTexts);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Decrypt"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("buttonOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("buttonCancel"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    connect(this, &QDialog::accepted, this, [this] { m_chosen = m_table->currentRow(); });
    resize(fontMetrics().averageCharWidth() * 100, fontMetrics().height() * 20);
}

bool CandidatesDialog::wordBreaks() const {
    return m_wordBreaks->isChecked();
}

void CandidatesDialog::showPlainTexts() {
    const bool spaced = m_wordBreaks && m_wordBreaks->isChecked();
    for (std::size_t i = 0; i < m_candidates.size(); ++i) {
        const breaking::Candidate& c = m_candidates[i];
        const std::u16string shown =
            spaced && c.language ? language::spacedWords(c.plainText, *c.language) : c.plainText;
        m_table->setItem(static_cast<int>(i), 2, new QTableWidgetItem(firstLine(shown)));
    }
}

} // namespace ciphendo::gui
