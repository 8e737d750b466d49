// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <stop_token>

namespace ciphendo {

// Reports how far a long computation has come, as a fraction from 0 to 1. Called from the
// thread doing the work; may be empty.
using ProgressFn = std::function<void(double fraction)>;

inline void reportProgress(const ProgressFn& progress, double fraction) {
    if (progress)
        progress(fraction);
}

// A piece of long work as a front end runs it: off the UI thread, stoppable, with progress.
// It must leave every result in its own captures and touch no form.
using Job = std::function<void(std::stop_token, const ProgressFn&)>;

} // namespace ciphendo
