// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/job.h"

#include <QString>

namespace ciphendo::cli {

// Exit status of a command stopped by Ctrl+C, as shells report a process ended by SIGINT.
inline constexpr int kExitInterrupted = 130;

// Puts the Ctrl+C handler in place for the whole run; the first thing main does, so that no
// moment of the run is left to the default handler. Ctrl+C ends the run with
// kExitInterrupted, at once outside a job and through the job's stop inside one.
void installInterruptHandler();

// Runs long work on a worker thread. Ctrl+C asks it to stop (the job then ends at its next
// check and its results must be dropped); while it runs, its progress is shown on standard
// error when that is a terminal. Returns false when it was interrupted.
bool runCliJob(const QString& title, const Job& job);

} // namespace ciphendo::cli
