// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/analysis/dlg_manual.h"
#include "gui/common/control_descriptions.h"

#include "core/analysis/chart_figures.h"
#include "core/analysis/frequency.h"
#include "core/analysis/manual_board.h"
#include "core/analysis/manual_substitution.h"
#include "core/analysis/messages.h"
#include "core/breaking/substitution_solver.h"
#include "gui/analysis/board_letter_shares.h"
#include "gui/common/box_text_edit.h"
#include "gui/common/dialog_units.h"
#include "gui/common/job_runner.h"
#include "gui/common/message_box.h"
#include "gui/common/widget_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace ciphendo::gui {

namespace {

// The workbench's own kind of box, so that a long letters-only line stays quick to show.
BoxTextEdit* makePane(QWidget* parent, const char* name, const QString& accessibleName) {
    auto pane = new BoxTextEdit(parent);
    pane->setObjectName(QLatin1String(name));
    pane->setAccessibleName(accessibleName);
    pane->setReadOnly(true);
    // Read-only, but still reachable and scrollable from the keyboard; Tab moves on.
    pane->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    pane->setTabChangesFocus(true);
    pane->setUndoRedoEnabled(false);
    pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return pane;
}

QLabel* makeLabel(QWidget* parent, const QString& text, const QString& name) {
    auto label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

CDlgManual::CDlgManual(std::u16string_view cipherText, QWidget* parent)
    : QDialog(parent), m_cipherText(cipherText) {
    setObjectName(QStringLiteral("dlgManual"));
    setWindowTitle(QStringLiteral("Manual substitution decryption"));
    setFont(dialogFont());
    const DialogUnits du(font());
    // A fixed frame with caption and close box only.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(du.size(559, 354));

    // Created in tab order.
    auto cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("buttonCancel"));
    cancel->setAutoDefault(false);
    du.place(cancel, 502, 307, 50, 14);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    for (int i = 0; i < 26; ++i) {
        const QString letter(QChar(u'A' + i));
        auto box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("editMapping") + letter);
        box->setAccessibleName(letter);
        box->setProperty("controlId", kEditMappingA + i);
        du.place(box, 8 + 21 * i, 19, 19, 14);
        connect(box, &QLineEdit::textChanged, &m_rebuildTimer, qOverload<>(&QTimer::start));
        m_editMapping[std::size_t(i)] = box;
    }
    for (int i = 0; i < 26; ++i) {
        const QString letter(QChar(u'A' + i));
        auto label = makeLabel(this, letter, QStringLiteral("labelMapping") + letter);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setBuddy(m_editMapping[std::size_t(i)]);
        du.place(label, 10 + 21 * i, 7, 15, 8);
    }

    m_editCipher = makePane(this, "editCipher", QStringLiteral("Ciphertext"));
    m_editCipher->setProperty("controlId", int(kEditCipher));
    du.place(m_editCipher, 8, 57, 259, 243);
    m_editPlain = makePane(this, "editPlain", QStringLiteral("Plaintext"));
    m_editPlain->setProperty("controlId", int(kEditPlain));
    du.place(m_editPlain, 293, 57, 259, 243);

    auto cipherLabel =
        makeLabel(this, QStringLiteral("Ciphertext"), QStringLiteral("labelCiphertext"));
    cipherLabel->setBuddy(m_editCipher);
    du.place(cipherLabel, 8, 42, 49, 13);
    auto plainLabel =
        makeLabel(this, QStringLiteral("Plaintext"), QStringLiteral("labelPlaintext"));
    plainLabel->setBuddy(m_editPlain);
    du.place(plainLabel, 294, 42, 49, 13);

    auto ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("buttonOk"));
    ok->setDefault(true);
    du.place(ok, 445, 307, 50, 14);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Filling the plain pane of a long text takes far longer than a keystroke (the text has
    // to be laid out again), so changes that arrive while one is under way are rebuilt once,
    // on the next turn of the event loop, after the box itself has been repainted.
    m_rebuildTimer.setSingleShot(true);
    m_rebuildTimer.setInterval(0);
    connect(&m_rebuildTimer, &QTimer::timeout, this, &CDlgManual::OnMappingChanged);

    addBoardTools();
    describeControls(this);
    OnInitDialog();
}

void CDlgManual::OnInitDialog() {
    const QString text = toQString(m_cipherText);
    m_editCipher->setBoxText(text);
    m_editPlain->setBoxText(text);
    // The board works on the text as the pane holds it, so that what it shows on the left
    // is exactly what the guesses are put into on the right.
    m_cipherText = widgetText(m_editCipher).toStdU16String();
    m_plainText = m_cipherText;
    updateLetterShares();
}

void CDlgManual::OnMappingChanged() {
    std::array<std::u16string, 26> texts;
    analysis::MappingBoxes boxes;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = m_editMapping[i]->text().toStdU16String();
        boxes[i] = texts[i];
    }
    markDuplicateGuesses();
    std::u16string plain = analysis::manualSubstitution(m_cipherText, boxes);
    // Most keystrokes after the first in a box change nothing; laying out again the same
    // text would only cost time.
    if (plain == m_plainText)
        return;
    m_plainText = std::move(plain);
    // The lines stay the same, so the reader stays where they were reading.
    QScrollBar* scroll = m_editPlain->verticalScrollBar();
    const int position = scroll->value();
    m_editPlain->setBoxText(toQString(m_plainText));
    scroll->setValue(position);
}

void CDlgManual::releaseWhenHidden() {
    m_releaseWhenHidden = true;
    if (isHidden())
        deleteLater();
}

