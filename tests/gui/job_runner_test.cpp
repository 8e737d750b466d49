// SPDX-License-Identifier: GPL-3.0-or-later
// Long work behind the progress dialog: however the dialog is dismissed, the work stops and
// the window is free again.
#include "gui/common/job_runner.h"

#include "core/numtheory/progress_texts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <thread>

namespace {

// Work that runs until it is told to stop.
void untilStopped(std::stop_token stop, const ciphendo::ProgressFn&) {
    // The only way out is the stop request, seen within about a millisecond, so a job built on
    // this returns only if dismissing the dialog reached its token.
    while (!stop.stop_requested())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace

class JobRunnerTest : public QObject {
    Q_OBJECT

private slots:
    void everyWayOfDismissingTheDialogStopsTheWork_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("Cancel button") << 0;
        QTest::newRow("rejected, as a plain Escape key press does") << 1;
        QTest::newRow("closed") << 2;
    }

    void everyWayOfDismissingTheDialogStopsTheWork() {
        QFETCH(int, way);
        QWidget window;
        window.show();
        QTimer poll;
        poll.setInterval(5);
        // The call under test does not return until the job is over, so the dialog has to be
        // dismissed from a timer that fires while that call is still running.
        connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible())
                return;
            // Stopped before the dialog is touched, so that no later tick can dismiss it a second
            // time.
            poll.stop();
            if (way == 0)
                dialog->findChild<QPushButton*>()->click();
            else if (way == 1)
                dialog->reject();
            else
                dialog->close();
        });
        poll.start();
        QElapsedTimer clock;
        clock.start();
        const bool finished = ciphendo::gui::runJobWithProgress(&window, "Working", untilStopped);
        QVERIFY(!finished);
        // Bounds how late the stop may come; work that never stopped would hang in the call above
        // and not reach this check.
        QVERIFY(clock.elapsed() < 10000);
    }

    void theLabelShowsWhatTheWorkIsDoingUnderTheTitle() {
        QWidget window;
        window.show();
        // Written by the timer handler and read by the job's waiting loop, which runs at the same
        // time on another thread, hence atomic.
        std::atomic<int> candidate{0};
        QStringList labels;
        QTimer poll;
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible())
                return;
            // Ticks come every 5 ms and mostly find the same label; recording only changes makes
            // the size of the list tell which stage has been seen.
            if (labels.isEmpty() || labels.back() != dialog->labelText())
                labels.append(dialog->labelText());
            // One label means the first stage has been seen, so the job is let go on; repeating
            // the store on later ticks changes nothing. A second label ends the test through the
            // dialog's button.
            if (labels.size() == 1) {
                candidate.store(2); // the work moves on to its next stage
            } else {
                poll.stop();
                dialog->findChild<QPushButton*>()->click();
            }
        });
        poll.start();
        const auto job = [&](std::stop_token stop, const ciphendo::ProgressFn& progress) {
            progress.stage(ciphendo::numtheory::kStageCandidates, {1, 42});
            // Holds the first stage until the poll has recorded it; otherwise the second could
            // replace it between two ticks. The stop check lets a dismissal end the wait too.
            while (candidate.load() != 2 && !stop.stop_requested())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            progress.stage(ciphendo::numtheory::kStageCandidates, {2, 42});
            // Keeps the dialog open until the second label is read and the button pressed, which
            // is also why the call returns false.
            untilStopped(stop, progress);
        };
        QVERIFY(!ciphendo::gui::runJobWithProgress(&window, "Looking for a prime...", job));
        QCOMPARE(labels, (QStringList{
                             "Looking for a prime...\nCandidate 1 under test (about 42 are "
                             "needed on average)",
                             "Looking for a prime...\nCandidate 2 under test (about 42 are "
                             "needed on average)",
                         }));
    }
};

QTEST_MAIN(JobRunnerTest)
#include "job_runner_test.moc"
