// SPDX-License-Identifier: GPL-3.0-or-later
// The manual-substitution board's helpers on the real workbench: letter counts and shares,
// clashing guesses, Reload, "Solve the rest" and "Use as key".
#include "gui_test_support.h"

#include "core/ciphers/substitution.h"
#include "gui/analysis/board_letter_shares.h"
#include "gui/analysis/manual_substitution_dialog.h"

#include "core/language/language_stats.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>

using namespace ciphendo;
using namespace ciphendo::test;
using gui::ManualSubstitutionDialog;

namespace {

const QString kKey = QStringLiteral("QWERTYUIOPASDFGHJKLZXCVBNM");
const QString kPlain = QStringLiteral(
    "It was the best of times, it was the worst of times, it was the age of wisdom, it was "
    "the age of foolishness, it was the epoch of belief, it was the epoch of incredulity, it "
    "was the season of light, it was the season of darkness, it was the spring of hope, it "
    "was the winter of despair, we had everything before us, we had nothing before us.");

QLineEdit* box(ManualSubstitutionDialog* dlg, char letter) {
    return child<QLineEdit>(dlg, QStringLiteral("editMapping") + QChar(letter));
}

} // namespace

class ManualBoardToolsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> m_fixture;
    gui::WorkbenchView* view() { return m_fixture->view(); }
    ManualSubstitutionDialog* open(const QString& cipher) {
        setBoxText(view(), "editCipher", cipher);
        click(view(), "btnManualSubstitution");
        return m_fixture->mainWindow()->findChild<ManualSubstitutionDialog*>();
    }

private slots:
    void init() { m_fixture = std::make_unique<AppFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void countsSharesAndClashingGuesses() {
        ManualSubstitutionDialog* board = open(QStringLiteral("AAB c"));
        const auto& figures = child<gui::BoardLetterShares>(board, "boardLetterShares")->figures();
        QCOMPARE(figures.counts[0], 2);
        QCOMPARE(figures.sharePercent[2], 25.0);
        QCOMPARE(child<QLabel>(board, "labelShareA")->text(), QStringLiteral("2\n50.0%"));
        QVERIFY(child<QLabel>(board, "labelReferenceShares")->text().contains(u"e "));

        box(board, 'A')->setText(QStringLiteral("e"));
        box(board, 'B')->setText(QStringLiteral("E"));
        box(board, 'C')->setText(QStringLiteral("t"));
        // The board redraws from the event loop once the typing stops.
        QTRY_VERIFY(box(board, 'A')->property("duplicateGuess").toBool());
        QVERIFY(box(board, 'B')->property("duplicateGuess").toBool());
        QVERIFY(!box(board, 'C')->property("duplicateGuess").toBool());
        box(board, 'B')->clear();
        QTRY_VERIFY(!box(board, 'A')->property("duplicateGuess").toBool());
    }

    void reloadTakesTheCurrentCipherTextAndKeepsTheGuesses() {
        ManualSubstitutionDialog* board = open(QStringLiteral("ABC"));
        box(board, 'A')->setText(QStringLiteral("x"));
        setBoxText(view(), "editCipher", QStringLiteral("CAB"));
        click(board, "buttonReload");
        QTRY_COMPARE(boxText(board, "editPlain"), QStringLiteral("CxB"));
        QCOMPARE(boxText(board, "editCipher"), QStringLiteral("CAB"));
        QCOMPARE(child<gui::BoardLetterShares>(board, "boardLetterShares")->figures().letters, 3);
    }

    // The shares under the boxes are the chosen language's.
    void referenceLanguageChangesTheShares() {
        const QString cipher = gui::toQString(
            ciphers::encryptSubstitution(kPlain.toStdU16String(), kKey.toStdU16String(), true)
                .text());
        ManualSubstitutionDialog* board = open(cipher);
        auto* combo = child<QComboBox>(board, "comboReferenceLanguage");
        auto* shares = child<QLabel>(board, "labelReferenceShares");
        QCOMPARE(combo->currentIndex(), 0);
        QVERIFY(combo->currentText().startsWith(u"Guessed: "));
        combo->setCurrentIndex(combo->findText(QStringLiteral("Spanish")));
        QVERIFY(shares->text().startsWith(u"Spanish: "));
        QCOMPARE(child<gui::BoardLetterShares>(board, "boardLetterShares")->figures().language,
                 language::findLanguage("es"));
        QCOMPARE(QAccessible::queryAccessibleInterface(combo)->text(QAccessible::Name),
                 QStringLiteral("Compare with"));
    }

    // Two boxes with one guess: Solve the rest and Use as key say so and change nothing.
    void clashingGuessesAreRefused() {
        const QString cipher = gui::toQString(
            ciphers::encryptSubstitution(kPlain.toStdU16String(), kKey.toStdU16String(), true)
                .text());
        ManualSubstitutionDialog* board = open(cipher);
        box(board, 'Z')->setText(QStringLiteral("t"));
        box(board, 'I')->setText(QStringLiteral("t"));
        const QString key = boxText(view(), "editKey");
        for (const char* button : {"buttonSolveRest", "buttonUseAsKey"}) {
            ModalCatcher messages;
            click(board, QLatin1String(button));
            QTRY_COMPARE(messages.texts(),
                         QStringList{QStringLiteral(
                             "The boxes of I and Z both hold the guess t, but only one cipher "
                             "letter can stand for t. Change one of them first.")});
        }
        for (char c = 'A'; c <= 'Z'; ++c)
            QCOMPARE(box(board, c)->text(), c == 'Z' || c == 'I' ? QStringLiteral("t") : QString());
        QCOMPARE(boxText(view(), "editKey"), key);
    }

    // Two letters fixed by hand, the rest by the solver; the key goes to the workbench.
    void solveTheRestThenUseAsKey() {
        const QString cipher = gui::toQString(
            ciphers::encryptSubstitution(kPlain.toStdU16String(), kKey.toStdU16String(), true)
                .text());
        ManualSubstitutionDialog* board = open(cipher);
        box(board, 'Z')->setText(QStringLiteral("t")); // T -> Z
        box(board, 'I')->setText(QStringLiteral("h")); // H -> I
        click(board, "buttonSolveRest");
        // The solver tried every language; the guess follows the one its answer reads as.
        QCOMPARE(child<QComboBox>(board, "comboReferenceLanguage")->currentText(),
                 QStringLiteral("Guessed: English"));
        QVERIFY(child<QLabel>(board, "labelReferenceShares")->text().startsWith(u"English: e "));
        QCOMPARE(box(board, 'Z')->text(), QStringLiteral("t"));
        QCOMPARE(box(board, 'T')->text(), QStringLiteral("e"));
        QCOMPARE(box(board, 'Q')->text(), QStringLiteral("a"));
        click(board, "buttonUseAsKey");
        QVERIFY(child<QAbstractButton>(view(), "radioSubstitution")->isChecked());
        const QString key = boxText(view(), "editKey");
        QCOMPARE(key.size(), 26);
        for (const char plain : std::string("tehaswiob"))
            QCOMPARE(key.at(plain - 'a'), kKey.at(plain - 'a'));
    }
};

QTEST_MAIN(ManualBoardToolsTest)
#include "manual_board_tools_test.moc"
