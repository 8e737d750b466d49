// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modarith/working.h"

#include "core/bigint/arithmetic.h"
#include "core/numtheory/modular.h"
#include "core/numtheory/prime_factorization.h"

#include <algorithm>
#include <string_view>
#include <vector>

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

// Rows of cells as lines whose columns line up in a fixed-width font: each cell right-aligned
// to the widest of its column, two blanks between columns. The header is notation, so it
// lines up in every language.
std::u16string table(const std::vector<std::vector<std::u16string>>& rows) {
    std::vector<std::size_t> widths;
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (widths.size() <= c)
                widths.push_back(0);
            widths[c] = std::max(widths[c], row[c].size());
        }
    std::u16string out;
    for (const auto& row : rows) {
        std::u16string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0)
                line += u"  ";
            line.append(widths[c] - row[c].size(), u' ');
            line += row[c];
        }
        out += line + u"\n";
    }
    return out;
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
    // One row per bit from the top: the square of the running r, then its product with a
    // where the bit is 1, and r after the step.
    std::vector<std::vector<std::u16string>> rows{
        {u"i", u"bit", u"r^2 mod n", u"r^2 * a mod n", u"r"}};
    Integer r(1);
    for (unsigned long i = b.bitLength(); i-- > 0;) {
        r = numtheory::mulMod(r, r, n);
        std::u16string squared = str(r), times = u"-";
        if (b.testBit(i)) {
            r = numtheory::mulMod(r, base, n);
            times = str(r);
        }
        rows.push_back(
            {num(b.bitLength() - 1 - i), b.testBit(i) ? u"1" : u"0", squared, times, str(r)});
    }
    return Message(CIPHENDO_TR_NOOP(
                       "ciphendo",
                       "a^b mod n by square and multiply, a = %1 (mod n)\nb = %2 = %3 in "
                       "binary\nr starts at 1; for each bit of b from the top, r becomes r^2 mod "
                       "n, then r^2 * a mod n where the bit is 1.\n%4a^b mod n = %5"))
        .arg(str(base))
        .arg(str(b))
        .arg(binary)
        .arg(rows.size() > 1 ? table(rows) : std::u16string())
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
    std::vector<std::vector<std::u16string>> rows{
        {u"q", u"r", u"t"}, {u"-", str(r0), u"0"}, {u"-", str(r1), u"1"}};
    std::size_t count = 0;
    while (!r1.isZero()) {
        if (++count > kMaxEuclidRows)
            return out.append(Message::value(table(rows) + u"..."));
        mpz_fdiv_qr(q.get(), r2.get(), r0.get(), r1.get());
        t2 = t0 - q * t1;
        rows.push_back({str(q), str(r2), str(t2)});
        // Shift the rows up; the old r0 and t0 become the next rows' scratch.
        r0.swap(r1);
        r1.swap(r2);
        t0.swap(t1);
        t1.swap(t2);
    }
    out.append(Message::value(table(rows)));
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
            power.append(u"^").append(num(m.exponent));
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
        if (m.residue)
            out.append(Message::value(u"q = %1: %2 (%3): e = %4 (mod %5)\n")
                           .arg(power)
                           .argMarked(method)
                           .argMarked(reason)
                           .arg(str(*m.residue))
                           .arg(power));
        else
            out.append(Message::value(u"q = %1: %2 (%3)\n")
                           .arg(power)
                           .argMarked(method)
                           .argMarked(reason));
    }
    const bool allResidues =
        !result.methods.empty() &&
        std::all_of(result.methods.begin(), result.methods.end(),
                    [](const numtheory::FactorMethod& m) { return m.residue.has_value(); });
    if (allResidues && result.outcome == numtheory::ExponentResult::Outcome::Found) {
        // The residues joined: the one e modulo the order that meets every congruence.
        std::u16string congruences;
        for (const numtheory::FactorMethod& m : result.methods) {
            if (!congruences.empty())
                congruences.append(u", ");
            congruences.append(u"e = ").append(str(*m.residue)).append(u" (mod ");
            congruences.append(str(m.prime));
            if (m.exponent > 1)
                congruences.append(u"^").append(num(m.exponent));
            congruences.append(u")");
        }
        out.append(Message(CIPHENDO_TR_NOOP("ciphendo",
                                            "Chinese remainder theorem: %1 give e = %2 (mod %3), "
                                            "%3 being the order of x.\n"))
                       .arg(congruences)
                       .arg(str(bigint::mod(result.exponent, result.order)))
                       .arg(str(result.order)));
    }
    if (result.outcome == numtheory::ExponentResult::Outcome::Found)
        return out.append(Message(CIPHENDO_TR_NOOP("ciphendo", "The smallest exponent: %1"))
                              .arg(str(result.exponent)));
    return out.append(CIPHENDO_TR_NOOP("ciphendo", "No exponent from 1 to n - 2 gives y."));
}

} // namespace ciphendo::modarith
