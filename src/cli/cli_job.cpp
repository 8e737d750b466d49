// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_job.h"

#include "cli/cli_io.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#ifdef _WIN32
#include <io.h>
#define CIPHENDO_ISATTY _isatty
#define CIPHENDO_FILENO _fileno
#else
#include <unistd.h>
#define CIPHENDO_ISATTY isatty
#define CIPHENDO_FILENO fileno
#endif

namespace ciphendo::cli {

namespace {

// A signal handler may only touch a lock-free atomic.
std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void onInterrupt(int) {
    interrupted.store(true);
}

// Puts the Ctrl+C handler in place for one job and the previous one back afterwards.
class InterruptGuard {
public:
    InterruptGuard() {
        interrupted.store(false);
        m_previous = std::signal(SIGINT, onInterrupt);
    }
    ~InterruptGuard() { std::signal(SIGINT, m_previous == SIG_ERR ? SIG_DFL : m_previous); }
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;

private:
    void (*m_previous)(int) = SIG_DFL;
};

} // namespace

bool runCliJob(const QString& title, const Job& job) {
    const bool showProgress = CIPHENDO_ISATTY(CIPHENDO_FILENO(stderr)) != 0;
    std::atomic<int> percent{0};
    std::atomic<bool> done{false};
    std::stop_source stopSource;
    const ProgressFn progress = [&percent](double fraction) {
        percent.store(static_cast<int>(fraction * 100));
    };

    InterruptGuard guard;
    std::jthread worker([&] {
        job(stopSource.get_token(), progress);
        done.store(true);
    });
    using namespace std::chrono_literals;
    const QByteArray label = title.toUtf8();
    int shown = -1;
    for (auto waited = 0ms; !done.load(); waited += 20ms) {
        std::this_thread::sleep_for(20ms);
        if (interrupted.load())
            stopSource.request_stop();
        // Short work shows nothing, like the workbench's progress dialog.
        if (showProgress && waited >= 300ms && percent.load() != shown) {
            shown = percent.load();
            std::fprintf(stderr, "\r%s %3d%%", label.constData(), shown);
            std::fflush(stderr);
        }
    }
    worker.join();
    if (shown >= 0)
        std::fprintf(stderr, "\r%*s\r", static_cast<int>(label.size()) + 5, "");
    return !stopSource.stop_requested();
}

} // namespace ciphendo::cli
