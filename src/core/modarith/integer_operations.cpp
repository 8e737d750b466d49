// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modarith/integer_operations.h"

#include "core/bigint/arithmetic.h"
#include "core/modarith/live_sections.h"
#include "core/modarith/mod_arith_controller.h"
#include "core/numtheory/factoring.h"
#include "core/numtheory/modular.h"
#include "core/numtheory/primality.h"
#include "core/numtheory/prime_factorization.h"
#include "core/numtheory/prime_search.h"

#include <cmath>
#include <new>
#include <string>

namespace ciphendo::modarith {

using bigint::Integer;

// Runs the helper's integer operations on operands given as text and warns beforehand when
// factoring may take very long. integerOperation() uses modulusUse() and takesSecondOperand() to
// decide which texts to parse, hands the numbers to compute(), and turns exceptions into refusals.
// factoringQuestion() is a separate step for Factor and Order, to be asked before the operation
// itself. In both, an empty optional can mean a stopped job, but factoringQuestion() also returns
// it when there is nothing to ask and tells the two apart through `stopped`.
ModulusUse modulusUse(IntegerOp op) {
    switch (op) {
    case IntegerOp::Sum:
    case IntegerOp::Difference:
    case IntegerOp::Product:
    case IntegerOp::Power:
        return ModulusUse::Optional;
    case IntegerOp::Order:
        return ModulusUse::Required;
    case IntegerOp::Gcd:
    case IntegerOp::ExtendedGcd:
    case IntegerOp::Factor:
    case IntegerOp::NextPrime:
        return ModulusUse::None;
    }
    return ModulusUse::None;
}

// Lists the operations without b, so a new one counts as reading b until it is named here.
// compute() dereferences b on the strength of this answer.
bool takesSecondOperand(IntegerOp op) {
    return op != IntegerOp::Order && op != IntegerOp::Factor && op != IntegerOp::NextPrime;
}

namespace {

TextResult refuse(std::u16string_view text) {
    return TextResult::refusal(std::u16string(text));
}
TextResult answer(const Integer& value) {
    return TextResult::output(value.toU16String());
}

// a^b without a modulus. The cases whose result stays small are settled first, so that only a base
// of absolute value 2 or more with a positive exponent reaches the size limits.
std::optional<TextResult> plainPower(const Integer& a, const Integer& b) {
    if (b.sign() < 0) {
        // Only 1 and -1 have integer powers with negative exponents.
        if (a == 1 || a == -1)
            return answer(b.isEven() ? Integer(1) : a);
        return refuse(kOpNegativeExponent);
    }
    // This must come before the exponent's size test, or 1 to a huge power would be refused as too
    // large. Here 0^0 gives 1, 0^5 gives 0, (-1)^3 gives -1 and 7^0 gives 1.
    if (a.bitLength() <= 1 || b.isZero()) // 0, 1, -1 and x^0 never grow
        return answer(a.isZero() ? Integer(b.isZero() ? 1 : 0)
                                 : (a == -1 && b.isOdd() ? Integer(-1) : Integer(1)));
    // mpz_get_ui() would silently keep only the low bits of a larger exponent and give a wrong
    // power.
    if (!mpz_fits_ulong_p(b.get()))
        return refuse(kOpPowerTooLarge);
    try {
        return answer(bigint::pow(a, mpz_get_ui(b.get())));
    } catch (const bigint::InvalidArgument&) {
        // Caught here because integerOperation() reads the same exception as a missing inverse,
        // which would be the wrong message for a plain power.
        return refuse(kOpPowerTooLarge);
    }
}

// Writes each prime as often as its exponent says, with single blanks between: 360 = 2^3 * 3^2 * 5
// becomes "2 2 2 3 3 5".
std::optional<TextResult> factorization(const Integer& a, std::stop_token stop,
                                        const ProgressFn& progress) {
    if (a < 1)
        return refuse(kOpNothingToFactor);
    const auto powers = numtheory::primeFactorization(a, std::move(stop), progress);
    if (!powers)
        return std::nullopt;
    std::u16string line;
    for (const numtheory::PrimePower& pp : *powers) {
        const std::u16string prime = pp.prime.toU16String();
        for (unsigned long i = 0; i < pp.exponent; ++i) {
            if (!line.empty())
                line += u' ';
            line += prime;
        }
    }
    return TextResult::output(std::move(line));
}

// `b` is non-null for the operations that takesSecondOperand() names, and `n` is null when no
// modulus applies. nullopt is passed up from the long computations when they were stopped.
std::optional<TextResult> compute(IntegerOp op, const Integer& a, const Integer* b,
                                  const Integer* n, std::stop_token stop,
                                  const ProgressFn& progress) {
    // Tested ahead of the switch, so that no case divides by zero or works with a negative
    // modulus.
    if (n != nullptr && n->sign() <= 0)
        return refuse(kLiveModulusNotPositive);
    switch (op) {
    case IntegerOp::Sum:
        return answer(n != nullptr ? bigint::mod(a + *b, *n) : a + *b);
    case IntegerOp::Difference:
        return answer(n != nullptr ? bigint::mod(a - *b, *n) : a - *b);
    case IntegerOp::Product:
        return answer(n != nullptr ? numtheory::mulMod(a, *b, *n) : a * *b);
    case IntegerOp::Power: {
        if (n == nullptr)
            return plainPower(a, *b);
        const auto r = numtheory::powMod(a, *b, *n, std::move(stop), progress);
        if (!r)
            return std::nullopt;
        return answer(*r);
    }
    case IntegerOp::Gcd: {
        Integer g;
        mpz_gcd(g.get(), a.get(), b->get());
        return answer(g);
    }
    case IntegerOp::ExtendedGcd: {
        Integer g, x, y;
        // For 240 and 46 this gives "2 -9 47", as 240 * -9 + 46 * 47 = 2. The coefficients may be
        // negative.
        mpz_gcdext(g.get(), x.get(), y.get(), a.get(), b->get());
        return TextResult::output(g.toU16String() + u' ' + x.toU16String() + u' ' +
                                  y.toU16String());
    }
    case IntegerOp::Order: {
        // Some power of a is 1 modulo n only when the two are coprime: 2 has order 3 modulo 7,
        // since 8 = 1 (mod 7), while 6 modulo 9 shares the factor 3 and is refused.
        Integer g;
        mpz_gcd(g.get(), a.get(), n->get());
        if (g != 1)
            return refuse(kOpNoOrder);
        const auto order =
            numtheory::multiplicativeOrder(bigint::mod(a, *n), *n, std::move(stop), progress);
        if (!order)
            return std::nullopt;
        return answer(*order);
    }
    case IntegerOp::Factor:
        return factorization(a, std::move(stop), progress);
    case IntegerOp::NextPrime: {
        const auto p = numtheory::nextPrime(a, std::move(stop), progress);
        if (!p)
            return std::nullopt;
        return answer(*p);
    }
    }
    // Each case above returns, so only a value outside the enumerators gets here.
    return TextResult::output(u"");
}

} // namespace

std::optional<TextResult> integerOperation(IntegerOp op, std::u16string_view a,
                                           std::u16string_view b, std::u16string_view n,
                                           std::stop_token stop, const ProgressFn& progress) {
    const bool second = takesSecondOperand(op);
    // A modulus given to an operation that takes none is dropped unparsed, so a bad text in n
    // cannot make a gcd fail.
    const bool modulus = modulusUse(op) != ModulusUse::None && !n.empty();
    // Comes before any parsing: with a needed operand still empty, a malformed one beside it gives
    // the empty text and not a refusal.
    if (a.empty() || (second && b.empty()) || (modulusUse(op) == ModulusUse::Required && n.empty()))
        return TextResult::output(u"");
    try {
        const Integer left(a);
        const std::optional<Integer> right =
            second ? std::optional<Integer>(Integer(b)) : std::nullopt;
        const std::optional<Integer> mod =
            modulus ? std::optional<Integer>(Integer(n)) : std::nullopt;
        // The optionals own the numbers for the length of the call, and compute() only borrows
        // them through pointers.
        return compute(op, left, right ? &*right : nullptr, mod ? &*mod : nullptr, std::move(stop),
                       progress);
    } catch (const bigint::InvalidDigit&) {
        return refuse(kLiveNotANumber);
    } catch (const bigint::InvalidArgument&) {
        return refuse(kLiveNoInverseForNegativeExponent); // a^-b mod n without an inverse
    } catch (const std::bad_alloc&) {
        return refuse(kLiveTooLarge);
    }
}

// Picks the number that must be factored, lets hardPart() reduce it to what is hard to split, then
// estimates the time for that rest. The wording of the question depends on the length of the
// estimate.
std::optional<Message> factoringQuestion(IntegerOp op, std::u16string_view a, std::u16string_view n,
                                         bool& stopped, std::stop_token stop,
                                         const ProgressFn& progress) {
    // Set before the first return, so the caller can rely on it whatever the outcome.
    stopped = false;
    if ((op != IntegerOp::Factor && op != IntegerOp::Order) || a.empty())
        return std::nullopt;
    Integer m;
    try {
        if (op == IntegerOp::Factor) {
            m = Integer(a);
        } else {
            if (n.empty())
                return std::nullopt;
            // The order needs lambda(n): n factored, or n - 1 when n is prime.
            m = Integer(n);
            // Also covers zero and negative moduli, which compute() refuses itself.
            if (m <= 2)
                return std::nullopt;
            // The primality test reports the first half of the progress and hardPart() the second.
            const auto prime = numtheory::isProbablePrime(m, stop, progress.part(0, 0.5));
            if (!prime) {
                stopped = true;
                return std::nullopt;
            }
            if (*prime)
                m -= 1;
        }
    } catch (const bigint::InvalidDigit&) {
        return std::nullopt; // the operation says so
    }
    // Leaves out 1, which has no primes to find, and the numbers below it, which factorization()
    // refuses.
    if (m <= 1)
        return std::nullopt;
    const auto hard = numtheory::hardPart(m, stop, progress.part(0.5, 1));
    if (!hard) {
        stopped = true;
        return std::nullopt;
    }
    // Rho and the first curves split any part of up to 128 bits at once.
    if (hard->bitLength() <= 128)
        return std::nullopt;
    // The worst case, which an RSA modulus is: two primes of half the digits each.
    const std::size_t digits = hard->toDecimalString().size();
    // Rounded up, so an odd count is not underestimated: a part of 617 digits is taken as two
    // primes of 309.
    const std::size_t factorDigits = (digits + 1) / 2;
    const double seconds = numtheory::ecmSeconds(factorDigits, hard->bitLength());
    if (seconds < kWorkingDaySeconds)
        return std::nullopt;
    // Cuts off the fraction, so a caller that wants rounding adds 0.5 first. The value must fit an
    // unsigned long long.
    const auto count = [](double v) {
        const std::string s = std::to_string(static_cast<unsigned long long>(v));
        return std::u16string(s.begin(), s.end());
    };
    const std::u16string bits = count(static_cast<double>(hard->bitLength()));
    const std::u16string each = count(static_cast<double>(factorDigits));
    constexpr double kYear = 365.25 * 86400.0;
    // The limits are tested from the longest down. This text names no duration, so an enormous
    // estimate is never passed to count(), where the conversion could overflow.
    if (seconds >= 80 * kYear)
        return Message(CIPHENDO_TR_NOOP("ciphendo",
                                        "A composite part of %1 bits is left to split. If it is "
                                        "two primes of about %2 digits each, as an RSA modulus "
                                        "is, the elliptic-curve method cannot finish in a "
                                        "lifetime. Start it anyway?"))
            .arg(bits)
            .arg(each);
    // Years are cut to whole ones: an estimate of 2.9 years reads as 2.
    if (seconds >= 2 * kYear)
        return Message(CIPHENDO_TR_NOOP("ciphendo",
                                        "A composite part of %1 bits is left to split. If it is "
                                        "two primes of about %2 digits each, as an RSA modulus "
                                        "is, the elliptic-curve method needs some %3 years. "
                                        "Start it anyway?"))
            .arg(bits)
            .arg(each)
            .arg(count(seconds / kYear));
    // Days are rounded to the nearest: 150000 seconds are 1.74 days, plus 0.5 makes 2.24, shown as
    // 2.
    return Message(CIPHENDO_TR_NOOP("ciphendo",
                                    "A composite part of %1 bits is left to split. If it is two "
                                    "primes of about %2 digits each, as an RSA modulus is, the "
                                    "elliptic-curve method needs some %3 days. Start it anyway?"))
        .arg(bits)
        .arg(each)
        .arg(count(seconds / 86400.0 + 0.5));
}

} // namespace ciphendo::modarith
