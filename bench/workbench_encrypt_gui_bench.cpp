// SPDX-License-Identifier: GPL-3.0-or-later
// One press of Encrypt in a real workbench window with a 10 MB plain text (5 million UTF-16
// code units), for every cipher and both states of the check box: the cipher itself, the
// write into the cipher text box and the events that follow, until the window is idle.
// Ratios are against Caesar in the same mode of the same run, each the best of three
// interleaved repetitions.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_workbench_encrypt_gui_bench
#include "core/ciphers/cipher.h"
#include "gui/app/ciphendo_application.h"
#include "gui/app/main_window.h"
#include "gui/workbench/workbench_view.h"
#include "platform/profile.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>

using namespace ciphendo;
using ciphers::Cipher;

namespace {

constexpr qsizetype kUnits = 5 << 20;

QString benchText() {
    std::mt19937 rng(1);
    QString text;
    text.reserve(kUnits);
    while (text.size() < kUnits) {
        const unsigned r = rng() % 100;
        if (r < 80)
            text.append(QChar(static_cast<char16_t>(u'a' + rng() % 26)));
        else if (r < 92)
            text.append(u' ');
        else if (r < 97)
            text.append(u',');
        else
            text.append(u'\n');
    }
    return text;
}

struct Case {
    Cipher cipher;
    const char* radio;
    const char* key;
};

const Case kCases[] = {
    {Cipher::Caesar, "radioCaesar", "3"},
    {Cipher::Substitution, "radioSubstitution", "QWERTYUIOPASDFGHJKLZXCVBNM"},
    {Cipher::Vigenere, "radioVigenere", "LEMON"},
    {Cipher::Columnar, "radioColumnar", "ZEBRAS"},
    {Cipher::Autokey, "radioAutokey", "QUEENLY"},
};

gui::WorkbenchView* g_view = nullptr;

template <class W> W* child(const char* name) {
    return g_view->findChild<W*>(QString::fromLatin1(name));
}

void pressEncrypt(benchmark::State& state, const Case& c, bool preserve) {
    child<QPlainTextEdit>("editPlain")->setPlainText(benchText());
    child<QLineEdit>("editKey")->setText(QString::fromLatin1(c.key));
    child<QCheckBox>("checkPreserve")->setChecked(preserve);
    child<QRadioButton>(c.radio)->setChecked(true);
    QPushButton* encrypt = child<QPushButton>("btnEncrypt");
    QPlainTextEdit* cipher = child<QPlainTextEdit>("editCipher");
    for (auto _ : state) {
        state.PauseTiming();
        cipher->clear();
        QApplication::processEvents();
        state.ResumeTiming();
        encrypt->click();
        QApplication::processEvents();
    }
    if (cipher->document()->isEmpty())
        state.SkipWithError("the cipher text box stayed empty");
}

std::string caseName(const Case& c, bool preserve) {
    return std::string(ciphers::findCipher(c.cipher)->name) +
           (preserve ? "/preserve" : "/letters-only");
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
                m_seconds[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-28s %10s %10s\n", "press Encrypt, 10 MB", "seconds", "vs Caesar");
        for (const auto& [name, seconds] : m_seconds) {
            const std::string mode = name.substr(name.find('/'));
            const auto caesar = m_seconds.find("caesar" + mode);
            std::printf("%-28s %10.3f %10.2f\n", name.c_str(), seconds,
                        caesar == m_seconds.end() ? 0.0 : caesar->second / seconds);
        }
    }

private:
    std::map<std::string, double> m_seconds;
};

} // namespace

int main(int argc, char** argv) {
    // Its own profile, with every cipher open: the bench must not touch the user's locks.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    gui::CiphendoApplication::setUpIdentity();
    QApplication application(argc, argv);
    platform::Profile().writeAllLockFlags(-1);
    gui::CiphendoApplication app;
    if (!app.start({QStringLiteral("ciphendo")}))
        return 1;
    QApplication::processEvents();
    g_view = app.mainWindow()->activeView();
    if (g_view == nullptr)
        return 1;

    // As in the cipher benchmark: the repetitions of all cases interleaved, the best one kept.
    std::vector<char*> args{argv[0]};
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    args.push_back(interleaving.data());
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    for (const Case& c : kCases)
        for (bool preserve : {true, false}) {
            if (c.cipher == Cipher::Autokey && preserve)
                continue;
            benchmark::RegisterBenchmark(caseName(c, preserve).c_str(), pressEncrypt, c, preserve)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->Iterations(2)
                ->Repetitions(3)
                ->ComputeStatistics("min",
                                    [](const std::vector<double>& v) {
                                        return *std::min_element(v.begin(), v.end());
                                    })
                ->ReportAggregatesOnly(true);
        }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
