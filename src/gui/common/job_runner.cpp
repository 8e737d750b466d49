// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/job_runner.h"

#include "platform/background_job.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

namespace ciphendo::gui {

namespace {
constexpr int kShowAfterMs = 300;
} // namespace

bool runJobWithProgress(QWidget* parent, const QString& title, const Job& job) {
    platform::BackgroundJob background(job);

    // Short work never shows a dialog: wait a moment before building one. The windows keep
    // painting meanwhile, but take no input, so nothing can start a second press. The wait
    // ends the moment the work finishes.
    {
        QEventLoop blink;
        QObject::connect(&background, &platform::BackgroundJob::finished, &blink,
                         &QEventLoop::quit);
        QTimer::singleShot(kShowAfterMs, &blink, &QEventLoop::quit);
        if (!background.isFinished())
            blink.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (background.isFinished()) {
        background.rethrowFailure();
        return true;
    }

    QProgressDialog dialog(title, QCoreApplication::translate("JobRunner", "Cancel"), 0,
                           platform::BackgroundJob::kSteps, parent);
    dialog.setObjectName(QStringLiteral("jobProgressDialog"));
    dialog.setWindowTitle(QStringLiteral("Ciphendo"));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setMinimumDuration(0);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setValue(background.permille());

    bool cancelled = false;
    QEventLoop loop;
    QObject::connect(&background, &platform::BackgroundJob::finished, &loop, &QEventLoop::quit);
    QObject::connect(&background, &platform::BackgroundJob::progressChanged, &dialog,
                     &QProgressDialog::setValue);
    const auto cancel = [&] {
        cancelled = true;
        background.requestStop();
        dialog.setLabelText(QCoreApplication::translate("JobRunner", "Stopping..."));
    };
    QObject::connect(&dialog, &QProgressDialog::canceled, &loop, cancel);
    // Escape cancels through the dialog's shortcut only while it is the active window;
    // otherwise the key press rejects the dialog, which hides it without `canceled`. Any way
    // the dialog goes away is a Cancel, or the window would wait behind a hidden dialog.
    QObject::connect(&dialog, &QDialog::rejected, &loop, cancel);
    dialog.show();
    // The flag is set before the notice is sent: when it is already set, no wait is needed.
    if (!background.isFinished())
        loop.exec();
    background.rethrowFailure();
    return !cancelled;
}

} // namespace ciphendo::gui
