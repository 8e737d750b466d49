// SPDX-License-Identifier: GPL-3.0-or-later
// The Modular Arithmetic Helper with 4096-bit operands in a^b mod n: how long the UI thread
// spends on one keystroke in the exponent box (should stay far below a 16 ms frame), and how
// long until the result box shows the new result (should be the modular power's own time
// plus at most a frame), against the plain modular power measured in the same run:
//   QT_QPA_PLATFORM=offscreen build/bench/bench_modarith_dialog_gui_bench --benchmark_repetitions=5
#include "core/bigint/random_generator.h"
#include "gui/modarith/modular_arithmetic_dialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <benchmark/benchmark.h>

using namespace ciphendo;
using bigint::Integer;

namespace {

constexpr unsigned long kBits = 4096;

struct Numbers {
    Integer a, e, m;
    Numbers() {
        bigint::RandomGenerator generator(4096);
        m = generator.randomBits(kBits - 1) * 2 + 1;
        a = generator.randomBits(kBits) % m;
        e = generator.randomBits(kBits - 4); // a digit typed at its end keeps it near 4096 bits
    }
};

const Numbers& numbers() {
    static const Numbers n;
    return n;
}

QString qs(const Integer& value) {
    return QString::fromStdString(value.toDecimalString());
}

void sendKey(QWidget* target, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

struct OpenDialog {
    gui::ModularArithmeticDialog dialog;
    QLineEdit* exponent;
    QLineEdit* result;
    OpenDialog() {
        dialog.show();
        dialog.findChild<QLineEdit*>(QStringLiteral("editModulus"))->setText(qs(numbers().m));
        dialog.findChild<QLineEdit*>(QStringLiteral("editPowA"))->setText(qs(numbers().a));
        exponent = dialog.findChild<QLineEdit*>(QStringLiteral("editPowB"));
        result = dialog.findChild<QLineEdit*>(QStringLiteral("editPowResult"));
        exponent->setText(qs(numbers().e));
        exponent->setFocus();
        exponent->end(false);
        settle();
    }
    void settle() {
        while (dialog.liveWorkPending())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    // Alternately types a digit and takes it back, so the operands keep their size.
    void keystroke(bool& typed) {
        if (typed)
            sendKey(exponent, Qt::Key_Backspace, QString());
        else
            sendKey(exponent, Qt::Key_7, QStringLiteral("7"));
        typed = !typed;
    }
};

void PowModGmp4096(benchmark::State& state) {
    const Numbers& n = numbers();
    mpz_t r;
    mpz_init(r);
    for (auto _ : state) {
        mpz_powm(r, n.a.get(), n.e.get(), n.m.get());
        benchmark::DoNotOptimize(r);
    }
    mpz_clear(r);
}

// UI-thread time of one keystroke; the results still being computed are left to finish
// between timed keystrokes, as they do between a typist's keys.
void KeystrokeHandling4096(benchmark::State& state) {
    OpenDialog open;
    bool typed = false;
    for (auto _ : state) {
        open.keystroke(typed);
        state.PauseTiming();
        open.settle();
        state.ResumeTiming();
    }
}

// From the key event to the new result in the result box.
void KeystrokeToResult4096(benchmark::State& state) {
    OpenDialog open;
    bool typed = false;
    for (auto _ : state) {
        const QString before = open.result->text();
        open.keystroke(typed);
        open.settle();
        if (open.result->text() == before)
            state.SkipWithError("result did not change");
    }
}

// A typist faster than the arithmetic: keys arrive while results are being computed.
void BurstOfTenKeystrokesToResult4096(benchmark::State& state) {
    OpenDialog open;
    bool typed = false;
    QElapsedTimer longest;
    qint64 worstKey = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            longest.start();
            open.keystroke(typed);
            worstKey = std::max(worstKey, longest.nsecsElapsed());
            QApplication::processEvents();
        }
        open.settle();
    }
    state.counters["worst_key_ms"] = double(worstKey) / 1e6;
}

} // namespace

BENCHMARK(PowModGmp4096)->Unit(benchmark::kMillisecond);
BENCHMARK(KeystrokeHandling4096)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(100);
BENCHMARK(KeystrokeToResult4096)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BurstOfTenKeystrokesToResult4096)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
