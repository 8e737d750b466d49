// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace ciphendo::platform {

// The cost of one Argon2id check of an unlock code: 46 MiB and one pass take about 50 ms on
// a classroom desktop, which a student never notices and which makes trying every code of
// nine letters a matter of centuries. Both the build-time digests and `set-code` use it;
// each digest carries its own cost, so stored digests stay valid if it changes.
inline constexpr unsigned long long kUnlockCodeOpsLimit = 1;
inline constexpr std::size_t kUnlockCodeMemLimit = std::size_t{46} << 20;
inline constexpr std::size_t kUnlockCodeSaltBytes = 16;
inline constexpr std::size_t kUnlockCodeHashBytes = 32;

// Codes shorter than this fall to guessing however slow each guess is.
inline constexpr std::size_t kMinUnlockCodeLength = 6;

} // namespace ciphendo::platform
