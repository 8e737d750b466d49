// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/analysis/manual_substitution_dialog.h"
#include "gui/common/control_descriptions.h"

#include "core/analysis/chart_figures.h"
#include "core/analysis/frequency.h"
#include "core/analysis/manual_board.h"
#include "core/analysis/manual_substitution.h"
#include "core/analysis/messages.h"
#include "gui/analysis/board_letter_shares.h"
#include "gui/analysis/reference_language_box.h"
#include "gui/common/box_text_edit.h"
#include "gui/common/dialog_units.h"
#include "gui/common/form_page.h"
#include "gui/common/form_table.h"
#include "gui/common/job_runner.h"
#include "gui/common/labelled_combo_box.h"
#include "gui/common/message_box.h"
#include "gui/common/widget_form.h"
#include "platform/translations.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>

#include <array>
#include <vector>

namespace ciphendo::gui {

namespace {

using K = ControlKind;

// The board: the 26 mapping boxes under their letters across the top, the two panes side
// by side below (the user moves the split), OK and Cancel at the bottom. Rows in tab order,
// containers first; the 52 letter rows are made from the alphabet.
std::vector<ControlRow<>> boardTable() {
    // The names outlive every table made from them.
    static const std::array<std::array<QByteArray, 26>, 3> names = [] {
        std::array<std::array<QByteArray, 26>, 3> n;
        for (int i = 0; i < 26; ++i) {
            const char letter = static_cast<char>('A' + i);
            n[0][std::size_t(i)] = QByteArray("editMapping") + letter;
            n[1][std::size_t(i)] = QByteArray("labelMapping") + letter;
            n[2][std::size_t(i)] = QByteArray("labelShare") + letter;
        }
        return n;
    }();
    static const std::array<QByteArray, 26> letters = [] {
        std::array<QByteArray, 26> l;
        for (int i = 0; i < 26; ++i)
            l[std::size_t(i)] = QByteArray(1, static_cast<char>('A' + i));
        return l;
    }();

    std::vector<ControlRow<>> table = {
        {K::Pane, {}, "", "paneMapping", {"", 0, 0}},
        {K::Splitter, {}, "", "splitterPanes", {"", 1, 0}},
        {K::Pane, {}, "", "paneCiphertext", {"splitterPanes"}},
        {K::Pane, {}, "", "panePlaintext", {"splitterPanes"}},
        {K::Pane, {}, "", "paneButtons", {"", 2, 0}},
        {K::Button,
         {},
         QT_TRANSLATE_NOOP("ciphendo::gui::ManualSubstitutionDialog", "Cancel"),
         "buttonCancel",
         {"paneButtons", 0, 5}},
    };
    for (int i = 0; i < 26; ++i)
        table.push_back({K::Line,
                         {},
                         "",
                         names[0][std::size_t(i)].constData(),
                         {"paneMapping", 1, i},
                         letters[std::size_t(i)].constData()});
    for (int i = 0; i < 26; ++i)
        table.push_back({K::Label,
                         {},
                         letters[std::size_t(i)].constData(),
                         names[1][std::size_t(i)].constData(),
                         {"paneMapping", 0, i}});
    // Under each box its letter's count and share; under them the language's shares.
    for (int i = 0; i < 26; ++i)
        table.push_back(
            {K::Label, {}, "", names[2][std::size_t(i)].constData(), {"paneMapping", 2, i}});
    // The reference language's shares, after the list box that chooses the language.
    table.insert(
        table.end(),
        {
            {K::Pane, {}, "", "paneReference", {"paneMapping", 3, 0, 1, 26}},
            {K::Label,
             {},
             QT_TRANSLATE_NOOP("ciphendo::gui::ManualSubstitutionDialog", "Compare &with:"),
             "labelReferenceLanguage",
             {"paneReference", 0, 0}},
            {K::Custom,
             {},
             "",
             "comboReferenceLanguage",
             {"paneReference", 0, 1},
             QT_TRANSLATE_NOOP("ciphendo::gui::ManualSubstitutionDialog", "Compare with")},
            {K::Label, {}, "", "labelReferenceShares", {"paneReference", 0, 2}},
        });
    table.insert(
        table.end(),
        {
            {K::Box,
             {},
             "",
             "editCipher",
             {"paneCiphertext", 1, 0},
             QT_TRANSLATE_NOOP("ciphendo::gui::ManualSubstitutionDialog", "Ciphertext")},
            {K::Box,
             {},
             "",
             "editPlain",
             {"panePlaintext", 1, 0},
             QT_TRANSLATE_NOOP("ciphendo::gui::ManualSubstitutionDialog", "Plaintext")},
            {K::Label,
             {},
             QT_TRANSLATE_NOOP("ciphendo::gui::ManualSubstitutionDialog", "Ciphertext"),
             "labelCiphertext",
             {"paneCiphertext", 0, 0}},
            {K::Label,
             {},
             QT_TRANSLATE_NOOP("ciphendo::gui::ManualSubstitutionDialog", "Plaintext"),
             "labelPlaintext",
             {"panePlaintext", 0, 0}},
            {K::Button,
             {},
             QT_TRANSLATE_NOOP("ciphendo::gui::ManualSubstitutionDialog", "Reload"),
             "buttonReload",
             {"paneButtons", 0, 0}},
            {K::Button,
             {},
             QT_TRANSLATE_NOOP("ciphendo::gui::ManualSubstitutionDialog", "Solve the rest"),
             "buttonSolveRest",
             {"paneButtons", 0, 1}},
            {K::Button,
             {},
             QT_TRANSLATE_NOOP("ciphendo::gui::ManualSubstitutionDialog", "Use as key"),
             "buttonUseAsKey",
             {"paneButtons", 0, 2}},
            {K::Button,
             {},
             QT_TRANSLATE_NOOP("ciphendo::gui::ManualSubstitutionDialog", "OK"),
             "buttonOk",
             {"paneButtons", 0, 4}},
        });
    return table;
}

} // namespace

ManualSubstitutionDialog::ManualSubstitutionDialog(std::u16string_view cipherText, QWidget* parent)
    : QDialog(parent), m_cipherText(cipherText) {
    setObjectName(QStringLiteral("dlgManual"));
    setDocumentTitle({});
    setFont(dialogFont());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);

