// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of everyday work pressed where the hands are: Encrypt, Decrypt, Break and Analyze from
// any box of the workbench, and every copy route out of the analysis report.
#include "gui_test_support.h"

#include "gui/analysis/report_view.h"

#include <QAction>
#include <QClipboard>
#include <QMainWindow>

using namespace ciphendo;
using namespace ciphendo::test;

class WorkbenchKeysTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<AppFixture> m_fixture;
    gui::WorkbenchView* view() { return m_fixture->view(); }

    void showActive() {
        QMainWindow* frame = m_fixture->mainWindow();
        frame->show();
        frame->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frame));
    }

    // A frequency analysis of a short text, so the report has lines to copy.
    gui::ReportView* analysedReport() {
        click(view(), "radioFrequency");
        setBoxText(view(), "editCipher", "attack at dawn");
        click(view(), "btnAnalyze");
        auto* report = child<gui::ReportView>(view(), "editAnalysis");
        if (report->model()->rowCount() == 0)
            qFatal("the analysis left the report empty");
        return report;
    }

private slots:
    void initTestCase() { unlockAllCiphers(); }
    void init() {
        m_fixture = std::make_unique<AppFixture>();
        QApplication::clipboard()->setText(QStringLiteral("held before"));
    }
    void cleanup() { m_fixture.reset(); }

    void encryptDecryptAnalyzeFromEveryBox_data() {
        QTest::addColumn<QString>("box");
        for (const char* box : {"editKey", "editPlain", "editCipher", "editAnalysis"})
            QTest::newRow(box) << QString::fromLatin1(box);
    }

    void encryptDecryptAnalyzeFromEveryBox() {
        QFETCH(QString, box);
        showActive();
        click(view(), "radioCaesar");
        setBoxText(view(), "editKey", "3");
        setBoxText(view(), "editPlain", "abc");
        QWidget* focus = child<QWidget>(view(), box);
        focus->setFocus();
        QCOMPARE(QApplication::focusWidget(), focus);

        QTest::keyClick(focus, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(boxText(view(), "editCipher"), QStringLiteral("DEF"));

        setBoxText(view(), "editPlain", QString());
        QTest::keyClick(focus, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(boxText(view(), "editPlain"), QStringLiteral("ABC"));
        // The keys were taken as commands, not typed or edited into the box.
        QCOMPARE(boxText(view(), "editKey"), QStringLiteral("3"));

        click(view(), "radioFrequency");
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_F5);
        QVERIFY(!boxText(view(), "editAnalysis").isEmpty());

        // Break on three letters says why it cannot: the key reached the solver.
        click(view(), "radioCaesar");
        focus->setFocus();
        {
            ModalCatcher answered;
            QTest::keyClick(focus, Qt::Key_B, Qt::ControlModifier);
            QTRY_VERIFY(!answered.texts().isEmpty());
        }
    }

    // Ctrl+A and Ctrl+C in the report, Ctrl+Insert, Edit > Copy and the report's context
    // menu Copy each put the selected report lines on the clipboard.
    void everyCopyRouteCopiesTheReport_data() {
        QTest::addColumn<QString>("route");
        for (const char* route : {"Ctrl+C", "Ctrl+Insert", "Edit > Copy", "context menu"})
            QTest::newRow(route) << QString::fromLatin1(route);
    }

    void everyCopyRouteCopiesTheReport() {
        QFETCH(QString, route);
        showActive();
        gui::ReportView* report = analysedReport();
        report->setFocus();
        QTest::keyClick(report, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(report->selectionModel()->selectedRows().size(), report->model()->rowCount());

        if (route == u"Ctrl+C") {
            QTest::keyClick(report, Qt::Key_C, Qt::ControlModifier);
        } else if (route == u"Ctrl+Insert") {
            QTest::keyClick(report, Qt::Key_Insert, Qt::ControlModifier);
        } else if (route == u"Edit > Copy") {
            auto* action = child<QAction>(m_fixture->mainWindow(), "actionEditCopy");
            QVERIFY(action->isEnabled());
            action->trigger();
        } else {
            child<QAction>(report, "actionCopyReport")->trigger();
        }
        QCOMPARE(QApplication::clipboard()->text(), report->reportText());
    }
};

QTEST_MAIN(WorkbenchKeysTest)
#include "workbench_keys_test.moc"
