// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/message.h"

#include <string_view>

namespace ciphendo::analysis {

// Shown when the memory an analysis needs cannot be had; the analysis box keeps its report.
inline constexpr std::u16string_view kOutOfMemory = CIPHENDO_TR_NOOP("ciphendo", "Out of memory.");

} // namespace ciphendo::analysis