    const std::vector<ControlRow<>> table = boardTable();
    const BuiltForm built = buildForm(this, staticMetaObject.className(), table,
                                      [](const ControlRow<>& row) -> QWidget* {
                                          if (row.kind != K::Custom)
                                              return nullptr;
                                          auto* box = new QComboBox;
                                          nameComboBoxByLabel(box);
                                          return box;
                                      });
    for (int i = 0; i < 26; ++i) {
        auto* box = built.get<QLineEdit>(QStringLiteral("editMapping") + QChar(u'A' + i));
        connect(box, &QLineEdit::textChanged, &m_rebuildTimer, qOverload<>(&QTimer::start));
        // A letter or two shows whole; the boxes share what width there is.
        box->setMinimumWidth(QFontMetrics(box->font()).averageCharWidth() * 3);
        m_editMapping[std::size_t(i)] = box;
        auto* label = built.get<QLabel>(QStringLiteral("labelMapping") + QChar(u'A' + i));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        label->setBuddy(box);
    }
    m_editCipher = built.get<BoxTextEdit>(QStringLiteral("editCipher"));
    m_editPlain = built.get<BoxTextEdit>(QStringLiteral("editPlain"));
    for (BoxTextEdit* pane : {m_editCipher, m_editPlain}) {
        pane->setReadOnly(true);
        // Read-only, but still reachable and scrollable from the keyboard; Tab moves on.
        pane->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        pane->setUndoRedoEnabled(false);
        pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        const QFontMetrics metrics(pane->font());
        pane->setMinimumSize(metrics.averageCharWidth() * 16, metrics.lineSpacing() * 4);
    }
    built.get<QLabel>(QStringLiteral("labelCiphertext"))->setBuddy(m_editCipher);
    built.get<QLabel>(QStringLiteral("labelPlaintext"))->setBuddy(m_editPlain);
    for (const char* pane :
         {"paneMapping", "paneReference", "paneCiphertext", "panePlaintext", "paneButtons"})
        built.grid(QLatin1String(pane))->setContentsMargins(0, 0, 0, 0);
    built.grid(QStringLiteral("paneMapping"))->setHorizontalSpacing(DialogUnits(font()).x(2));
    built.grid(QStringLiteral("paneButtons"))->setColumnStretch(3, 1);
    built.grid(QStringLiteral("paneReference"))->setColumnStretch(2, 1);
    built.grid(QString())->setRowStretch(1, 1);

