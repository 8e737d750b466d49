// SPDX-License-Identifier: GPL-3.0-or-later
// "Find Exponent" on primes where rho alone cannot go, one input per run so that
// scripts/discrete_log_bench.sh can take each run's time and peak memory beside PARI/GP's
// znlog on the same input:
//   bench_discrete_log_bench --cases FILE          writes the inputs as lines "bits n g y"
//   bench_discrete_log_bench --one N G Y [--threads T]
// --one prints the seconds (factoring n - 1 included), whether the answer checked out, and
// the method each prime factor of the order went to.
#include "core/bigint/random_generator.h"
#include "core/numtheory/discrete_log.h"
#include "core/numtheory/factoring.h"
#include "core/numtheory/generator.h"
#include "core/numtheory/modular.h"
#include "support/prime_fields.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

using ciphendo::bigint::Integer;
namespace bigint = ciphendo::bigint;
namespace numtheory = ciphendo::numtheory;

Integer smallestPrimitiveRoot(const Integer& n) {
    const auto factors = *numtheory::distinctPrimeFactors(n - 1);
    Integer g(2);
    while (!numtheory::isGenerator(g, n, factors))
        ++g;
    return g;
}

void writeCases(const char* path) {
    std::ofstream out(path);
    bigint::RandomGenerator random(2026);
    const auto write = [&](unsigned long bits, const Integer& n) {
        out << bits << ' ' << n << ' ' << smallestPrimitiveRoot(n) << ' ' << random.randomBelow(n)
            << '\n';
    };
    // Random primes: most have a factor of p - 1 past rho's reach, some do not.
    for (int i = 0; i < 15; ++i) {
        Integer n;
        do
            n = random.randomBits(96);
        while (n.bitLength() != 96 || (mpz_nextprime(n.get(), n.get()), n.bitLength() != 96));
        write(96, n);
    }
    for (int i = 0; i < 5; ++i)
        write(128, ciphendo::testing::primeWithFactor(random, 128, 104).first);
    write(160, ciphendo::testing::primeWithFactor(random, 160, 120).first);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--cases") == 0) {
        writeCases(argv[2]);
        return 0;
    }
    if (argc < 5 || std::strcmp(argv[1], "--one") != 0) {
        std::fprintf(stderr, "usage: %s --cases FILE | --one N G Y [--threads T]\n", argv[0]);
        return 2;
    }
    const Integer n(std::string_view{argv[2]}), g(std::string_view{argv[3]}),
        y(std::string_view{argv[4]});
    unsigned threads = 0;
    if (argc == 7 && std::strcmp(argv[5], "--threads") == 0)
        threads = static_cast<unsigned>(std::atoi(argv[6]));
    const auto start = std::chrono::steady_clock::now();
    const auto r = numtheory::findExponent({g, y, n}, {}, {}, threads);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const bool ok = r.outcome == numtheory::ExponentResult::Outcome::Found &&
                    numtheory::powMod(g, r.exponent, n) == y;
    std::string methods;
    for (const auto& m : r.methods) {
        if (m.prime.bitLength() <= 36)
            continue;
        methods += ' ' + std::to_string(m.prime.bitLength()) + "b:";
        methods += m.method == numtheory::LogMethod::IndexCalculus ? "ic"
                   : m.method == numtheory::LogMethod::PollardRho  ? "rho"
                                                                   : "bsgs";
    }
    std::printf("%.3f %s%s\n", seconds, ok ? "ok" : "WRONG", methods.c_str());
    return ok ? 0 : 1;
}