// OK, Cancel, Esc and the close box all end here; a minimised main window does not.
void CDlgManual::done(int result) {
    QDialog::done(result);
    if (m_releaseWhenHidden)
        deleteLater();
}

} // namespace ciphendo::gui

namespace ciphendo::gui {

void CDlgManual::addBoardTools() {
    const DialogUnits du(font());
    m_btnReload = new QPushButton(tr("Reload"), this);
    m_btnReload->setObjectName(QStringLiteral("buttonReload"));
    du.place(m_btnReload, 8, 307, 50, 14);
    m_btnSolveRest = new QPushButton(tr("Solve the rest"), this);
    m_btnSolveRest->setObjectName(QStringLiteral("buttonSolveRest"));
    du.place(m_btnSolveRest, 62, 307, 64, 14);
    m_btnUseAsKey = new QPushButton(tr("Use as key"), this);
    m_btnUseAsKey->setObjectName(QStringLiteral("buttonUseAsKey"));
    du.place(m_btnUseAsKey, 130, 307, 56, 14);
    for (QPushButton* button : {m_btnReload, m_btnSolveRest, m_btnUseAsKey})
        button->setAutoDefault(false);
    connect(m_btnReload, &QPushButton::clicked, this, &CDlgManual::reloadRequested);
    connect(m_btnSolveRest, &QPushButton::clicked, this, &CDlgManual::OnSolveRest);
    connect(m_btnUseAsKey, &QPushButton::clicked, this, [this] {
        std::array<std::u16string, 26> texts;
        analysis::MappingBoxes boxes;
        for (std::size_t i = 0; i < 26; ++i) {
            texts[i] = m_editMapping[i]->text().toStdU16String();
            boxes[i] = texts[i];
        }
        emit useAsKey(toQString(analysis::keyFromBoard(boxes)));
    });
    // Tab reaches them after the panes, before OK and Cancel.
    QWidget::setTabOrder(m_editPlain, m_btnReload);
    QWidget::setTabOrder(m_btnReload, m_btnSolveRest);
    QWidget::setTabOrder(m_btnSolveRest, m_btnUseAsKey);

    m_letterShares = new BoardLetterShares(du, this);
    du.place(m_letterShares, 8, 326, 546, 26);
}

void CDlgManual::detachFromWorkbench() {
    m_btnReload->setEnabled(false);
    m_btnUseAsKey->setEnabled(false);
}

void CDlgManual::reload(std::u16string_view cipherText) {
    m_cipherText = cipherText;
    m_editCipher->setBoxText(toQString(m_cipherText));
    m_cipherText = widgetText(m_editCipher).toStdU16String();
    m_plainText.clear();
    updateLetterShares();
    OnMappingChanged();
}

void CDlgManual::updateLetterShares() {
    m_letterShares->showFigures(
        analysis::frequencyFigures(analysis::letterCounts(m_cipherText), nullptr));
}

// Two cipher letters given the same plain letter cannot both be right; both boxes show it.
void CDlgManual::markDuplicateGuesses() {
    std::array<std::u16string, 26> texts;
    analysis::MappingBoxes boxes;
    for (std::size_t i = 0; i < 26; ++i) {
        texts[i] = m_editMapping[i]->text().toStdU16String();
        boxes[i] = texts[i];
    }
    const auto duplicates = analysis::duplicateGuesses(boxes);
    for (std::size_t i = 0; i < 26; ++i) {
        QLineEdit* box = m_editMapping[i];
        if (box->property("duplicateGuess").toBool() == duplicates[i])
            continue;
        box->setProperty("duplicateGuess", duplicates[i]);
        QPalette pal = palette();
        if (duplicates[i]) {
            // The base blended towards red reads as a warning on light and dark palettes.
            const QColor base = pal.color(QPalette::Base);
            pal.setColor(QPalette::Base,
                         QColor((base.red() + 255) / 2, base.green() / 2, base.blue() / 2));
        }
        box->setPalette(pal);
        box->setToolTip(duplicates[i] ? tr("Another cipher letter has the same guess") : QString());
    }
}

// The solver keeps every guessed letter and finds the others; its key fills the boxes, which
// the student can still change.
void CDlgManual::OnSolveRest() {
    std::array<std::u16string, 26> texts;
    analysis::MappingBoxes boxes;
    for (std::size_t i = 0; i < 26; ++i) {
        texts[i] = m_editMapping[i]->text().toStdU16String();
        boxes[i] = texts[i];
    }
    breaking::SolveOptions options;
    options.fixedKey = analysis::partialKeyFromBoard(boxes);
    options.maxCandidates = 1;
    const std::u16string cipher = m_cipherText;
    breaking::SolveResult result;
    bool outOfMemory = false;
    const bool finished = runJobWithProgress(this, tr("Solving the substitution..."),
                                             [&](std::stop_token stop, const ProgressFn& progress) {
                                                 try {
                                                     result = breaking::solveSubstitution(
                                                         cipher, options, stop, progress);
                                                 } catch (const std::bad_alloc&) {
                                                     outOfMemory = true;
                                                 }
                                             });
    if (!finished)
        return;
    if (outOfMemory || !result.solved()) {
        showAppMessage(this,
                       outOfMemory ? toQString(analysis::kOutOfMemory) : toQString(result.message));
        return;
    }
    const auto solved = analysis::boardFromKey(result.best().key);
    for (std::size_t i = 0; i < 26; ++i)
        if (!solved[i].empty() && analysis::boardGuesses(boxes)[i] == std::nullopt)
            m_editMapping[i]->setText(toQString(solved[i]));
}

} // namespace ciphendo::gui
