// SPDX-License-Identifier: GPL-3.0-or-later
// "Show Working": the steps of each cipher read back from the view's model for a small known
// example, stepping moves the marks in both text boxes, the view follows the workbench, and
// a locked cipher shows its decryption only.
#include "gui/workbench/working_dialog.h"
#include "gui/workbench/working_strip.h"
#include "gui_test_support.h"

#include "core/locks/lock_table.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace ciphendo;
using namespace ciphendo::test;

// Checks the working dialog against the workbench it explains. Most tests follow one path: fill()
// sets up the form, showFor() opens the dialog for that view, setDecrypt() and refresh() bring its
// model up to date, and the rows, marks or strip are then read. One application is shared from
// initTestCase() to cleanupTestCase(), so texts, radio buttons and check boxes carry over from
// test to test, and a test must put back whatever fill() does not set. The lock test builds a
// second application of its own and opens the ciphers again when it ends.
class WorkingDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void stepsOfEachCipher_data();
    void stepsOfEachCipher();
    void unpaddedColumnarFollowsItsCheckBox();
    void steppingMovesTheMarksInBothBoxes();
    void theStripKeepsTheStepInView();
    void followsTheWorkbenchAndSaysWhenALongTextIsCut();
    void lockedCipherShowsItsDecryptionOnly();
    void cleanupTestCase();

private:
    void fill(const QString& radio, const QString& plain, const QString& cipher, const QString& key,
              bool preserve);
    QStringList rows(const gui::WorkingDialog* dlg);

    std::unique_ptr<AppFixture> m_app;
};

void WorkingDialogTest::initTestCase() {
    // Goes before the fixture, whose window reads the locks as it is built.
    unlockAllCiphers();
    m_app = std::make_unique<AppFixture>();
    QVERIFY(m_app->started());
}

void WorkingDialogTest::cleanupTestCase() {
    m_app.reset();
}

// Overwrites all three boxes, so nothing from the previous test is left in them. setChecked()
// gives the wanted state whatever it was before, where a click would flip it. "checkUnpadded" is
// not touched here, so a test that turns it on has to turn it off again.
void WorkingDialogTest::fill(const QString& radio, const QString& plain, const QString& cipher,
                             const QString& key, bool preserve) {
    QWidget* view = m_app->view();
    setBoxText(view, QStringLiteral("editPlain"), plain);
    setBoxText(view, QStringLiteral("editCipher"), cipher);
    setBoxText(view, QStringLiteral("editKey"), key);
    child<QCheckBox>(view, QStringLiteral("checkPreserve"))->setChecked(preserve);
    child<QRadioButton>(view, radio)->click();
}

QStringList WorkingDialogTest::rows(const gui::WorkingDialog* dlg) {
    QStringList out;
    for (int r = 0; r < dlg->model().rowCount(); ++r)
        out << dlg->model().data(dlg->model().index(r), Qt::DisplayRole).toString();
    return out;
}

void WorkingDialogTest::stepsOfEachCipher_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("cipher");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("preserve");
    QTest::addColumn<bool>("decrypt");
    QTest::addColumn<QStringList>("steps");
    // The exclamation mark gets no step. H is 7, and 7 + 3 = 10 is K; the small i gives a small l
    // because preserve is on.
    QTest::newRow("caesar") << "radioCaesar"
                            << "Hi!"
                            << ""
                            << "3" << true << false
                            << QStringList{"Letter 1: H + D (3) = K", "Letter 2: i + D (3) = l"};
    // The blank uses up no key letter, so f meets M and not O. There 5 − 12 is −7, which wraps to
    // 19, the letter t.
    QTest::newRow("vigenere skips the blank")
        << "radioVigenere"
        << ""
        << "Lx fo"
        << "LEMON" << true << true
        << QStringList{"Letter 1: L − L (11) = A", "Letter 2: x − E (4) = t",
                       "Letter 3: f − M (12) = t", "Letter 4: o − O (14) = a"};
    // The key Q covers the first letter only; from then on the plain text itself is the key, one
    // letter behind: b + a gives B, c + b gives D. Preserve is off, so the results are capitals.
    QTest::newRow("autokey: primer, then the plain text")
        << "radioAutokey"
        << "abc"
        << ""
        << "Q" << false << false
        << QStringList{"Letter 1: a + Q (16) = Q", "Letter 2: b + A (0) = B",
                       "Letter 3: c + B (1) = D"};
    QTest::newRow("substitution") << "radioSubstitution"
                                  << "ab"
                                  << ""
                                  << "QWERTYUIOPASDFGHJKLZXCVBNM" << false << false
                                  << QStringList{"Letter 1: a → Q", "Letter 2: b → W"};
    // Two columns are filled row by row: A B, then C and a padding letter. Column 2 is read first
    // because its key letter A sorts before B, giving B, padding, A, C.
    QTest::newRow("columnar, read by columns, padding marked")
        << "radioColumnar"
        << "abc"
        << ""
        << "BA" << false << false
        << QStringList{"Cipher 1: B from row 1, column 2 (A)",
                       "Cipher 2: ? from row 2, column 2 (A), padding",
                       "Cipher 3: A from row 1, column 1 (B)",
                       "Cipher 4: C from row 2, column 1 (B)"};
}

