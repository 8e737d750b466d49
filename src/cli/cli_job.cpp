// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_job.h"

#include "cli/cli_io.h"
#include "platform/background_job.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <cstdio>

#ifdef _WIN32
#include <io.h>
#define CIPHENDO_ISATTY _isatty
#define CIPHENDO_FILENO _fileno
#else
#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>
#define CIPHENDO_ISATTY isatty
#define CIPHENDO_FILENO fileno
#endif

namespace ciphendo::cli {

namespace {

// Short work shows nothing, like the workbench's progress dialog; longer work shows its
// percentage at most this often.
constexpr int kShowAfterMs = 300;
constexpr int kRefreshMs = 100;

// A signal handler may only touch a lock-free atomic and make system calls such as write.
std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free);
#ifndef _WIN32
std::atomic<int> wakeFd{-1};
#endif

extern "C" void onInterrupt(int) {
    interrupted.store(true);
#ifndef _WIN32
    // Wakes the event loop that waits for the job (the self-pipe of Unix signal handling).
    if (const int fd = wakeFd.load(); fd >= 0) {
        const char byte = 1;
        (void)!::write(fd, &byte, 1);
    }
#endif
}

// Puts the Ctrl+C handler in place for one job and the previous one back afterwards; calls
// `stop` on the waiting thread when Ctrl+C is pressed.
class InterruptWatch {
public:
    template <typename Stop> explicit InterruptWatch(Stop stop) {
        interrupted.store(false);
#ifndef _WIN32
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, m_fds) == 0) {
            wakeFd.store(m_fds[1]);
            m_notifier = std::make_unique<QSocketNotifier>(m_fds[0], QSocketNotifier::Read);
            QObject::connect(m_notifier.get(), &QSocketNotifier::activated, stop);
        }
#else
        // Without a descriptor to wake on, the flag is looked at a few times a second.
        QObject::connect(&m_poll, &QTimer::timeout, [stop] {
            if (interrupted.load())
                stop();
        });
        m_poll.start(50);
#endif
        m_previous = std::signal(SIGINT, onInterrupt);
    }
    ~InterruptWatch() {
        std::signal(SIGINT, m_previous == SIG_ERR ? SIG_DFL : m_previous);
#ifndef _WIN32
        wakeFd.store(-1);
        m_notifier.reset();
        if (m_fds[0] >= 0) {
            ::close(m_fds[0]);
            ::close(m_fds[1]);
        }
#endif
    }
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

private:
    void (*m_previous)(int) = SIG_DFL;
#ifndef _WIN32
    int m_fds[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> m_notifier;
#else
    QTimer m_poll;
#endif
};

// The percentage on one line of the terminal, redrawn in place.
class ProgressLine {
public:
    explicit ProgressLine(const QString& title) : m_label(title.toUtf8()) {}
    ~ProgressLine() {
        if (m_shown >= 0)
            std::fprintf(stderr, "\r%*s\r", static_cast<int>(m_label.size()) + 5, "");
    }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    void show(int permille) {
        const int percent = permille / 10;
        if (percent == m_shown || (m_shown >= 0 && m_sinceShown.elapsed() < kRefreshMs))
            return;
        m_shown = percent;
        m_sinceShown.start();
        std::fprintf(stderr, "\r%s %3d%%", m_label.constData(), percent);
        std::fflush(stderr);
    }

private:
    QByteArray m_label;
    int m_shown = -1;
    QElapsedTimer m_sinceShown;
};

} // namespace

bool runCliJob(const QString& title, const Job& job) {
    const bool terminal = CIPHENDO_ISATTY(CIPHENDO_FILENO(stderr)) != 0;
    platform::BackgroundJob background(job);
    QEventLoop loop;
    QObject::connect(&background, &platform::BackgroundJob::finished, &loop, &QEventLoop::quit);
    const InterruptWatch watch([&background] { background.requestStop(); });

    std::optional<ProgressLine> line;
    if (terminal) {
        QTimer::singleShot(kShowAfterMs, &loop, [&] {
            line.emplace(title);
            line->show(background.permille());
        });
        QObject::connect(&background, &platform::BackgroundJob::progressChanged, &loop,
                         [&](int permille) {
                             if (line)
                                 line->show(permille);
                         });
    }
    // The flag is set before the notice is sent: when it is already set, no wait is needed.
    if (!background.isFinished())
        loop.exec();
    line.reset();
    background.rethrowFailure();
    return !background.stopRequested();
}

} // namespace ciphendo::cli
