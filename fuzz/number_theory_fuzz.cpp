// SPDX-License-Identifier: GPL-3.0-or-later
// The helper's number theory on numbers the fuzzer picks: the discrete logarithm (fast
// against exhaustive, and checked by its order on primes too large to search), the generator
// test, the factor list of n - 1, the primality tests and random primes.
#include "fuzz_input.h"

#include "core/bigint/arithmetic.h"
#include "core/bigint/random_generator.h"
#include "core/numtheory/discrete_log.h"
#include "core/numtheory/factoring.h"
#include "core/numtheory/generator.h"
#include "core/numtheory/modular.h"
#include "core/numtheory/primality.h"
#include "core/numtheory/prime_search.h"
#include "support/gmp_primes.h"

using namespace ciphendo;
using namespace ciphendo::numtheory;
using bigint::Integer;

namespace {

bool trialDivisionPrime(std::uint64_t n) {
    if (n < 2)
        return false;
    for (std::uint64_t d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return true;
}

Integer fromU64(std::uint64_t v) {
    return Integer::fromUnsigned(static_cast<unsigned long>(v));
}

// The distinct prime factors, ascending, whose powers make up m exactly.
void checkFactors(const Integer& m, const std::vector<Integer>& factors) {
    Integer rest = m;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        FUZZ_CHECK(ciphendo::oracle::isPrime(factors[i]));
        FUZZ_CHECK(i == 0 || factors[i - 1] < factors[i]);
        FUZZ_CHECK(rest % factors[i] == 0);
        while (rest % factors[i] == 0)
            rest /= factors[i];
    }
    FUZZ_CHECK(rest == 1);
}

// The multiplicative order of x modulo the prime n, from the factors of n - 1.
Integer order(const Integer& x, const Integer& n, const std::vector<Integer>& factors) {
    Integer e = n - 1;
    for (const Integer& q : factors)
        while (e % q == 0 && numtheory::powMod(x, e / q, n) == 1)
            e /= q;
    return e;
}

void smallModulus(long nValue, long xValue, long yValue, unsigned threads) {
    const Integer n(nValue), x(xValue), y(yValue);
    // The smallest e in 1 ... n - 2 with x^e mod n = y, the long way.
    std::optional<long> want;
    Integer q = nValue > 0 ? bigint::mod(1, n) : Integer(0);
    for (long e = 1; e <= nValue - 2 && !want; ++e) {
        q = numtheory::mulMod(q, x, n);
        if (q == y)
            want = e;
    }
    const ExponentQuery query{x, y, n};
    const ExponentResult slow = findExponentBySearch(query);
    const ExponentResult fast = findExponent(query, {}, {}, threads);
    FUZZ_CHECK((slow.outcome == ExponentResult::Outcome::Found) == want.has_value());
    FUZZ_CHECK(fast.outcome == slow.outcome);
    if (want)
        FUZZ_CHECK(slow.exponent == *want && fast.exponent == *want);

    if (nValue >= 2 && trialDivisionPrime(static_cast<std::uint64_t>(nValue))) {
        const auto factors = distinctPrimeFactors(n - 1);
        FUZZ_CHECK(factors.has_value());
        checkFactors(n - 1, *factors);
        if (fast.factorsFound)
            FUZZ_CHECK(*fast.factorsFound == *factors);
        // A generator is exactly an x whose powers reach all n - 1 non-zero residues.
        const Integer r = bigint::mod(x, n);
        const bool generates = r != 0 && order(r, n, *factors) == n - 1;
        FUZZ_CHECK(isGenerator(x, n, *factors) == generates);
        // With the factors handed in, the answer is the same.
        const ExponentQuery withFactors{x, y, n, &*factors};
        const ExponentResult again = findExponent(withFactors, {}, {}, threads);
        FUZZ_CHECK(again.outcome == fast.outcome && (!want || again.exponent == *want));
    }
}

// Primes far beyond an exhaustive search: a found exponent must reach y and be no larger
// than the order of x, which makes it the smallest; "not found" must mean y is not a power
// of x within 1 ... n - 2.
void largePrime(std::uint64_t nValue, std::uint64_t xValue, std::uint64_t yValue,
                unsigned threads) {
    const Integer n = fromU64(nValue), x = fromU64(xValue), y = fromU64(yValue);
    const auto factors = distinctPrimeFactors(n - 1);
    FUZZ_CHECK(factors.has_value());
    checkFactors(n - 1, *factors);
    const ExponentResult r = findExponent({x, y, n}, {}, {}, threads);
    const Integer rx = bigint::mod(x, n);
    if (rx == 0) {
        // Every power is 0, so only y = 0 is reached, at e = 1.
        FUZZ_CHECK((r.outcome == ExponentResult::Outcome::Found) == (y == 0 && n > 2));
        return;
    }
    const Integer ord = order(rx, n, *factors);
    const bool reachable = y > 0 && y < n && numtheory::powMod(y, ord, n) == 1;
    const bool inRange = !(y == 1 && ord == n - 1); // e = n - 1 is outside the range
    if (r.outcome == ExponentResult::Outcome::Found) {
        FUZZ_CHECK(r.exponent >= 1 && r.exponent <= n - 2 && r.exponent <= ord);
        FUZZ_CHECK(numtheory::powMod(x, r.exponent, n) == y);
    } else {
        FUZZ_CHECK(r.outcome == ExponentResult::Outcome::NotFound);
        FUZZ_CHECK(!reachable || !inRange);
    }
}

} // namespace

