// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis box as a view of a report: what it shows, what it copies, and the
// autocorrelation of the workbench kept as its counts.
#include "gui_test_support.h"

#include "core/analysis/autocorrelation.h"
#include "core/analysis/autocorrelation_report.h"
#include "core/workbench/workbench_controls.h"
#include "gui/analysis/report_view.h"

#include <QClipboard>
#include <QRadioButton>
#include <QScrollBar>

using namespace ciphendo;
using namespace ciphendo::test;

class ReportViewTest : public QObject {
    Q_OBJECT

private slots:
    void copiesTheSelectedLinesWithTheirBreaks() {
        gui::ReportView view;
        gui::setWidgetText(&view, QStringLiteral("A: 1\r\nB: 2\nC: 3\n"));
        QCOMPARE(view.model()->rowCount(), 4);
        QCOMPARE(view.model()->index(1, 0).data().toString(), QStringLiteral("B: 2"));
        QCOMPARE(gui::widgetText(&view), QStringLiteral("A: 1\nB: 2\nC: 3\n"));

        view.selectAll();
        QTest::keySequence(&view, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("A: 1\nB: 2\nC: 3\n"));

        // Two separate lines, chosen bottom first: copied in report order.
        auto* selection = view.selectionModel();
        selection->select(view.model()->index(2, 0), QItemSelectionModel::ClearAndSelect);
        selection->select(view.model()->index(0, 0), QItemSelectionModel::Select);
        QCOMPARE(view.selectedText(), QStringLiteral("A: 1\nC: 3\n"));
    }

    void tabsLineUpAndLongLinesScroll() {
        gui::ReportView view;
        view.resize(120, 100);
        view.show();
        gui::setWidgetText(&view, QStringLiteral("A: 1\tA: 22\t\n") + QString(400, u'x') +
                                      QStringLiteral("\n"));
        QApplication::processEvents();
        QVERIFY(view.horizontalScrollBar()->maximum() > 0);
    }

    // A cipher text of 20 000 characters: 20 001 report lines that the view asks for only
    // as they are shown, and the box's text is still the report, character for character.
    void workbenchAutocorrelationIsKeptAsItsCounts() {
        AppFixture fixture;
        std::u16string cipher;
        for (int i = 0; i < 20000; ++i)
            cipher.push_back(static_cast<char16_t>(u'A' + (i * 7 + i / 13) % 26));
        setBoxText(fixture.view(), "editCipher", gui::toQString(cipher));
        click(fixture.view(), "radioAutocorrelation");
        click(fixture.view(), "btnAnalyze");
        auto* view = child<gui::ReportView>(fixture.view(), "editAnalysis");
        QVERIFY(dynamic_cast<const analysis::AutocorrelationReport*>(view->report().get()));
        const std::u16string expected = *analysis::autocorrelationReport(cipher);
        QCOMPARE(view->model()->rowCount(), 20001);
        QVERIFY(fixture.view()->form().text(workbench::WorkbenchControl::Analysis) == expected);
        view->selectAll();
        view->copy();
        QVERIFY(QApplication::clipboard()->text().toStdU16String() == expected);
    }
};

QTEST_MAIN(ReportViewTest)
#include "report_view_test.moc"
