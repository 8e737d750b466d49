// SPDX-License-Identifier: GPL-3.0-or-later
// "Analyze" pressed on the workbench with a cipher text of 10^6 characters: the time until
// the report is in the analysis box, and the longest stretch in which the window handled no
// event (a timer ticking every 10 ms measures it), against the bare computation of the same
// report in the same run:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_workbench_analysis_gui_bench
#include "core/analysis/autocorrelation.h"
#include "core/analysis/digraphs.h"
#include "core/analysis/frequency.h"
#include "core/workbench/workbench_controls.h"
#include "gui/analysis/report_view.h"
#include "gui/common/widget_form.h"
#include "gui/workbench/workbench_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <random>

using namespace ciphendo;

namespace {

// A Vigenère cipher text in letters-only mode, 10^6 characters once its spaces are gone:
// upper-case letters in groups of four, lines of 14 groups.
const QString& cipherText() {
    static const QString text = [] {
        std::mt19937 rng(1);
        std::uniform_int_distribution<int> letter(0, 25);
        std::u16string box;
        for (std::size_t kept = 0; kept < 1'000'000;) {
            const std::size_t column = box.size() % 72;
            if (column % 5 == 4 && column != 69) {
                box.push_back(u' ');
                continue;
            }
            box.push_back(column >= 70 ? u'\n' : static_cast<char16_t>(u'A' + letter(rng)));
            ++kept;
        }
        return gui::toQString(box);
    }();
    return text;
}

// Measures the gaps between the ticks of a 10 ms timer while it lives.
class UiGaps {
public:
    UiGaps() {
        m_clock.start();
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this] { m_longest = std::max(m_longest, m_clock.restart()); });
        m_timer.start();
    }
    qint64 longestMs() { return std::max(m_longest, m_clock.elapsed()); }

private:
    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_longest = 0;
};

void pressAnalyze(benchmark::State& state, const char* radio) {
    gui::WorkbenchView view;
    view.show();
    view.initialize();
    view.findChild<QPlainTextEdit*>(QStringLiteral("editCipher"))->setPlainText(cipherText());
    view.findChild<QRadioButton*>(QLatin1String(radio))->setChecked(true);
    auto* analysis = view.findChild<gui::ReportView*>(QStringLiteral("editAnalysis"));
    qint64 worstGap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        gui::setWidgetText(analysis, {});
        QApplication::processEvents();
        UiGaps gaps;
        state.ResumeTiming();
        view.analyze();
        QApplication::processEvents(); // the box lays its new text out
        state.PauseTiming();
        worstGap = std::max(worstGap, gaps.longestMs());
        if (analysis->model()->rowCount() <= 1)
            state.SkipWithError("no report");
        state.ResumeTiming();
    }
    state.counters["longest_ui_gap_ms"] = static_cast<double>(worstGap);
    state.counters["report_lines"] = analysis->model()->rowCount();
}

void AutocorrelationComputation(benchmark::State& state) {
    const std::u16string box = cipherText().toStdU16String();
    for (auto _ : state)
        benchmark::DoNotOptimize(analysis::autocorrelationReport(box));
}

void AutocorrelationInTheWorkbench(benchmark::State& state) {
    pressAnalyze(state, "radioAutocorrelation");
}
void FrequencyInTheWorkbench(benchmark::State& state) {
    pressAnalyze(state, "radioFrequency");
}
void DigraphsInTheWorkbench(benchmark::State& state) {
    pressAnalyze(state, "radioDigraphs");
}

} // namespace

BENCHMARK(AutocorrelationComputation)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AutocorrelationInTheWorkbench)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK(FrequencyInTheWorkbench)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DigraphsInTheWorkbench)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
