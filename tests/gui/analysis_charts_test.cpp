// SPDX-License-Identifier: GPL-3.0-or-later
// The charts beside the report on the real workbench: their figures read back from the
// charts' own series, and the clicks that put a key into the key box.
#include "gui_test_support.h"

#include "core/ciphers/vigenere.h"
#include "gui/analysis/analysis_charts.h"
#include "gui/analysis/chart_export.h"
#include "gui/analysis/column_profile_chart.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace ciphendo;
using namespace ciphendo::test;

namespace {

QList<QBarSet*> barSets(QObject* root, const char* chart) {
    auto* view = child<QChartView>(root, QString::fromLatin1(chart));
    const auto series = view->chart()->series();
    return series.isEmpty() ? QList<QBarSet*>{}
                            : qobject_cast<QBarSeries*>(series.front())->barSets();
}

const QString kPlain = QStringLiteral(
    "It was the best of times, it was the worst of times, it was the age of wisdom, it was "
    "the age of foolishness, it was the epoch of belief, it was the epoch of incredulity, it "
    "was the season of light, it was the season of darkness, it was the spring of hope.");

} // namespace

class AnalysisChartsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<AppFixture> m_fixture;
    gui::WorkbenchView* view() { return m_fixture->view(); }
    void analyze(const char* radio, const QString& cipher) {
        setBoxText(view(), "editCipher", cipher);
        click(view(), QString::fromLatin1(radio));
        click(view(), "btnAnalyze");
    }

