// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/analysis/candidates_dialog.h"

#include "core/breaking/word_pattern_text.h"
#include "platform/qt_text.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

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

// A key too long for its column keeps its first and last letters in view, which tell two
// long keys apart better than their starts alone; the whole key is in the tool tip and is
// what a screen reader reads.
class MiddleElidingDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->textElideMode = Qt::ElideMiddle;
    }
};
} // namespace

CandidatesDialog::CandidatesDialog(const QString& cipherName,
                                   const std::vector<breaking::Candidate>& candidates,
                                   const QString& doubt, QWidget* parent)
    : QDialog(parent), m_candidates(candidates) {
    setObjectName(QStringLiteral("dlgCandidates"));
    setWindowTitle(tr("Break %1").arg(cipherName));
    auto* layout = new QVBoxLayout(this);

    // A solver always finds a best key; when not even that reads as language the student
    // should hear it before choosing, and be pointed at the question to ask instead.
    if (!doubt.isEmpty()) {
        auto* doubtRow = new QHBoxLayout;
        auto* doubtLabel = new QLabel(doubt, this);
        doubtLabel->setObjectName(QStringLiteral("labelDoubt"));
        doubtLabel->setWordWrap(true);
        doubtLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
        doubtRow->addWidget(doubtLabel, 1);
        auto* whichCipher = new QPushButton(tr("W&hich cipher?"), this);
        whichCipher->setObjectName(QStringLiteral("buttonWhichCipher"));
        whichCipher->setAccessibleName(tr("Which cipher?"));
        whichCipher->setAccessibleDescription(
            tr("Closes the list and ranks which cipher the text most likely is"));
        whichCipher->setAutoDefault(false);
        doubtRow->addWidget(whichCipher, 0, Qt::AlignTop);
        layout->addLayout(doubtRow);
        connect(whichCipher, &QPushButton::clicked, this, [this] {
            m_whichCipher = true;
            reject();
        });
    }

    auto* label = new QLabel(tr("Choose a key to decrypt with:"), this);
    layout->addWidget(label);
    m_table = new QTableWidget(static_cast<int>(candidates.size()), 3, this);
    m_table->setObjectName(QStringLiteral("tableCandidates"));
    m_table->setAccessibleName(tr("Candidates"));
    if (!doubt.isEmpty())
        m_table->setAccessibleDescription(doubt);
    label->setBuddy(m_table);
    m_table->setHorizontalHeaderLabels({tr("Key"), tr("Score"), tr("Plain text")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setItemDelegateForColumn(0, new MiddleElidingDelegate(m_table));
    // One line a candidate: more of them in view, each plain text cut at the column's end.
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const auto row = static_cast<int>(i);
        const QString key = platform::toQString(candidates[i].key);
        auto* keyItem = new QTableWidgetItem(key);
        keyItem->setToolTip(key);
        keyItem->setData(Qt::AccessibleTextRole, key);
        m_table->setItem(row, 0, keyItem);
        m_table->setItem(row, 1,
                         new QTableWidgetItem(QString::number(candidates[i].score, 'f', 3)));
    }
    showPlainTexts();
    m_table->resizeColumnsToContents();
    // A substitution alphabet shows whole; a longer key (a Vigenère key found for a text of
    // another cipher runs to dozens of letters) is cut in the middle, so that the plain text,
    // which tells whether a key is right, stays in view.
    const int keyRoom =
        m_table->fontMetrics().horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")) +
        m_table->fontMetrics().averageCharWidth() * 3;
    m_table->setColumnWidth(0, std::min(m_table->columnWidth(0), keyRoom));
    if (!candidates.empty())
        m_table->selectRow(0);
    layout->addWidget(m_table, 1);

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
    // The list has the focus first, as without the doubt: the arrow keys choose a key.
    m_table->setFocus();
    fitToScreen();
}

// Wide enough for a good part of the plain text, but never wider or taller than the screen
// it opens on, with room for the window's frame.
void CandidatesDialog::fitToScreen() {
    QSize wanted(fontMetrics().averageCharWidth() * 110, fontMetrics().height() * 26);
    wanted = wanted.expandedTo(minimumSizeHint());
    if (const QScreen* shown = parentWidget() != nullptr ? parentWidget()->screen() : screen()) {
        constexpr int kFrame = 48;
        const QSize room = shown->availableGeometry().size() - QSize(kFrame / 3, kFrame);
        wanted = wanted.boundedTo(room);
    }
    resize(wanted);
}

bool CandidatesDialog::wordBreaks() const {
    return m_wordBreaks->isChecked();
}

void CandidatesDialog::showPlainTexts() {
    const bool spaced = m_wordBreaks && m_wordBreaks->isChecked();
    for (std::size_t i = 0; i < m_candidates.size(); ++i) {
        const breaking::Candidate& c = m_candidates[i];
        const std::u16string shown = spaced ? breaking::spacedPlainText(c) : c.plainText;
        m_table->setItem(static_cast<int>(i), 2, new QTableWidgetItem(firstLine(shown)));
    }
}

} // namespace ciphendo::gui