// GMP and GMP-ECM have no frame pointers, so the fast unwinder loses the stack of their
// allocations and the leak suppression for GMP-ECM (tests/sanitizer/lsan.supp) cannot match.
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const unsigned threads = data.ConsumeIntegralInRange(1u, 3u);
    switch (data.ConsumeIntegralInRange(0, 3)) {
    case 0: {
        const long n = data.ConsumeIntegralInRange<long>(-3, 3000);
        smallModulus(n, data.ConsumeIntegralInRange<long>(-5, n + 5),
                     data.ConsumeIntegralInRange<long>(-5, n + 5), threads);
        break;
    }
    case 1: {
        // The next prime after a fuzzer number below 2^36 keeps rho's work short.
        std::uint64_t n = data.ConsumeIntegralInRange<std::uint64_t>(3, 1ull << 36);
        while (!isPrimeU64(n))
            ++n;
        largePrime(n, data.ConsumeIntegral<std::uint64_t>() % (n + 3),
                   data.ConsumeIntegral<std::uint64_t>() % (n + 3), threads);
        break;
    }
    case 2: {
        // Factoring: any number up to about 80 bits.
        Integer m = fromU64(data.ConsumeIntegral<std::uint64_t>());
        m = m * Integer::powerOfTwo(data.ConsumeIntegralInRange(0u, 16u)) +
            fromU64(data.ConsumeIntegral<std::uint32_t>());
        if (m < 1)
            m = 1;
        const auto factors = distinctPrimeFactors(m);
        FUZZ_CHECK(factors.has_value());
        checkFactors(m, *factors);
        break;
    }
    default: {
        const std::uint64_t small = data.ConsumeIntegral<std::uint32_t>();
        FUZZ_CHECK(isPrimeU64(small) == trialDivisionPrime(small));
        FUZZ_CHECK(isProbablePrime(fromU64(small)) == std::optional<bool>(isPrimeU64(small)));
        const std::uint64_t big = data.ConsumeIntegral<std::uint64_t>();
        FUZZ_CHECK(isPrimeU64(big) == (big >= 2 && ciphendo::oracle::isPrime(fromU64(big))));
        const long bits = data.ConsumeIntegralInRange<long>(kMinPrimeBits, 200);
        bigint::RandomGenerator generator(data.ConsumeIntegral<std::uint32_t>());
        const auto prime = makeBigPrime(generator, bits);
        FUZZ_CHECK(prime && prime->bitLength() == static_cast<unsigned long>(bits) &&
                   ciphendo::oracle::isPrime(*prime));
        break;
    }
    }
    return 0;
}
