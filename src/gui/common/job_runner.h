// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/job.h"

#include <QString>

class QWidget;

namespace ciphendo::gui {

// Runs a job on a worker thread while a modal progress dialog with Cancel keeps the window
// alive; the dialog appears only when the work outlasts a blink. Returns false when the user
// cancelled (the job has been asked to stop and has finished before this returns).
bool runJobWithProgress(QWidget* parent, const QString& title, const Job& job);

} // namespace ciphendo::gui
