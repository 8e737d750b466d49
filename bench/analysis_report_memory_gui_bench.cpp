// SPDX-License-Identifier: GPL-3.0-or-later
// Resident memory and time of the autocorrelation report of a long cipher text (10^7
// characters by default) once it is in the analysis box, measured as the growth of the
// process's resident set over the cipher text alone. Two ways of holding it:
//   TextInTheBox     the report's whole text laid out as a text document in a multi-line box
//   FiguresInTheView the workbench's analysis box, a view that keeps the counts
//   FiguresInTheViewPrimeLength  the same for the first prime length from there on: a length
//                    with a large prime factor is counted on transforms twice as long
// Run each in its own process, since the peak resident set only grows (offscreen unless
// QT_QPA_PLATFORM says otherwise):
//   for b in TextInTheBox FiguresInTheView/ FiguresInTheViewPrimeLength; do
//     build/bench/bench_analysis_report_memory_gui_bench --benchmark_filter=$b; done
// CIPHENDO_BENCH_CHARACTERS sets the length of the cipher text (the characters compared).
#include "core/analysis/autocorrelation.h"
#include "core/workbench/workbench_controls.h"
#include "gui/analysis/report_view.h"
#include "gui/common/box_text_edit.h"
#include "gui/common/prepared_document.h"
#include "gui/common/widget_form.h"
#include "gui/workbench/workbench_view.h"

#include <QApplication>
#include <QFile>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <random>

using namespace ciphendo;

namespace {

std::size_t characters() {
    bool ok = false;
    const qlonglong n = qEnvironmentVariableIntValue("CIPHENDO_BENCH_CHARACTERS", &ok);
    return ok && n > 0 ? static_cast<std::size_t>(n) : 10'000'000;
}

bool isPrime(std::size_t n) {
    if (n < 2)
        return false;
    for (std::size_t d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return true;
}

// A letters-only Vigenère-like cipher text of n characters once its spaces are removed:
// groups of four, lines of 14 groups.
QString cipherText(std::size_t n) {
    std::mt19937 rng(1);
    std::uniform_int_distribution<int> letter(0, 25);
    std::u16string box;
    box.reserve(n + n / 4);
    for (std::size_t kept = 0; kept < n;) {
        const std::size_t column = box.size() % 72;
        if (column % 5 == 4 && column != 69) {
            box.push_back(u' ');
            continue;
        }
        box.push_back(column >= 70 ? u'\n' : static_cast<char16_t>(u'A' + letter(rng)));
        ++kept;
    }
    return gui::toQString(box);
}

// Resident and peak resident set of this process, in MiB.
std::pair<double, double> residentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    double rss = 0;
    double hwm = 0;
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n')) {
            const auto field = [&line](const char* name) {
                return line.mid(static_cast<qsizetype>(qstrlen(name)))
                           .trimmed()
                           .split(' ')
                           .front()
                           .toDouble() /
                       1024;
            };
            if (line.startsWith("VmRSS:"))
                rss = field("VmRSS:");
            else if (line.startsWith("VmHWM:"))
                hwm = field("VmHWM:");
        }
    return {rss, hwm};
}

void report(benchmark::State& state, std::pair<double, double> before, qsizetype lines) {
    const auto after = residentMiB();
    state.counters["text_rss_mib"] = before.first;
    state.counters["report_rss_mib"] = after.first - before.first;
    state.counters["report_peak_mib"] = after.second - before.first;
    state.counters["report_lines"] = static_cast<double>(lines);
}

void TextInTheBox(benchmark::State& state) {
    const std::u16string cipher = cipherText(characters()).toStdU16String();
    gui::BoxTextEdit box;
    box.setLineWrapMode(QPlainTextEdit::NoWrap);
    box.show();
    QApplication::processEvents();
    const auto before = residentMiB();
    for (auto _ : state) {
        auto prepared =
            gui::documentPreparer(&box)(*analysis::autocorrelationReport(cipher), {}, {});
        gui::setPreparedDocument(&box, std::move(prepared));
        QApplication::processEvents();
    }
    report(state, before, box.document()->blockCount());
}

void figuresInTheView(benchmark::State& state, std::size_t n) {
    gui::WorkbenchView view;
    view.show();
    view.initialize();
    view.form().setText(workbench::WorkbenchControl::Cipher, cipherText(n).toStdU16String());
    view.findChild<QRadioButton*>(QStringLiteral("radioAutocorrelation"))->setChecked(true);
    auto* box = view.findChild<gui::ReportView*>(QStringLiteral("editAnalysis"));
    QApplication::processEvents();
    const auto before = residentMiB();
    for (auto _ : state) {
        view.analyze();
        QApplication::processEvents();
        box->scrollToBottom();
        QApplication::processEvents();
    }
    report(state, before, box->model()->rowCount());
}

void FiguresInTheView(benchmark::State& state) {
    figuresInTheView(state, characters());
}

void FiguresInTheViewPrimeLength(benchmark::State& state) {
    std::size_t n = characters();
    while (!isPrime(n))
        ++n;
    figuresInTheView(state, n);
}

} // namespace

BENCHMARK(TextInTheBox)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(FiguresInTheView)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(FiguresInTheViewPrimeLength)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
