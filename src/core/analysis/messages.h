// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace ciphendo::analysis {

// Shown when the memory an analysis needs cannot be had; the analysis box keeps its report.
inline constexpr std::u16string_view kOutOfMemory = u"Out of memory.";

} // namespace ciphendo::analysis
