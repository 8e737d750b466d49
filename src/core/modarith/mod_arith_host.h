// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/job.h"
#include "core/common/message.h"

#include <functional>
#include <string>
#include <string_view>

namespace ciphendo::modarith {

// What the modular-arithmetic controller needs beyond its form. The dialog implements it
// with message boxes and worker threads; tests with a scripted fake.
class ModArithHost {
public:
    virtual ~ModArithHost() = default;

    // A modal message with one OK button, captioned with the application title.
    virtual void showMessage(const Message& text) = 0;

    // A question with Yes and No; true for Yes.
    virtual bool askYesNo(const Message& text) = 0;

    // Runs long work off the UI thread behind a modal progress dialog with Cancel. Returns
    // false when the user cancelled; the job's results must then be dropped.
    virtual bool runJob(std::u16string_view title, const Job& job) = 0;

    // Runs `work` off the UI thread without blocking anything, then hands its result to
    // `done` on the UI thread. Used by the live sections so that typing never waits for
    // arithmetic. `done` is dropped, not called, once the dialog is gone.
    virtual void runInBackground(std::function<Message()> work,
                                 std::function<void(Message)> done) = 0;
};

} // namespace ciphendo::modarith
