// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard and screen-reader use of every window: Tab visits the controls in the order of the
// window's layout and comes round again, and every control tells a screen reader its name
// and what it does.
#include "gui/analysis/key_length_dialog.h"
#include "gui/analysis/manual_substitution_dialog.h"
#include "gui/app/about_dialog.h"
#include "gui/locks/unlock_code_dialog.h"
#include "gui/modarith/modular_arithmetic_dialog.h"
#include "gui_test_support.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

using namespace ciphendo;
using namespace ciphendo::test;

namespace {

// What pressing Tab again and again visits, starting at `first`, one entry per press and one
// more than the list is long, so a chain that does not come round shows.
QStringList walkTabs(QWidget* window, QWidget* first, qsizetype stops) {
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return {QStringLiteral("<window not active>")};
    first->setFocus(Qt::TabFocusReason);
    QStringList walked;
    for (qsizetype i = 0; i <= stops; ++i) {
        QWidget* focus = QApplication::focusWidget();
        walked << (focus != nullptr ? focus->objectName() : QStringLiteral("<none>"));
        if (focus == nullptr || i == stops)
            break;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return walked;
}

QStringList roundTrip(QStringList order) {
    order << order.constFirst();
    return order;
}

// The controls a user works with: buttons, boxes, check marks, lists to choose from, sliders
// and number boxes, as they are shown.
QList<QWidget*> controlsOf(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(w) != nullptr ||
                             qobject_cast<QLineEdit*>(w) != nullptr ||
                             qobject_cast<QPlainTextEdit*>(w) != nullptr ||
                             qobject_cast<QComboBox*>(w) != nullptr ||
                             (qobject_cast<QAbstractSlider*>(w) != nullptr &&
                              qobject_cast<QScrollBar*>(w) == nullptr) ||
                             qobject_cast<QAbstractSpinBox*>(w) != nullptr;
        if (control && w->isVisibleTo(window) && !w->objectName().startsWith(u"qt_"))
            controls << w;
    }
    return controls;
}

// Names and descriptions as the accessibility layer reports them to a screen reader, so a
// label's buddy or a button's caption counts as a name.
void checkNamesAndDescriptions(QWidget* window) {
    const QList<QWidget*> controls = controlsOf(window);
    QVERIFY2(!controls.isEmpty(), qPrintable(window->objectName()));
    for (QWidget* control : controls) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        QVERIFY(face != nullptr);
        const QString where = window->objectName() + u'/' + control->objectName();
        QVERIFY2(!face->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(where + QStringLiteral(" has no accessible name")));
        QVERIFY2(!face->text(QAccessible::Description).trimmed().isEmpty(),
                 qPrintable(where + QStringLiteral(" has no accessible description")));
    }
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { unlockAllCiphers(); }

    void workbench() {
        AppFixture fixture;
        QVERIFY(fixture.started());
        gui::MainWindow* frame = fixture.mainWindow();
        gui::WorkbenchView* view = fixture.view();
        // Tab reaches each radio group once, at its chosen button, or at its first while none
        // is chosen (no analysis at the start); then "Break..." and the chart beside the form.
        const QStringList order{
            "radioNone",  "radioFrequency", "btnAnalyze",    "btnManualSubstitution",
            "editKey",    "checkPreserve",  "checkUnpadded", "editPlain",
            "btnEncrypt", "btnDecrypt",     "editCipher",    "editAnalysis",
            "btnBreak",   "comboLanguage"};
        QCOMPARE(walkTabs(frame, child(view, "radioNone"), order.size()), roundTrip(order));

        // Arrows choose within a group and leave the other group alone.
        auto* none = child<QRadioButton>(view, "radioNone");
        none->setFocus(Qt::TabFocusReason);
        QTest::keyClick(none, Qt::Key_Down);
        QVERIFY(child<QRadioButton>(view, "radioCaesar")->isChecked());
        QCOMPARE(QApplication::focusWidget(), child(view, "radioCaesar"));
        click(view, "radioDigraphs");
        const QStringList chosen{"radioCaesar", "radioDigraphs", "btnAnalyze"};
        QCOMPARE(walkTabs(frame, child(view, "radioCaesar"), 2), chosen);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QVERIFY(child<QRadioButton>(view, "radioFrequency")->isChecked());
        QVERIFY(child<QRadioButton>(view, "radioCaesar")->isChecked());

        // Space presses the focused button: encrypt with the keyboard alone.
        child<QLineEdit>(view, "editKey")->setText(QStringLiteral("3"));
        child<QPlainTextEdit>(view, "editPlain")->setPlainText(QStringLiteral("abc"));
        child(view, "btnEncrypt")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(boxText(view, "editCipher"), QStringLiteral("DEF"));

        // The whole main window: the form, and the toolbar, whose buttons describe
        // themselves by their tool tips.
        checkNamesAndDescriptions(frame);
        // A list to choose from is named by its label, not by the item it shows.
        QAccessibleInterface* language =
            QAccessible::queryAccessibleInterface(child(view, "comboLanguage"));
        QCOMPARE(language->text(QAccessible::Name), QStringLiteral("Compare with"));
        QCOMPARE(language->text(QAccessible::Value), QStringLiteral("Guessed language"));
    }

