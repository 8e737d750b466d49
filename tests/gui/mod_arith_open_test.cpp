// SPDX-License-Identifier: GPL-3.0-or-later
// The helper opens modally from Ctrl+M, with or without a document window, and from the
// File menu of a document window.
#include "gui_test_support.h"

#include "gui/app/document.h"
#include "gui/modarith/modular_arithmetic_dialog.h"

#include <QAction>
#include <QMdiArea>

using namespace ciphendo;
using namespace ciphendo::test;

class ModArithOpenTest : public QObject {
    Q_OBJECT

private:
    // Runs trigger and returns what the modal dialog it opened showed, after closing it.
    static QString openedBy(const std::function<void()>& trigger) {
        QString seen;
        onNextModal([&seen](QWidget* modal) {
            auto dialog = qobject_cast<gui::ModularArithmeticDialog*>(modal);
            if (dialog != nullptr) {
                seen = dialog->windowTitle() + u'|' + boxText(dialog, "editBits");
                // It works while open: a live section answers.
                setBoxText(dialog, "editModulus", "7");
                setBoxText(dialog, "editAddA", "12");
                setBoxText(dialog, "editAddB", "5");
                seen += u'|' + boxText(dialog, "editAddResult");
            }
            qobject_cast<QDialog*>(modal)->reject();
        });
        trigger();
        return seen;
    }

private slots:
    void ctrlMWithoutADocumentWindow() {
        AppFixture fixture;
        QVERIFY(fixture.started());
        for (gui::Document* document : fixture.app().documents())
            document->closeWindows();
        QTRY_VERIFY(fixture.mainWindow()->mdiArea()->subWindowList().isEmpty());
        fixture.mainWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fixture.mainWindow()));
        const QString seen = openedBy(
            [&] { QTest::keyClick(fixture.mainWindow(), Qt::Key_M, Qt::ControlModifier); });
        QCOMPARE(seen, QStringLiteral("Modular Arithmetic Helper|64|3"));
    }

    void ctrlMAndTheFileMenuWithADocumentWindow() {
        AppFixture fixture;
        QVERIFY(fixture.started());
        QVERIFY(fixture.view() != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(fixture.mainWindow()));
        QCOMPARE(openedBy([&] {
                     QTest::keyClick(fixture.mainWindow(), Qt::Key_M, Qt::ControlModifier);
                 }),
                 QStringLiteral("Modular Arithmetic Helper|64|3"));
        QCOMPARE(openedBy([&] {
                     child<QAction>(fixture.mainWindow(), "actionModularArithmetic")->trigger();
                 }),
                 QStringLiteral("Modular Arithmetic Helper|64|3"));
    }
};

QTEST_MAIN(ModArithOpenTest)
#include "mod_arith_open_test.moc"
