// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modarith/working.h"

#include "core/bigint/number_theory.h"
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

std::u16string powerWorking(const Integer& a, const Integer& b, const Integer& n) {
    if (b.sign() < 0 || n.sign() <= 0)
        return u"The working is shown for b >= 0 and n >= 1.";
    if (b.bitLength() > kMaxWorkingExponentBits || tooLong(n))
        return u"The working is shown for exponents of up to 64 bits and moduli of up to 60 "
               u"digits.";
    const Integer base = bigint::mod(a, n);
    std::u16string binary;
    for (unsigned long i = b.bitLength(); i-- > 0;)
        binary += b.testBit(i) ? u'1' : u'0';
    if (binary.empty())
        binary = u"0";
    std::u16string out = u"a^b mod n by square and multiply, a = " + str(base) + u" (mod n)\n" +
                         u"b = " + str(b) + u" = " + binary + u" in binary\n";
    out += u"bit  square                      then * a                   result\n";
    Integer r(1);
    for (unsigned long i = b.bitLength(); i-- > 0;) {
        const Integer before = r;
        r = bigint::mulMod(r, r, n);
        std::u16string line = num(b.bitLength() - 1 - i) + u": " + (b.testBit(i) ? u"1" : u"0") +
                              u"  " + str(before) + u"^2 = " + str(r);
        if (b.testBit(i)) {
            const Integer squared = r;
            r = bigint::mulMod(r, base, n);
            line += u",  " + str(squared) + u" * " + str(base) + u" = " + str(r);
        }
        out += line + u"\n";
    }
    out += u"a^b mod n = " + str(bigint::mod(r, n));
    return out;
}

std::u16string inverseWorking(const Integer& a, const Integer& n) {
    if (n.sign() <= 0)
        return u"The working is shown for n >= 1.";
    if (tooLong(n))
        return u"The working is shown for moduli of up to 60 digits.";
    // r(i+1) = r(i-1) - q r(i) and t(i+1) = t(i-1) - q t(i): each r(i) = t(i) a (mod n).
    Integer r0 = n, r1 = bigint::mod(a, n), t0(0), t1(1), q, r2, t2;
    std::u16string out = u"Extended Euclid on n = " + str(n) + u" and a = " + str(r1) +
                         u" (mod n); each remainder r = t * a (mod n)\n" + u"q    r    t\n" +
                         u"-    " + str(r0) + u"    0\n" + u"-    " + str(r1) + u"    1\n";
    std::size_t rows = 0;
    while (!r1.isZero()) {
        if (++rows > kMaxEuclidRows)
            return out + u"...";
        mpz_fdiv_qr(q.get(), r2.get(), r0.get(), r1.get());
        t2 = t0 - q * t1;
        out += str(q) + u"    " + str(r2) + u"    " + str(t2) + u"\n";
        // Shift the rows up; the old r0 and t0 become the next rows' scratch.
        r0.swap(r1);
        r1.swap(r2);
        t0.swap(t1);
        t1.swap(t2);
    }
    out += u"gcd(a, n) = " + str(r0);
    if (r0 == 1 || n == 1)
        out += u", so a^(-1) mod n = " + str(bigint::mod(t0, n));
    else
        out += u", not 1: a has no inverse modulo n";
    return out;
}

std::optional<std::u16string> generatorWorking(const Integer& x, const Integer& n,
                                               std::stop_token stop, const ProgressFn& progress) {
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
    std::u16string out = u"n - 1 = " + str(nMinusOne) + u" = " +
                         (product.empty() ? std::u16string(u"1 (no prime factor)") : product) +
                         u"\n" + u"x is a generator when x^((n-1)/q) mod n is not 1 for each q\n";
    bool generator = !bigint::mod(x, n).isZero();
    Integer e;
    for (const numtheory::PrimePower& pp : *powers) {
        mpz_divexact(e.get(), nMinusOne.get(), pp.prime.get());
        const Integer r = bigint::powMod(x, e, n);
        out += u"q = " + str(pp.prime) + u": x^" + str(e) + u" mod n = " + str(r);
        if (r == 1) {
            out += u"  <- 1";
            generator = false;
        }
        out += u"\n";
    }
    if (bigint::mod(x, n).isZero())
        return out + u"x is a multiple of n, so no power of x is 1: not a generator";
    const auto order = numtheory::multiplicativeOrder(bigint::mod(x, n), n, stop);
    if (!order)
        return std::nullopt;
    out += generator ? u"None is 1: x is a generator" : u"x is NOT a generator";
    out += u"; the order of x is " + str(*order);
    return out;
}

std::u16string logarithmWorking(const numtheory::ExponentResult& result) {
    using numtheory::LogMethod;
    using numtheory::LogMethodReason;
    std::u16string out;
    if (result.methods.empty())
        out = u"n is not prime or x has order 1: the powers of x were tried one by one\n";
    else
        out = u"Pohlig-Hellman: the logarithm modulo each prime power q^e of the order of x\n";
    for (const numtheory::FactorMethod& m : result.methods) {
        out += u"q = ";
        out += str(m.prime);
        if (m.exponent > 1) {
            out += u"^";
            out += num(m.exponent);
        }
        out += u": ";
        switch (m.method) {
        case LogMethod::BabyStepGiantStep:
            out += u"baby-step giant-step";
            break;
        case LogMethod::PollardRho:
            out += u"Pollard's rho";
            break;
        case LogMethod::IndexCalculus:
            out += u"index calculus";
            break;
        }
        switch (m.reason) {
        case LogMethodReason::SmallFactor:
            out += u" (q is small enough for a table of sqrt(q) entries)";
            break;
        case LogMethodReason::RhoQuicker:
            out += u" (expected quicker than index calculus here)";
            break;
        case LogMethodReason::IndexCalculusQuicker:
            out += u" (expected quicker than rho here)";
            break;
        case LogMethodReason::OutsideIndexCalculus:
            out += u" (n or q is of a size index calculus does not take)";
            break;
        case LogMethodReason::IndexCalculusFellThrough:
            out += u" (index calculus did not pin the logarithm down; rho took over)";
            break;
        }
        out += u"\n";
    }
    if (result.outcome == numtheory::ExponentResult::Outcome::Found)
        out += u"The smallest exponent: " + str(result.exponent);
    else
        out += u"No exponent from 1 to n - 2 gives y.";
    return out;
}

} // namespace ciphendo::modarith
