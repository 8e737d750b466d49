// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_job.h"

#include "cli/cli_io.h"
#include "platform/background_job.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <io.h>
#define CIPHENDO_ISATTY _isatty
#define CIPHENDO_FILENO _fileno
#else
#include <QSocketNotifier>

#include <sys/ioctl.h>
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
std::atomic<bool> jobRunning{false};
static_assert(std::atomic<bool>::is_always_lock_free);
#ifndef _WIN32
std::atomic<int> wakeFd{-1};
#endif

extern "C" void onInterrupt(int) {
    // Outside a job nothing is half done that a stop could save: end as Ctrl+C ends a
    // command, with the status shells give it and no output.
    if (!jobRunning.load())
        std::_Exit(kExitInterrupted);
    interrupted.store(true);
#ifndef _WIN32
    // Wakes the event loop that waits for the job (the self-pipe of Unix signal handling).
    if (const int fd = wakeFd.load(); fd >= 0) {
        const char byte = 1;
        (void)!::write(fd, &byte, 1);
    }
#endif
}

// Routes Ctrl+C to one job while it runs: calls `stop` on the waiting thread when it is
// pressed.
class InterruptWatch {
public:
    template <typename Stop> explicit InterruptWatch(Stop stop) {
        interrupted.store(false);
        jobRunning.store(true);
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
    }
    ~InterruptWatch() {
        jobRunning.store(false);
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
#ifndef _WIN32
    int m_fds[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> m_notifier;
#else
    QTimer m_poll;
#endif
};

// Columns of the terminal on standard error; a line longer than this would wrap, and the
// next redraw would start on the wrong line.
int terminalColumns() {
#ifndef _WIN32
    winsize size{};
    if (::ioctl(CIPHENDO_FILENO(stderr), TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
#endif
    return 80;
}

// The percentage, and what the work is doing, on one line of the terminal, redrawn in place.
class ProgressLine {
public:
    explicit ProgressLine(const QString& title) : m_title(title) {
        m_redraw.setSingleShot(true);
        QObject::connect(&m_redraw, &QTimer::timeout, [this] { draw(); });
    }
    ~ProgressLine() {
        if (m_width > 0)
            std::fprintf(stderr, "\r%*s\r", m_width, "");
    }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // Drawn at once, or, within kRefreshMs of the last drawing, at the end of that time.
    void show(int permille, const QString& stage) {
        const int percent = permille / 10;
        if (percent == m_percent && stage == m_stage)
            return;
        m_percent = percent;
        m_stage = stage;
        if (m_width == 0 || m_sinceShown.elapsed() >= kRefreshMs)
            draw();
        else if (!m_redraw.isActive())
            m_redraw.start(static_cast<int>(kRefreshMs - m_sinceShown.elapsed()));
    }

private:
    void draw() {
        m_redraw.stop();
        m_sinceShown.start();
        QString line =
            QStringLiteral("%1 %2%").arg(m_title, QString::number(m_percent).rightJustified(3));
        if (!m_stage.isEmpty())
            line += QStringLiteral("  ") + m_stage;
        line.truncate(terminalColumns() - 1);
        const QByteArray bytes = line.toUtf8();
        const int width = static_cast<int>(line.size());
        // Blanks over what is left of a longer line before.
        std::fprintf(stderr, "\r%s%*s", bytes.constData(), std::max(0, m_width - width), "");
        m_width = std::max(m_width, width);
        std::fflush(stderr);
    }

    QString m_title;
    int m_percent = -1;
    QString m_stage;
    int m_width = 0; // the widest line drawn
    QElapsedTimer m_sinceShown;
    QTimer m_redraw;
};

} // namespace

void installInterruptHandler() {
    std::signal(SIGINT, onInterrupt);
}

bool runCliJob(const QString& title, const Job& job) {
    const bool terminal = CIPHENDO_ISATTY(CIPHENDO_FILENO(stderr)) != 0;
    if (!terminal) {
        // With no progress line to draw, a worker would only cost its start and the wake-up
        // of this thread, which on a busy machine outweigh a short command's whole work.
        // The work runs here instead, and Ctrl+C ends the run as it does outside a job: every
        // job's caller drops its results when stopped, so nothing is lost.
        job(std::stop_token(), ProgressFn());
        return true;
    }
    platform::BackgroundJob background(job);
    QEventLoop loop;
    QObject::connect(&background, &platform::BackgroundJob::finished, &loop, &QEventLoop::quit);
    const InterruptWatch watch([&background] { background.requestStop(); });

    std::optional<ProgressLine> line;
    if (terminal) {
        const auto show = [&] {
            if (line)
                line->show(background.permille(), background.stageText());
        };
        QTimer::singleShot(kShowAfterMs, &loop, [&line, &title, show] {
            line.emplace(title);
            show();
        });
        QObject::connect(&background, &platform::BackgroundJob::progressChanged, &loop, show);
        QObject::connect(&background, &platform::BackgroundJob::stageChanged, &loop, show);
    }
    // The flag is set before the notice is sent: when it is already set, no wait is needed.
    if (!background.isFinished())
        loop.exec();
    line.reset();
    background.rethrowFailure();
    return !background.stopRequested();
}

} // namespace ciphendo::cli
