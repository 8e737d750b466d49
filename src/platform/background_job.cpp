// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/background_job.h"

#include "platform/progress_stage_text.h"

#include <QMetaObject>

#include <algorithm>

namespace ciphendo::platform {

// Runs the job on a thread of its own and turns what it reports into queued signals on this
// object's thread. The worker leaves progress, stage and failure in shared members, and a queued
// notice picks up the newest value when it runs, so reports made meanwhile merge into one. The
// failure is stored before the finished flag is set, which lets rethrowFailure() read it without a
// lock.
BackgroundJob::BackgroundJob(Job job, QObject* parent) : QObject(parent) {
    m_worker = std::jthread([this, job = std::move(job)] {
        try {
            job(m_stop.get_token(),
                ProgressFn([this](double fraction) { onProgress(fraction); },
                           [this](const ProgressStage& stage) { onStage(stage); }));
        } catch (...) {
            m_failure = std::current_exception();
        }
        m_finished.store(true);
        // Queued to this object's thread; dropped if the object is gone by then.
        QMetaObject::invokeMethod(this, &BackgroundJob::finished, Qt::QueuedConnection);
    });
}

BackgroundJob::~BackgroundJob() {
    m_stop.request_stop();
    if (m_worker.joinable())
        m_worker.join();
}

void BackgroundJob::onProgress(double fraction) {
    // With 1000 steps, 0.4567 and 0.4569 both become 456, so the second posts nothing.
    const int value = std::clamp(static_cast<int>(fraction * kSteps), 0, kSteps);
    if (m_permille.exchange(value) == value || m_progressPosted.exchange(true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the value is read: a report landing in between posts a new notice, so
            // the last value is not lost.
            m_progressPosted.store(false);
            emit progressChanged(m_permille.load());
        },
        Qt::QueuedConnection);
}

void BackgroundJob::onStage(const ProgressStage& stage) {
    {
        const std::lock_guard lock(m_stageMutex);
        if (m_stage && m_stage->text == stage.text && m_stage->args == stage.args)
            return;
        m_stage = stage;
    }
    if (m_stagePosted.exchange(true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_stagePosted.store(false);
            emit stageChanged();
        },
        Qt::QueuedConnection);
}

QString BackgroundJob::stageText() const {
    const std::lock_guard lock(m_stageMutex);
    return m_stage ? progressStageText(*m_stage) : QString();
}

void BackgroundJob::rethrowFailure() const {
    if (m_finished.load() && m_failure)
        std::rethrow_exception(m_failure);
}

} // namespace ciphendo::platform
