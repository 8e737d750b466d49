// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/modarith/lesson_checks.h"

#include "core/numtheory/factoring.h"
#include "core/numtheory/modular.h"
#include "core/numtheory/primality.h"
#include "core/text/text.h"

#include <algorithm>
#include <vector>

namespace ciphendo::modarith {

using bigint::Integer;

// Finds the multiplicative order of g modulo p and classes the subgroup it generates; a separate
// helper reduces a message to capital letters. The order comes from the distinct primes of p - 1,
// so these are gathered first, and a stop during that work ends in nullopt.
std::optional<DhBase> dhBase(const Integer& g, const Integer& p, std::stop_token stop,
                             const ProgressFn& progress) {
    const Integer pMinusOne = p - 1;
    // A safe prime, as the lesson makes: p - 1 = 2q, and q prime needs no factoring.
    std::optional<std::vector<Integer>> factors;
    Integer q;
    mpz_tdiv_q_2exp(q.get(), pMinusOne.get(), 1);
    const auto qPrime = numtheory::isProbablePrime(q, stop);
    if (!qPrime)
        return std::nullopt;
    // For p = 5 the list holds 2 twice; the second pass finds the order already minimal and
    // changes nothing.
    if (*qPrime)
        factors = std::vector<Integer>{Integer(2), q};
    else
        factors = numtheory::distinctPrimeFactors(pMinusOne, stop, progress);
    if (!factors)
        return std::nullopt;
    // The order: p - 1 with each prime taken out for as long as g^(order / q) stays 1.
    DhBase base;
    base.order = pMinusOne;
    Integer reduced;
    for (const Integer& prime : *factors) {
        // With p = 7 and g = 2 the order starts at 6; 2^3 = 1 mod 7 takes out the 2, then 2^1 != 1
        // keeps the 3, so the order is 3.
        while (mpz_divisible_p(base.order.get(), prime.get())) {
            mpz_divexact(reduced.get(), base.order.get(), prime.get());
            if (numtheory::powMod(g, reduced, p) != 1)
                break;
            base.order.swap(reduced);
        }
        // A prime taken out completely no longer divides the order and must not count towards its
        // largest factor.
        if (mpz_divisible_p(base.order.get(), prime.get()))
            base.largestFactorBits = std::max(base.largestFactorBits, prime.bitLength());
    }
    if (base.order == pMinusOne)
        base.kind = DhBase::Kind::Generator;
    else if (2 * base.largestFactorBits >= pMinusOne.bitLength())
        base.kind = DhBase::Kind::LargeSubgroup;
    return base;
}

std::u16string rsaLetters(std::u16string_view message) {
    std::u16string letters = text::stripToLetters(message);
    for (char16_t& c : letters)
        if (c >= u'a' && c <= u'z')
            c = static_cast<char16_t>(c - u'a' + u'A');
    return letters;
}

} // namespace ciphendo::modarith