void WorkingDialogTest::stepsOfEachCipher() {
    QFETCH(QString, radio);
    QFETCH(QString, plain);
    QFETCH(QString, cipher);
    QFETCH(QString, key);
    QFETCH(bool, preserve);
    QFETCH(bool, decrypt);
    QFETCH(QStringList, steps);
    fill(radio, plain, cipher, key, preserve);
    gui::WorkingDialog* dlg = gui::WorkingDialog::showFor(m_app->view());
    dlg->setDecrypt(decrypt);
    // Rebuilds the steps at once, so the rows can be read without waiting for the dialog's own
    // delayed update.
    dlg->refresh();
    // Position 10 is the letter itself, as "Cipher 2: " takes up positions 0 to 9. The size test
    // keeps the index valid when too few rows come back, and leaves the comparison to report it.
    QStringList shown = rows(dlg);
    // The padding letter is the next one the process will draw; only its place is checked.
    if (radio == "radioColumnar" && shown.size() == steps.size())
        shown[1].replace(10, 1, QStringLiteral("?"));
    QCOMPARE(shown, steps);
    dlg->hide();
}

// The unpadded form has no padding cells to read; the working follows the check box.
void WorkingDialogTest::unpaddedColumnarFollowsItsCheckBox() {
    fill(QStringLiteral("radioColumnar"), QStringLiteral("abc"), QString(), QStringLiteral("BA"),
         false);
    auto* unpadded = child<QCheckBox>(m_app->view(), QStringLiteral("checkUnpadded"));
    unpadded->setChecked(true);
    gui::WorkingDialog* dlg = gui::WorkingDialog::showFor(m_app->view());
    dlg->setDecrypt(false);
    dlg->refresh();
    // The same grid as the padded example with its empty cell left out: column 2 now gives B
    // alone, and A and C move up one place.
    const QStringList unpaddedSteps{"Cipher 1: B from row 1, column 2 (A)",
                                    "Cipher 2: A from row 1, column 1 (B)",
                                    "Cipher 3: C from row 2, column 1 (B)"};
    QCOMPARE(rows(dlg), unpaddedSteps);
    unpadded->setChecked(false);
    // No refresh() here: the dialog has to notice the check box by itself, so the test polls. Only
    // the number of rows is compared, since the padding letter is not fixed.
    QTRY_COMPARE(rows(dlg).size(), 4);
    unpadded->setChecked(true);
    QTRY_COMPARE(rows(dlg), unpaddedSteps);
    // Put back for the tests that follow, which share this window.
    unpadded->setChecked(false);
    dlg->hide();
}

void WorkingDialogTest::steppingMovesTheMarksInBothBoxes() {
    fill(QStringLiteral("radioVigenere"), QStringLiteral("ab, cd"), QString(),
         QStringLiteral("KEY"), true);
    // Fills the cipher box, so that there is text to mark on both sides.
    click(m_app->view(), QStringLiteral("btnEncrypt"));
    gui::WorkingDialog* dlg = gui::WorkingDialog::showFor(m_app->view());
    dlg->setDecrypt(false);
    dlg->refresh();
    auto* plain = child<QPlainTextEdit>(m_app->view(), QStringLiteral("editPlain"));
    auto* cipher = child<QPlainTextEdit>(m_app->view(), QStringLiteral("editCipher"));
    // Gives the start of the first mark, or -1 when the box has none, which no real position can
    // equal.
    const auto markedAt = [](QPlainTextEdit* box) {
        const auto marks = box->extraSelections();
        return marks.isEmpty() ? -1 : marks.front().cursor.selectionStart();
    };
    QCOMPARE(markedAt(plain), 0);
    QCOMPARE(markedAt(cipher), 0);
    child<QPushButton>(dlg, QStringLiteral("btnWorkingNext"))->click();
    child<QPushButton>(dlg, QStringLiteral("btnWorkingNext"))->click();
    // The third letter, "c", stands after the comma and the blank in both boxes.
    QCOMPARE(dlg->currentStep(), 2);
    // In "ab, cd" the letters a, b, c stand at 0, 1 and 4. Preserve keeps the comma and blank in
    // the cipher text too, so both boxes agree.
    QCOMPARE(markedAt(plain), 4);
    QCOMPARE(markedAt(cipher), 4);
    QVERIFY(child<QPushButton>(dlg, QStringLiteral("btnWorkingPrevious"))->isEnabled());
    dlg->hide();
}

