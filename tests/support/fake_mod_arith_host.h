// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/map_form.h"
#include "core/modarith/mod_arith_controller.h"

#include <deque>
#include <functional>
#include <utility>
#include <vector>

// A scripted host for the modular-arithmetic controller: records messages, runs jobs inline
// (or cancels them when told to) and keeps background work in a queue that the test runs
// when it likes, so that it can interleave keystrokes with finishing computations.
class FakeModArithHost final : public ciphendo::modarith::ModArithHost {
public:
    std::vector<std::u16string> messages;
    bool cancelJobs = false;
    int jobsRun = 0;

    void showMessage(const ciphendo::Message& text) override { messages.push_back(text.english()); }
    // Questions are recorded with the messages and answered with `answerYes`.
    bool answerYes = true;
    bool askYesNo(const ciphendo::Message& text) override {
        messages.push_back(text.english());
        return answerYes;
    }

    // Called as each job starts, before it runs or is cancelled: what the form shows then.
    std::function<void()> duringJob;

    bool runJob(std::u16string_view, const ciphendo::Job& job) override {
        ++jobsRun;
        if (duringJob)
            duringJob();
        if (cancelJobs)
            return false;
        std::stop_source source;
        job(source.get_token(), {});
        return true;
    }

    void runInBackground(std::function<ciphendo::Message()> work,
                         std::function<void(ciphendo::Message)> done) override {
        m_background.emplace_back(std::move(work), std::move(done));
    }

    std::size_t backgroundWaiting() const { return m_background.size(); }
    // Runs the oldest queued computation and hands its result back, as the UI thread would.
    void finishOne() {
        auto [work, done] = std::move(m_background.front());
        m_background.pop_front();
        done(work());
    }
    void finishAll() {
        while (!m_background.empty())
            finishOne();
    }

private:
    std::deque<
        std::pair<std::function<ciphendo::Message()>, std::function<void(ciphendo::Message)>>>
        m_background;
};

// The dialog as a test sees it: a plain form, the fake host and the controller after
// initialize. type() sets a box as the user would, change notification included; what
// the controller writes itself is not echoed, so the controller must run on its own
// whatever its writes call for.
struct ModArithFixture {
    ciphendo::MapForm<ciphendo::modarith::ModularControl> form;
    FakeModArithHost host;
    ciphendo::modarith::ModArithController controller{form, host};

    ModArithFixture() { controller.initialize(); }
    void type(ciphendo::modarith::ModularControl id, std::u16string_view text) {
        form.setText(id, text);
        controller.onEditChanged(id);
    }
    std::u16string text(ciphendo::modarith::ModularControl id) const { return form.text(id); }
};
