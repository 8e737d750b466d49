// SPDX-License-Identifier: GPL-3.0-or-later
// From a keystroke in a mapping box of the manual-substitution board to its plain pane showing
// the new text, for a 1 MB cipher text in lines and as one line (the letters-only output of
// the ciphers has no line break), against filling a plain pane with that text once.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_manual_substitution_gui_bench
#include "gui/analysis/manual_substitution_dialog.h"
#include "gui/common/widget_form.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <random>
#include <string>

using ciphendo::gui::ManualSubstitutionDialog;

namespace {

// About a million code units of upper-case letters, blanks and commas; lineLength 0 for one
// line without a break.
std::u16string cipherText(int lineLength) {
    std::mt19937 rng(1);
    std::u16string t;
    t.reserve(1 << 20);
    int column = 0;
    while (t.size() < (1u << 20)) {
        if (lineLength != 0 && column == lineLength) {
            t.push_back(u'\n');
            column = 0;
            continue;
        }
        const unsigned r = rng() % 40;
        t.push_back(r < 32 ? char16_t(u'A' + rng() % 26) : r < 38 ? u' ' : u',');
        ++column;
    }
    return t;
}

void BM_FillPaneReference(benchmark::State& state) {
    const QString text = ciphendo::gui::toQString(cipherText(int(state.range(0))));
    QPlainTextEdit pane;
    pane.resize(500, 500);
    pane.show();
    for (auto _ : state) {
        pane.setPlainText(text);
        pane.repaint();
    }
}
BENCHMARK(BM_FillPaneReference)->Arg(70)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// One keystroke that changes the guess for E, then the event loop until the pane has it.
void BM_KeystrokeToPane(benchmark::State& state) {
    ManualSubstitutionDialog dlg(cipherText(int(state.range(0))));
    dlg.show();
    if (!QTest::qWaitForWindowExposed(&dlg))
        state.SkipWithError("board not shown");
    auto box = dlg.findChild<QLineEdit*>(QStringLiteral("editMappingE"));
    auto plain = dlg.findChild<QPlainTextEdit*>(QStringLiteral("editPlain"));
    box->setFocus();
    int key = 0;
    for (auto _ : state) {
        const int revision = plain->document()->revision();
        box->selectAll();
        QTest::keyClick(box, char('a' + key++ % 26));
        while (plain->document()->revision() == revision)
            QApplication::processEvents();
        plain->repaint();
    }
}
BENCHMARK(BM_KeystrokeToPane)->Arg(70)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Five keystrokes arriving before the board gets to rebuild (fast typing, key repeat).
void BM_BurstOfFiveToPane(benchmark::State& state) {
    ManualSubstitutionDialog dlg(cipherText(int(state.range(0))));
    dlg.show();
    if (!QTest::qWaitForWindowExposed(&dlg))
        state.SkipWithError("board not shown");
    auto box = dlg.findChild<QLineEdit*>(QStringLiteral("editMappingE"));
    auto plain = dlg.findChild<QPlainTextEdit*>(QStringLiteral("editPlain"));
    box->setFocus();
    int key = 0;
    for (auto _ : state) {
        const int revision = plain->document()->revision();
        for (int i = 0; i < 5; ++i) {
            box->selectAll();
            QTest::keyClick(box, char('a' + key++ % 26));
        }
        while (plain->document()->revision() == revision)
            QApplication::processEvents();
        QApplication::processEvents();
        plain->repaint();
        state.counters["rebuilds"] = plain->document()->revision() - revision;
    }
}
BENCHMARK(BM_BurstOfFiveToPane)->Arg(70)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