// Stepping on reads along a still strip that moves a letter at a time near its edge; a jump
// puts the step in the middle.
void WorkingDialogTest::theStripKeepsTheStepInView() {
    fill(QStringLiteral("radioVigenere"), QString(120, QChar(u'x')), QString(),
         QStringLiteral("KEY"), false);
    gui::WorkingDialog* dlg = gui::WorkingDialog::showFor(m_app->view());
    dlg->setDecrypt(false);
    dlg->refresh();
    const auto* strip = child<gui::WorkingStrip>(dlg, QStringLiteral("workingStrip"));
    const int letters = strip->letters();
    // The strip must hold fewer letters than the text, or it would never have to move and the
    // checks below would prove nothing.
    QVERIFY(letters > 5 && letters < 120);
    QCOMPARE(strip->firstStep(), 0);
    auto* next = child<QPushButton>(dlg, QStringLiteral("btnWorkingNext"));
    int first = 0;
    for (int step = 1; step < 120; ++step) {
        next->click();
        QVERIFY(strip->firstStep() <= step && step < strip->firstStep() + letters);
        // At each click the strip either stays or moves on by exactly one letter; a jump of a
        // whole page would fail here.
        QVERIFY(strip->firstStep() == first || strip->firstStep() == first + 1);
        first = strip->firstStep();
    }
    // At the last step the strip ends with the last letter, with no empty places after it.
    QCOMPARE(first + letters, 120);
    dlg->setStep(60);
    // With room for 21 letters, for example, the strip starts at 60 - 10 = 50. For any width under
    // 120 this start lies within the text, so the ends do not get in the way of centring.
    QCOMPARE(strip->firstStep(), 60 - letters / 2);
    dlg->hide();
}

void WorkingDialogTest::followsTheWorkbenchAndSaysWhenALongTextIsCut() {
    fill(QStringLiteral("radioCaesar"), QString(1000, QChar(u'x')), QString(), QStringLiteral("1"),
         false);
    gui::WorkingDialog* dlg = gui::WorkingDialog::showFor(m_app->view());
    dlg->setDecrypt(false);
    dlg->refresh();
    QCOMPARE(dlg->model().rowCount(), static_cast<int>(gui::WorkingDialog::kMaxSteps));
    // The rows stop at the limit, but the status has to name the full length, so the reader can
    // tell that steps are left out.
    QVERIFY(child<QLabel>(dlg, QStringLiteral("staticWorkingStatus"))->text().contains("1000"));
    // A change of key in the workbench shows up after the short pause.
    setBoxText(m_app->view(), QStringLiteral("editKey"), QStringLiteral("2"));
    // With key 1 the x gave Y; Z can come only from the new key. Polling covers the pause before
    // the dialog updates.
    QTRY_COMPARE(dlg->model().data(dlg->model().index(0), gui::WorkingModel::OutputRole).toString(),
                 QStringLiteral("Z"));
    dlg->hide();
}

void WorkingDialogTest::lockedCipherShowsItsDecryptionOnly() {
    // Written before the second fixture is built, as the shared window has already read its locks.
    platform::Profile().writeLockFlag(ciphers::Cipher::Caesar, locks::kLockedValue);
    // A new window reads the locks afresh.
    AppFixture locked;
    QVERIFY(locked.started());
    QWidget* view = locked.view();
    setBoxText(view, QStringLiteral("editPlain"), QStringLiteral("abc"));
    setBoxText(view, QStringLiteral("editCipher"), QStringLiteral("DEF"));
    setBoxText(view, QStringLiteral("editKey"), QStringLiteral("3"));
    child<QRadioButton>(view, QStringLiteral("radioCaesar"))->click();
    gui::WorkingDialog* dlg = gui::WorkingDialog::showFor(locked.view());
    // Asks for encryption on purpose: the trace must still be a decryption, here with one row for
    // each letter of "DEF".
    dlg->setDecrypt(false);
    dlg->refresh();
    QVERIFY(dlg->model().trace().decrypt);
    QCOMPARE(dlg->model().rowCount(), 3);
    QVERIFY(!child<QRadioButton>(dlg, QStringLiteral("radioWorkingEncrypt"))->isEnabled());
    // Takes back the lock set above, so that a window built later finds Caesar open.
    unlockAllCiphers();
}

QTEST_MAIN(WorkingDialogTest)
#include "working_dialog_test.moc"
