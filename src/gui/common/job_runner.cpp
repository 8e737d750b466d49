// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/job_runner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <thread>

namespace ciphendo::gui {

namespace {
constexpr int kShowAfterMs = 300;
constexpr int kPollMs = 30;
constexpr int kSteps = 1000;
} // namespace

bool runJobWithProgress(QWidget* parent, const QString& title, const Job& job) {
    std::atomic<bool> done{false};
    std::atomic<int> permille{0};
    std::stop_source stopSource;
    const ProgressFn progress = [&permille](double fraction) {
        const int value = static_cast<int>(fraction * kSteps);
        permille.store(value < 0 ? 0 : (value > kSteps ? kSteps : value));
    };

    std::jthread worker([&] {
        job(stopSource.get_token(), progress);
        done.store(true);
    });

    // Short work never shows a dialog: wait a moment before building one. The windows keep
    // painting meanwhile, but take no input, so nothing can start a second press.
    QElapsedTimer clock;
    clock.start();
    while (!done.load() && clock.elapsed() < kShowAfterMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (done.load())
        return true;

    QProgressDialog dialog(title, QStringLiteral("Cancel"), 0, kSteps, parent);
    dialog.setObjectName(QStringLiteral("jobProgressDialog"));
    dialog.setWindowTitle(QStringLiteral("Ciphendo"));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setMinimumDuration(0);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);

    bool cancelled = false;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        dialog.setValue(permille.load());
        if (done.load())
            loop.quit();
    });
    const auto cancel = [&] {
        cancelled = true;
        stopSource.request_stop();
        dialog.setLabelText(QStringLiteral("Stopping..."));
    };
    QObject::connect(&dialog, &QProgressDialog::canceled, &loop, cancel);
    // Escape cancels through the dialog's shortcut only while it is the active window;
    // otherwise the key press rejects the dialog, which hides it without `canceled`. Any way
    // the dialog goes away is a Cancel, or the window would wait behind a hidden dialog.
    QObject::connect(&dialog, &QDialog::rejected, &loop, cancel);
    poll.start(kPollMs);
    dialog.show();
    loop.exec();
    poll.stop();
    worker.join();
    return !cancelled;
}

} // namespace ciphendo::gui
