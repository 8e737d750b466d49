// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modarith/live_sections.h"

#include "core/bigint/arithmetic.h"
#include "core/numtheory/modular.h"
#include "core/text/text.h"

#include <new>

namespace ciphendo::modarith {

using bigint::Integer;

// Computes one modular operation from the operand texts and turns each expected failure into a
// refusal for the result box, while a companion check judges from text lengths alone whether that
// work is cheap. Parsing and arithmetic share one try block, so a bad digit, an unusable modulus
// or a failed allocation in either ends as text.
std::optional<TextResult> liveResult(LiveOp op, std::u16string_view a, std::u16string_view b,
                                     std::u16string_view n, std::stop_token stop) {
    const auto refuse = [](std::u16string_view text) {
        return TextResult::refusal(std::u16string(text));
    };
    // Tested before parsing, so a half-filled section stays blank even when another box holds a
    // malformed number.
    if (a.empty() || n.empty() || (op != LiveOp::Inverse && b.empty()))
        return TextResult::output(u"");
    try {
        const Integer modulus(n);
        const Integer left(a);
        switch (op) {
        case LiveOp::Sum:
            return TextResult::output(bigint::mod(left + Integer(b), modulus).toU16String());
        case LiveOp::Product:
            return TextResult::output(numtheory::mulMod(left, Integer(b), modulus).toU16String());
        case LiveOp::Power: {
            const Integer exponent(b);
            // The only operation here given the stop token, so the only source of nullopt.
            auto r = numtheory::powMod(left, exponent, modulus, stop);
            if (!r)
                return std::nullopt;
            return TextResult::output(r->toU16String());
        }
        case LiveOp::Inverse:
            return TextResult::output(numtheory::invMod(left, modulus).toU16String());
        }
    } catch (const bigint::InvalidDigit&) {
        return refuse(kLiveNotANumber);
    } catch (const bigint::DivideByZero&) {
        return refuse(kLiveModulusNotPositive);
    } catch (const bigint::InvalidModulus&) {
        return refuse(kLiveModulusNotPositive);
    } catch (const bigint::InvalidArgument&) {
        // The only one the live operations raise: a negative exponent without an inverse.
        return refuse(kLiveNoInverseForNegativeExponent);
    } catch (const std::bad_alloc&) {
        return refuse(kLiveTooLarge);
    }
    // Reached only for a value outside the enumerators, since each case returns.
    return TextResult::output(u"");
}

bool liveIsQuick(LiveOp op, std::size_t aLength, std::size_t bLength, std::size_t nLength) {
    // Decimal digits; about 3.3 bits each. A sum or product of a few thousand digits takes
    // microseconds, a 300-digit modular power or inverse a fraction of a millisecond.
    switch (op) {
    case LiveOp::Sum:
    case LiveOp::Product:
        return aLength + bLength + nLength <= 6000;
    case LiveOp::Power:
        // The exponent's length sets the number of squarings and the modulus the cost of each, so
        // both are held to 320 digits, about 1060 bits; the base may be longer because it can be
        // reduced modulo n first.
        return bLength <= 320 && nLength <= 320 && aLength <= 2000;
    case LiveOp::Inverse:
        return aLength <= 2000 && nLength <= 320;
    }
    return false;
}

} // namespace ciphendo::modarith
