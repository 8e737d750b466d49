// SPDX-License-Identifier: GPL-3.0-or-later
// The workbench form through its real widgets: start state, layout rules, and the Caesar
// cipher pressed through the Encrypt and Decrypt buttons.
#include "gui_test_support.h"

#include "gui/analysis/report_view.h"

#include "core/ciphers/caesar.h"
#include "core/workbench/workbench_controls.h"
#include "gui/common/dialog_units.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

using namespace ciphendo;
using namespace ciphendo::test;

// Runs the workbench form as a user would: widgets are looked up by object name, clicked or
// filled, and the boxes are read back. The ciphers are unlocked once, before the first window
// exists; after that Qt Test calls init() and cleanup() around each test function and each data
// row, so every case gets a newly built application. Tests lean on that fresh state, for instance
// when a single click is taken to mean that a check box is now on. The last test also calls the
// core cipher directly and holds the form's output against it.
class WorkbenchViewTest : public QObject {
    Q_OBJECT

private:
    // Null outside init() and cleanup(), so view() may be called only from inside a test, and a
    // pointer taken from it dies with that test's fixture.
    std::unique_ptr<AppFixture> m_fixture;
    gui::WorkbenchView* view() { return m_fixture->view(); }

private slots:
    // Has to come before any fixture is built, because a window reads the locks when it is
    // created.
    void initTestCase() { unlockAllCiphers(); }
    void init() { m_fixture = std::make_unique<AppFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void startState() {
        QVERIFY(view() != nullptr);
        QVERIFY(child<QRadioButton>(view(), "radioNone")->isChecked());
        // QAbstractButton is the common base of radio buttons and check boxes, so one loop covers
        // both. The name doubles as the failure message, as the line alone would not tell which
        // button was on.
        for (const char* name :
             {"radioCaesar", "radioSubstitution", "radioVigenere", "radioColumnar", "radioAutokey",
              "radioFrequency", "radioDigraphs", "radioAutocorrelation", "radioVigenereFrequency",
              "checkPreserve", "checkUnpadded"})
            QVERIFY2(!child<QAbstractButton>(view(), name)->isChecked(), name);
        for (const char* name : {"editKey", "editPlain", "editCipher", "editAnalysis"})
            QVERIFY2(boxText(view(), name).isEmpty(), name);
        QVERIFY(child<QPushButton>(view(), "btnManualSubstitution")->isEnabled());
        QVERIFY(child<QPushButton>(view(), "btnBreak")->isEnabled());
    }

    void everyControlHasItsNames() {
        // Kept in step with the form by hand: a control added here also changes the count below.
        // Looking the names up as plain QWidget lets buttons, boxes and labels share the list.
        const QStringList names = {"radioNone",
                                   "radioCaesar",
                                   "radioSubstitution",
                                   "radioVigenere",
                                   "radioColumnar",
                                   "radioAutokey",
                                   "radioFrequency",
                                   "radioDigraphs",
                                   "radioAutocorrelation",
                                   "radioVigenereFrequency",
                                   "btnAnalyze",
                                   "btnManualSubstitution",
                                   "editKey",
                                   "checkPreserve",
                                   "checkUnpadded",
                                   "editPlain",
                                   "btnEncrypt",
                                   "btnDecrypt",
                                   "editCipher",
                                   "editAnalysis",
                                   "staticAnalysis",
                                   "staticPlainText",
                                   "staticCipher",
                                   "staticCipherText",
                                   "staticKey",
                                   "btnBreak"};
        QCOMPARE(names.size(), 26);
        for (const QString& name : names)
            QVERIFY2(!child<QWidget>(view(), name)->accessibleName().isEmpty(), qPrintable(name));
        QCOMPARE(child<QWidget>(view(), "btnManualSubstitution")->accessibleName(),
                 QStringLiteral("Manual Substitution"));
        QCOMPARE(child<QRadioButton>(view(), "radioColumnar")->text(),
                 QStringLiteral("Columnar Transposition"));
    }

    // The form asks for its designed size; the text boxes and the analysis box take the room
    // a larger window gives, while the buttons keep theirs.
    void boxesGrowWithTheWindow() {
        const gui::DialogUnits du(view()->page()->font());
        // expandedTo() takes the larger value in each direction, so a font or style whose minimum
        // is wider or taller than the designed size still passes.
        QCOMPARE(view()->sizeHint(),
                 du.size(911, 478).expandedTo(view()->page()->minimumSizeHint()));
        gui::MainWindow* frame = m_fixture->mainWindow();
        // A maximized window would not keep the sizes asked for below, so it is put in the normal
        // state first.
        frame->showNormal();
        // The order matters: indexes 0 to 2 are the boxes that must grow, index 3 is the button
        // that must not.
        const auto sizes = [this] {
            QList<QSize> s;
            for (const char* name : {"editPlain", "editCipher", "editAnalysis", "btnEncrypt"})
                s.append(child<QWidget>(view(), name)->size());
            return s;
        };
        frame->resize(1280, 680);
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        // Layouts are recalculated through posted events; without this the sizes read next could
        // still be those from before the resize.
        QApplication::processEvents();
        const QList<QSize> small = sizes();
        frame->resize(1900, 1040);
        QApplication::processEvents();
        const QList<QSize> large = sizes();
        // The analysis pane starts near its own minimum, so it gains less than the texts.
        const int gain[] = {100, 100, 20};
        // The window grows by 620 by 360. The gain table sets the least extra width for each box,
        // while the extra height must be over 100 for all three. The message prints both sizes,
        // since a bare failure would not show how far off the layout was.
        for (int i = 0; i < 3; ++i)
            QVERIFY2(large.at(i).width() > small.at(i).width() + gain[i] &&
                         large.at(i).height() > small.at(i).height() + 100,
                     qPrintable(QStringLiteral("box %1: %2x%3 -> %4x%5")
                                    .arg(i)
                                    .arg(small.at(i).width())
                                    .arg(small.at(i).height())
                                    .arg(large.at(i).width())
                                    .arg(large.at(i).height())));
        QCOMPARE(large.at(3), small.at(3));
    }

    void boxesWrapAsDesigned() {
        auto* plain = child<QPlainTextEdit>(view(), "editPlain");
        auto* cipher = child<QPlainTextEdit>(view(), "editCipher");
        auto* analysis = child<gui::ReportView>(view(), "editAnalysis");
        QCOMPARE(plain->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(cipher->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        // Report lines stay unbroken, so a long one is reached with the horizontal scroll bar.
        QVERIFY(!analysis->wordWrap());
        QCOMPARE(analysis->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(analysis->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(analysis->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }

    // Tab walks the form's order from "Analyze" on; where it reaches the radio groups is
    // in accessibility_test.cpp.
    void tabOrderFollowsTheTemplate() {
        const QStringList expected = {"btnAnalyze",    "btnManualSubstitution",
                                      "editKey",       "checkPreserve",
                                      "checkUnpadded", "editPlain",
                                      "btnEncrypt",    "btnDecrypt",
                                      "editCipher",    "editAnalysis"};
        m_fixture->mainWindow()->activateWindow();
        // Focus and key events need an active window; until then focusWidget() may be null.
        QVERIFY(QTest::qWaitForWindowActive(m_fixture->mainWindow()));
        QWidget* widget = child<QWidget>(view(), "btnAnalyze");
        widget->setFocus();
        QStringList seen;
        // The name is noted before Tab is pressed, so the tenth Tab, sent from "editAnalysis",
        // goes out but where it lands is not checked. A text box that took Tab as input would keep
        // the focus and show up twice in the list.
        for (int i = 0; i < expected.size(); ++i) {
            QVERIFY(QApplication::focusWidget() != nullptr);
            seen.append(QApplication::focusWidget()->objectName());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(seen, expected);
    }

    // Choosing an analysis mode keeps the cipher, and the other way round.
    void radioGroupsAreIndependent() {
        click(view(), "radioCaesar");
        click(view(), "radioDigraphs");
        QVERIFY(child<QRadioButton>(view(), "radioCaesar")->isChecked());
        // The second cipher choice shows both halves at once: the digraph mode stays, while
        // Caesar, in the same group as Vigenère, goes off.
        click(view(), "radioVigenere");
        QVERIFY(child<QRadioButton>(view(), "radioDigraphs")->isChecked());
        QVERIFY(!child<QRadioButton>(view(), "radioCaesar")->isChecked());
        QVERIFY(!child<QRadioButton>(view(), "radioNone")->isChecked());
    }

    void noneLeavesEveryBoxAlone() {
        setBoxText(view(), "editPlain", "plain");
        setBoxText(view(), "editCipher", "cipher");
        // Set up ahead of the clicks, so that a message raised by any of the three buttons is
        // there to be found at the end.
        ModalCatcher messages;
        click(view(), "btnEncrypt");
        click(view(), "btnDecrypt");
        click(view(), "btnAnalyze");
        QCOMPARE(boxText(view(), "editPlain"), QStringLiteral("plain"));
        QCOMPARE(boxText(view(), "editCipher"), QStringLiteral("cipher"));
        QVERIFY(messages.texts().isEmpty());
    }

    void caesarThroughTheButtons_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("preserve");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("cipher");
        QTest::addColumn<QString>("decrypted");
        // Without preserve, case, comma and blank are dropped and the letters are set in groups of
        // four: HELLOWORLD shifted by 3 is KHOORZRUOG, written "KHOO RZRU OG". Decrypting cannot
        // bring back what was dropped, hence the separate column for the decrypted text.
        QTest::newRow("letters only, grouped") << "3" << false << "Hello, World!"
                                               << "KHOO RZRU OG"
                                               << "HELL OWOR LD";
        QTest::newRow("preserve") << "3" << true << "Hello, World!"
                                  << "Khoor, Zruog!"
                                  << "Hello, World!";
        // A shift of -1 wraps at the start of the alphabet: a becomes z, b becomes a, c becomes b.
        QTest::newRow("negative key counts back") << "-1" << true << "abc"
                                                  << "zab"
                                                  << "abc";
    }

    void caesarThroughTheButtons() {
        QFETCH(QString, key);
        QFETCH(bool, preserve);
        QFETCH(QString, plain);
        QFETCH(QString, cipher);
        QFETCH(QString, decrypted);
        click(view(), "radioCaesar");
        setBoxText(view(), "editKey", key);
        // A click toggles, so this relies on the box being off in the new window built for this
        // row.
        if (preserve)
            click(view(), "checkPreserve");
        setBoxText(view(), "editPlain", plain);
        click(view(), "btnEncrypt");
        QCOMPARE(boxText(view(), "editCipher"), cipher);
        QCOMPARE(boxText(view(), "editPlain"), plain);
        // Emptied so that the last comparison can pass only if Decrypt wrote the text; otherwise
        // the original would still be standing there.
        setBoxText(view(), "editPlain", {});
        click(view(), "btnDecrypt");
        QCOMPARE(boxText(view(), "editPlain"), decrypted);
    }

    // What Encrypt writes is what Decrypt reads: several lines, blank lines, tabs, a
    // no-break space, accented and non-Latin text and a surrogate pair all come back.
    void preserveRoundTripGivesTheTextBack() {
        const QString text = QString::fromUtf16(
            u"First line, with a tab\tand a no-break\u00a0space.\n"
            u"\n"
            u"  Indented: Vigenère, \u00c5ngstr\u00f6m, \u0416\u0443\u043a, \U0001F511 key.\n"
            u"Last line ends with a line break\n");
        click(view(), "radioCaesar");
        click(view(), "checkPreserve");
        setBoxText(view(), "editKey", "11");
        child<QPlainTextEdit>(view(), "editPlain")->setPlainText(text);
        click(view(), "btnEncrypt");

        const TextResult expected = ciphers::encryptCaesar(text.toStdU16String(), u"11", true);
        // Read through the form and not with toPlainText(), which turns a no-break space into an
        // ordinary one and would hide or cause a difference.
        QCOMPARE(view()->form().text(workbench::WorkbenchControl::Cipher), expected.text());

        child<QPlainTextEdit>(view(), "editPlain")->clear();
        click(view(), "btnDecrypt");
        // Compares the whole text, so a lost final line break or a dropped blank line fails as
        // surely as a wrong letter.
        QCOMPARE(QString::fromStdU16String(view()->form().text(workbench::WorkbenchControl::Plain)),
                 text);
    }
};

// Supplies main() with the application object the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(WorkbenchViewTest)
#include "workbench_view_test.moc"
