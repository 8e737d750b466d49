// SPDX-License-Identifier: GPL-3.0-or-later
// A paste of one enormous paragraph into a text box, against setting the same text by the
// program: both go into display blocks, so the paste should take about as long. Qt's own
// paste path (a plain QPlainTextEdit), what the box did before it took pastes itself, is
// measured at a tenth of the size and at the full size.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_box_paste_gui_bench
#include "gui/common/box_text_edit.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>

using ciphendo::gui::BoxTextEdit;

namespace {

// Letters in groups of four with a blank after each, without a line break: the cipher
// output of the letters-only mode, as a student pastes it.
QString oneParagraph(qsizetype megabytes) {
    const qsizetype units = megabytes * (qsizetype{1} << 20) / 2;
    QString text;
    text.reserve(units);
    for (qsizetype i = 0; text.size() < units; ++i)
        text.append(i % 5 == 4 ? QChar(u' ') : QChar(u'A' + static_cast<char16_t>(i % 26)));
    return text;
}

void BM_SetBoxTextReference(benchmark::State& state) {
    const QString text = oneParagraph(state.range(0));
    for (auto _ : state) {
        BoxTextEdit box;
        box.resize(500, 500);
        box.show();
        box.setBoxText(text);
        box.repaint();
    }
}

void BM_PasteIntoBox(benchmark::State& state) {
    QApplication::clipboard()->setText(oneParagraph(state.range(0)));
    for (auto _ : state) {
        BoxTextEdit box;
        box.resize(500, 500);
        box.show();
        box.paste();
        box.repaint();
    }
}

void BM_PasteIntoQtBox(benchmark::State& state) {
    QApplication::clipboard()->setText(oneParagraph(state.range(0)));
    for (auto _ : state) {
        QPlainTextEdit box;
        box.resize(500, 500);
        box.show();
        box.paste();
        box.repaint();
    }
}

} // namespace

BENCHMARK(BM_SetBoxTextReference)
    ->Arg(50)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_PasteIntoBox)->Arg(50)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PasteIntoQtBox)
    ->Arg(5)
    ->Arg(50)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
