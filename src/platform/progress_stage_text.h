// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/job.h"

#include <QString>

namespace ciphendo::platform {

// The sentence a piece of long work reports beside its fraction, in the user's language: its
// template translated, the placeholders filled in order by its numbers.
QString progressStageText(const ProgressStage& stage);

} // namespace ciphendo::platform
