// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/job.h"

#include <atomic>
#include <chrono>
#include <stop_token>
#include <thread>

namespace ciphendo::fuzz {

// A host's runJob() as an impatient user runs it: the job on a thread, cancelled after a short
// while. True when it finished on its own.
inline bool runImpatiently(const Job& job) {
    std::stop_source stop;
    std::atomic<bool> done{false};
    std::jthread worker([&] {
        job(stop.get_token(), {});
        done = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    while (!done && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const bool cancelled = !done;
    stop.request_stop();
    worker.join();
    return !cancelled;
}

} // namespace ciphendo::fuzz