    auto* ok = built.get<QPushButton>(QStringLiteral("buttonOk"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(built.get<QPushButton>(QStringLiteral("buttonCancel")), &QPushButton::clicked, this,
            &QDialog::reject);

    // Filling the plain pane of a long text takes far longer than a keystroke (the text has
    // to be laid out again), so changes that arrive while one is under way are rebuilt once,
    // on the next turn of the event loop, after the box itself has been repainted.
    m_rebuildTimer.setSingleShot(true);
    m_rebuildTimer.setInterval(0);
    connect(&m_rebuildTimer, &QTimer::timeout, this, &ManualSubstitutionDialog::updateMapping);

    addBoardTools(built);
    describeControls(this);
    initialize();
    resizeToDesign(this, 559, 328);
}

void ManualSubstitutionDialog::setDocumentTitle(const QString& document) {
    const QString board = tr("Manual Substitution");
    setWindowTitle(document.isEmpty() ? board : board + QStringLiteral(" \u2014 ") + document);
}

// Boards of several windows would open exactly over each other; each opens a step further
// down and to the right than the board made before it.
void ManualSubstitutionDialog::showEvent(QShowEvent* event) {
    if (!m_placed && parentWidget() != nullptr) {
        m_placed = true;
        const QList<ManualSubstitutionDialog*> boards =
            parentWidget()->findChildren<ManualSubstitutionDialog*>(Qt::FindDirectChildrenOnly);
        const int step = static_cast<int>(boards.indexOf(this) % 8);
        const QRect owner = parentWidget()->window()->geometry();
        QRect placed(QPoint(), size());
        placed.moveCenter(owner.center());
        const int offset = QFontMetrics(font()).height() * 2 * step;
        placed.translate(offset, offset);
        if (const QScreen* screen = parentWidget()->screen()) {
            const QRect room = screen->availableGeometry();
            placed.moveRight(std::min(placed.right(), room.right()));
            placed.moveBottom(std::min(placed.bottom(), room.bottom()));
            placed.moveLeft(std::max(placed.left(), room.left()));
            placed.moveTop(std::max(placed.top(), room.top()));
        }
        move(placed.topLeft());
    }
    QDialog::showEvent(event);
}

void ManualSubstitutionDialog::initialize() {
    const QString text = toQString(m_cipherText);
    m_editCipher->setBoxText(text);
    m_editPlain->setBoxText(text);
    // The board works on the text as the pane holds it, so that what it shows on the left
    // is exactly what the guesses are put into on the right.
    m_cipherText = widgetText(m_editCipher).toStdU16String();
    m_plainText = m_cipherText;
    guessLanguage();
    updateLetterShares();
}

void ManualSubstitutionDialog::updateMapping() {
    std::array<std::u16string, 26> texts;
    const analysis::MappingBoxes boxes = mappingBoxes(texts);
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

void ManualSubstitutionDialog::releaseWhenHidden() {
    m_releaseWhenHidden = true;
    if (isHidden())
        deleteLater();
}

// OK, Cancel, Esc and the close box all end here; a minimised main window does not.
void ManualSubstitutionDialog::done(int result) {
    QDialog::done(result);
    if (m_releaseWhenHidden)
        deleteLater();
}

void ManualSubstitutionDialog::addBoardTools(const BuiltForm& built) {
    m_reloadButton = built.get<QPushButton>(QStringLiteral("buttonReload"));
    m_solveRestButton = built.get<QPushButton>(QStringLiteral("buttonSolveRest"));
    m_useAsKeyButton = built.get<QPushButton>(QStringLiteral("buttonUseAsKey"));
    for (QPushButton* button : {m_reloadButton, m_solveRestButton, m_useAsKeyButton})
        button->setAutoDefault(false);
    connect(m_reloadButton, &QPushButton::clicked, this,
            &ManualSubstitutionDialog::reloadRequested);
    connect(m_solveRestButton, &QPushButton::clicked, this, &ManualSubstitutionDialog::solveRest);
    connect(m_useAsKeyButton, &QPushButton::clicked, this, [this] {
        std::array<std::u16string, 26> texts;
        const analysis::MappingBoxes boxes = mappingBoxes(texts);
        if (const auto refusal = analysis::keyRefusal(boxes)) {
            showAppMessage(this, platform::translatedMessage(*refusal));
            return;
        }
        emit useAsKey(toQString(analysis::keyFromBoard(boxes)));
    });
    std::array<QLabel*, 26> cells{};
    for (int i = 0; i < 26; ++i) {
        cells[std::size_t(i)] = built.get<QLabel>(QStringLiteral("labelShare") + QChar(u'A' + i));
        cells[std::size_t(i)]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    m_letterShares = new BoardLetterShares(
        cells, built.get<QLabel>(QStringLiteral("labelReferenceShares")), this);

    m_referenceLanguage = built.get<QComboBox>(QStringLiteral("comboReferenceLanguage"));
    m_referenceLanguage->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    fillReferenceLanguages(m_referenceLanguage);
    built.get<QLabel>(QStringLiteral("labelReferenceLanguage"))->setBuddy(m_referenceLanguage);
    connect(m_referenceLanguage, &QComboBox::currentIndexChanged, this,
            &ManualSubstitutionDialog::updateLetterShares);
}

void ManualSubstitutionDialog::detachFromWorkbench() {
    m_reloadButton->setEnabled(false);
    m_useAsKeyButton->setEnabled(false);
}

void ManualSubstitutionDialog::reload(std::u16string_view cipherText) {
    m_cipherText = cipherText;
    m_editCipher->setBoxText(toQString(m_cipherText));
    m_cipherText = widgetText(m_editCipher).toStdU16String();
    m_plainText.clear();
    guessLanguage();
    updateLetterShares();
    updateMapping();
}

void ManualSubstitutionDialog::guessLanguage() {
    m_guessedLanguage = &analysis::boardReferenceLanguage(m_cipherText, nullptr);
    showGuessedLanguage(m_referenceLanguage, m_guessedLanguage);
}

const language::LanguageStats& ManualSubstitutionDialog::referenceLanguage() const {
    const language::LanguageStats* chosen = chosenReferenceLanguage(m_referenceLanguage);
    return chosen != nullptr ? *chosen : *m_guessedLanguage;
}

void ManualSubstitutionDialog::updateLetterShares() {
    m_letterShares->showFigures(
        analysis::frequencyFigures(analysis::letterCounts(m_cipherText), &referenceLanguage()));
}

analysis::MappingBoxes
ManualSubstitutionDialog::mappingBoxes(std::array<std::u16string, 26>& texts) const {
    analysis::MappingBoxes boxes;
    for (std::size_t i = 0; i < 26; ++i) {
        texts[i] = m_editMapping[i]->text().toStdU16String();
        boxes[i] = texts[i];
    }
    return boxes;
}

// Two cipher letters given the same plain letter cannot both be right; both boxes show it.
void ManualSubstitutionDialog::markDuplicateGuesses() {
    std::array<std::u16string, 26> texts;
    const auto duplicates = analysis::duplicateGuesses(mappingBoxes(texts));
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

// The solver keeps every guessed letter and finds the others; its key fills the empty boxes,
// which the student can still change. A board it cannot solve as it stands, or a key that
// does not make the text read as language, changes no box: the message says why.
void ManualSubstitutionDialog::solveRest() {
    std::array<std::u16string, 26> texts;
    const analysis::MappingBoxes boxes = mappingBoxes(texts);
    if (const auto refusal = analysis::solveRestRefusal(boxes)) {
        showAppMessage(this, platform::translatedMessage(*refusal));
        return;
    }
    const language::LanguageStats* chosen = chosenReferenceLanguage(m_referenceLanguage);
    const std::u16string cipher = m_cipherText;
    breaking::SolveResult result;
    bool outOfMemory = false;
    const bool finished = runJobWithProgress(this, tr("Solving the substitution..."),
                                             [&](std::stop_token stop, const ProgressFn& progress) {
                                                 try {
                                                     result = analysis::solveRestOfBoard(
                                                         cipher, boxes, chosen, stop, progress);
                                                 } catch (const std::bad_alloc&) {
                                                     outOfMemory = true;
                                                 }
                                             });
    if (!finished)
        return;
    if (outOfMemory || !result.solved()) {
        showAppMessage(this, platform::translatedMessage(
                                 outOfMemory ? Message(analysis::kOutOfMemory) : result.message));
        return;
    }
    // The solver tried every language; the one its answer reads as is a better guess than
    // the letter shares gave.
    if (chosen == nullptr && result.best().language != nullptr) {
        m_guessedLanguage = result.best().language;
        showGuessedLanguage(m_referenceLanguage, m_guessedLanguage);
        updateLetterShares();
    }
    const auto filled = analysis::boxesFromSolution(boxes, result.best().key);
    for (std::size_t i = 0; i < 26; ++i)
        if (filled[i])
            m_editMapping[i]->setText(toQString(*filled[i]));
}

} // namespace ciphendo::gui
