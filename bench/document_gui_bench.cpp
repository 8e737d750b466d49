// SPDX-License-Identifier: GPL-3.0-or-later
// Save and Open of a large document in the real workbench, against the reference of putting
// the same texts into a window's boxes directly (what any command writing such texts costs
// already). The document holds 10 MB in each of the plain text box (lines of prose), the
// cipher text box (one letters-only paragraph) and the analysis box (short report lines),
// 30 million UTF-16 code units and about 30 MB of UTF-8 in all.
// Open: reading the file, checking and decoding it, and a new window showing it, until the
// window is idle; the boxes' texts are made ready off the UI thread behind the progress
// dialog (which the reference, the boxes set directly, does not have). Save: the texts read from
// the boxes, encoded and written atomically. Run: QT_QPA_PLATFORM=offscreen
// build/bench/bench_document_gui_bench
#include "core/workbench/workbench_controls.h"
#include "gui/app/ciphendo_application.h"
#include "gui/app/document.h"
#include "gui/app/main_window.h"
#include "gui/app/workbench_window.h"
#include "gui/workbench/workbench_view.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMdiArea>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>

using namespace ciphendo;

namespace {

constexpr std::size_t kUnits = 10'000'000;

workbench::WorkbenchDocument benchDocument() {
    std::mt19937 rng(1);
    workbench::WorkbenchDocument document;
    while (document.plainText.size() < kUnits) {
        const unsigned r = rng() % 100;
        document.plainText.push_back(r < 80   ? static_cast<char16_t>(u'a' + rng() % 26)
                                     : r < 95 ? u' '
                                     : r < 99 ? u','
                                              : u'\n');
    }
    while (document.cipherText.size() < kUnits)
        document.cipherText.push_back(
            document.cipherText.size() % 5 == 4 ? u' ' : static_cast<char16_t>(u'A' + rng() % 26));
    while (document.analysisText.size() < kUnits)
        document.analysisText += u"shift: " + std::u16string(1, u'0' + rng() % 10) + u"\n";
    document.cipher = ciphers::Cipher::Vigenere;
    document.analysis = workbench::AnalysisChoice::Autocorrelation;
    return document;
}

gui::CiphendoApplication* g_app = nullptr;
QString g_path;
workbench::WorkbenchDocument g_document;

void closeAllWindows() {
    for (QMdiSubWindow* window : g_app->mainWindow()->mdiArea()->subWindowList()) {
        qobject_cast<gui::WorkbenchWindow*>(window)->setModified(false);
        window->close();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void setBoxes(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        closeAllWindows();
        gui::Document* document = g_app->newFile();
        QApplication::processEvents();
        state.ResumeTiming();
        workbench::applyDocument(g_document, document->frames().constFirst()->view()->form());
        QApplication::processEvents();
    }
}

void open(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        closeAllWindows();
        state.ResumeTiming();
        if (g_app->openDocumentFile(g_path) == nullptr)
            state.SkipWithError("the document did not open");
        QApplication::processEvents();
    }
}

void save(benchmark::State& state) {
    closeAllWindows();
    gui::Document* document = g_app->openDocumentFile(g_path);
    QApplication::processEvents();
    gui::WorkbenchWindow* frame = document->frames().constFirst();
    for (auto _ : state) {
        frame->setModified(true);
        if (!document->save(frame))
            state.SkipWithError("the document was not saved");
    }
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
        const double reference = m_seconds["set boxes"];
        std::printf("\n%-28s %10s %16s\n", "30 MB of texts", "seconds", "vs setting boxes");
        for (const auto& [name, seconds] : m_seconds)
            std::printf("%-28s %10.3f %16.2f\n", name.c_str(), seconds,
                        reference > 0 ? seconds / reference : 0.0);
    }

private:
    std::map<std::string, double> m_seconds;
};

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    gui::CiphendoApplication::setUpIdentity();
    QApplication application(argc, argv);
    gui::CiphendoApplication app;
    if (!app.start({QStringLiteral("ciphendo")}))
        return 1;
    g_app = &app;
    QApplication::processEvents();

    QTemporaryDir files;
    g_path = files.filePath(QStringLiteral("large.crypt"));
    g_document = benchDocument();
    {
        gui::Document writer(QStringLiteral("large"), {});
        QString error;
        if (!writer.writeFile(g_path, g_document, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }

    std::vector<char*> args{argv[0]};
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    args.push_back(interleaving.data());
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    const std::pair<const char*, void (*)(benchmark::State&)> cases[] = {
        {"set boxes", setBoxes}, {"open", open}, {"save", save}};
    for (const auto& [name, fn] : cases)
        benchmark::RegisterBenchmark(name, fn)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1)
            ->Repetitions(3)
            ->ComputeStatistics(
                "min",
                [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
            ->ReportAggregatesOnly(true);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
