// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/job.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

namespace ciphendo::platform {

// Runs one piece of long work on a worker thread for both front ends. The thread that starts
// it hears of it through its own event loop: a signal when the progress moves on and one when
// the work has finished, so the waiting side sleeps until there is something to show and
// wakes the moment the work is done, never on a clock.
class BackgroundJob final : public QObject {
    Q_OBJECT

public:
    // Starts the work at once.
    explicit BackgroundJob(Job job, QObject* parent = nullptr);
    // Asks the work to stop, if it still runs, and waits for it.
    ~BackgroundJob() override;
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    void requestStop() { m_stop.request_stop(); }
    bool stopRequested() const { return m_stop.stop_requested(); }
    // Set by the worker as its last act; `finished` follows through the event loop.
    bool isFinished() const { return m_finished.load(); }
    // How far the work has come, in thousandths.
    int permille() const { return m_permille.load(); }
    static constexpr int kSteps = 1000;
    // What the work last said it is doing, filled in for display; empty until it says.
    QString stageText() const;

    // Once finished: the exception the work ended with, if any, is thrown again here, on the
    // waiting thread, where the front end's handlers catch it (an allocation failure, say).
    void rethrowFailure() const;

signals:
    void progressChanged(int permille);
    // The work said what it is doing: read it with stageText().
    void stageChanged();
    void finished();

private:
    void onProgress(double fraction);
    void onStage(const ProgressStage& stage);

    std::stop_source m_stop;
    std::atomic<int> m_permille{0};
    // Set while a progress notice waits in the event queue: the work may report as often as
    // it likes, and the queue holds at most one notice at a time.
    std::atomic<bool> m_progressPosted{false};
    mutable std::mutex m_stageMutex;
    std::optional<ProgressStage> m_stage;
    std::atomic<bool> m_stagePosted{false};
    std::atomic<bool> m_finished{false};
    std::exception_ptr m_failure;
    std::jthread m_worker;
};

} // namespace ciphendo::platform
