// SPDX-License-Identifier: GPL-3.0-or-later
// Every tab stop of every window shows that it has the keyboard: for each control Tab reaches,
// what the window shows around it differs between the control holding the focus and not, the
// text cursor aside (it shows only where typing goes, and blinks).
#include "gui_test_support.h"

#include "core/breaking/solve_result.h"
#include "gui/analysis/candidates_dialog.h"
#include "gui/analysis/key_length_dialog.h"
#include "gui/analysis/manual_substitution_dialog.h"
#include "gui/app/about_dialog.h"
#include "gui/app/exercises_dialog.h"
#include "gui/app/getting_started_dialog.h"
#include "gui/app/preferences_dialog.h"
#include "gui/locks/unlock_code_dialog.h"
#include "gui/modarith/modular_arithmetic_dialog.h"
#include "gui/workbench/working_dialog.h"
#include "platform/exercise_course.h"

#include <QImage>
#include <QSet>

using namespace ciphendo;
using namespace ciphendo::test;

namespace {

// The window's picture of a control and a few pixels around it, where a focus frame drawn
// outside the control shows too.
QImage around(QWidget* window, QWidget* control) {
    const int margin = 4;
    const QRect r = QRect(control->mapTo(window, QPoint()), control->size())
                        .adjusted(-margin, -margin, margin, margin) &
                    window->rect();
    return window->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
}

// The text cursor's rectangle in the picture of around(), grown by a pixel or two for its
// antialiasing; empty for controls without one.
QRect caretIn(QWidget* window, QWidget* control) {
    const QVariant caret = control->inputMethodQuery(Qt::ImCursorRectangle);
    if (!caret.isValid() || caret.toRect().isEmpty())
        return {};
    const QRect inWindow =
        QRect(control->mapTo(window, caret.toRect().topLeft()), caret.toRect().size())
            .adjusted(-2, -2, 2, 2);
    const int margin = 4;
    const QPoint origin = (QRect(control->mapTo(window, QPoint()), control->size())
                               .adjusted(-margin, -margin, margin, margin) &
                           window->rect())
                              .topLeft();
    return inWindow.translated(-origin);
}

int differingPixels(const QImage& a, const QImage& b, const QRect& ignored) {
    if (a.size() != b.size())
        return a.width() * a.height();
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && !ignored.contains(x, y))
                ++differing;
    return differing;
}

// Tabs once round the window from its first tab stop; returns the stops that look the same
// with and without the focus, as "objectName (class)".
QStringList unmarkedTabStops(QWidget* window) {
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return {QStringLiteral("<window not active>")};
    QWidget* first = window->nextInFocusChain();
    while (first != window && !(first->isVisibleTo(window) && first->isEnabled() &&
                                (first->focusPolicy() & Qt::TabFocus)))
        first = first->nextInFocusChain();
    // As a user starts: the first press of Tab is what has the window show the focus.
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key_Tab);
    QStringList unmarked;
    QSet<QWidget*> seen;
    while (QWidget* focus = QApplication::focusWidget()) {
        if (seen.contains(focus))
            break;
        seen.insert(focus);
        const QImage focused = around(window, focus);
        const QRect caret = caretIn(window, focus);
        focus->clearFocus();
        const QImage unfocused = around(window, focus);
        focus->setFocus(Qt::TabFocusReason);
        const int differing = differingPixels(focused, unfocused, caret);
        if (differing == 0)
            unmarked << QStringLiteral("%1 (%2)").arg(
                focus->objectName(), QString::fromLatin1(focus->metaObject()->className()));
        QTest::keyClick(focus, Qt::Key_Tab);
        if (QApplication::focusWidget() == focus) // a box that takes Tab as a character
            QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
    }
    return unmarked;
}

} // namespace

class FocusVisibleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { unlockAllCiphers(); }

    void workbench() {
        AppFixture fixture;
        QVERIFY(fixture.started());
        QCOMPARE(unmarkedTabStops(fixture.mainWindow()), QStringList{});
    }

    void dialogs_data() {
        QTest::addColumn<QString>("window");
        for (const char* name : {"about", "unlock", "vigenere", "manual", "modarith", "break",
                                 "exercises", "preferences", "getting-started"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void dialogs() {
        QFETCH(QString, window);
        AppFixture fixture; // the application's style
        QVERIFY(fixture.started());
        std::unique_ptr<QDialog> dialog;
        if (window == u"about")
            dialog = std::make_unique<gui::AboutDialog>();
        else if (window == u"unlock")
            dialog = std::make_unique<gui::UnlockCodeDialog>(
                QStringLiteral("Type the code to unlock Caesar."));
        else if (window == u"vigenere")
            dialog = std::make_unique<gui::KeyLengthDialog>();
        else if (window == u"manual")
            dialog = std::make_unique<gui::ManualSubstitutionDialog>(u"KHOOR ZRUOG");
        else if (window == u"break") {
            std::vector<breaking::Candidate> candidates(2);
            candidates[0].key = u"3";
            candidates[0].plainText = u"HELLO WORLD";
            candidates[1].key = u"4";
            candidates[1].plainText = u"GDKKN VNQKC";
            // With the doubt above the list, so that its "Which cipher?" is a stop too.
            dialog = std::make_unique<gui::CandidatesDialog>(
                QStringLiteral("Caesar"), candidates,
                QStringLiteral("No key makes the text read as English."));
        } else if (window == u"exercises")
            dialog = std::make_unique<gui::ExercisesDialog>(platform::availableCourses(),
                                                            QStringLiteral("en"));
        else if (window == u"preferences")
            dialog = std::make_unique<gui::PreferencesDialog>(QString());
        else if (window == u"getting-started")
            dialog = std::make_unique<gui::GettingStartedDialog>();
        else
            dialog = std::make_unique<gui::ModularArithmeticDialog>();
        QCOMPARE(unmarkedTabStops(dialog.get()), QStringList{});
    }

    // Show Working belongs to a workbench window.
    void working() {
        AppFixture fixture;
        QVERIFY(fixture.started());
        setBoxText(fixture.view(), "editPlain", QStringLiteral("attack at dawn"));
        setBoxText(fixture.view(), "editKey", QStringLiteral("3"));
        click(fixture.view(), "radioCaesar");
        gui::WorkingDialog* working = gui::WorkingDialog::showFor(fixture.view());
        QCOMPARE(unmarkedTabStops(working), QStringList{});
    }
};

QTEST_MAIN(FocusVisibleTest)
#include "focus_visible_test.moc"