private slots:
    void init() { m_fixture = std::make_unique<AppFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void frequencyBarsAreSharesAgainstTheLanguage() {
        analyze("radioFrequency", QStringLiteral("abAB c"));
        const auto sets = barSets(view(), "frequencyChart");
        QCOMPARE(sets.size(), 2);
        QCOMPARE(sets[0]->count(), 26);
        QCOMPARE(sets[0]->at(0), 40.0);
        QCOMPARE(sets[0]->at(2), 20.0);
        QCOMPARE(sets[0]->at(25), 0.0);
        QVERIFY(sets[1]->at(4) > 10); // E in the guessed language
        QVERIFY(!child<QWidget>(view(), "frequencyChart")->accessibleDescription().isEmpty());
    }

    void digraphBarsAreTheMostFrequentPairs() {
        analyze("radioDigraphs", QStringLiteral("abAB"));
        const auto sets = barSets(view(), "digraphChart");
        QCOMPARE(sets.size(), 1);
        QCOMPARE(sets[0]->count(), 2);
        QCOMPARE(sets[0]->at(0), 2.0);
        QCOMPARE(sets[0]->at(1), 1.0);
    }

    void autocorrelationPlotsCoincidencesAndMarksPeaks() {
        analyze("radioAutocorrelation", QStringLiteral("ABAB"));
        auto* chart = child<QChartView>(view(), "autocorrelationChart")->chart();
        auto* line = qobject_cast<QLineSeries*>(chart->series().at(0));
        QCOMPARE(line->points(), (QList<QPointF>{{1, 0}, {2, 4}, {3, 0}}));
        auto* peaks = qobject_cast<QScatterSeries*>(chart->series().at(1));
        QCOMPARE(peaks->points(), QList<QPointF>{QPointF(2, 4)});
    }

    // Autocorrelation, a click on the best key length, Apply key: the plain text box holds
    // the decryption with the key the charts found.
    void fromKeyLengthToAppliedKey() {
        const std::u16string cipher =
            ciphers::encryptVigenere(kPlain.toStdU16String(), u"LEMON", true).text();
        analyze("radioAutocorrelation", gui::toQString(cipher));
        QApplication::processEvents(); // the new buttons are laid out
        click(view(), "btnKeyLength5");
        QVERIFY(child<QAbstractButton>(view(), "radioVigenereFrequency")->isChecked());
        auto* first = child<gui::ColumnProfileChart>(view(), "columnChart1");
        QCOMPARE(first->figures().keyLetter, u'L');
        QVERIFY(view()->findChild<QWidget*>(QStringLiteral("columnChart6")) == nullptr);
        click(view(), "checkPreserve");
        click(view(), "btnApplyKey");
        QCOMPARE(boxText(view(), "editKey"), QStringLiteral("LEMON"));
        QVERIFY(child<QAbstractButton>(view(), "radioVigenere")->isChecked());
        QCOMPARE(boxText(view(), "editPlain"),
                 gui::toQString(ciphers::decryptVigenere(cipher, u"LEMON", true).text()));
    }

    // What the context menu saves: a PNG and an SVG of the chart, the figures as CSV, and
    // a clear failure where the file cannot be written.
    void exportsWriteWholeFilesOrReportWhy() {
        analyze("radioFrequency", QStringLiteral("abAB c"));
        auto* chart = child<QChartView>(view(), "frequencyChart");
        QCOMPARE(chart->contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(chart->actions().size(), 3);
        QVERIFY(gui::widgetPng(chart).startsWith("\x89PNG"));
        const QByteArray svg = gui::widgetSvg(chart, chart->accessibleName());
        QVERIFY(svg.contains("<svg"));
        QVERIFY(svg.contains("Letter frequency chart"));

        QTemporaryDir dir;
        QString error;
        const QString good = dir.filePath(QStringLiteral("figures.csv"));
        QVERIFY(gui::writeWholeFile(
            good, QByteArray::fromStdString(analysis::figuresCsv(view()->controller().figures())),
            error));
        QFile written(good);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = written.readAll().split('\n');
        QCOMPARE(lines.at(1), QByteArray("A,2,40.0000,") + lines.at(1).split(',').at(3));
        QVERIFY(
            !gui::writeWholeFile(dir.filePath(QStringLiteral("missing/figures.csv")), "x", error));
        QVERIFY(!error.isEmpty());
    }

    void breakListsCandidatesAndDecryptsWithTheChosenOne() {
        setBoxText(view(), "editCipher",
                   QStringLiteral("Wkh txlfn eurzq ira mxpsv ryhu wkh odcb grj."));
        click(view(), "radioCaesar");
        int rows = 0;
        onNextModal([&rows](QWidget* dialog) {
            auto* table = child<QTableWidget>(dialog, "tableCandidates");
            rows = table->rowCount();
            QCOMPARE(table->item(0, 0)->text(), QStringLiteral("3"));
            click(dialog, "buttonOk");
        });
        click(view(), "btnBreak");
        QCOMPARE(rows, 26);
        QCOMPARE(boxText(view(), "editKey"), QStringLiteral("3"));
        QCOMPARE(boxText(view(), "editPlain"),
                 QStringLiteral("The quick brown fox jumps over the lazy dog."));
    }

    void breakShowsWordBreaksOnRequestAndPutsThemInThePlainBox() {
        // The letters-only form of "many years ago I contracted the habit", shifted by 3.
        setBoxText(view(), "editCipher", QStringLiteral("PDQBBHDUVDJRLFRQWUDFWHGWKHKDELW"));
        click(view(), "radioCaesar");
        QString exact, spaced;
        onNextModal([&](QWidget* dialog) {
            auto* table = child<QTableWidget>(dialog, "tableCandidates");
            auto* check = child<QCheckBox>(dialog, "checkWordBreaks");
            QVERIFY(!check->isChecked()); // the exact decryption is the default
            exact = table->item(0, 2)->text();
            check->setChecked(true);
            spaced = table->item(0, 2)->text();
            click(dialog, "buttonOk");
        });
        click(view(), "btnBreak");
        QCOMPARE(exact, QStringLiteral("MANYYEARSAGOICONTRACTEDTHEHABIT"));
        QCOMPARE(spaced, QStringLiteral("MANY YEARS AGO I CONTRACTED THE HABIT"));
        QCOMPARE(boxText(view(), "editPlain"), spaced);
    }
};

QTEST_MAIN(AnalysisChartsTest)
#include "analysis_charts_test.moc"
