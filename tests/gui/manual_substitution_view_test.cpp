// SPDX-License-Identifier: GPL-3.0-or-later
// The manual-substitution board as the workbench opens it: one per document window, made
// with the cipher text of the first press, kept while hidden, alive after its window closed.
#include "gui_test_support.h"

#include "gui/analysis/manual_substitution_dialog.h"

#include <QMdiSubWindow>

using namespace ciphendo;
using namespace ciphendo::test;
using gui::ManualSubstitutionDialog;

namespace {

QList<ManualSubstitutionDialog*> boards(QWidget* mainWindow) {
    return mainWindow->findChildren<ManualSubstitutionDialog*>();
}

QLineEdit* box(ManualSubstitutionDialog* dlg, char letter) {
    return child<QLineEdit>(dlg, QStringLiteral("editMapping") + QChar(letter));
}

} // namespace

class ManualSubstitutionViewTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AppFixture> m_fixture;

private slots:
    void init() {
        m_fixture = std::make_unique<AppFixture>();
        QVERIFY(m_fixture->started());
    }
    void cleanup() { m_fixture.reset(); }

    void createdOncePerWindow() {
        gui::MainWindow* frame = m_fixture->mainWindow();
        gui::WorkbenchView* first = m_fixture->view();
        setBoxText(first, "editCipher", QStringLiteral("WKH FDW"));
        click(first, "btnManualSubstitution");
        click(first, "btnManualSubstitution");
        QCOMPARE(boards(frame).size(), 1);
        ManualSubstitutionDialog* board = boards(frame).constFirst();
        QCOMPARE(board->parentWidget(), frame);
        QVERIFY(board->isVisible());
        QCOMPARE(boxText(board, "editCipher"), QStringLiteral("WKH FDW"));

        m_fixture->app().newFile();
        gui::WorkbenchView* second = m_fixture->view();
        QVERIFY(second != first);
        setBoxText(second, "editCipher", QStringLiteral("DEF"));
        click(second, "btnManualSubstitution");
        QCOMPARE(boards(frame).size(), 2);
        QList<ManualSubstitutionDialog*> all = boards(frame);
        all.removeOne(board);
        QCOMPARE(boxText(all.constFirst(), "editCipher"), QStringLiteral("DEF"));
        QCOMPARE(boxText(board, "editCipher"), QStringLiteral("WKH FDW"));

        // Each board names its window and opens a step away from the one before it.
        QCOMPARE(board->windowTitle(), QStringLiteral("Manual Substitution \u2014 Ciphendo1"));
        QCOMPARE(all.constFirst()->windowTitle(),
                 QStringLiteral("Manual Substitution \u2014 Ciphendo2"));
        QVERIFY(all.constFirst()->pos() != board->pos());
    }

    void shownAgainWithItsGuessesAndItsOwnText() {
        gui::WorkbenchView* view = m_fixture->view();
        setBoxText(view, "editCipher", QStringLiteral("WKH FDW"));
        click(view, "btnManualSubstitution");
        QPointer<ManualSubstitutionDialog> board = boards(m_fixture->mainWindow()).constFirst();
        QTest::keyClicks(box(board, 'W'), QStringLiteral("t"));
        QTRY_COMPARE(boxText(board, "editPlain"), QStringLiteral("tKH FDt"));
        click(board, "buttonOk");
        QVERIFY(board->isHidden());

        setBoxText(view, "editCipher", QStringLiteral("SOMETHING ELSE"));
        click(view, "btnManualSubstitution");
        QCOMPARE(boards(m_fixture->mainWindow()).size(), 1);
        QCOMPARE(boards(m_fixture->mainWindow()).constFirst(), board.data());
        QVERIFY(board->isVisible());
        QCOMPARE(box(board, 'W')->text(), QStringLiteral("t"));
        QCOMPARE(boxText(board, "editCipher"), QStringLiteral("WKH FDW"));
        QCOMPARE(boxText(board, "editPlain"), QStringLiteral("tKH FDt"));
    }

    void usableAfterItsDocumentWindowClosed() {
        gui::WorkbenchView* view = m_fixture->view();
        setBoxText(view, "editCipher", QStringLiteral("ABBA"));
        click(view, "btnManualSubstitution");
        QPointer<ManualSubstitutionDialog> board = boards(m_fixture->mainWindow()).constFirst();
        QPointer<QMdiSubWindow> window = m_fixture->mainWindow()->activeWorkbenchWindow();
        QVERIFY(window);
        window->setWindowModified(false); // closes without the save question
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);

        QVERIFY(board);
        QVERIFY(board->isVisible());
        QTest::keyClicks(box(board, 'B'), QStringLiteral("o"));
        QTRY_COMPARE(boxText(board, "editPlain"), QStringLiteral("AooA"));
        // Nothing can show it again now, so hiding it releases it.
        click(board, "buttonCancel");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!board);
    }

    void releasedWithTheMainWindow() {
        gui::WorkbenchView* view = m_fixture->view();
        click(view, "btnManualSubstitution");
        QPointer<ManualSubstitutionDialog> board = boards(m_fixture->mainWindow()).constFirst();
        QCOMPARE(boxText(board, "editPlain"), QString());
        click(board, "buttonOk"); // hidden, still held by its window
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(board);
        m_fixture.reset();
        QVERIFY(!board);
    }
};

QTEST_MAIN(ManualSubstitutionViewTest)
#include "manual_substitution_view_test.moc"
