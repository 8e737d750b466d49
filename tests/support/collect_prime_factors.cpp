// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/collect_prime_factors.h"

#include "core/bigint/arithmetic.h"
#include "support/gmp_primes.h"

#include <algorithm>

namespace ciphendo::oracle {

namespace {

void appendUnlessPresent(std::vector<bigint::Integer>& list, const bigint::Integer& value) {
    if (std::find(list.begin(), list.end(), value) == list.end())
        list.push_back(value);
}

} // namespace

void collectPrimeFactors(std::vector<bigint::Integer>& list, const bigint::Integer& m) {
    if (isPrime(m)) {
        appendUnlessPresent(list, m);
        return;
    }
    if (m.isEven()) {
        collectPrimeFactors(list, m / 2);
        appendUnlessPresent(list, bigint::Integer(2));
        return;
    }
    const bigint::Integer limit = bigint::squareRoot(m) + 1;
    bool found = false;
    for (bigint::Integer i(3); i < limit; i += 2) {
        if (found)
            return;
        if ((m % i).isZero() && isPrime(i)) {
            collectPrimeFactors(list, m / i);
            appendUnlessPresent(list, i);
            found = true;
        }
    }
    if (!found)
        appendUnlessPresent(list, m);
}

} // namespace ciphendo::oracle
