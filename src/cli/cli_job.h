// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/job.h"

#include <QString>

namespace ciphendo::cli {

// Exit status of a command stopped by Ctrl+C, as shells report a process ended by SIGINT.
inline constexpr int kExitInterrupted = 130;

// Runs long work on a worker thread. Ctrl+C asks it to stop (the job then ends at its next
// check and its results must be dropped); while it runs, its progress is shown on standard
// error when that is a terminal. Returns false when it was interrupted.
bool runCliJob(const QString& title, const Job& job);

} // namespace ciphendo::cli
