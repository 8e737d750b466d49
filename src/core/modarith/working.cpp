// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modarith/working.h"

#include "core/bigint/arithmetic.h"
#include "core/numtheory/modular.h"
#include "core/numtheory/prime_factorization.h"

#include <string_view>

namespace ciphendo::modarith {

using bigint::Integer;

namespace {

// Beyond these sizes the working is pages of digits that teach nothing more.
constexpr unsigned long kMaxWorkingExponentBits = 64;
constexpr unsigned long kMaxWorkingDigits = 60;
constexpr std::size_t kMaxEuclidRows = 200;

std::u16string str(const Integer& v) {
    return v.toU16String();
}
std::u16string str(std::string_view ascii) {
    return {ascii.begin(), ascii.end()};
}
std::u16string num(unsigned long v) {
    return str(std::to_string(v));
}
bool tooLong(const Integer& v) {
    return v.toDecimalString().size() > kMaxWorkingDigits + 1;
}

} // namespace

Message powerWorking(const Integer& a, const Integer& b, const Integer& n) {
    if (b.sign() < 0 || n.sign() <= 0)
        return CIPHENDO_TR_NOOP("ciphendo", "The working is shown for b >= 0 and n >= 1.");
    if (b.bitLength() > kMaxWorkingExponentBits || tooLong(n))
        return CIPHENDO_TR_NOOP("ciphendo", "The working is shown for exponents of up to 64 bits "
                                            "and moduli of up to 60 digits.");
    const Integer base = bigint::mod(a, n);
    std::u16string binary;
    for (unsigned long i = b.bitLength(); i-- > 0;)
        binary += b.testBit(i) ? u'1' : u'0';
    if (binary.empty())
        binary = u"0";
    std::u16string out;
    Integer r(1);
    for (unsigned long i = b.bitLength(); i-- > 0;) {
        const Integer before = r;
        r = numtheory::mulMod(r, r, n);
        std::u16string line = num(b.bitLength() - 1 - i) + u": " + (b.testBit(i) ? u"1" : u"0") +
                              u"  " + str(before) + u"^2 = " + str(r);
        if (b.testBit(i)) {
            const Integer squared = r;
            r = numtheory::mulMod(r, base, n);
            line += u",  " + str(squared) + u" * " + str(base) + u" = " + str(r);
        }
        out += line + u"\n";
    }
    return Message(CIPHENDO_TR_NOOP(
                       "ciphendo",
                       "a^b mod n by square and multiply, a = %1 (mod n)\nb = %2 = %3 in "
                       "binary\nbit  square                      then * a                   "
                       "result\n%4a^b mod n = %5"))
        .arg(str(base))
        .arg(str(b))
        .arg(binary)
        .arg(out)
        .arg(str(bigint::mod(r, n)));
}

Message inverseWorking(const Integer& a, const Integer& n) {
    if (n.sign() <= 0)
        return CIPHENDO_TR_NOOP("ciphendo", "The working is shown for n >= 1.");
    if (tooLong(n))
        return CIPHENDO_TR_NOOP("ciphendo", "The working is shown for moduli of up to 60 digits.");
    // r(i+1) = r(i-1) - q r(i) and t(i+1) = t(i-1) - q t(i): each r(i) = t(i) a (mod n).
    Integer r0 = n, r1 = bigint::mod(a, n), t0(0), t1(1), q, r2, t2;
    Message out =
        Message(CIPHENDO_TR_NOOP("ciphendo", "Extended Euclid on n = %1 and a = %2 "
                                             "(mod n); each remainder r = t * a (mod n)\n"))
            .arg(str(n))
            .arg(str(r1));
    std::u16string rows = u"q    r    t\n-    " + str(r0) + u"    0\n-    " + str(r1) + u"    1\n";
    std::size_t count = 0;
    while (!r1.isZero()) {
        if (++count > kMaxEuclidRows)
            return out.append(Message::value(rows + u"..."));
        mpz_fdiv_qr(q.get(), r2.get(), r0.get(), r1.get());
        t2 = t0 - q * t1;
        rows += str(q) + u"    " + str(r2) + u"    " + str(t2) + u"\n";
        // Shift the rows up; the old r0 and t0 become the next rows' scratch.
        r0.swap(r1);
        r1.swap(r2);
        t0.swap(t1);
        t1.swap(t2);
    }
    out.append(Message::value(rows));
    if (r0 == 1 || n == 1)
        return out.append(
            Message(CIPHENDO_TR_NOOP("ciphendo", "gcd(a, n) = %1, so a^(-1) mod n = %2"))
                .arg(str(r0))
                .arg(str(bigint::mod(t0, n))));
    return out.append(
        Message(CIPHENDO_TR_NOOP("ciphendo", "gcd(a, n) = %1, not 1: a has no inverse modulo n"))
            .arg(str(r0)));
}

std::optional<Message> generatorWorking(const Integer& x, const Integer& n, std::stop_token stop,
                                        const ProgressFn& progress) {
    const Integer nMinusOne = n - 1;
    const auto powers = numtheory::primeFactorization(nMinusOne, stop, progress);
    if (!powers)
        return std::nullopt;
    std::u16string product;
    for (const numtheory::PrimePower& pp : *powers) {
        if (!product.empty())
            product += u" * ";
        product += str(pp.prime);
        if (pp.exponent > 1)
            product += u"^" + num(pp.exponent);
    }
    Message out =
        Message(
            CIPHENDO_TR_NOOP(
                "ciphendo",
                "n - 1 = %1 = %2\nx is a generator when x^((n-1)/q) mod n is not 1 for each q\n"))
            .arg(str(nMinusOne))
            .argMarked(product.empty()
                           ? Message(CIPHENDO_TR_NOOP("ciphendo", "1 (no prime factor)"))
                           : Message::value(product));
    std::u16string lines;
    bool generator = !bigint::mod(x, n).isZero();
    Integer e;
    for (const numtheory::PrimePower& pp : *powers) {
        mpz_divexact(e.get(), nMinusOne.get(), pp.prime.get());
        const Integer r = numtheory::powMod(x, e, n);
        lines += u"q = " + str(pp.prime) + u": x^" + str(e) + u" mod n = " + str(r);
        if (r == 1) {
            lines += u"  <- 1";
            generator = false;
        }
        lines += u"\n";
    }
    out.append(Message::value(lines));
    if (bigint::mod(x, n).isZero())
        return out.append(CIPHENDO_TR_NOOP(
            "ciphendo", "x is a multiple of n, so no power of x is 1: not a generator"));
    const auto order = numtheory::multiplicativeOrder(bigint::mod(x, n), n, stop);
    if (!order)
        return std::nullopt;
    return out.append(
        Message(
            generator
                ? CIPHENDO_TR_NOOP("ciphendo", "None is 1: x is a generator; the order of x is %1")
                : CIPHENDO_TR_NOOP("ciphendo", "x is NOT a generator; the order of x is %1"))
            .arg(str(*order)));
}

Message logarithmWorking(const numtheory::ExponentResult& result) {
    using numtheory::LogMethod;
    using numtheory::LogMethodReason;
    Message out =
        result.methods.empty()
            ? CIPHENDO_TR_NOOP(
                  "ciphendo",
                  "n is not prime or x has order 1: the powers of x were tried one by one\n")
            : CIPHENDO_TR_NOOP(
                  "ciphendo",
                  "Pohlig-Hellman: the logarithm modulo each prime power q^e of the order of x\n");
    for (const numtheory::FactorMethod& m : result.methods) {
        std::u16string power = str(m.prime);
        if (m.exponent > 1)
            power += u"^" + num(m.exponent);
        std::u16string_view method;
        switch (m.method) {
        case LogMethod::BabyStepGiantStep:
            method = CIPHENDO_TR_NOOP("ciphendo", "baby-step giant-step");
            break;
        case LogMethod::PollardRho:
            method = CIPHENDO_TR_NOOP("ciphendo", "Pollard's rho");
            break;
        case LogMethod::IndexCalculus:
            method = CIPHENDO_TR_NOOP("ciphendo", "index calculus");
            break;
        }
        std::u16string_view reason;
        switch (m.reason) {
        case LogMethodReason::SmallFactor:
            reason =
                CIPHENDO_TR_NOOP("ciphendo", "q is small enough for a table of sqrt(q) entries");
            break;
        case LogMethodReason::RhoQuicker:
            reason = CIPHENDO_TR_NOOP("ciphendo", "expected quicker than index calculus here");
            break;
        case LogMethodReason::IndexCalculusQuicker:
            reason = CIPHENDO_TR_NOOP("ciphendo", "expected quicker than rho here");
            break;
        case LogMethodReason::OutsideIndexCalculus:
            reason =
                CIPHENDO_TR_NOOP("ciphendo", "n or q is of a size index calculus does not take");
            break;
        case LogMethodReason::IndexCalculusFellThrough:
            reason = CIPHENDO_TR_NOOP(
                "ciphendo", "index calculus did not pin the logarithm down; rho took over");
            break;
        }
        // The line's frame is notation; the method and its reason are words.
        out.append(
            Message::value(u"q = %1: %2 (%3)\n").arg(power).argMarked(method).argMarked(reason));
    }
    if (result.outcome == numtheory::ExponentResult::Outcome::Found)
        return out.append(Message(CIPHENDO_TR_NOOP("ciphendo", "The smallest exponent: %1"))
                              .arg(str(result.exponent)));
    return out.append(CIPHENDO_TR_NOOP("ciphendo", "No exponent from 1 to n - 2 gives y."));
}

} // namespace ciphendo::modarith