    // Alt alone takes the keyboard to the menu bar, so a menu without a mnemonic ("Reset
    // Locks") is still reached with the arrow keys.
    void menusByKeyboard() {
        AppFixture fixture;
        gui::MainWindow* frame = fixture.mainWindow();
        frame->show();
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame));
        child(fixture.view(), "editKey")->setFocus();
        QMenuBar* bar = frame->menuBar();
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt);
        QVERIFY(bar->activeAction() != nullptr);
        QCOMPARE(bar->activeAction()->text(), QStringLiteral("&File"));
        while (bar->activeAction()->text() != u"Reset Locks") {
            const QAction* before = bar->activeAction();
            QTest::keyClick(bar, Qt::Key_Right);
            QVERIFY(bar->activeAction() != before);
        }
        QTest::keyClick(bar, Qt::Key_Down);
        QMenu* menu = bar->activeAction()->menu();
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->activeAction()->text(), QStringLiteral("Reset all locks"));
        QTest::keyClick(menu, Qt::Key_Escape);
    }

    void dialogs_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("About") << "about" << QStringList{"btnOk"};
        QTest::newRow("Unlock cipher")
            << "unlock" << QStringList{"buttonOk", "buttonCancel", "editCode"};
        QTest::newRow("Vigenère Analysis")
            << "vigenere" << QStringList{"buttonOk", "buttonCancel", "editKeyLength"};
        QStringList manual{"buttonCancel"};
        for (char c = 'A'; c <= 'Z'; ++c)
            manual << QStringLiteral("editMapping") + QChar(c);
        manual << "comboReferenceLanguage"
               << "editCipher"
               << "editPlain"
               << "buttonReload"
               << "buttonSolveRest"
               << "buttonUseAsKey"
               << "buttonOk";
        QTest::newRow("Manual substitution") << "manual" << manual;
        QTest::newRow("Modular Arithmetic Helper")
            << "modarith"
            << QStringList{"editModulus", "buttonIsPrime", "buttonMakeBigPrime", "editBits",
                           "editAddA", "editAddB", "editAddResult", "editMulA", "editMulB",
                           "editMulResult", "editInvA", "editInvResult", "editPowA", "editPowB",
                           "editGenerator", "buttonIsGenerator", "editLogTarget",
                           "buttonFindExponent", "editNumber", "buttonTextToNumber",
                           "buttonNumberToText", "buttonCancel", "editPowResult", "editLogResult",
                           // The side panels: the tabs, the open Operations tab, the working.
                           "qt_tabwidget_tabbar", "editOpA", "editOpB", "checkOpModN",
                           "buttonOpSum", "buttonOpDifference", "buttonOpProduct", "buttonOpPower",
                           "buttonOpGcd", "buttonOpExtendedGcd", "buttonOpOrder", "buttonOpFactor",
                           "buttonOpNextPrime", "buttonOpSafePrime", "editOpResult", "editWorking"};
    }

    // The text box of the helper is disabled until a modulus gives it room for a letter, so
    // with no modulus Tab passes over it.
    void dialogs() {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        std::unique_ptr<QDialog> dialog;
        if (window == u"about")
            dialog = std::make_unique<gui::AboutDialog>();
        else if (window == u"unlock")
            dialog = std::make_unique<gui::UnlockCodeDialog>(
                QStringLiteral("Type the code to unlock Caesar."));
        else if (window == u"vigenere")
            dialog = std::make_unique<gui::KeyLengthDialog>();
        else if (window == u"manual")
            dialog = std::make_unique<gui::ManualSubstitutionDialog>(u"KHOOR");
        else
            dialog = std::make_unique<gui::ModularArithmeticDialog>();
        QCOMPARE(walkTabs(dialog.get(), child(dialog.get(), order.constFirst()), order.size()),
                 roundTrip(order));
        checkNamesAndDescriptions(dialog.get());
    }

    // With a modulus the helper's text box is enabled and takes its place in the chain.
    void modArithTextBoxJoinsTheChainWhenEnabled() {
        gui::ModularArithmeticDialog dialog;
        child<QLineEdit>(&dialog, "editModulus")->setText(QStringLiteral("1000000"));
        QTRY_VERIFY(child(&dialog, "editText")->isEnabled());
        const QStringList walked = walkTabs(&dialog, child(&dialog, "buttonFindExponent"), 2);
        QCOMPARE(walked, (QStringList{"buttonFindExponent", "editText", "editNumber"}));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
