// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numtheory/prime_factorization.h"

#include "core/bigint/arithmetic.h"
#include "core/numtheory/factoring.h"
#include "core/numtheory/modular.h"
#include "core/numtheory/progress_texts.h"

#include <algorithm>
#include <map>

namespace ciphendo::numtheory {

using bigint::Integer;

std::optional<std::vector<PrimePower>> primeFactorization(const Integer& m, std::stop_token stop,
                                                          const ProgressFn& progress) {
    const auto primes = distinctPrimeFactors(m, std::move(stop), progress);
    if (!primes)
        return std::nullopt;
    std::vector<PrimePower> powers;
    powers.reserve(primes->size());
    Integer rest = m;
    for (const Integer& p : *primes)
        powers.push_back({p, mpz_remove(rest.get(), rest.get(), p.get())});
    return powers;
}

std::optional<Integer> multiplicativeOrder(const Integer& x, const Integer& n, std::stop_token stop,
                                           const ProgressFn& progress) {
    if (n == 1)
        return Integer(1);
    // Half the progress for n, half for the factors of lambda(n).
    const auto factorsOfN = primeFactorization(n, stop, progress.part(0, 0.5));
    if (!factorsOfN)
        return std::nullopt;

    // lambda(n), the lcm of lambda(p^k): p^(k-1) (p - 1) for odd p; 1, 2, 2^(k-2) for 2.
    // Its primes are those of n and of each p - 1, so it is factored piece by piece.
    Integer lambda(1);
    std::map<Integer, unsigned long> lambdaPrimes; // prime -> exponent in lambda
    const auto lcmWith = [&](const std::vector<PrimePower>& part) {
        for (const PrimePower& pp : part) {
            unsigned long& e = lambdaPrimes[pp.prime];
            e = std::max(e, pp.exponent);
        }
    };
    for (const PrimePower& pp : *factorsOfN) {
        if (pp.prime == 2) {
            const unsigned long e = pp.exponent == 1 ? 0 : pp.exponent == 2 ? 1 : pp.exponent - 2;
            if (e > 0)
                lcmWith({{Integer(2), e}});
            continue;
        }
        if (pp.exponent > 1)
            lcmWith({{pp.prime, pp.exponent - 1}});
        // Its stages are told; the bar stays at half.
        const auto ofPMinusOne = primeFactorization(pp.prime - 1, stop, progress.part(0.5, 0.5));
        if (!ofPMinusOne)
            return std::nullopt;
        lcmWith(*ofPMinusOne);
    }
    for (const auto& [p, e] : lambdaPrimes)
        lambda *= bigint::pow(p, e);
    reportProgress(progress, 0.5);

    // Strip each prime from lambda for as long as x^(t / q) stays 1.
    Integer order = lambda, candidate;
    std::size_t done = 0;
    for (const auto& [q, e] : lambdaPrimes) {
        progress.stage(kStageOrderPrimes, {done + 1, lambdaPrimes.size()});
        for (unsigned long i = 0; i < e; ++i) {
            if (stop.stop_requested())
                return std::nullopt;
            mpz_divexact(candidate.get(), order.get(), q.get());
            const auto r = numtheory::powMod(x, candidate, n, stop);
            if (!r)
                return std::nullopt;
            if (*r != 1)
                break;
            order.swap(candidate);
        }
        reportProgress(progress, 0.5 + 0.5 * static_cast<double>(++done) /
                                           static_cast<double>(lambdaPrimes.size()));
    }
    return order;
}

} // namespace ciphendo::numtheory
