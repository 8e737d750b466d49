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

// Runs long work. When standard error is a terminal, the work runs on a worker thread while
// this one shows its progress there, and Ctrl+C asks it to stop (the job then ends at its
// next check and its results must be dropped); returns false when it was interrupted.
// Otherwise it runs on the calling thread, and Ctrl+C ends the run at once with
// kExitInterrupted, as outside a job: a job must therefore leave nothing half written.
bool runCliJob(const QString& title, const Job& job);

} // namespace ciphendo::cli
