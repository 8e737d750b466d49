// SPDX-License-Identifier: GPL-3.0-or-later
// "Analyze" on the real workbench window: the analysis radio buttons, the key length
// question and the progress of a long autocorrelation.
#include "gui_test_support.h"

#include "core/analysis/autocorrelation.h"
#include "core/workbench/workbench_controls.h"

#include <QLineEdit>
#include <QPushButton>

using namespace ciphendo;
using namespace ciphendo::test;

namespace {

QString emptyRows() {
    return QString(26, u'\n');
}

// Answers the next "Vigenère Analysis" question by typing into its box and pressing OK, or
// with Cancel when `typed` is null.
void answerKeyLength(const QString& typed) {
    onNextModal([typed](QWidget* dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("vigenereQuestionDlg"));
        if (typed.isNull()) {
            click(dialog, "buttonCancel");
            return;
        }
        QTest::keyClicks(child<QLineEdit>(dialog, "editKeyLength"), typed);
        click(dialog, "buttonOk");
    });
}

} // namespace

class WorkbenchAnalysisTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> m_fixture;
    gui::WorkbenchView* view() { return m_fixture->view(); }

    void fill() {
        setBoxText(view(), "editPlain", "zzzz");
        setBoxText(view(), "editCipher", "ABC abc");
        setBoxText(view(), "editAnalysis", "previous report");
    }

private slots:
    void init() { m_fixture = std::make_unique<AppFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void noModeCheckedChangesNothing() {
        fill();
        ModalCatcher modals;
        click(view(), "btnAnalyze");
        QCOMPARE(boxText(view(), "editAnalysis"), QStringLiteral("previous report"));
        QCOMPARE(boxText(view(), "editCipher"), QStringLiteral("ABC abc"));
        QCOMPARE(boxText(view(), "editPlain"), QStringLiteral("zzzz"));
        QVERIFY(modals.texts().isEmpty());
    }

    void reportsOfTheCipherBoxOnly() {
        fill();
        click(view(), "radioDigraphs");
        click(view(), "btnAnalyze");
        QCOMPARE(boxText(view(), "editAnalysis"), QStringLiteral("AB: 2\nBC: 2\nCA: 1\n"));
        click(view(), "radioAutocorrelation");
        setBoxText(view(), "editCipher", "AB AB");
        click(view(), "btnAnalyze");
        QCOMPARE(boxText(view(), "editAnalysis"),
                 QStringLiteral("shift: correlation\n1: 0\n2: 4\n3: 0\n"));
        QCOMPARE(boxText(view(), "editPlain"), QStringLiteral("zzzz"));
    }

    // The box shows rows of a long Vigenère report in display blocks of its own; the next
    // report, made ready off the UI thread, must read back exactly, with no trace of them.
    void reportsReadBackExactlyOneAfterAnother() {
        setBoxText(view(), "editCipher", "ABCABC");
        click(view(), "radioVigenereFrequency");
        answerKeyLength(QStringLiteral("4000"));
        click(view(), "btnAnalyze");
        const std::u16string vigenere = view()->form().text(workbench::WorkbenchControl::Analysis);
        QCOMPARE(vigenere.size(), std::size_t{26 * (4000 * 5 + 1)});
        QCOMPARE(vigenere.substr(0, 15), std::u16string(u"A: 1\tA: 0\tA: 0\t"));

        // Long enough to reach the places where the box had put display breaks.
        QString cipher;
        for (int i = 0; i < 2000; ++i)
            cipher += i % 3 == 0 ? u"AB" : u"B\r\n"; // the box holds LF
        setBoxText(view(), "editCipher", cipher);
        click(view(), "radioAutocorrelation");
        click(view(), "btnAnalyze");
        QCOMPARE(view()->form().text(workbench::WorkbenchControl::Analysis),
                 *analysis::autocorrelationReport(
                     view()->form().text(workbench::WorkbenchControl::Cipher)));

        setBoxText(view(), "editCipher", "abAB");
        click(view(), "radioDigraphs");
        click(view(), "btnAnalyze");
        QCOMPARE(view()->form().text(workbench::WorkbenchControl::Analysis),
                 std::u16string(u"AB: 2\nBA: 1\n"));
    }

    // Long enough that the progress dialog shows: many distinct symbols, each frequent
    // enough to cost something. Cancel stops the work and keeps the old report.
    void cancellingALongAutocorrelationKeepsTheBox() {
        fill();
        QString text;
        quint32 seed = 1;
        for (int i = 0; i < 2'000'000; ++i) {
            seed = seed * 1103515245u + 12345u;
            text += i % 70 == 69 ? QChar(u'\n') : QChar(char16_t(0x100 + (seed >> 16) % 300));
        }
        child<QPlainTextEdit>(view(), "editCipher")->setPlainText(text);
        click(view(), "radioAutocorrelation");
        QString progressTitle;
        onNextModal([&progressTitle](QWidget* modal) {
            progressTitle = modal->objectName();
            QPushButton* cancel = modal->findChild<QPushButton*>();
            QVERIFY(cancel != nullptr);
            QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        click(view(), "btnAnalyze");
        QCOMPARE(progressTitle, QStringLiteral("jobProgressDialog"));
        QCOMPARE(boxText(view(), "editAnalysis"), QStringLiteral("previous report"));
    }

    void vigenereFrequencyAsksForTheKeyLength_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("report"); // null: three columns of ABCABC
        QTest::newRow("number then words") << "3 letters" << QString();
        QTest::newRow("no digits") << "abc" << emptyRows();
        QTest::newRow("cancelled") << QString() << emptyRows();
    }

    void vigenereFrequencyAsksForTheKeyLength() {
        QFETCH(QString, typed);
        QFETCH(QString, report);
        fill();
        setBoxText(view(), "editCipher", "ABCABC");
        click(view(), "radioVigenereFrequency");
        answerKeyLength(typed);
        click(view(), "btnAnalyze");
        const QString shown = boxText(view(), "editAnalysis");
        if (report.isNull()) {
            QVERIFY(shown.startsWith(
                QStringLiteral("A: 2\tA: 0\tA: 0\t\nB: 0\tB: 2\tB: 0\t\nC: 0\tC: 0\tC: 2\t\n")));
            QVERIFY(shown.endsWith(QStringLiteral("Y: 0\tY: 0\tY: 0\t\nZ: 0\tZ: 0\tZ: 0\t\n")));
            QCOMPARE(shown.count(u'\n'), 26);
        } else {
            QCOMPARE(shown, report);
        }
    }

    void absurdKeyLengthShowsOutOfMemory() {
        fill();
        click(view(), "radioVigenereFrequency");
        QStringList messages;
        ModalCatcher modals([&messages](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                messages.append(box->text());
                box->button(QMessageBox::Ok)->click();
                return;
            }
            QTest::keyClicks(child<QLineEdit>(modal, "editKeyLength"), "2147483647");
            click(modal, "buttonOk");
        });
        click(view(), "btnAnalyze");
        QCOMPARE(messages, QStringList{QStringLiteral("Out of memory.")});
        QCOMPARE(boxText(view(), "editAnalysis"), QStringLiteral("previous report"));
    }
};

QTEST_MAIN(WorkbenchAnalysisTest)
#include "workbench_analysis_test.moc"
