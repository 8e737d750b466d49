// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/message.h"
#include "core/common/text_result.h"

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace ciphendo::modarith {

// The four sections of the helper that follow every keystroke.
enum class LiveOp { Sum, Product, Power, Inverse };

// What a result box shows when its operands cannot be computed with. A live section never
// pops up a message at a keystroke; it says what is wrong in its own box instead.
inline constexpr std::u16string_view kLiveNotANumber =
    CIPHENDO_TR_NOOP("ciphendo", "Error: not a decimal number");
inline constexpr std::u16string_view kLiveModulusNotPositive =
    CIPHENDO_TR_NOOP("ciphendo", "Error: n must be positive");
inline constexpr std::u16string_view kLiveNoInverseForNegativeExponent =
    CIPHENDO_TR_NOOP("ciphendo", "Error: a has no inverse, so b cannot be negative");
inline constexpr std::u16string_view kLiveTooLarge =
    CIPHENDO_TR_NOOP("ciphendo", "Error: numbers too large");
// What a result box shows while its result is being computed off the UI thread.
inline constexpr std::u16string_view kLiveComputing = CIPHENDO_TR_NOOP("ciphendo", "computing…");

// A live section's result for the texts of operands a, b (ignored by Inverse) and modulus
// n: the result in decimal, in 0 ... n - 1 whatever the signs of the operands; the empty
// text when a box is empty; or a refusal with one of the texts above. nullopt only when
// stopped.
std::optional<TextResult> liveResult(LiveOp op, std::u16string_view a, std::u16string_view b,
                                     std::u16string_view n, std::stop_token stop = {});

// Whether a computation on texts of these lengths is quick enough to run at the keystroke
// (well under a millisecond); larger ones go to a worker thread.
bool liveIsQuick(LiveOp op, std::size_t aLength, std::size_t bLength, std::size_t nLength);

} // namespace ciphendo::modarith
